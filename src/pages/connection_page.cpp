#include "pages/connection_page.h"
#include "config/schema/shown_text.h"

#include "config/schema/fields_connections.h"
#include "pages/form_builder.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using form::make;

namespace {

const char* const kTagProperty = "tag";
const int kVoiceKx = 2; // "Голосовое KX"

QString numbered(const char* prefix, int n) {
    return n == 1 ? QString::fromLatin1(prefix) : QString::fromLatin1(prefix) + QString::number(n);
}

QCheckBox* taggedBox(const QString& name, const QString& caption, int tag) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setProperty(kTagProperty, tag);
    return box;
}

// The sources group: the inputs in four columns, each perimeter's two mode
// boxes on one row, then the event boxes: the first and the third (if any) on
// one row, the second below them.
void layOutSources(QGroupBox* group, const std::array<TriStateBox*, 16>& inputs,
                   const std::array<QCheckBox*, 4>& arm, const std::array<QCheckBox*, 4>& disarm,
                   const std::vector<QCheckBox*>& events, const std::vector<QCheckBox*>& hidden) {
    auto* grid = new QGridLayout;
    form::groupSpacing(grid);
    grid->setVerticalSpacing(0);
    for (int n = 0; n < 16; ++n)
        grid->addWidget(inputs[n], n / 4, n % 4);
    for (int p = 0; p < 4; ++p) {
        grid->addWidget(arm[p], 4 + p, 0, 1, 2);
        grid->addWidget(disarm[p], 4 + p, 2, 1, 2);
    }
    grid->addWidget(events[0], 8, 0, 1, 2);
    if (events.size() > 2)
        grid->addWidget(events[2], 8, 2, 1, 2);
    grid->addWidget(events[1], 9, 0, 1, 4);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    for (int i = 0; i < grid->count(); ++i)
        form::denseRow(grid->itemAt(i)->widget());
    for (QCheckBox* box : hidden) {
        box->setParent(group);
        box->hide();
    }
    group->setLayout(grid);
}

// The sources in the order the user reads them: inputs 1..16, each
// perimeter's ОХРАНА and НАБЛЮДЕНИЕ, then the events row by row.
void appendSources(std::vector<QWidget*>& chain, const std::array<TriStateBox*, 16>& inputs,
                   const std::array<QCheckBox*, 4>& arm, const std::array<QCheckBox*, 4>& disarm,
                   const std::vector<QCheckBox*>& events) {
    chain.insert(chain.end(), inputs.begin(), inputs.end());
    for (int p = 0; p < 4; ++p) {
        chain.push_back(arm[p]);
        chain.push_back(disarm[p]);
    }
    chain.push_back(events[0]);
    if (events.size() > 2)
        chain.push_back(events[2]);
    chain.push_back(events[1]);
}

// The "Разрешено" box with the caption of the list at the right of its row.
QHBoxLayout* enabledRow(QCheckBox* enabled, QLabel* caption, QWidget* control) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(enabled);
    row->addStretch(1);
    row->addWidget(caption);
    row->addWidget(control);
    return row;
}

} // namespace

int ConnectionPage::recordIndex(int pageIndex) {
    return pageIndex - pages::kConnectionFirst;
}

ConnectionPage::ConnectionPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel5"), texts, parent) {
    auto* top = form::pageLayout(this);

    Label75 = form::label("Label75", tr("Номер"));
    MaskEditPhone = make<MaskEdit>("MaskEditPhone", QStringLiteral("#99999999999999;1; "));
    Label161 = form::label("Label161", tr("принадлежит группе"));
    ComboBoxGroupNum =
        make<SelectList>("ComboBoxGroupNum", schema::shown(schema::lists::groupNumbers()));
    Label85 = form::label("Label85", tr("Приоритет транспорта"));
    ComboBoxTransportPriority = make<SelectList>(
        "ComboBoxTransportPriority", schema::shown(schema::lists::transportPriorities()));
    Label32 = form::label("Label32", tr("Реакция на входящий вызов"));
    // The designed list has a fourth item, "Отбить и изменить режим
    // (ОХРАНА/НАБЛЮДЕНИЕ)", which the controller does not offer here: only the
    // first three are kept.
    ComboBoxIncomungCallAction = make<SelectList>(
        "ComboBoxIncomungCallAction", schema::shown(schema::lists::incomingCallActions()));

    GroupBoxInCallToOutsAction = form::group(
        "GroupBoxInCallToOutsAction", tr(" Воздействие на реле/выходы при входящем вызове "));
    ComboBoxICToOUOutN = make<SelectList>("ComboBoxICToOUOutN", texts.OutputNames);
    ComboBoxICToOUScnN =
        make<SelectList>("ComboBoxICToOUScnN", schema::shown(schema::lists::outputActions()));
    auto* inCall = new QHBoxLayout(GroupBoxInCallToOutsAction);
    form::groupSpacing(inCall);
    inCall->addWidget(ComboBoxICToOUOutN);
    inCall->addWidget(ComboBoxICToOUScnN);
    inCall->addStretch();

    // The title over the phone row, with the incoming-call group beside them;
    // then the two long lists, each as wide as its longest item.
    auto* phoneRow = new QHBoxLayout;
    phoneRow->setSpacing(6);
    phoneRow->addWidget(Label75);
    MaskEditPhone->setFixedWidth(form::editWidth(MaskEditPhone, 15, QLatin1Char('0')));
    phoneRow->addWidget(MaskEditPhone);
    phoneRow->addSpacing(12);
    phoneRow->addWidget(Label161);
    phoneRow->addWidget(ComboBoxGroupNum);
    phoneRow->addStretch();
    auto* identity = new QVBoxLayout;
    identity->setSpacing(6);
    identity->addWidget(makeTitle(QStringLiteral("Label74")));
    identity->addStretch();
    identity->addLayout(phoneRow);
    auto* topRow = new QHBoxLayout;
    topRow->addLayout(identity, 1);
    topRow->addWidget(GroupBoxInCallToOutsAction);
    top->addLayout(topRow);

    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(6);
    lists->setVerticalSpacing(4);
    lists->addWidget(Label85, 0, 0);
    lists->addWidget(ComboBoxTransportPriority, 0, 1, Qt::AlignLeft);
    lists->addWidget(Label32, 1, 0);
    lists->addWidget(ComboBoxIncomungCallAction, 1, 1, Qt::AlignLeft);
    lists->setColumnStretch(1, 1);
    top->addLayout(lists);

    // Voice and SMS side by side.
    buildVoiceGroup();
    buildSmsGroup();
    for (SelectList* list :
         {ComboBoxGroupNum, ComboBoxTransportPriority, ComboBoxIncomungCallAction,
          ComboBoxICToOUOutN, ComboBoxICToOUScnN, ComboBoxDialTranspWaitTime, ComboBoxOnLineTime,
          ComboBoxConnectionType, ComboBoxSMSTranspWaitTime, ComboBoxLang, ComboBoxUserId})
        form::fitToItems(list);
    auto* columns = new QHBoxLayout;
    columns->addWidget(GroupBoxConSharD, 1);
    columns->addWidget(GroupBoxConSharS, 1);
    top->addLayout(columns, 1);

    // Hidden in the window design; the page entry shows them.
    shownOnEntry_ = {Label85,
                     ComboBoxTransportPriority,
                     GroupBoxInCallToOutsAction,
                     LabelConnType,
                     ComboBoxConnectionType,
                     CheckBoxJointUse,
                     CheckBoxMaskSProfile};
    for (int n = 4; n < 16; ++n) {
        shownOnEntry_.push_back(CheckBoxMaskDInput[n]);
        shownOnEntry_.push_back(CheckBoxMaskSInput[n]);
    }
    for (int p = 1; p < 4; ++p)
        for (QCheckBox* box : {CheckBoxMaskDArm[p], CheckBoxMaskDDisarm[p], CheckBoxMaskSArm[p],
                               CheckBoxMaskSDisarm[p]})
            shownOnEntry_.push_back(box);
    for (QWidget* w : shownOnEntry_)
        w->hide();

    connect(ComboBoxIncomungCallAction, &QComboBox::activated, this,
            &ConnectionPage::ComboBoxIncomungCallActionChange);
    connect(ComboBoxTransportPriority, &QComboBox::activated, this,
            &ConnectionPage::ComboBoxIncomungCallActionChange);
    connect(ComboBoxConnectionType, &QComboBox::activated, this,
            &ConnectionPage::ComboBoxConnectionTypeChange);
    // `clicked` comes from the user only: loading and the rule itself never
    // run the rule.
    for (QCheckBox* box : voiceOrder_)
        if (box != CheckBoxMaskDGPS)
            connect(box, &QCheckBox::clicked, this, [this, box] { CheckBoxMaskDInput1Click(box); });

    setTabChain();
    bindFields();
}

void ConnectionPage::setTabChain() {
    // The voice group creates its boxes in the order its rule reads them;
    // the tab order follows the screen.
    std::vector<QWidget*> chain = {MaskEditPhone,
                                   ComboBoxGroupNum,
                                   ComboBoxICToOUOutN,
                                   ComboBoxICToOUScnN,
                                   ComboBoxTransportPriority,
                                   ComboBoxIncomungCallAction,
                                   CheckBoxCallEn,
                                   ComboBoxConnectionType,
                                   ComboBoxDialTranspWaitTime,
                                   ComboBoxOnLineTime,
                                   CheckBoxNotACK};
    appendSources(chain, CheckBoxMaskDInput, CheckBoxMaskDArm, CheckBoxMaskDDisarm,
                  {CheckBoxMaskDPower, CheckBoxMaskDTest});
    chain.insert(chain.end(), std::initializer_list<QWidget*>{
                                  CheckBoxSMSEn, ComboBoxLang, ComboBoxSMSTranspWaitTime,
                                  ComboBoxUserId, CheckBoxDebugMode, CheckBoxJointUse});
    appendSources(chain, CheckBoxMaskSInput, CheckBoxMaskSArm, CheckBoxMaskSDisarm,
                  {CheckBoxMaskSPower, CheckBoxMaskSTest, CheckBoxMaskSProfile});
    form::setTabChain(chain);
}

void ConnectionPage::bindFields() {
    namespace c = schema::connections;
    fields_.bind(MaskEditPhone, c::phone);
    fields_.bind(ComboBoxTransportPriority, c::transportPriority);
    fields_.bind(ComboBoxGroupNum, c::group);
    fields_.bind(ComboBoxDialTranspWaitTime, c::voiceDeliveryTime);
    fields_.bind(ComboBoxIncomungCallAction, c::incomingCallAction);
    fields_.bind(ComboBoxICToOUOutN, c::incomingCallOutput);
    fields_.bind(ComboBoxICToOUScnN, c::incomingCallOutputAction);
    fields_.bind(CheckBoxNotACK, c::rejectedIsDelivered);
    fields_.bind(CheckBoxCallEn, c::voiceEnabled);
    fields_.bind(ComboBoxOnLineTime, c::onLineTime);
    fields_.bind(ComboBoxConnectionType, c::connectionType);
    fields_.bind(CheckBoxMaskDInput, c::voiceInputs);
    fields_.bindEach(CheckBoxMaskDArm, c::voiceArm);
    fields_.bindEach(CheckBoxMaskDDisarm, c::voiceDisarm);
    fields_.bind(CheckBoxMaskCRestrictedArm, c::voiceProtection);
    fields_.bind(CheckBoxMaskDPower, c::voiceSystemEvents);
    fields_.bind(CheckBoxMaskDTest, c::voiceTest);
    fields_.bind(CheckBoxMaskDGPS, c::voiceGps);
    fields_.bind(ComboBoxSMSTranspWaitTime, c::smsDeliveryTime);
    fields_.bind(ComboBoxLang, c::messageProtocol);
    fields_.bind(ComboBoxUserId, c::userId);
    fields_.bind(CheckBoxDebugMode, c::debugMode);
    fields_.bind(CheckBoxSMSEn, c::smsEnabled);
    fields_.bind(CheckBoxJointUse, c::jointUse);
    fields_.bind(CheckBoxMaskSInput, c::smsInputs);
    fields_.bindEach(CheckBoxMaskSArm, c::smsArm);
    fields_.bindEach(CheckBoxMaskSDisarm, c::smsDisarm);
    fields_.bind(CheckBoxMaskSRestrictedArm, c::smsProtection);
    fields_.bind(CheckBoxMaskSPower, c::smsSystemEvents);
    fields_.bind(CheckBoxMaskSTest, c::smsTest);
    fields_.bind(CheckBoxMaskSGPS, c::smsGps);
    fields_.bind(CheckBoxMaskSProfile, c::smsProfile);
}

ConnectionPage::~ConnectionPage() = default;

void ConnectionPage::buildVoiceGroup() {
    GroupBoxConSharD =
        form::group("GroupBoxConSharD", tr(" Голосовое оповещение или вызов типа DATA "));
    CheckBoxCallEn = make<QCheckBox>("CheckBoxCallEn", tr("Разрешено"));
    ComboBoxDialTranspWaitTime =
        make<SelectList>("ComboBoxDialTranspWaitTime", schema::shown(schema::lists::minutes16()));
    ComboBoxOnLineTime =
        make<SelectList>("ComboBoxOnLineTime", schema::shown(schema::lists::onLineTimes()));
    // The longest caption of the group: it wraps in the group's column.
    CheckBoxNotACK = make<form::WrapCheckBox>(
        "CheckBoxNotACK", tr("Отбой вызова, без соединения, считать успешной доставкой"));
    LabelConnType = form::label("LabelConnType", tr("Тип соединения"));
    ComboBoxConnectionType =
        make<SelectList>("ComboBoxConnectionType", schema::shown(schema::lists::connectionTypes()));

    GroupBoxConDial =
        form::group("GroupBoxConDial", tr(" Передавать сообщения от следующих источников "));
    // Created in the group's child order; the tags group the boxes that may be
    // on together under "Голосовое KX".
    const auto input = [this](int n) {
        auto* box = make<TriStateBox>(qPrintable(QStringLiteral("CheckBoxMaskDInput%1").arg(n)),
                                      tr("Вх. %1").arg(n));
        box->setProperty(kTagProperty, 4);
        CheckBoxMaskDInput[n - 1] = box;
        voiceOrder_.push_back(box);
    };
    const auto other = [this](QCheckBox*& member, const QString& name, const QString& caption,
                              int tag) {
        member = taggedBox(name, caption, tag);
        voiceOrder_.push_back(member);
    };
    input(1);
    input(2);
    input(4);
    input(3);
    other(CheckBoxMaskDDisarm[0], numbered("CheckBoxMaskDDisarm", 1), tr("НАБЛЮДЕНИЕ 1"), 2);
    other(CheckBoxMaskDPower, "CheckBoxMaskDPower", tr("Системные события"), 4);
    other(CheckBoxMaskDArm[0], numbered("CheckBoxMaskDArm", 1), tr("ОХРАНА 1"), 1);
    other(CheckBoxMaskDTest, "CheckBoxMaskDTest", tr("Тестовое / инфо. сообщения"), 4);
    for (int n = 5; n <= 8; ++n)
        input(n);
    other(CheckBoxMaskCRestrictedArm, "CheckBoxMaskCRestrictedArm", tr("ЗАЩИТА"), 3);
    for (int p = 2; p <= 4; ++p) {
        other(CheckBoxMaskDArm[p - 1], numbered("CheckBoxMaskDArm", p), tr("ОХРАНА %1").arg(p),
              2 * p + 1);
        other(CheckBoxMaskDDisarm[p - 1], numbered("CheckBoxMaskDDisarm", p),
              tr("НАБЛЮДЕНИЕ %1").arg(p), 2 * p + 2);
    }
    other(CheckBoxMaskDGPS, "CheckBoxMaskDGPS", "GPS", 0);
    for (int n : {9, 10, 12, 11, 13, 14, 15, 16})
        input(n);
    for (QCheckBox* box : voiceOrder_)
        box->setParent(GroupBoxConDial);
    layOutSources(GroupBoxConDial, CheckBoxMaskDInput, CheckBoxMaskDArm, CheckBoxMaskDDisarm,
                  {CheckBoxMaskDPower, CheckBoxMaskDTest},
                  {CheckBoxMaskCRestrictedArm, CheckBoxMaskDGPS});

    auto* box = new QVBoxLayout(GroupBoxConSharD);
    form::groupSpacing(box);
    box->addLayout(enabledRow(CheckBoxCallEn, LabelConnType, ComboBoxConnectionType));
    box->addLayout(form::captionRow(
        form::label("Label77", tr("Снять данные с передачи, если не переданны за"), true),
        ComboBoxDialTranspWaitTime));
    box->addLayout(form::captionRow(
        form::label("Label81", tr("Продолжительность исходящего голосового соединения"), true),
        ComboBoxOnLineTime));
    box->addWidget(CheckBoxNotACK);
    box->addStretch(1);
    box->addWidget(GroupBoxConDial);
}

void ConnectionPage::buildSmsGroup() {
    GroupBoxConSharS = form::group("GroupBoxConSharS", " SMS ");
    CheckBoxSMSEn = make<QCheckBox>("CheckBoxSMSEn", tr("Разрешено"));
    ComboBoxSMSTranspWaitTime =
        make<SelectList>("ComboBoxSMSTranspWaitTime", schema::shown(schema::lists::minutes16()));
    LabelProtocolAlias = form::label("LabelProtocolAlias", tr("Протокол обмена"));
    // Two designed languages, then the two message protocols of other systems.
    ComboBoxLang =
        make<SelectList>("ComboBoxLang", schema::shown(schema::lists::messageProtocols()));
    ComboBoxUserId = make<SelectList>("ComboBoxUserId", schema::shown(schema::lists::userIds()));
    CheckBoxDebugMode =
        make<QCheckBox>("CheckBoxDebugMode", tr("Контроль ошибок управляющих сообщений"));
    CheckBoxJointUse =
        make<QCheckBox>("CheckBoxJointUse", tr("Режим управления подчиненным контроллером"));

    GroupBoxConSMS =
        form::group("GroupBoxConSMS", tr(" Передавать сообщения от следующих источников "));
    for (int n = 1; n <= 16; ++n)
        CheckBoxMaskSInput[n - 1] = make<TriStateBox>(
            qPrintable(QStringLiteral("CheckBoxMaskSInput%1").arg(n)), tr("Вх. %1").arg(n));
    for (int p = 1; p <= 4; ++p) {
        CheckBoxMaskSArm[p - 1] =
            make<QCheckBox>(qPrintable(numbered("CheckBoxMaskSArm", p)), tr("ОХРАНА %1").arg(p));
        CheckBoxMaskSDisarm[p - 1] = make<QCheckBox>(qPrintable(numbered("CheckBoxMaskSDisarm", p)),
                                                     tr("НАБЛЮДЕНИЕ %1").arg(p));
    }
    CheckBoxMaskSRestrictedArm = make<QCheckBox>("CheckBoxMaskSRestrictedArm", tr("ЗАЩИТА"));
    CheckBoxMaskSPower = make<QCheckBox>("CheckBoxMaskSPower", tr("Системные события"));
    CheckBoxMaskSTest = make<QCheckBox>("CheckBoxMaskSTest", tr("Тестовое / инфо. сообщения"));
    CheckBoxMaskSGPS = make<QCheckBox>("CheckBoxMaskSGPS", QStringLiteral("GPS"));
    CheckBoxMaskSProfile = make<QCheckBox>("CheckBoxMaskSProfile", tr("Профиль"));
    layOutSources(GroupBoxConSMS, CheckBoxMaskSInput, CheckBoxMaskSArm, CheckBoxMaskSDisarm,
                  {CheckBoxMaskSPower, CheckBoxMaskSTest, CheckBoxMaskSProfile},
                  {CheckBoxMaskSRestrictedArm, CheckBoxMaskSGPS});

    auto* box = new QVBoxLayout(GroupBoxConSharS);
    form::groupSpacing(box);
    box->addLayout(enabledRow(CheckBoxSMSEn, LabelProtocolAlias, ComboBoxLang));
    box->addLayout(form::captionRow(
        form::label("Label78", tr("Снять данные с передачи, если не переданны за"), true),
        ComboBoxSMSTranspWaitTime));
    box->addLayout(form::captionRow(form::label("Label67", tr("В сообщении передавать"), true),
                                    ComboBoxUserId));
    box->addWidget(CheckBoxDebugMode);
    box->addWidget(CheckBoxJointUse);
    box->addStretch(1);
    box->addWidget(GroupBoxConSMS);
}

int ConnectionPage::voiceTag(const QCheckBox* box) {
    return box->property(kTagProperty).toInt();
}

void ConnectionPage::prepare(int pageIndex) {
    (void)pageIndex;
    for (QWidget* w : shownOnEntry_)
        w->show();
    // The captions of GroupBoxConSharD and LabelProtocolAlias are made with
    // their entry texts and left alone here: setting them again on every entry
    // would undo the language file's captions.
}

void ConnectionPage::storePage(ConfigImage& image, int pageIndex) {
    fields_.store(image, recordIndex(pageIndex));
}

void ConnectionPage::loadPage(ConfigImage& image, int pageIndex) {
    fields_.load(image, recordIndex(pageIndex));
    ComboBoxIncomungCallAction->setToolTip(ComboBoxIncomungCallAction->currentText());
}

void ConnectionPage::ComboBoxIncomungCallActionChange() {
    ComboBoxIncomungCallAction->setToolTip(ComboBoxIncomungCallAction->currentText());
}

void ConnectionPage::applyExclusivity(QCheckBox* box) {
    const int tag = voiceTag(box);
    for (QCheckBox* other : voiceOrder_)
        if (other != box && voiceTag(other) != tag)
            other->setCheckState(Qt::Unchecked);
}

void ConnectionPage::CheckBoxMaskDInput1Click(QCheckBox* box) {
    if (ComboBoxConnectionType->currentIndex() == kVoiceKx)
        applyExclusivity(box);
}

void ConnectionPage::ComboBoxConnectionTypeChange() {
    if (ComboBoxConnectionType->currentIndex() != kVoiceKx)
        return;
    for (QCheckBox* box : voiceOrder_) {
        if (box->checkState() != Qt::Unchecked) {
            box->setFocus();
            applyExclusivity(box);
            break;
        }
    }
    CheckBoxNotACK->setChecked(true);
}
