/*
 * Builds and drives the page of one input, editing one record of the input table at a time: the
 * record is the page index minus pages::kInputFirst. Lists, check boxes and name edits are bound
 * to schema fields in fields_, which stores and loads them. The thresholds, the recovery time and
 * the scale ends are custom fields that storePage and loadPage handle themselves. Threshold moves,
 * sensor type choices and the unit button all end in updateReadout, which shows the readings in
 * the unit the type calls for. Monitoring readings arrive through showInputReading, which feeds
 * the gauge, the zone colour of the current value and the check that calibration needs.
 */
#include "pages/input_page.h"
#include "config/schema/shown_text.h"
#include "texts/ui_texts.h"

#include "config/schema/fields_inputs.h"
#include "config/schema/values.h"
#include "pages/calibration_dialog.h"
#include "pages/form_builder.h"
#include "pages/input_controls.h"
#include "pages/input_rules.h"
#include "pages/sensor_readout.h"
#include "widgets/select_list.h"
#include "widgets/track_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

using form::make;
using namespace inputrules;

namespace {

namespace in = schema::inputs;

constexpr int kInputsWithPowerChoice = 8; // inputs 9..16 keep their stored source

// The names and states an input's lists suggest, in the window's language;
// a suggestion its translation repeats is offered once.
QStringList suggestions(std::initializer_list<const char*> items) {
    // Each item passes through tr in the InputPage context; an item with no translation comes back
    // unchanged. removeDuplicates keeps the first copy, so if "ДВЕРЬ" translated to "DOOR", the
    // later "DOOR" would be dropped.
    QStringList out;
    for (const char* item : items)
        out << InputPage::tr(item);
    out.removeDuplicates();
    return out;
}

QStringList nameSuggestions() {
    return suggestions(
        {QT_TRANSLATE_NOOP("InputPage", "КОМНАТА"), QT_TRANSLATE_NOOP("InputPage", "ГОСТИНАЯ"),
         QT_TRANSLATE_NOOP("InputPage", "ПРИХОЖАЯ"), QT_TRANSLATE_NOOP("InputPage", "ОКНО"),
         QT_TRANSLATE_NOOP("InputPage", "ДВЕРЬ"), "DOOR", "WINDOW", "HALL"});
}

QStringList stateSuggestions() {
    return suggestions(
        {QT_TRANSLATE_NOOP("InputPage", "ДВИЖЕНИЕ"), QT_TRANSLATE_NOOP("InputPage", "ДЫМ"),
         QT_TRANSLATE_NOOP("InputPage", "АКТИВЕН"), QT_TRANSLATE_NOOP("InputPage", "ОТКРЫТА"),
         QT_TRANSLATE_NOOP("InputPage", "ЗАКРЫТА"), QT_TRANSLATE_NOOP("InputPage", "НОРМА"), "ON",
         "OFF", "OPEN", "CLOSE", "MOVE", "SMOKE", "CLEAR"});
}

// The names of the output captions of the two action groups, in OutputIndex
// order, as a language file addresses them.
using CaptionNames = std::array<const char*, 7>;
// Seven names per group, one for each list built in buildActionGroups.
const CaptionNames kActiveCaptions = {"Label102", "Label101", "Label24", "Label27",
                                      "Label31",  "Label33",  "Label34"};
const CaptionNames kPassiveCaptions = {"Label98", "Label97", "Label36", "Label37",
                                       "Label38", "Label39", "Label40"};

std::size_t recordByte(int record, const schema::Field& field) {
    // The byte offset of `field` inside record `record` of the image.
    return schema::FieldAt{&field, record}.byte();
}

// The caption of `field` tied to the control that edits it; `wrap` lets a
// long caption take several lines.
QLabel* fieldCaption(const char* name, const schema::Field& field, QWidget* control,
                     bool wrap = true) {
    QLabel* caption = form::label(name, schema::shownCaption(field), wrap);
    caption->setBuddy(control);
    return caption;
}

// A group framing the controls of `field`, its caption drawn with a blank at
// either end as the window's group captions are.
QGroupBox* fieldGroup(const char* name, const schema::Field& field) {
    return form::group(name, QStringLiteral(" %1 ").arg(schema::shownCaption(field)));
}

// "caption  control" rows of a grid whose captions wrap in the spare width.
void addCaptionRow(QGridLayout* grid, QLabel* caption, QWidget* control) {
    // Each call adds a new row below the rows already in the grid.
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

// A caption over its control, for a control too wide to sit beside it.
QVBoxLayout* stackedRow(QLabel* caption, QWidget* control) {
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    column->addWidget(caption);
    column->addWidget(control, 0, Qt::AlignLeft);
    return column;
}

QGridLayout* captionGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // Only the caption column stretches, so the captions take the spare width and wrap while the
    // controls keep their size.
    grid->setColumnStretch(0, 1);
    return grid;
}

} // namespace

int InputPage::recordIndex(int pageIndex) {
    // For example, the page kInputFirst + 3 edits record 3.
    return pageIndex - pages::kInputFirst;
}

bool InputPage::showsInput(int pageIndex) {
    const int r = recordIndex(pageIndex);
    // prepare, storePage and loadPage all return early when this is false, leaving the image
    // untouched for any other page index.
    return r >= 0 && r < in::input.count;
}

InputPage::InputPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel6"), texts, parent) {
    // Two columns from the top: the short title heads the left one, so that
    // the right one has the page's whole height.
    auto* top = form::pageLayout(this);
    top->setSpacing(4);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // The right column is the fuller one: its rows sit a pixel closer.
    left->setSpacing(4);
    right->setSpacing(3);
    // The title sits in the left column only, so the right column starts at the very top.
    left->addWidget(makeTitle(QStringLiteral("Label10")));
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    top->addLayout(columns, 1);

    // The settings must exist before the connections, the tab chain and the bindings below use
    // them.
    buildSettings(left, right);
    left->addStretch(1);
    right->addStretch(1);

    connect(highThreshold_, &QSlider::valueChanged, this, &InputPage::highThresholdMoved);
    connect(lowThreshold_, &QSlider::valueChanged, this, &InputPage::lowThresholdMoved);
    // Typing moves the up-down, whose changed signal writes the number back into the edit; the
    // round trip ends because setPosition emits only when the position actually moves.
    connect(recoveryTimeEdit_, &QLineEdit::textChanged, this, &InputPage::recoveryTimeTyped);
    // The up-down shows its position in the edit beside it.
    connect(recoveryTime_, &UpDown::changed, this,
            [this](int position) { recoveryTimeEdit_->setText(QString::number(position)); });
    // A user's choice only: loading the type does not run the rule.
    connect(sensorType_, &QComboBox::activated, this, &InputPage::sensorTypeChosen);
    connect(unitButton_, &QPushButton::clicked, this, &InputPage::unitButtonPressed);
    // Leaving a scale edit checks its text at once and marks it when it is refused.
    for (TypedLengthEdit* edit : {scaleMin_, scaleMax_})
        connect(edit, &LineEdit::exited, this, [this, edit] { scaleEndExit(edit); });

    setTabChain();
    bindFields();
    // The current value starts in the idle colour; red appears only once zone colouring is
    // switched on.
    setCurrentValueColour(idleZoneColour());
}

InputPage::~InputPage() = default;

void InputPage::buildSettings(QVBoxLayout* left, QVBoxLayout* right) {
    sensorType_ =
        make<SelectList>("ComboBoxSensType", schema::shown(schema::lists::inputSensorTypes()));
    inputName_ = make<NameList>("ComboBoxSensName", nameSuggestions(), kNameLength);
    activeName_ = make<NameList>("ComboBoxSensActSt", stateSuggestions(), kNameLength);
    inactiveName_ = make<NameList>("ComboBoxSensPassSt", stateSuggestions(), kNameLength);
    // Each list is as wide as kNameLength wide letters in its edit, plus 24 pixels.
    for (NameList* list : {inputName_, activeName_, inactiveName_})
        list->setFixedWidth(form::editWidth(list->edit(), kNameLength, QChar(u'Н')) + 24);
    // A name's caption is tied to the edit of its list, the control the
    // field is bound to.
    auto* names = captionGrid();
    addCaptionRow(names, fieldCaption("Label87", in::sensorType, sensorType_), sensorType_);
    addCaptionRow(names, fieldCaption("Label12", in::name, inputName_->edit()), inputName_);
    addCaptionRow(names, fieldCaption("Label19", in::activeName, activeName_->edit()), activeName_);
    addCaptionRow(names, fieldCaption("Label26", in::inactiveName, inactiveName_->edit()),
                  inactiveName_);
    left->addLayout(names);

    QGroupBox* levelGroup = fieldGroup("GroupBox2", in::activeLevel);
    activeLevel_ =
        make<SelectList>("ComboBoxSensActLevel", schema::shown(schema::lists::inputActiveLevels()));
    // As wide as the column, which is narrower than the longest level: the
    // closed list shows its level on two lines.
    activeLevel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    activeLevel_->setTwoLines(true);
    auto* level = new QHBoxLayout(levelGroup);
    form::groupSpacing(level);
    level->addWidget(activeLevel_);
    left->addWidget(levelGroup);

    // The zone group creates the track bars, the gauge, the unit button and the scale edits.
    left->addWidget(buildZoneGroup());

    powerSource_ = make<SelectList>("ComboBoxSensorPwrSource",
                                    schema::shown(schema::lists::inputPowerSources()));
    averagingTime_ = make<SelectList>("ComboBoxAverageTime",
                                      schema::shown(schema::lists::inputAveragingTimes()));
    // The power source list sits under its caption rather than beside it.
    left->addLayout(
        stackedRow(fieldCaption("Label80", in::powerSource, powerSource_), powerSource_));
    left->addLayout(form::captionRow(fieldCaption("Label88", in::averagingTime, averagingTime_),
                                     averagingTime_));
    alwaysWatched_ =
        make<form::WrapCheckBox>("CheckBox24HZone", schema::shownCaption(in::alwaysWatched));
    left->addWidget(alwaysWatched_);
    notArmingWhenActive_ = make<form::WrapCheckBox>("CheckBoxNotArmingAsActive",
                                                    schema::shownCaption(in::notArmingWhenActive));
    left->addWidget(notArmingWhenActive_);

    // The false-alarm filter reads as a sentence.
    QGroupBox* filterGroup = form::group("GroupBoxFiltr", tr(" Фильтр ложных тревожных событий "));
    activationCount_ = make<SelectList>("ComboBoxActiveTriggerNum",
                                        schema::shown(schema::lists::inputActivationCounts()));
    alarmWindow_ = make<SelectList>("ComboBoxAlarmDelayTime",
                                    schema::shown(schema::lists::inputAlarmWindows()));
    auto* filter = new QVBoxLayout(filterGroup);
    form::groupSpacing(filter);
    filter->addWidget(form::label("Label100", tr("Формировать тревожное событие, когда "
                                                 "зафиксированно")));
    auto* filterRow = new QHBoxLayout;
    // These captions do not wrap, so the whole filter sentence stays on one line.
    filterRow->addWidget(fieldCaption("Label103", in::activationCount, activationCount_, false));
    filterRow->addWidget(activationCount_);
    filterRow->addWidget(fieldCaption("Label99", in::alarmWindow, alarmWindow_, false));
    filterRow->addWidget(alarmWindow_);
    filterRow->addStretch();
    filter->addLayout(filterRow);
    right->addWidget(filterGroup);

    delayTime_ =
        make<SelectList>("ComboBoxDelayTime", schema::shown(schema::lists::inputDelayTimes()));
    recoveryTimeEdit_ = make<LineEdit>("EditRecoveryTime");
    recoveryTimeEdit_->setMaxLength(2);
    recoveryTimeEdit_->setFixedWidth(form::editWidth(recoveryTimeEdit_, 2, QLatin1Char('0')));
    // The up-down holds the recovery time within 0..63, and the edit allows at most two digits.
    recoveryTime_ = make<UpDown>("UpDownRecoveryTime", 0, 63);
    auto* recovery = new QWidget;
    auto* recoveryRow = new QHBoxLayout(recovery);
    recoveryRow->setContentsMargins(0, 0, 0, 0);
    recoveryRow->setSpacing(1);
    recoveryRow->addWidget(recoveryTimeEdit_);
    recoveryRow->addWidget(recoveryTime_);
    right->addLayout(
        form::captionRow(fieldCaption("Label89", in::delayTime, delayTime_), delayTime_));
    right->addLayout(
        form::captionRow(fieldCaption("Label91", in::recoveryTime, recoveryTimeEdit_), recovery));
    alarmTries_ =
        make<SelectList>("ComboBoxAlarmTry", schema::shown(schema::lists::inputAlarmTries()));
    right->addLayout(
        form::captionRow(fieldCaption("Label76", in::alarmTries, alarmTries_), alarmTries_));

    buildActionGroups(right);

    // This runs after buildActionGroups because intercomNumber_ and outputDrive_ are created
    // there; before it they would still be null.
    for (SelectList* list : {sensorType_, powerSource_, averagingTime_, activationCount_,
                             alarmWindow_, delayTime_, alarmTries_, intercomNumber_, outputDrive_})
        form::fitToItems(list);
}

QGroupBox* InputPage::buildZoneGroup() {
    QGroupBox* zone = form::group("GroupBox10", tr(" Границы тревожной зоны "));
    highThreshold_ = make<TrackBar>("TrackBarHiBarrier", Qt::Horizontal, 0, 4095);
    // Both track bars span 0..4095, the range that storePage writes as 16-bit values.
    lowThreshold_ = make<TrackBar>("TrackBarLoBarrier", Qt::Horizontal, 0, 4095);
    gauge_ = make<QProgressBar>("ProgressBarCurrentVal");
    // showInputReading clamps readings to this range, so the bar never overflows.
    gauge_->setRange(0, readout::kFullScale);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);
    gauge_->setFixedHeight(14);
    highReading_ = form::label("LabelHiBarrier", QString());
    currentReading_ = form::label("LabelCurrentVal", QString());
    lowReading_ = form::label("LabelLoBarrier", QString());
    // Without an auto-filled background the Window colour set by setCurrentValueColour would not
    // show.
    currentReading_->setAutoFillBackground(true);
    for (QLabel* l : {highReading_, currentReading_, lowReading_}) {
        // Room for the longest reading, so that the bars keep still.
        l->setFixedWidth(l->fontMetrics().horizontalAdvance(readout::widestReading()) + 4);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // Each row puts a caption, a bar and the bar's reading in three columns.
    const auto row = [grid](QLabel* caption, QWidget* bar, QLabel* value) {
        const int r = grid->rowCount();
        grid->addWidget(caption, r, 0);
        grid->addWidget(bar, r, 1);
        grid->addWidget(value, r, 2);
    };
    row(fieldCaption("Label152", in::highThreshold, highThreshold_, false), highThreshold_,
        highReading_);
    // The gauge edits no field: its caption is the page's own.
    row(form::label("Label93", tr("Текущее значение")), gauge_, currentReading_);
    row(fieldCaption("Label151", in::lowThreshold, lowThreshold_, false), lowThreshold_,
        lowReading_);
    grid->setColumnStretch(1, 1);

    // The button starts in volts; updateReadout turns it into the calibrate button for analogue
    // types.
    unitButton_ = make<QPushButton>("ButtonVoltPerc", voltsCaption());
    unitButton_->setFixedWidth(40);
    scalePanel_ = make<QWidget>("PanelAnalogue");
    scaleMin_ = make<TypedLengthEdit>("MaskEditMinVal", kScaleLength);
    scaleMax_ = make<TypedLengthEdit>("MaskEditMaxVal", kScaleLength);
    for (TypedLengthEdit* e : {scaleMin_, scaleMax_})
        e->setFixedWidth(form::editWidth(e, kScaleLength + 1, QLatin1Char('0')));
    auto* scale = new QGridLayout(scalePanel_);
    scale->setContentsMargins(0, 0, 0, 0);
    scale->setHorizontalSpacing(6);
    scale->setVerticalSpacing(2);
    scale->addWidget(fieldCaption("Label94", in::scaleMin, scaleMin_, false), 0, 0);
    scale->addWidget(scaleMin_, 0, 1);
    scale->addWidget(fieldCaption("Label95", in::scaleMax, scaleMax_, false), 1, 0);
    scale->addWidget(scaleMax_, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(unitButton_, 0, Qt::AlignTop);
    bottom->addStretch();
    bottom->addWidget(scalePanel_);

    auto* box = new QVBoxLayout(zone);
    form::groupSpacing(box);
    box->addLayout(grid);
    box->addLayout(bottom);
    return zone;
}

void InputPage::buildActionGroups(QVBoxLayout* right) {
    QGroupBox* alarmGroup =
        form::group("GroupBox14", tr(" Действия при возникновении тревожного события "));
    auto* notice = form::label("StaticText2",
                               tr("Отправить голосовое и/или SMS оповещение в "
                                  "соответсвии с настройками каждого соединения"),
                               true);
    notice->setFrameShape(QFrame::Box);
    notice->setMargin(2);
    sendGps_ = make<QCheckBox>("CheckBoxActiveToGPS", schema::shownCaption(in::sendGps));
    // Hidden, but bound in bindFields, so its stored value is still loaded and written back.
    sendGps_->hide();
    intercomNumber_ =
        make<SelectList>("ComboBoxListenNum", schema::shown(schema::lists::inputIntercomNumbers()));
    auto* actions = new QVBoxLayout(alarmGroup);
    form::groupSpacing(actions);
    actions->addWidget(notice);
    actions->addWidget(sendGps_);
    auto* listen = captionGrid();
    // The window's caption ends in a blank that the field's caption has not.
    QLabel* listenCaption =
        form::label("Label35",
                    tr("Установить голосовое соединение для связи через внешнее переговорное "
                       "устройство, по номеру "),
                    true);
    listenCaption->setBuddy(intercomNumber_);
    addCaptionRow(listen, listenCaption, intercomNumber_);
    actions->addLayout(listen);
    right->addWidget(alarmGroup);

    outputDrive_ = make<SelectList>("ComboBoxReleToAlarm",
                                    schema::shown(schema::lists::inputOutputDriveModes()));
    right->addLayout(
        stackedRow(fieldCaption("Label193", in::outputDrive, outputDrive_), outputDrive_));

    // The lists of one transition under the field's caption, each after the
    // name of its output (no field caption: no buddy).
    const auto outputGroup = [this](const char* name, const schema::Field& field,
                                    const char* listPrefix, std::array<SelectList*, 7>& lists,
                                    SelectList*& modeList, const char* modeName,
                                    const CaptionNames& captions) {
        // Builds one transition's group: seven action lists named by the prefix and the numbers 1
        // to 7 (for example "ComboBoxActRele1" to "ComboBoxActRele7"), each labelled with the
        // output name at that index, plus one hidden mode list.
        QGroupBox* group = fieldGroup(name, field);
        auto* grid = new QGridLayout(group);
        form::groupSpacing(grid);
        grid->setVerticalSpacing(0);
        for (int k = 0; k < 7; ++k) {
            lists[k] = make<SelectList>(
                qPrintable(QStringLiteral("%1%2").arg(QLatin1String(listPrefix)).arg(k + 1)),
                schema::shown(schema::lists::outputActions()));
            form::fitToItems(lists[k]);
            grid->addWidget(form::label(captions[std::size_t(k)], texts_.OutputNames.value(k)), k,
                            0);
            grid->addWidget(lists[k], k, 1, Qt::AlignLeft);
        }
        // The mode change of the full controller: stored and loaded, never shown.
        modeList = make<SelectList>(modeName, schema::shown(schema::lists::inputModeChanges()));
        // The mode list gets the group as parent without joining the grid, so it is owned by the
        // group but never laid out.
        modeList->setParent(group);
        modeList->hide();
        grid->setColumnStretch(1, 1);
        return group;
    };
    auto* outputs = new QHBoxLayout;
    outputs->addWidget(outputGroup("GroupBoxInActActions", in::activationActions, "ComboBoxActRele",
                                   activationActions_, activationModeChange_,
                                   "ComboBoxActArmDisMode", kActiveCaptions));
    outputs->addWidget(outputGroup(
        "GroupBoxInPasActions", in::deactivationActions, "ComboBoxPassRele", deactivationActions_,
        deactivationModeChange_, "ComboBoxPassArmDisMode", kPassiveCaptions));
    right->addLayout(outputs);
}

// The hidden check box, the hidden mode lists and the up-down buttons, which take no focus, stay
// out of the chain.
void InputPage::setTabChain() {
    // Down the left column, then down the right one.
    std::vector<QWidget*> chain = {sensorType_,    inputName_,           activeName_,
                                   inactiveName_,  activeLevel_,         highThreshold_,
                                   lowThreshold_,  unitButton_,          scaleMin_,
                                   scaleMax_,      powerSource_,         averagingTime_,
                                   alwaysWatched_, notArmingWhenActive_, activationCount_,
                                   alarmWindow_,   delayTime_,           recoveryTimeEdit_,
                                   alarmTries_,    intercomNumber_,      outputDrive_};
    for (int k = 0; k < 7; ++k)
        chain.push_back(activationActions_[k]);
    for (int k = 0; k < 7; ++k)
        chain.push_back(deactivationActions_[k]);
    form::setTabChain(chain);
}

void InputPage::bindFields() {
    // In the order the load sets them; the track bars, the scale and the
    // recovery time are the page's own (their rules follow in loadPage).
    fields_.bind(sensorType_, in::sensorType);
    // Each name is bound to the edit inside its list, so the typed text is what is stored.
    fields_.bind(inputName_->edit(), in::name);
    fields_.bind(activeName_->edit(), in::activeName);
    fields_.bind(inactiveName_->edit(), in::inactiveName);
    fields_.bind(activeLevel_, in::activeLevel);
    // Marking a field custom keeps it known to the bindings, while storePage and loadPage write
    // and read it themselves.
    fields_.custom(in::highThreshold);
    fields_.custom(in::lowThreshold);
    fields_.bind(alwaysWatched_, in::alwaysWatched);
    fields_.bind(averagingTime_, in::averagingTime);
    fields_.bind(delayTime_, in::delayTime);
    fields_.custom(in::recoveryTime);
    fields_.bind(outputDrive_, in::outputDrive);
    fields_.bind(activationCount_, in::activationCount);
    fields_.bind(notArmingWhenActive_, in::notArmingWhenActive);
    fields_.bind(alarmWindow_, in::alarmWindow);
    fields_.bind(powerSource_, in::powerSource);
    fields_.bind(intercomNumber_, in::intercomNumber);
    fields_.bind(sendGps_, in::sendGps);
    fields_.bind(alarmTries_, in::alarmTries);
    fields_.custom(in::scaleMin);
    fields_.custom(in::scaleMax);
    for (int k = 0; k < 7; ++k) {
        // k selects the element of the array field, in the same order as the output captions.
        fields_.bind(activationActions_[k], in::activationActions, k);
        fields_.bind(deactivationActions_[k], in::deactivationActions, k);
    }
    fields_.bind(activationModeChange_, in::activationModeChange);
    fields_.bind(deactivationModeChange_, in::deactivationModeChange);
}

void InputPage::prepare(int pageIndex) {
    if (!showsInput(pageIndex))
        return;
    // Only records 0..7 let the user pick a power source; for the others the list is disabled and
    // set to its first item.
    const bool ownSource = recordIndex(pageIndex) < kInputsWithPowerChoice;
    powerSource_->setEnabled(ownSource);
    if (!ownSource)
        powerSource_->setCurrentIndex(0);
}

void InputPage::storePage(ConfigImage& image, int pageIndex) {
    if (!showsInput(pageIndex))
        return;
    const int r = recordIndex(pageIndex);
    // Lists, boxes and the names (each at most 16 characters and a zero).
    fields_.store(image, r);
    // The up-down position, already held within 0..63, is stored as the raw field value.
    schema::setRaw(image, {&in::recoveryTime, r}, unsigned(recoveryTime_->position()));
    image.setU16(recordByte(r, in::highThreshold), std::uint16_t(highThreshold_->value()));
    image.setU16(recordByte(r, in::lowThreshold), std::uint16_t(lowThreshold_->value()));
    // A refused end keeps what the image holds. Equal ends would divide by
    // zero in the controller: they are spread.
    const std::size_t minAt = recordByte(r, in::scaleMin);
    const std::size_t maxAt = recordByte(r, in::scaleMax);
    // scaleEndToStore returns no value for a refused text, so the image's own float is written
    // back unchanged.
    float min = scaleEndToStore(scaleMin_).value_or(image.f32(minAt));
    float max = scaleEndToStore(scaleMax_).value_or(image.f32(maxAt));
    // Equal ends that are not finite are written as they are.
    if (min == max && std::isfinite(min)) {
        const FloatScale spread = spreadEqualEnds(min);
        min = spread.min;
        max = spread.max;
    }
    image.setF32(minAt, min);
    image.setF32(maxAt, max);
}

void InputPage::loadPage(ConfigImage& image, int pageIndex) {
    if (!showsInput(pageIndex))
        return;
    const int r = recordIndex(pageIndex);
    // The names end at their 17th byte whatever the image holds.
    for (const schema::Field* f : {&in::name, &in::activeName, &in::inactiveName})
        image.setU8(recordByte(r, *f) + f->size - 1, 0);
    fields_.load(image, r);
    const int recovery = int(schema::raw(image, {&in::recoveryTime, r}));
    recoveryTime_->setPosition(recovery);
    // The position is bounded, so a stored 70 shows as 63 in both the up-down and the edit.
    recoveryTimeEdit_->setText(QString::number(recoveryTime_->position()));
    // Upper first, then lower: each move runs its handler, so a lower
    // threshold stored above the upper one leaves both at the lower value. A
    // value beyond the range stops at 4095.
    highThreshold_->setValue(image.u16(recordByte(r, in::highThreshold)));
    lowThreshold_->setValue(image.u16(recordByte(r, in::lowThreshold)));
    // Every float comes back as the text that reads back to it.
    loadedMin_.value = image.f32(recordByte(r, in::scaleMin));
    loadedMax_.value = image.f32(recordByte(r, in::scaleMax));
    loadedMin_.text = scaleEndText(loadedMin_.value);
    loadedMax_.text = scaleEndText(loadedMax_.value);
    scaleMin_->setText(loadedMin_.text);
    scaleMax_->setText(loadedMax_.text);
    for (TypedLengthEdit* edit : {scaleMin_, scaleMax_})
        edit->setToolTip(QString());
    // Another input's gauge value is no reading of this one: the gauge starts
    // at 0 and calibration waits for this input's first reading.
    if (r != shownRecord_)
        gauge_->setValue(0);
    shownRecord_ = r;
    // A fresh load has no valid reading yet, so calibration is refused until showInputReading
    // reports one.
    readingValid_ = false;
}

void InputPage::aligned(int pageIndex) {
    (void)pageIndex;
    // Refreshes the readings on the labels when the page is entered.
    updateReadout();
}

void InputPage::showInputReading(std::uint16_t value, bool valid) {
    // An invalid reading shows as 0; a valid one above readout::kFullScale shows as full scale.
    gauge_->setValue(valid ? std::min<int>(value, readout::kFullScale) : 0);
    readingValid_ = valid;
    updateReadout();
    // A valid reading switches zone colouring on for good; an invalid one only recolours if
    // colouring is already on.
    updateZoneColour(valid);
}

void InputPage::highThresholdMoved() {
    // Pulling the upper threshold below the lower one drags the lower one along: with low 900,
    // moving high to 800 sets low to 800. The nested lowThresholdMoved then finds low ≤ high and
    // only refreshes the display.
    if (highThreshold_->value() < lowThreshold_->value())
        lowThreshold_->setValue(highThreshold_->value());
    updateReadout();
    // Passing false recolours only after a first valid reading has switched colouring on.
    updateZoneColour(false);
}

void InputPage::lowThresholdMoved() {
    if (lowThreshold_->value() > highThreshold_->value())
        highThreshold_->setValue(lowThreshold_->value());
    updateReadout();
    updateZoneColour(false);
}

void InputPage::recoveryTimeTyped() {
    // Leading digits, nothing numeric reads 0; the up-down bounds it.
    const unsigned typed = fieldtext::leadingNumber(recoveryTimeEdit_->text());
    recoveryTime_->setPosition(int(std::min(typed, 1000u)));
}

void InputPage::sensorTypeChosen() {
    // Choosing that type presets the scale to -50..150. The activated signal fires on user choices
    // only, so loading the type never overwrites the stored scale.
    if (sensorType_->currentIndex() == kRtd03) {
        scaleMin_->setText(QStringLiteral("-50"));
        scaleMax_->setText(QStringLiteral("150"));
    }
    updateReadout();
}

std::optional<float> InputPage::scaleEndToStore(const TypedLengthEdit* edit) const {
    const LoadedEnd& loaded = edit == scaleMin_ ? loadedMin_ : loadedMax_;
    // Text the user has not changed gives back the exact loaded float; any other text is parsed by
    // scaleEnd, which may refuse it.
    if (edit->text() == loaded.text)
        return loaded.value;
    return scaleEnd(edit->text());
}

void InputPage::scaleEndExit(TypedLengthEdit* edit) {
    const bool refused = !scaleEndToStore(edit);
    const QString reason = refused ? scaleEndRefusal(edit->text()) : QString();
    edit->setToolTip(reason);
    QPalette marked = edit->palette();
    // A refused text turns red and an accepted one returns to the page's text colour, so the mark
    // clears once the text is put right.
    marked.setColor(QPalette::Text, refused ? activeZoneColour() : palette().color(QPalette::Text));
    edit->setPalette(marked);
    if (refused)
        QMessageBox::warning(this, tr("Шкала входа"), reason);
}

QString InputPage::calibrationRefusal() const {
    // readingValid_ becomes false on every load and on every invalid reading.
    if (!readingValid_)
        return tr("Нет действительного текущего значения входа. Калибровка "
                  "возможна только по значению, считанному с устройства.");
    return {};
}

void InputPage::unitButtonPressed() {
    const int type = sensorType_->currentIndex();
    // For analogue and type kRtd03 sensors the button calibrates; for any other type it switches
    // the unit between volts and percent.
    if (type == kAnalog || type == kRtd03) {
        // A gauge the monitoring set to 0 is no reading: calibrating on it
        // would shift the scale by its whole range.
        if (const QString refusal = calibrationRefusal(); !refusal.isEmpty()) {
            QMessageBox::warning(this, tr("Калибровка входа"), refusal);
        } else {
            // The wanted value belongs to the reading the user saw when the
            // dialog opened; the monitoring goes on meanwhile.
            const int shown = gauge_->value();
            CalibrationDialog dialog(this);
            if (dialog.exec() == CalibrationDialog::kOk) {
                // Rechecked after the dialog closes, since the reading may have stopped while it
                // was open.
                if (!readingValid_) {
                    QMessageBox::warning(this, tr("Калибровка входа"),
                                         tr("Текущее значение входа перестало поступать от "
                                            "устройства. Калибровка не выполнена."));
                } else {
                    // The new ends are computed from the current scale texts, the reading as shown
                    // and the value the user entered. Being new texts, they no longer match the
                    // loaded ones, so storePage parses them.
                    const Scale s =
                        calibrated(scaleValue(scaleMin_->text()), scaleValue(scaleMax_->text()),
                                   shown, dialog.wantedValue());
                    scaleMin_->setText(readout::general(s.min, 7));
                    scaleMax_->setText(readout::general(s.max, 7));
                }
            }
        }
    } else {
        // The button text itself holds the current unit, so pressing it swaps volts and percent.
        const bool volts = unitButton_->text() == voltsCaption();
        unitButton_->setText(volts ? QString::fromUtf16(kPercentCaption) : voltsCaption());
    }
    updateReadout();
}

void InputPage::updateReadout() {
    const int type = sensorType_->currentIndex();
    switch (type) {
    case kDisabled:
    case kDiscrete:
        unitButton_->show();
        // When a calibrate caption is left over from an analogue type, the button goes back to
        // volts.
        if (unitButton_->text() == QStringView(kCalibrateCaption))
            unitButton_->setText(voltsCaption());
        scalePanel_->hide();
        break;
    case kAnalog:
    case kRtd03:
        unitButton_->setText(QString::fromUtf16(kCalibrateCaption));
        unitButton_->show();
        scalePanel_->show();
        break;
    case kRtd02:
        unitButton_->hide();
        scalePanel_->hide();
        break;
    default:
        // The index is -1 when no type is selected; the labels keep their text.
        return; // no type selected: nothing changes
    }
    const double min = scaleValue(scaleMin_->text());
    const double max = scaleValue(scaleMax_->text());
    const QString caption = unitButton_->text();
    const auto show = [&](QLabel* label, int raw) {
        // A label whose reading cannot be shown keeps its previous text.
        if (const auto text = readoutText(type, caption, min, max, raw))
            label->setText(*text);
    };
    show(highReading_, highThreshold_->value());
    show(lowReading_, lowThreshold_->value());
    show(currentReading_, gauge_->value());
}

QColor InputPage::activeZoneColour() {
    // Also used to mark a refused scale end in scaleEndExit.
    return QColor(Qt::red);
}

QColor InputPage::idleZoneColour() const {
    // The idle colour follows the button colour of the current palette.
    return palette().color(QPalette::Button);
}

void InputPage::setCurrentValueColour(const QColor& colour) {
    QPalette pal = currentReading_->palette();
    pal.setColor(QPalette::Window, colour);
    currentReading_->setPalette(pal);
}

void InputPage::updateZoneColour(bool firstReading) {
    // Only a valid reading switches colouring on; moving the thresholds before that leaves the
    // colour alone.
    if (firstReading)
        zoneColouring_ = true;
    if (!zoneColouring_)
        return;
    switch (zoneOf(activeLevel_->currentIndex(), gauge_->value(), lowThreshold_->value(),
                   highThreshold_->value())) {
    case Zone::Active:
        setCurrentValueColour(activeZoneColour());
        break;
    case Zone::Inactive:
        setCurrentValueColour(idleZoneColour());
        break;
    // This case keeps whatever colour is shown now.
    case Zone::Unchanged:
        break;
    }
}
