/*
 * Builds one connection page: the phone, group and incoming-call controls at the top, then a voice
 * group and an SMS group side by side, each ending in a grid of event source boxes. Each control
 * is bound to a schema field in fields_, and storePage/loadPage move the whole set between the
 * widgets and the record that recordIndex picks for the page. Controls hidden in the window design
 * are gathered in shownOnEntry_, hidden at the end of construction and shown by prepare. Under the
 * "Голосовое KX" connection type the voice source boxes follow a one-kind rule, run from user
 * clicks and from choosing that type, using the kinds recorded in voiceOrder_.
 */
#include "pages/connection_page.h"

#include "config/schema/fields_connections.h"
#include "pages/connection_captions.h"
#include "pages/form_builder.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using form::make;
namespace c = schema::connections;

namespace {

// Index, from 0, of that item in connectionTypeList_; both KX handlers compare it with
// currentIndex(), so it has to match the position of that item in the shown connection type list.
const int kVoiceKx = 2; // "Голосовое KX"

// Perimeter 1's boxes carry no number in their names, the others do.
QString perimeterBoxName(const char* prefix, int perimeter) {
    // Example: prefix "CheckBoxMaskDArm" gives "CheckBoxMaskDArm" for perimeter 1 and
    // "CheckBoxMaskDArm3" for perimeter 3.
    return perimeter == 1 ? QString::fromLatin1(prefix)
                          : QString::fromLatin1(prefix) + QString::number(perimeter);
}

// Inputs always carry their number, including input 1: input 12 with "CheckBoxMaskSInput" gives
// "CheckBoxMaskSInput12".
QString inputBoxName(const char* prefix, int input) {
    return QString::fromLatin1(prefix) + QString::number(input);
}

// The sources group: the inputs in four columns, each perimeter's two mode
// boxes on one row, then the event boxes: the first and the third (if any) on
// one row, the second below them.
void layOutSources(QGroupBox* group, const EventSourceBoxes& sources,
                   const std::vector<QCheckBox*>& events, const std::vector<QCheckBox*>& hidden) {
    // Row plan: rows 0..3 hold the inputs, rows 4..7 perimeters 1..4, rows 8 and 9 the events,
    // over four equally stretched columns. `events` needs at least two boxes; a third one goes
    // beside the first.
    auto* grid = new QGridLayout;
    form::groupSpacing(grid);
    grid->setVerticalSpacing(0);
    // Input index n (0..15) lands at row n / 4, column n % 4, so input 7 (n = 6) sits in row 1,
    // column 2, and each row holds four consecutive inputs.
    for (int n = 0; n < 16; ++n)
        grid->addWidget(sources.inputs[n], n / 4, n % 4);
    for (int p = 0; p < 4; ++p) {
        // Perimeter p's ОХРАНА box spans columns 0 and 1 and its НАБЛЮДЕНИЕ box columns 2 and 3 of
        // row 4 + p.
        grid->addWidget(sources.armed[p], 4 + p, 0, 1, 2);
        grid->addWidget(sources.disarmed[p], 4 + p, 2, 1, 2);
    }
    grid->addWidget(events[0], 8, 0, 1, 2);
    if (events.size() > 2)
        grid->addWidget(events[2], 8, 2, 1, 2);
    grid->addWidget(events[1], 9, 0, 1, 4);
    for (int col = 0; col < 4; ++col)
        grid->setColumnStretch(col, 1);
    // Every grid item was added as a widget, so itemAt(i)->widget() is never null here; the hidden
    // boxes are not in the grid and are not made dense.
    for (int i = 0; i < grid->count(); ++i)
        form::denseRow(grid->itemAt(i)->widget());
    // Boxes left out of the grid are not reparented by setLayout; giving them the group as parent
    // keeps them from being top-level windows and ties their lifetime to the group, while hide()
    // keeps them off screen. They still hold values through their bindings.
    for (QCheckBox* box : hidden) {
        box->setParent(group);
        box->hide();
    }
    group->setLayout(grid);
}

// The sources in the order the user reads them: inputs 1..16, each
// perimeter's ОХРАНА and НАБЛЮДЕНИЕ, then the events row by row.
void appendSources(std::vector<QWidget*>& chain, const EventSourceBoxes& sources,
                   const std::vector<QCheckBox*>& events) {
    // Follows the grid of layOutSources: inputs row by row as 1..16, perimeters row by row, then
    // events[0], events[2] if present and events[1] last, as rows 8 and 9 place them.
    chain.insert(chain.end(), sources.inputs.begin(), sources.inputs.end());
    for (int p = 0; p < 4; ++p) {
        chain.push_back(sources.armed[p]);
        chain.push_back(sources.disarmed[p]);
    }
    chain.push_back(events[0]);
    if (events.size() > 2)
        chain.push_back(events[2]);
    chain.push_back(events[1]);
}

// The perimeter boxes of a sources group that shows them in the window
// design only for perimeter 1.
void appendLaterPerimeters(std::vector<QWidget*>& out, const EventSourceBoxes& sources) {
    // Starts at index 1, so perimeter 1 (index 0) stays out and only perimeters 2..4 are
    // collected.
    for (int p = 1; p < 4; ++p) {
        out.push_back(sources.armed[p]);
        out.push_back(sources.disarmed[p]);
    }
}

// The "Разрешено" box with the caption of the list at the right of its row.
QHBoxLayout* enabledRow(QCheckBox* enabled, QLabel* caption, QWidget* control) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(enabled);
    // The stretch pushes the caption and its control to the right edge, leaving the box alone on
    // the left.
    row->addStretch(1);
    row->addWidget(caption);
    row->addWidget(control);
    return row;
}

} // namespace

// Example: the page at pages::kConnectionFirst maps to record 0 and each later page to the next
// record; storePage and loadPage pass this index to fields_.
int ConnectionPage::recordIndex(int pageIndex) {
    return pageIndex - pages::kConnectionFirst;
}

ConnectionPage::ConnectionPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel5"), texts, parent) {
    // Order matters: the group builders create most of the lists that fitToItems, setTabChain and
    // bindFields use, so they run before those steps.
    auto* top = form::pageLayout(this);

    phoneEdit_ = make<MaskEdit>("MaskEditPhone", QStringLiteral("#99999999999999;1; "));
    groupList_ = make<SelectList>("ComboBoxGroupNum", schema::shown(schema::lists::groupNumbers()));
    transportList_ = make<SelectList>("ComboBoxTransportPriority",
                                      schema::shown(schema::lists::transportPriorities()));
    auto* transportLabel = fieldcaption::label("Label85", c::transportPriority, transportList_);
    // The designed list has a fourth item, "Отбить и изменить режим
    // (ОХРАНА/НАБЛЮДЕНИЕ)", which the controller does not offer here: only the
    // first three are kept.
    reactionList_ = make<SelectList>("ComboBoxIncomungCallAction",
                                     schema::shown(schema::lists::incomingCallActions()));

    auto* incomingCallGroup = form::group("GroupBoxInCallToOutsAction",
                                          tr(" Воздействие на реле/выходы при входящем вызове "));
    incomingCallOutputList_ = make<SelectList>("ComboBoxICToOUOutN", texts.OutputNames);
    incomingCallOutputActionList_ =
        make<SelectList>("ComboBoxICToOUScnN", schema::shown(schema::lists::outputActions()));
    auto* inCall = new QHBoxLayout(incomingCallGroup);
    form::groupSpacing(inCall);
    inCall->addWidget(incomingCallOutputList_);
    inCall->addWidget(incomingCallOutputActionList_);
    inCall->addStretch();

    // The title over the phone row, with the incoming-call group beside them;
    // then the two long lists, each as wide as its longest item.
    auto* phoneRow = new QHBoxLayout;
    phoneRow->setSpacing(6);
    phoneRow->addWidget(fieldcaption::label("Label75", c::phone, phoneEdit_));
    // Wide enough for 15 '0' characters, the 15 positions of the mask above.
    phoneEdit_->setFixedWidth(form::editWidth(phoneEdit_, 15, QLatin1Char('0')));
    phoneRow->addWidget(phoneEdit_);
    phoneRow->addSpacing(12);
    phoneRow->addWidget(fieldcaption::label("Label161", c::group, groupList_));
    phoneRow->addWidget(groupList_);
    phoneRow->addStretch();
    auto* identity = new QVBoxLayout;
    identity->setSpacing(6);
    identity->addWidget(makeTitle(QStringLiteral("Label74")));
    identity->addStretch();
    identity->addLayout(phoneRow);
    auto* topRow = new QHBoxLayout;
    topRow->addLayout(identity, 1);
    topRow->addWidget(incomingCallGroup);
    top->addLayout(topRow);

    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(6);
    lists->setVerticalSpacing(4);
    lists->addWidget(transportLabel, 0, 0);
    lists->addWidget(transportList_, 0, 1, Qt::AlignLeft);
    lists->addWidget(fieldcaption::label("Label32", c::incomingCallAction, reactionList_), 1, 0);
    lists->addWidget(reactionList_, 1, 1, Qt::AlignLeft);
    lists->setColumnStretch(1, 1);
    top->addLayout(lists);

    // Voice and SMS side by side.
    QGroupBox* voiceGroup = buildVoiceGroup();
    QGroupBox* smsGroup = buildSmsGroup();
    // Runs only after both groups are built, since most of these lists are created inside
    // buildVoiceGroup and buildSmsGroup.
    for (SelectList* list :
         {groupList_, transportList_, reactionList_, incomingCallOutputList_,
          incomingCallOutputActionList_, voiceDeliveryList_, onLineTimeList_, connectionTypeList_,
          smsDeliveryList_, messageProtocolList_, userIdList_})
        form::fitToItems(list);
    auto* columns = new QHBoxLayout;
    columns->addWidget(voiceGroup, 1);
    columns->addWidget(smsGroup, 1);
    top->addLayout(columns, 1);

    // Hidden in the window design; the page entry shows them.
    shownOnEntry_.insert(shownOnEntry_.end(), {transportLabel, transportList_, incomingCallGroup,
                                               jointUseBox_, smsSources_.profile});
    // Starting at n = 4 leaves inputs 1..4 visible in both sources groups; inputs 5..16 appear
    // only on page entry.
    for (int n = 4; n < 16; ++n) {
        shownOnEntry_.push_back(voiceSources_.inputs[n]);
        shownOnEntry_.push_back(smsSources_.inputs[n]);
    }
    appendLaterPerimeters(shownOnEntry_, voiceSources_);
    appendLaterPerimeters(shownOnEntry_, smsSources_);
    for (QWidget* w : shownOnEntry_)
        w->hide();

    // Both lists refresh the reaction list's tooltip, so a transport choice reruns it too.
    connect(reactionList_, &QComboBox::activated, this, &ConnectionPage::showReactionHint);
    connect(transportList_, &QComboBox::activated, this, &ConnectionPage::showReactionHint);
    // applyConnectionType returns at once for every choice but "Голосовое KX".
    connect(connectionTypeList_, &QComboBox::activated, this, &ConnectionPage::applyConnectionType);
    // `clicked` comes from the user only: loading and the rule itself never
    // run the rule.
    for (const VoiceSource& source : voiceOrder_)
        if (source.box != voiceSources_.gps)
            connect(source.box, &QCheckBox::clicked, this,
                    [this, box = source.box] { keepOneVoiceKind(box); });

    // Both calls read the widgets made above, so they come last.
    setTabChain();
    bindFields();
}

void ConnectionPage::setTabChain() {
    // The voice group creates its boxes in the order its rule reads them;
    // the tab order follows the screen.
    std::vector<QWidget*> chain = {
        phoneEdit_,         groupList_,      incomingCallOutputList_, incomingCallOutputActionList_,
        transportList_,     reactionList_,   voiceEnabledBox_,        connectionTypeList_,
        voiceDeliveryList_, onLineTimeList_, rejectedIsDeliveredBox_};
    // The voice events are the system-events and test boxes; the SMS call below adds the profile
    // box as a third event, which goes beside system events.
    appendSources(chain, voiceSources_, {voiceSources_.systemEvents, voiceSources_.test});
    chain.insert(chain.end(), std::initializer_list<QWidget*>{smsEnabledBox_, messageProtocolList_,
                                                              smsDeliveryList_, userIdList_,
                                                              debugModeBox_, jointUseBox_});
    appendSources(chain, smsSources_,
                  {smsSources_.systemEvents, smsSources_.test, smsSources_.profile});
    form::setTabChain(chain);
}

void ConnectionPage::bindFields() {
    // storePage and loadPage go only through fields_, so a control not bound here is neither
    // stored nor loaded by this page.
    fields_.bind(phoneEdit_, c::phone);
    fields_.bind(transportList_, c::transportPriority);
    fields_.bind(groupList_, c::group);
    fields_.bind(voiceDeliveryList_, c::voiceDeliveryTime);
    fields_.bind(reactionList_, c::incomingCallAction);
    fields_.bind(incomingCallOutputList_, c::incomingCallOutput);
    fields_.bind(incomingCallOutputActionList_, c::incomingCallOutputAction);
    fields_.bind(rejectedIsDeliveredBox_, c::rejectedIsDelivered);
    fields_.bind(voiceEnabledBox_, c::voiceEnabled);
    fields_.bind(onLineTimeList_, c::onLineTime);
    fields_.bind(connectionTypeList_, c::connectionType);
    fields_.bind(voiceSources_.inputs, c::voiceInputs);
    fields_.bindEach(voiceSources_.armed, c::voiceArm);
    fields_.bindEach(voiceSources_.disarmed, c::voiceDisarm);
    fields_.bind(voiceSources_.protection, c::voiceProtection);
    fields_.bind(voiceSources_.systemEvents, c::voiceSystemEvents);
    fields_.bind(voiceSources_.test, c::voiceTest);
    fields_.bind(voiceSources_.gps, c::voiceGps);
    fields_.bind(smsDeliveryList_, c::smsDeliveryTime);
    fields_.bind(messageProtocolList_, c::messageProtocol);
    fields_.bind(userIdList_, c::userId);
    fields_.bind(debugModeBox_, c::debugMode);
    fields_.bind(smsEnabledBox_, c::smsEnabled);
    fields_.bind(jointUseBox_, c::jointUse);
    fields_.bind(smsSources_.inputs, c::smsInputs);
    fields_.bindEach(smsSources_.armed, c::smsArm);
    fields_.bindEach(smsSources_.disarmed, c::smsDisarm);
    fields_.bind(smsSources_.protection, c::smsProtection);
    fields_.bind(smsSources_.systemEvents, c::smsSystemEvents);
    fields_.bind(smsSources_.test, c::smsTest);
    fields_.bind(smsSources_.gps, c::smsGps);
    fields_.bind(smsSources_.profile, c::smsProfile);
}

ConnectionPage::~ConnectionPage() = default;

// The captions inside the voice and SMS groups leave out the channel that
// the schema's captions name ("Голосовое: ...", "SMS: ..."): the group's
// title names it.
QGroupBox* ConnectionPage::buildVoiceGroup() {
    auto* group = form::group("GroupBoxConSharD", tr(" Голосовое оповещение или вызов типа DATA "));
    voiceEnabledBox_ = make<QCheckBox>("CheckBoxCallEn", tr("Разрешено"));
    voiceDeliveryList_ =
        make<SelectList>("ComboBoxDialTranspWaitTime", schema::shown(schema::lists::minutes16()));
    onLineTimeList_ =
        make<SelectList>("ComboBoxOnLineTime", schema::shown(schema::lists::onLineTimes()));
    // The longest caption of the group: it wraps in the group's column.
    rejectedIsDeliveredBox_ =
        fieldcaption::box<form::WrapCheckBox>("CheckBoxNotACK", c::rejectedIsDelivered);
    connectionTypeList_ =
        make<SelectList>("ComboBoxConnectionType", schema::shown(schema::lists::connectionTypes()));
    auto* connectionTypeLabel =
        fieldcaption::label("LabelConnType", c::connectionType, connectionTypeList_);
    // The connection type controls are hidden in the design; listing them here lets the
    // constructor's hide and prepare's show handle them with the rest.
    shownOnEntry_.insert(shownOnEntry_.end(), {connectionTypeLabel, connectionTypeList_});

    auto* sourcesGroup =
        form::group("GroupBoxConDial", tr(" Передавать сообщения от следующих источников "));
    // Created in the group's child order, which the "Голосовое KX" rule
    // reads; boxes of one kind may be on together under it.
    EventSourceBoxes& s = voiceSources_;
    // Kinds used by the KX rule: 0 GPS, 1 ОХРАНА of perimeter 1, 2 НАБЛЮДЕНИЕ of perimeter 1, 3
    // ЗАЩИТА, 4 every input plus system and test events, and for perimeter p of 2..4 ОХРАНА 2p + 1
    // and НАБЛЮДЕНИЕ 2p + 2 (perimeter 3 gets 7 and 8). Only kind 4 has several boxes, so only
    // those can stay on together.
    const auto add = [this](QCheckBox* box, int kind) { voiceOrder_.push_back({box, kind}); };
    const auto input = [&](int n) {
        s.inputs[n - 1] = make<TriStateBox>(qPrintable(inputBoxName("CheckBoxMaskDInput", n)),
                                            fieldcaption::element(c::voiceInputs, n - 1));
        add(s.inputs[n - 1], 4);
    };
    const auto armed = [&](int p) {
        s.armed[p - 1] = make<QCheckBox>(qPrintable(perimeterBoxName("CheckBoxMaskDArm", p)),
                                         fieldcaption::element(c::voiceArm, p - 1));
        add(s.armed[p - 1], p == 1 ? 1 : 2 * p + 1);
    };
    const auto disarmed = [&](int p) {
        s.disarmed[p - 1] = make<QCheckBox>(qPrintable(perimeterBoxName("CheckBoxMaskDDisarm", p)),
                                            fieldcaption::element(c::voiceDisarm, p - 1));
        add(s.disarmed[p - 1], p == 1 ? 2 : 2 * p + 2);
    };
    // The call order is the order of voiceOrder_: inputs 1, 2, 4, 3, НАБЛЮДЕНИЕ 1, system events,
    // ОХРАНА 1, test, inputs 5..8, ЗАЩИТА, perimeters 2..4, GPS, then inputs 9, 10, 12, 11,
    // 13..16. Reordering these calls changes which box applyConnectionType keeps.
    input(1);
    input(2);
    input(4);
    input(3);
    disarmed(1);
    s.systemEvents = make<QCheckBox>("CheckBoxMaskDPower", tr("Системные события"));
    add(s.systemEvents, 4);
    armed(1);
    s.test = make<QCheckBox>("CheckBoxMaskDTest", tr("Тестовое / инфо. сообщения"));
    add(s.test, 4);
    for (int n = 5; n <= 8; ++n)
        input(n);
    s.protection = make<QCheckBox>("CheckBoxMaskCRestrictedArm", tr("ЗАЩИТА"));
    add(s.protection, 3);
    for (int p = 2; p <= 4; ++p) {
        armed(p);
        disarmed(p);
    }
    s.gps = make<QCheckBox>("CheckBoxMaskDGPS", QStringLiteral("GPS"));
    add(s.gps, 0);
    for (int n : {9, 10, 12, 11, 13, 14, 15, 16})
        input(n);
    // Parented in voiceOrder_ order, so the group's child list follows that order rather than the
    // grid's.
    for (const VoiceSource& source : voiceOrder_)
        source.box->setParent(sourcesGroup);
    // ЗАЩИТА and GPS stay out of the grid and hidden, yet keep their bindings and their place in
    // voiceOrder_.
    layOutSources(sourcesGroup, s, {s.systemEvents, s.test}, {s.protection, s.gps});

    auto* box = new QVBoxLayout(group);
    form::groupSpacing(box);
    box->addLayout(enabledRow(voiceEnabledBox_, connectionTypeLabel, connectionTypeList_));
    box->addLayout(form::captionRow(
        fieldcaption::label("Label77", tr("Снять данные с передачи, если не переданны за"),
                            voiceDeliveryList_, true),
        voiceDeliveryList_));
    box->addLayout(form::captionRow(
        fieldcaption::label("Label81", c::onLineTime, onLineTimeList_, true), onLineTimeList_));
    box->addWidget(rejectedIsDeliveredBox_);
    box->addStretch(1);
    box->addWidget(sourcesGroup);
    return group;
}

QGroupBox* ConnectionPage::buildSmsGroup() {
    auto* group = form::group("GroupBoxConSharS", " SMS ");
    smsEnabledBox_ = make<QCheckBox>("CheckBoxSMSEn", tr("Разрешено"));
    smsDeliveryList_ =
        make<SelectList>("ComboBoxSMSTranspWaitTime", schema::shown(schema::lists::minutes16()));
    // Two designed languages, then the two message protocols of other systems.
    messageProtocolList_ =
        make<SelectList>("ComboBoxLang", schema::shown(schema::lists::messageProtocols()));
    userIdList_ = make<SelectList>("ComboBoxUserId", schema::shown(schema::lists::userIds()));
    debugModeBox_ = fieldcaption::box("CheckBoxDebugMode", c::debugMode);
    jointUseBox_ = fieldcaption::box("CheckBoxJointUse", c::jointUse);

    auto* sourcesGroup =
        form::group("GroupBoxConSMS", tr(" Передавать сообщения от следующих источников "));
    EventSourceBoxes& s = smsSources_;
    // Unlike the voice group, the SMS boxes are made in plain numeric order and take part in no
    // kind rule.
    for (int n = 1; n <= 16; ++n)
        s.inputs[n - 1] = make<TriStateBox>(qPrintable(inputBoxName("CheckBoxMaskSInput", n)),
                                            fieldcaption::element(c::smsInputs, n - 1));
    for (int p = 1; p <= 4; ++p) {
        s.armed[p - 1] = make<QCheckBox>(qPrintable(perimeterBoxName("CheckBoxMaskSArm", p)),
                                         fieldcaption::element(c::smsArm, p - 1));
        s.disarmed[p - 1] = make<QCheckBox>(qPrintable(perimeterBoxName("CheckBoxMaskSDisarm", p)),
                                            fieldcaption::element(c::smsDisarm, p - 1));
    }
    s.protection = make<QCheckBox>("CheckBoxMaskSRestrictedArm", tr("ЗАЩИТА"));
    s.systemEvents = make<QCheckBox>("CheckBoxMaskSPower", tr("Системные события"));
    s.test = make<QCheckBox>("CheckBoxMaskSTest", tr("Тестовое / инфо. сообщения"));
    s.gps = make<QCheckBox>("CheckBoxMaskSGPS", QStringLiteral("GPS"));
    s.profile = make<QCheckBox>("CheckBoxMaskSProfile", tr("Профиль"));
    layOutSources(sourcesGroup, s, {s.systemEvents, s.test, s.profile}, {s.protection, s.gps});

    auto* box = new QVBoxLayout(group);
    form::groupSpacing(box);
    box->addLayout(enabledRow(
        smsEnabledBox_,
        fieldcaption::label("LabelProtocolAlias", c::messageProtocol, messageProtocolList_),
        messageProtocolList_));
    box->addLayout(form::captionRow(
        fieldcaption::label("Label78", tr("Снять данные с передачи, если не переданны за"),
                            smsDeliveryList_, true),
        smsDeliveryList_));
    box->addLayout(form::captionRow(fieldcaption::label("Label67", c::userId, userIdList_, true),
                                    userIdList_));
    box->addWidget(debugModeBox_);
    box->addWidget(jointUseBox_);
    box->addStretch(1);
    box->addWidget(sourcesGroup);
    return group;
}

std::vector<QCheckBox*> ConnectionPage::voiceGroupOrder() const {
    std::vector<QCheckBox*> boxes;
    // Same order as voiceOrder_, that is the creation order of buildVoiceGroup.
    boxes.reserve(voiceOrder_.size());
    for (const VoiceSource& source : voiceOrder_)
        boxes.push_back(source.box);
    return boxes;
}

int ConnectionPage::voiceKind(const QCheckBox* box) const {
    // Linear search; a box not in voiceOrder_ gets 0, the same kind as GPS.
    for (const VoiceSource& source : voiceOrder_)
        if (source.box == box)
            return source.kind;
    return 0;
}

void ConnectionPage::prepare(int pageIndex) {
    (void)pageIndex;
    // pageIndex is not used: each entry shows every widget of shownOnEntry_ whatever the
    // connection.
    for (QWidget* w : shownOnEntry_)
        w->show();
    // The captions of the voice group and of the protocol list are made with
    // their entry texts and left alone here: setting them again on every
    // entry would undo the language file's captions.
}

void ConnectionPage::storePage(ConfigImage& image, int pageIndex) {
    fields_.store(image, recordIndex(pageIndex));
}

void ConnectionPage::loadPage(ConfigImage& image, int pageIndex) {
    fields_.load(image, recordIndex(pageIndex));
    // Loading sets the list without a user activation, which is the only thing that emits
    // `activated`, so the tooltip is refreshed here; otherwise it would keep the previous record's
    // text.
    showReactionHint();
}

void ConnectionPage::showReactionHint() {
    reactionList_->setToolTip(reactionList_->currentText());
}

void ConnectionPage::clearOtherVoiceKinds(const QCheckBox* kept) {
    // Example: keeping input 5 (kind 4) leaves the other inputs, system and test events alone and
    // unchecks ОХРАНА, НАБЛЮДЕНИЕ, ЗАЩИТА and GPS; keeping ОХРАНА 1 (kind 1, alone in its kind)
    // unchecks every other box.
    const int kind = voiceKind(kept);
    for (const VoiceSource& other : voiceOrder_)
        if (other.box != kept && other.kind != kind)
            other.box->setCheckState(Qt::Unchecked);
}

void ConnectionPage::keepOneVoiceKind(QCheckBox* clicked) {
    // Runs after the click has already changed the box, whether it turned on or off; other
    // connection types leave the boxes free.
    if (connectionTypeList_->currentIndex() == kVoiceKx)
        clearOtherVoiceKinds(clicked);
}

void ConnectionPage::applyConnectionType() {
    if (connectionTypeList_->currentIndex() != kVoiceKx)
        return;
    // The first box in creation order that is checked or greyed wins, a partly set input included:
    // with НАБЛЮДЕНИЕ 1 and input 3 both on, input 3 comes first, so НАБЛЮДЕНИЕ 1 is cleared.
    // Focus moves to the kept box.
    for (const VoiceSource& source : voiceOrder_) {
        if (source.box->checkState() != Qt::Unchecked) {
            source.box->setFocus();
            clearOtherVoiceKinds(source.box);
            break;
        }
    }
    // Set even when no source box is on.
    rejectedIsDeliveredBox_->setChecked(true);
}
