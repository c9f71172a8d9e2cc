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
const CaptionNames kActiveCaptions = {"Label102", "Label101", "Label24", "Label27",
                                      "Label31",  "Label33",  "Label34"};
const CaptionNames kPassiveCaptions = {"Label98", "Label97", "Label36", "Label37",
                                       "Label38", "Label39", "Label40"};

std::size_t recordByte(int record, const schema::Field& field) {
    return schema::FieldAt{&field, record}.byte();
}

// "caption  control" rows of a grid whose captions wrap in the spare width.
void addCaptionRow(QGridLayout* grid, const char* name, const QString& caption, QWidget* control) {
    const int row = grid->rowCount();
    grid->addWidget(form::label(name, caption, true), row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

// A caption over its control, for a control too wide to sit beside it.
QVBoxLayout* stackedRow(const char* name, const QString& caption, QWidget* control) {
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    column->addWidget(form::label(name, caption, true));
    column->addWidget(control, 0, Qt::AlignLeft);
    return column;
}

// "caption  control" on a row of its own: the caption wraps in what the
// control leaves.
QHBoxLayout* ownRow(const char* name, const QString& caption, QWidget* control) {
    return form::captionRow(form::label(name, caption, true), control);
}

QGridLayout* captionGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    return grid;
}

} // namespace

int InputPage::recordIndex(int pageIndex) {
    return pageIndex - pages::kInputFirst;
}

bool InputPage::showsInput(int pageIndex) {
    const int r = recordIndex(pageIndex);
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
    left->addWidget(makeTitle(QStringLiteral("Label10")));
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    top->addLayout(columns, 1);

    buildSettings(left, right);
    left->addStretch(1);
    right->addStretch(1);

    connect(TrackBarHiBarrier, &QSlider::valueChanged, this, &InputPage::TrackBarHiBarrierChange);
    connect(TrackBarLoBarrier, &QSlider::valueChanged, this, &InputPage::TrackBarLoBarrierChange);
    connect(EditRecoveryTime, &QLineEdit::textChanged, this, &InputPage::EditRecoveryTimeChange);
    // The up-down shows its position in the edit beside it.
    connect(UpDownRecoveryTime, &UpDown::changed, this,
            [this](int position) { EditRecoveryTime->setText(QString::number(position)); });
    // A user's choice only: loading the type does not run the rule.
    connect(ComboBoxSensType, &QComboBox::activated, this, &InputPage::ComboBoxSensTypeChange);
    connect(ButtonVoltPerc, &QPushButton::clicked, this, &InputPage::ButtonVoltPercClick);
    for (TypedLengthEdit* edit : {MaskEditMinVal, MaskEditMaxVal})
        connect(edit, &LineEdit::exited, this, [this, edit] { scaleEndExit(edit); });

    setTabChain();
    bindFields();
    setCurrentValueColour(idleZoneColour());
}

InputPage::~InputPage() = default;

void InputPage::buildSettings(QVBoxLayout* left, QVBoxLayout* right) {
    ComboBoxSensType =
        make<SelectList>("ComboBoxSensType", schema::shown(schema::lists::inputSensorTypes()));
    ComboBoxSensName = make<NameList>("ComboBoxSensName", nameSuggestions(), kNameLength);
    ComboBoxSensActSt = make<NameList>("ComboBoxSensActSt", stateSuggestions(), kNameLength);
    ComboBoxSensPassSt = make<NameList>("ComboBoxSensPassSt", stateSuggestions(), kNameLength);
    for (NameList* list : {ComboBoxSensName, ComboBoxSensActSt, ComboBoxSensPassSt})
        list->setFixedWidth(form::editWidth(list->edit(), kNameLength, QChar(u'Н')) + 24);
    auto* names = captionGrid();
    addCaptionRow(names, "Label87", tr("Тип входа"), ComboBoxSensType);
    addCaptionRow(names, "Label12", tr("Название входа"), ComboBoxSensName);
    addCaptionRow(names, "Label19", tr("Название активного состояния входа"), ComboBoxSensActSt);
    addCaptionRow(names, "Label26", tr("Название пассивного состояния входа"), ComboBoxSensPassSt);
    left->addLayout(names);

    GroupBox2 = form::group("GroupBox2", tr(" Активный входной уровень "));
    ComboBoxSensActLevel =
        make<SelectList>("ComboBoxSensActLevel", schema::shown(schema::lists::inputActiveLevels()));
    // As wide as the column, which is narrower than the longest level: the
    // closed list shows its level on two lines.
    ComboBoxSensActLevel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ComboBoxSensActLevel->setTwoLines(true);
    auto* level = new QHBoxLayout(GroupBox2);
    form::groupSpacing(level);
    level->addWidget(ComboBoxSensActLevel);
    left->addWidget(GroupBox2);

    buildZoneGroup();
    left->addWidget(GroupBox10);

    ComboBoxSensorPwrSource = make<SelectList>("ComboBoxSensorPwrSource",
                                               schema::shown(schema::lists::inputPowerSources()));
    ComboBoxAverageTime = make<SelectList>("ComboBoxAverageTime",
                                           schema::shown(schema::lists::inputAveragingTimes()));
    left->addLayout(stackedRow("Label80", tr("Источник питания датчиков поключенных к этому входу"),
                               ComboBoxSensorPwrSource));
    left->addLayout(ownRow("Label88", tr("Время усреднения входного сгнала"), ComboBoxAverageTime));
    CheckBox24HZone = make<form::WrapCheckBox>(
        "CheckBox24HZone", tr("Всегда контролировать этот вход (24 часа в сутки)"));
    left->addWidget(CheckBox24HZone);
    CheckBoxNotArmingAsActive =
        make<form::WrapCheckBox>("CheckBoxNotArmingAsActive",
                                 tr("Не переходить в режим Охрана при активном состоянии входа"));
    left->addWidget(CheckBoxNotArmingAsActive);

    // The false-alarm filter reads as a sentence.
    GroupBoxFiltr = form::group("GroupBoxFiltr", tr(" Фильтр ложных тревожных событий "));
    ComboBoxActiveTriggerNum = make<SelectList>(
        "ComboBoxActiveTriggerNum", schema::shown(schema::lists::inputActivationCounts()));
    ComboBoxAlarmDelayTime = make<SelectList>("ComboBoxAlarmDelayTime",
                                              schema::shown(schema::lists::inputAlarmWindows()));
    auto* filter = new QVBoxLayout(GroupBoxFiltr);
    form::groupSpacing(filter);
    filter->addWidget(form::label("Label100", tr("Формировать тревожное событие, когда "
                                                 "зафиксированно")));
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(form::label("Label103", tr("минимум")));
    filterRow->addWidget(ComboBoxActiveTriggerNum);
    filterRow->addWidget(form::label("Label99", tr("активизации за время")));
    filterRow->addWidget(ComboBoxAlarmDelayTime);
    filterRow->addStretch();
    filter->addLayout(filterRow);
    right->addWidget(GroupBoxFiltr);

    ComboBoxDelayTime =
        make<SelectList>("ComboBoxDelayTime", schema::shown(schema::lists::inputDelayTimes()));
    EditRecoveryTime = make<LineEdit>("EditRecoveryTime");
    EditRecoveryTime->setMaxLength(2);
    EditRecoveryTime->setFixedWidth(form::editWidth(EditRecoveryTime, 2, QLatin1Char('0')));
    UpDownRecoveryTime = make<UpDown>("UpDownRecoveryTime", 0, 63);
    auto* recovery = new QWidget;
    auto* recoveryRow = new QHBoxLayout(recovery);
    recoveryRow->setContentsMargins(0, 0, 0, 0);
    recoveryRow->setSpacing(1);
    recoveryRow->addWidget(EditRecoveryTime);
    recoveryRow->addWidget(UpDownRecoveryTime);
    right->addLayout(ownRow("Label89",
                            tr("Задержка формирования тревожного события и управления реле при "
                               "активизации входа"),
                            ComboBoxDelayTime));
    right->addLayout(
        ownRow("Label91",
               tr("Время восстановления опроса входа  после возникновения тревожного события, Мин"),
               recovery));
    ComboBoxAlarmTry =
        make<SelectList>("ComboBoxAlarmTry", schema::shown(schema::lists::inputAlarmTries()));
    right->addLayout(ownRow("Label76", tr("В одной охранной сессии формировать тревожные события"),
                            ComboBoxAlarmTry));

    buildActionGroups(right);

    for (SelectList* list : {ComboBoxSensType, ComboBoxSensorPwrSource, ComboBoxAverageTime,
                             ComboBoxActiveTriggerNum, ComboBoxAlarmDelayTime, ComboBoxDelayTime,
                             ComboBoxAlarmTry, ComboBoxListenNum, ComboBoxReleToAlarm})
        form::fitToItems(list);
}

void InputPage::buildZoneGroup() {
    GroupBox10 = form::group("GroupBox10", tr(" Границы тревожной зоны "));
    TrackBarHiBarrier = make<TrackBar>("TrackBarHiBarrier", Qt::Horizontal, 0, 4095);
    TrackBarLoBarrier = make<TrackBar>("TrackBarLoBarrier", Qt::Horizontal, 0, 4095);
    ProgressBarCurrentVal = make<QProgressBar>("ProgressBarCurrentVal");
    ProgressBarCurrentVal->setRange(0, readout::kFullScale);
    ProgressBarCurrentVal->setValue(0);
    ProgressBarCurrentVal->setTextVisible(false);
    ProgressBarCurrentVal->setFixedHeight(14);
    LabelHiBarrier = form::label("LabelHiBarrier", QString());
    LabelCurrentVal = form::label("LabelCurrentVal", QString());
    LabelLoBarrier = form::label("LabelLoBarrier", QString());
    LabelCurrentVal->setAutoFillBackground(true);
    for (QLabel* l : {LabelHiBarrier, LabelCurrentVal, LabelLoBarrier}) {
        // Room for the longest reading, so that the bars keep still.
        l->setFixedWidth(l->fontMetrics().horizontalAdvance(readout::widestReading()) + 4);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    const auto row = [grid](const char* name, const QString& caption, QWidget* bar, QLabel* value) {
        const int r = grid->rowCount();
        grid->addWidget(form::label(name, caption), r, 0);
        grid->addWidget(bar, r, 1);
        grid->addWidget(value, r, 2);
    };
    row("Label152", tr("Верхняя граница"), TrackBarHiBarrier, LabelHiBarrier);
    row("Label93", tr("Текущее значение"), ProgressBarCurrentVal, LabelCurrentVal);
    row("Label151", tr("Нижняя граница"), TrackBarLoBarrier, LabelLoBarrier);
    grid->setColumnStretch(1, 1);

    ButtonVoltPerc = make<QPushButton>("ButtonVoltPerc", voltsCaption());
    ButtonVoltPerc->setFixedWidth(40);
    PanelAnalogue = make<QWidget>("PanelAnalogue");
    MaskEditMinVal = make<TypedLengthEdit>("MaskEditMinVal", kScaleLength);
    MaskEditMaxVal = make<TypedLengthEdit>("MaskEditMaxVal", kScaleLength);
    for (TypedLengthEdit* e : {MaskEditMinVal, MaskEditMaxVal})
        e->setFixedWidth(form::editWidth(e, kScaleLength + 1, QLatin1Char('0')));
    auto* scale = new QGridLayout(PanelAnalogue);
    scale->setContentsMargins(0, 0, 0, 0);
    scale->setHorizontalSpacing(6);
    scale->setVerticalSpacing(2);
    scale->addWidget(form::label("Label94", tr("Минимальное значение")), 0, 0);
    scale->addWidget(MaskEditMinVal, 0, 1);
    scale->addWidget(form::label("Label95", tr("Максимальное значение")), 1, 0);
    scale->addWidget(MaskEditMaxVal, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ButtonVoltPerc, 0, Qt::AlignTop);
    bottom->addStretch();
    bottom->addWidget(PanelAnalogue);

    auto* box = new QVBoxLayout(GroupBox10);
    form::groupSpacing(box);
    box->addLayout(grid);
    box->addLayout(bottom);
}

void InputPage::buildActionGroups(QVBoxLayout* right) {
    GroupBox14 = form::group("GroupBox14", tr(" Действия при возникновении тревожного события "));
    auto* notice = form::label("StaticText2",
                               tr("Отправить голосовое и/или SMS оповещение в "
                                  "соответсвии с настройками каждого соединения"),
                               true);
    notice->setFrameShape(QFrame::Box);
    notice->setMargin(2);
    CheckBoxActiveToGPS = make<QCheckBox>("CheckBoxActiveToGPS", tr("Отправить GPS информацию"));
    CheckBoxActiveToGPS->hide();
    ComboBoxListenNum =
        make<SelectList>("ComboBoxListenNum", schema::shown(schema::lists::inputIntercomNumbers()));
    auto* actions = new QVBoxLayout(GroupBox14);
    form::groupSpacing(actions);
    actions->addWidget(notice);
    actions->addWidget(CheckBoxActiveToGPS);
    auto* listen = captionGrid();
    addCaptionRow(listen, "Label35",
                  tr("Установить голосовое соединение для связи через внешнее переговорное "
                     "устройство, по номеру "),
                  ComboBoxListenNum);
    actions->addLayout(listen);
    right->addWidget(GroupBox14);

    ComboBoxReleToAlarm = make<SelectList>("ComboBoxReleToAlarm",
                                           schema::shown(schema::lists::inputOutputDriveModes()));
    right->addLayout(
        stackedRow("Label193", tr("Все реле/выходы управляются"), ComboBoxReleToAlarm));

    const auto outputGroup = [this](const char* name, const QString& title, const char* listPrefix,
                                    std::array<SelectList*, 7>& lists, SelectList*& modeList,
                                    const char* modeName, const CaptionNames& captions) {
        QGroupBox* group = form::group(name, title);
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
        modeList->setParent(group);
        modeList->hide();
        grid->setColumnStretch(1, 1);
        return group;
    };
    GroupBoxInActActions = outputGroup("GroupBoxInActActions", tr(" При переходе в акт. сост. "),
                                       "ComboBoxActRele", ComboBoxActRele, ComboBoxActArmDisMode,
                                       "ComboBoxActArmDisMode", kActiveCaptions);
    GroupBoxInPasActions = outputGroup("GroupBoxInPasActions", tr(" При переходе в пасс. сост. "),
                                       "ComboBoxPassRele", ComboBoxPassRele, ComboBoxPassArmDisMode,
                                       "ComboBoxPassArmDisMode", kPassiveCaptions);
    auto* outputs = new QHBoxLayout;
    outputs->addWidget(GroupBoxInActActions);
    outputs->addWidget(GroupBoxInPasActions);
    right->addLayout(outputs);
}

void InputPage::setTabChain() {
    // Down the left column, then down the right one.
    std::vector<QWidget*> chain = {ComboBoxSensType,         ComboBoxSensName,
                                   ComboBoxSensActSt,        ComboBoxSensPassSt,
                                   ComboBoxSensActLevel,     TrackBarHiBarrier,
                                   TrackBarLoBarrier,        ButtonVoltPerc,
                                   MaskEditMinVal,           MaskEditMaxVal,
                                   ComboBoxSensorPwrSource,  ComboBoxAverageTime,
                                   CheckBox24HZone,          CheckBoxNotArmingAsActive,
                                   ComboBoxActiveTriggerNum, ComboBoxAlarmDelayTime,
                                   ComboBoxDelayTime,        EditRecoveryTime,
                                   ComboBoxAlarmTry,         ComboBoxListenNum,
                                   ComboBoxReleToAlarm};
    for (int k = 0; k < 7; ++k)
        chain.push_back(ComboBoxActRele[k]);
    for (int k = 0; k < 7; ++k)
        chain.push_back(ComboBoxPassRele[k]);
    form::setTabChain(chain);
}

void InputPage::bindFields() {
    // In the order the load sets them; the track bars, the scale and the
    // recovery time are the page's own (their rules follow in loadPage).
    fields_.bind(ComboBoxSensType, in::sensorType);
    fields_.bind(ComboBoxSensName->edit(), in::name);
    fields_.bind(ComboBoxSensActSt->edit(), in::activeName);
    fields_.bind(ComboBoxSensPassSt->edit(), in::inactiveName);
    fields_.bind(ComboBoxSensActLevel, in::activeLevel);
    fields_.custom(in::highThreshold);
    fields_.custom(in::lowThreshold);
    fields_.bind(CheckBox24HZone, in::alwaysWatched);
    fields_.bind(ComboBoxAverageTime, in::averagingTime);
    fields_.bind(ComboBoxDelayTime, in::delayTime);
    fields_.custom(in::recoveryTime);
    fields_.bind(ComboBoxReleToAlarm, in::outputDrive);
    fields_.bind(ComboBoxActiveTriggerNum, in::activationCount);
    fields_.bind(CheckBoxNotArmingAsActive, in::notArmingWhenActive);
    fields_.bind(ComboBoxAlarmDelayTime, in::alarmWindow);
    fields_.bind(ComboBoxSensorPwrSource, in::powerSource);
    fields_.bind(ComboBoxListenNum, in::intercomNumber);
    fields_.bind(CheckBoxActiveToGPS, in::sendGps);
    fields_.bind(ComboBoxAlarmTry, in::alarmTries);
    fields_.custom(in::scaleMin);
    fields_.custom(in::scaleMax);
    for (int k = 0; k < 7; ++k) {
        fields_.bind(ComboBoxActRele[k], in::activationActions, k);
        fields_.bind(ComboBoxPassRele[k], in::deactivationActions, k);
    }
    fields_.bind(ComboBoxActArmDisMode, in::activationModeChange);
    fields_.bind(ComboBoxPassArmDisMode, in::deactivationModeChange);
}

void InputPage::prepare(int pageIndex) {
    if (!showsInput(pageIndex))
        return;
    const bool ownSource = recordIndex(pageIndex) < kInputsWithPowerChoice;
    ComboBoxSensorPwrSource->setEnabled(ownSource);
    if (!ownSource)
        ComboBoxSensorPwrSource->setCurrentIndex(0);
}

void InputPage::storePage(ConfigImage& image, int pageIndex) {
    if (!showsInput(pageIndex))
        return;
    const int r = recordIndex(pageIndex);
    // Lists, boxes and the names (each at most 16 characters and a zero).
    fields_.store(image, r);
    schema::setRaw(image, {&in::recoveryTime, r}, unsigned(UpDownRecoveryTime->position()));
    image.setU16(recordByte(r, in::highThreshold), std::uint16_t(TrackBarHiBarrier->value()));
    image.setU16(recordByte(r, in::lowThreshold), std::uint16_t(TrackBarLoBarrier->value()));
    // A refused end keeps what the image holds. Equal ends would divide by
    // zero in the controller: they are spread.
    const std::size_t minAt = recordByte(r, in::scaleMin);
    const std::size_t maxAt = recordByte(r, in::scaleMax);
    float min = scaleEndToStore(MaskEditMinVal).value_or(image.f32(minAt));
    float max = scaleEndToStore(MaskEditMaxVal).value_or(image.f32(maxAt));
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
    UpDownRecoveryTime->setPosition(recovery);
    EditRecoveryTime->setText(QString::number(UpDownRecoveryTime->position()));
    // Upper first, then lower: each move runs its handler, so a lower
    // threshold stored above the upper one leaves both at the lower value. A
    // value beyond the range stops at 4095.
    TrackBarHiBarrier->setValue(image.u16(recordByte(r, in::highThreshold)));
    TrackBarLoBarrier->setValue(image.u16(recordByte(r, in::lowThreshold)));
    // Every float comes back as the text that reads back to it.
    loadedMin_.value = image.f32(recordByte(r, in::scaleMin));
    loadedMax_.value = image.f32(recordByte(r, in::scaleMax));
    loadedMin_.text = scaleEndText(loadedMin_.value);
    loadedMax_.text = scaleEndText(loadedMax_.value);
    MaskEditMinVal->setText(loadedMin_.text);
    MaskEditMaxVal->setText(loadedMax_.text);
    for (TypedLengthEdit* edit : {MaskEditMinVal, MaskEditMaxVal})
        edit->setToolTip(QString());
    // Another input's gauge value is no reading of this one: the gauge starts
    // at 0 and calibration waits for this input's first reading.
    if (r != shownRecord_)
        ProgressBarCurrentVal->setValue(0);
    shownRecord_ = r;
    readingValid_ = false;
}

void InputPage::aligned(int pageIndex) {
    (void)pageIndex;
    UpdateInputReadout();
}

void InputPage::showInputReading(std::uint16_t value, bool valid) {
    ProgressBarCurrentVal->setValue(valid ? std::min<int>(value, readout::kFullScale) : 0);
    readingValid_ = valid;
    UpdateInputReadout();
    UpdateActiveZoneColour(valid);
}

void InputPage::TrackBarHiBarrierChange() {
    if (TrackBarHiBarrier->value() < TrackBarLoBarrier->value())
        TrackBarLoBarrier->setValue(TrackBarHiBarrier->value());
    UpdateInputReadout();
    UpdateActiveZoneColour(false);
}

void InputPage::TrackBarLoBarrierChange() {
    if (TrackBarLoBarrier->value() > TrackBarHiBarrier->value())
        TrackBarHiBarrier->setValue(TrackBarLoBarrier->value());
    UpdateInputReadout();
    UpdateActiveZoneColour(false);
}

void InputPage::EditRecoveryTimeChange() {
    // Leading digits, nothing numeric reads 0; the up-down bounds it.
    const unsigned typed = fieldtext::leadingNumber(EditRecoveryTime->text());
    UpDownRecoveryTime->setPosition(int(std::min(typed, 1000u)));
}

void InputPage::ComboBoxSensTypeChange() {
    if (ComboBoxSensType->currentIndex() == kRtd03) {
        MaskEditMinVal->setText(QStringLiteral("-50"));
        MaskEditMaxVal->setText(QStringLiteral("150"));
    }
    UpdateInputReadout();
}

std::optional<float> InputPage::scaleEndToStore(const TypedLengthEdit* edit) const {
    const LoadedEnd& loaded = edit == MaskEditMinVal ? loadedMin_ : loadedMax_;
    if (edit->text() == loaded.text)
        return loaded.value;
    return scaleEnd(edit->text());
}

void InputPage::scaleEndExit(TypedLengthEdit* edit) {
    const bool refused = !scaleEndToStore(edit);
    const QString reason = refused ? scaleEndRefusal(edit->text()) : QString();
    edit->setToolTip(reason);
    QPalette marked = edit->palette();
    marked.setColor(QPalette::Text, refused ? activeZoneColour() : palette().color(QPalette::Text));
    edit->setPalette(marked);
    if (refused)
        QMessageBox::warning(this, tr("Шкала входа"), reason);
}

QString InputPage::calibrationRefusal() const {
    if (!readingValid_)
        return tr("Нет действительного текущего значения входа. Калибровка "
                  "возможна только по значению, считанному с устройства.");
    return {};
}

void InputPage::ButtonVoltPercClick() {
    const int type = ComboBoxSensType->currentIndex();
    if (type == kAnalog || type == kRtd03) {
        // A gauge the monitoring set to 0 is no reading: calibrating on it
        // would shift the scale by its whole range.
        if (const QString refusal = calibrationRefusal(); !refusal.isEmpty()) {
            QMessageBox::warning(this, tr("Калибровка входа"), refusal);
        } else {
            // The wanted value belongs to the reading the user saw when the
            // dialog opened; the monitoring goes on meanwhile.
            const int shown = ProgressBarCurrentVal->value();
            CalibrationDialog dialog(this);
            if (dialog.exec() == CalibrationDialog::kOk) {
                if (!readingValid_) {
                    QMessageBox::warning(this, tr("Калибровка входа"),
                                         tr("Текущее значение входа перестало поступать от "
                                            "устройства. Калибровка не выполнена."));
                } else {
                    const Scale s =
                        calibrated(scaleValue(MaskEditMinVal->text()),
                                   scaleValue(MaskEditMaxVal->text()), shown, dialog.wantedValue());
                    MaskEditMinVal->setText(readout::general(s.min, 7));
                    MaskEditMaxVal->setText(readout::general(s.max, 7));
                }
            }
        }
    } else {
        const bool volts = ButtonVoltPerc->text() == voltsCaption();
        ButtonVoltPerc->setText(volts ? QString::fromUtf16(kPercentCaption) : voltsCaption());
    }
    UpdateInputReadout();
}

void InputPage::UpdateInputReadout() {
    const int type = ComboBoxSensType->currentIndex();
    switch (type) {
    case kDisabled:
    case kDiscrete:
        ButtonVoltPerc->show();
        if (ButtonVoltPerc->text() == QStringView(kCalibrateCaption))
            ButtonVoltPerc->setText(voltsCaption());
        PanelAnalogue->hide();
        break;
    case kAnalog:
    case kRtd03:
        ButtonVoltPerc->setText(QString::fromUtf16(kCalibrateCaption));
        ButtonVoltPerc->show();
        PanelAnalogue->show();
        break;
    case kRtd02:
        ButtonVoltPerc->hide();
        PanelAnalogue->hide();
        break;
    default:
        return; // no type selected: nothing changes
    }
    const double min = scaleValue(MaskEditMinVal->text());
    const double max = scaleValue(MaskEditMaxVal->text());
    const QString caption = ButtonVoltPerc->text();
    const auto show = [&](QLabel* label, int raw) {
        if (const auto text = readoutText(type, caption, min, max, raw))
            label->setText(*text);
    };
    show(LabelHiBarrier, TrackBarHiBarrier->value());
    show(LabelLoBarrier, TrackBarLoBarrier->value());
    show(LabelCurrentVal, ProgressBarCurrentVal->value());
}

QColor InputPage::activeZoneColour() {
    return QColor(Qt::red);
}

QColor InputPage::idleZoneColour() const {
    return palette().color(QPalette::Button);
}

void InputPage::setCurrentValueColour(const QColor& colour) {
    QPalette pal = LabelCurrentVal->palette();
    pal.setColor(QPalette::Window, colour);
    LabelCurrentVal->setPalette(pal);
}

void InputPage::UpdateActiveZoneColour(bool firstReading) {
    if (firstReading)
        zoneColouring_ = true;
    if (!zoneColouring_)
        return;
    switch (zoneOf(ComboBoxSensActLevel->currentIndex(), ProgressBarCurrentVal->value(),
                   TrackBarLoBarrier->value(), TrackBarHiBarrier->value())) {
    case Zone::Active:
        setCurrentValueColour(activeZoneColour());
        break;
    case Zone::Inactive:
        setCurrentValueColour(idleZoneColour());
        break;
    case Zone::Unchanged:
        break;
    }
}
