#include "pages/power_page.h"
#include "config/schema/shown_text.h"

#include "config/schema/fields_power.h"
#include "config/schema/values.h"
#include "pages/form_builder.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"
#include "widgets/track_bar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

namespace pw = schema::power;

// The entries of the window's IndicatorFunctionNames the page offers.
constexpr int kIndicatorEntries[] = {0, 1, 2, 7};

// The discharge borders: the first at most 90 % (position at least 10).
constexpr int kFirstBorderMinPosition = 10;
// The notification borders and the gap between them, in degrees.
constexpr int kLowBorderMin = -32, kLowBorderMax = 80;
constexpr int kHighBorderMin = -30, kHighBorderMax = 82;
constexpr int kBorderGap = 2;

const QString kDegrees = QStringLiteral("° C");

// A gauge would ignore a position outside its range and keep its last one:
// it shows the nearest end instead.
void setGauge(QProgressBar* bar, int value) {
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

} // namespace

PowerPage::PowerPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel3"), texts, parent) {
    buildMainPower();
    buildBattery();
    buildIndication();
    buildTemperature();
    buildTamper();

    // The supplies side by side at the top: main supply at the left, battery
    // at the right. Below the main supply the indication, whose list shows its
    // long functions whole, and the tamper; below the battery the temperature.
    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label23")));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(GroupBox9);
    left->addWidget(GroupBox23);
    left->addWidget(GroupBox42);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(GroupBox1);
    right->addWidget(GroupBox29);
    right->addStretch(1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    top->addLayout(columns, 1);

    // Down the left column, then down the right one.
    form::setTabChain({ComboBoxPowerSignAverTime,
                       ComboBoxRecoveryTime,
                       CheckBoxExtPowerFault,
                       CheckBoxExtPowerRec,
                       ComboBoxFltBrdArriveOut,
                       ComboBoxFltBrdArriveScn,
                       ComboBoxFltBrdRecoveryOut,
                       ComboBoxFltBrdRecoveryScn,
                       ComboBoxIndFunction,
                       CheckBoxAlarmBlinking,
                       CheckBoxDisableLedsAtCoverClose,
                       CheckBoxShowActiveInsToArmOut,
                       CheckBoxTamperEnable,
                       ComboBoxTamperActOutN,
                       ComboBoxTamperActScnN,
                       TrackBarDischargeWarn,
                       TrackBarDischargeAlarm,
                       CheckBoxBatteryDischargeWarnEventEn,
                       CheckBoxBatteryDischargeAlarmEventEn,
                       ComboBoxDischWarnBrdArrOut,
                       ComboBoxDischWarnBrdArrScn,
                       ComboBoxDischAlarmBrdArrOut,
                       ComboBoxDischAlarmBrdArrScn,
                       TrackBarTemperatHiBorder,
                       TrackBarTemperatLowBorder,
                       CheckBoxTemperatureEvent,
                       ComboBoxHiBorderLevel,
                       ComboBoxHiBorderOut,
                       ComboBoxHiBorderScn,
                       ComboBoxLoBorderLevel,
                       ComboBoxLoBorderOut,
                       ComboBoxLoBorderScn});

    // Track bars run their rules on every change of position; the level lists
    // only on the user's choice (a load sets them without the rule).
    connect(TrackBarDischargeWarn, &QSlider::valueChanged, this,
            &PowerPage::TrackBarDischargeWarnChange);
    connect(TrackBarDischargeAlarm, &QSlider::valueChanged, this,
            &PowerPage::TrackBarDischargeAlarmChange);
    connect(TrackBarTemperatHiBorder, &QSlider::valueChanged, this,
            &PowerPage::TrackBarTemperatHiBorderChange);
    connect(TrackBarTemperatLowBorder, &QSlider::valueChanged, this,
            &PowerPage::TrackBarTemperatLowBorderChange);
    connect(ComboBoxHiBorderLevel, &QComboBox::activated, this,
            &PowerPage::ComboBoxHiBorderLevelChange);
    connect(ComboBoxLoBorderLevel, &QComboBox::activated, this,
            &PowerPage::ComboBoxLoBorderLevelChange);

    fields_.bind(ComboBoxPowerSignAverTime, pw::averagingTime);
    fields_.bind(CheckBoxExtPowerFault, pw::lossMessage);
    fields_.bind(ComboBoxRecoveryTime, pw::messageInterval);
    fields_.bind(CheckBoxExtPowerRec, pw::returnMessage);
    fields_.bind(CheckBoxAsFaultSendGPSPos, pw::changeGpsPosition);
    fields_.bind(ComboBoxFltBrdArriveOut, pw::lossOutput);
    fields_.bind(ComboBoxFltBrdArriveScn, pw::lossAction);
    fields_.bind(ComboBoxFltBrdRecoveryOut, pw::returnOutput);
    fields_.bind(ComboBoxFltBrdRecoveryScn, pw::returnAction);
    fields_.custom(pw::secondBorder);
    fields_.bind(CheckBoxBatteryDischargeAlarmEventEn, pw::secondBorderMessage);
    fields_.custom(pw::firstBorder);
    fields_.bind(CheckBoxBatteryDischargeWarnEventEn, pw::firstBorderMessage);
    fields_.bind(CheckBoxAsDischargeSendGPSPos, pw::dischargeGpsPosition);
    fields_.bind(ComboBoxDischAlarmBrdArrOut, pw::secondBorderOutput);
    fields_.bind(ComboBoxDischAlarmBrdArrScn, pw::secondBorderAction);
    fields_.bind(ComboBoxDischWarnBrdArrOut, pw::firstBorderOutput);
    fields_.bind(ComboBoxDischWarnBrdArrScn, pw::firstBorderAction);
    // Byte 2817: bits 0-3 and 7 here; bits 4-6 belong to the perimeter pages
    // and are not touched.
    fields_.bind(ComboBoxIndFunction, pw::function);
    fields_.bind(CheckBoxAlarmBlinking, pw::alarmBlinking);
    fields_.bind(CheckBoxDisableLedsAtCoverClose, pw::ledsOffWhenClosed);
    fields_.bind(CheckBoxShowActiveInsToArmOut, pw::inputsOnArmOut);
    fields_.bind(CheckBoxTemperatureEvent, pw::event);
    fields_.custom(pw::lowBorder);
    fields_.custom(pw::highBorder);
    fields_.bind(ComboBoxLoBorderLevel, pw::lowLevel);
    fields_.bind(ComboBoxLoBorderOut, pw::lowLevelOutput);
    fields_.bind(ComboBoxLoBorderScn, pw::lowLevelAction);
    fields_.bind(ComboBoxHiBorderLevel, pw::highLevel);
    fields_.bind(ComboBoxHiBorderOut, pw::highLevelOutput);
    fields_.bind(ComboBoxHiBorderScn, pw::highLevelAction);
    fields_.bind(CheckBoxTamperEnable, pw::enable);
    fields_.bind(CheckBoxTamperInversion, pw::inversion);
    fields_.bind(ComboBoxTamperActOutN, pw::output);
    fields_.bind(ComboBoxTamperActScnN, pw::action);
}

PowerPage::~PowerPage() = default;

void PowerPage::prepare(int pageIndex) {
    (void)pageIndex;
    ComboBoxHiBorderLevel->setItems(schema::shown(schema::lists::temperatureLevels()));
    ComboBoxLoBorderLevel->setItems(schema::shown(schema::lists::temperatureLevels()));
    fillIndicatorFunctions();
}

void PowerPage::fillIndicatorFunctions() {
    // Read from the window's table each time, so its replaced texts show.
    QStringList functions;
    for (int entry : kIndicatorEntries)
        functions << texts_.IndicatorFunctionNames.value(entry);
    ComboBoxIndFunction->setItems(functions);
}

void PowerPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.store(image, 0);
    schema::setValue(image, {&pw::firstBorder}, TrackBarDischargeWarn->value());
    schema::setValue(image, {&pw::secondBorder}, TrackBarDischargeAlarm->value());
    schema::setValue(image, {&pw::lowBorder}, TrackBarTemperatLowBorder->value());
    schema::setValue(image, {&pw::highBorder}, TrackBarTemperatHiBorder->value());
}

void PowerPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.load(image, 0);
    // Each position, then its rule: the first border before the second, the
    // lower temperature border before the upper one. A position the bar cannot
    // take is clamped to its range first.
    TrackBarDischargeWarn->setValue(schema::value(image, {&pw::firstBorder}));
    TrackBarDischargeWarnChange();
    TrackBarDischargeAlarm->setValue(schema::value(image, {&pw::secondBorder}));
    TrackBarDischargeAlarmChange();
    TrackBarTemperatLowBorder->setValue(schema::value(image, {&pw::lowBorder}));
    TrackBarTemperatLowBorderChange();
    TrackBarTemperatHiBorder->setValue(schema::value(image, {&pw::highBorder}));
    TrackBarTemperatHiBorderChange();
}

void PowerPage::TrackBarDischargeWarnChange() {
    Label4->setText(QString::number(100 - TrackBarDischargeWarn->value()) + QLatin1Char('%'));
    if (TrackBarDischargeWarn->value() < kFirstBorderMinPosition)
        TrackBarDischargeWarn->setValue(kFirstBorderMinPosition);
    if (TrackBarDischargeAlarm->value() < TrackBarDischargeWarn->value())
        TrackBarDischargeAlarm->setValue(TrackBarDischargeWarn->value());
}

void PowerPage::TrackBarDischargeAlarmChange() {
    Label14->setText(QString::number(100 - TrackBarDischargeAlarm->value()) + QLatin1Char('%'));
    if (TrackBarDischargeAlarm->value() < TrackBarDischargeWarn->value())
        TrackBarDischargeWarn->setValue(TrackBarDischargeAlarm->value());
}

void PowerPage::TrackBarTemperatHiBorderChange() {
    TrackBarTemperatHiBorder->setValue(
        std::clamp(TrackBarTemperatHiBorder->value(), kHighBorderMin, kHighBorderMax));
    const int high = TrackBarTemperatHiBorder->value();
    if (TrackBarTemperatLowBorder->value() >= high - kBorderGap)
        TrackBarTemperatLowBorder->setValue(high - kBorderGap);
    LabelHiBorder->setText(QString::number(TrackBarTemperatHiBorder->value()) + kDegrees);
}

void PowerPage::TrackBarTemperatLowBorderChange() {
    TrackBarTemperatLowBorder->setValue(
        std::clamp(TrackBarTemperatLowBorder->value(), kLowBorderMin, kLowBorderMax));
    const int low = TrackBarTemperatLowBorder->value();
    if (low + kBorderGap >= TrackBarTemperatHiBorder->value())
        TrackBarTemperatHiBorder->setValue(low + kBorderGap);
    LabelLowBorder->setText(QString::number(TrackBarTemperatLowBorder->value()) + kDegrees);
}

void PowerPage::ComboBoxHiBorderLevelChange() {
    // Index i is 89 - i degrees: a lower index is a warmer level.
    if (ComboBoxLoBorderLevel->currentIndex() < ComboBoxHiBorderLevel->currentIndex())
        ComboBoxLoBorderLevel->setCurrentIndex(ComboBoxHiBorderLevel->currentIndex());
}

void PowerPage::ComboBoxLoBorderLevelChange() {
    if (ComboBoxLoBorderLevel->currentIndex() < ComboBoxHiBorderLevel->currentIndex())
        ComboBoxHiBorderLevel->setCurrentIndex(ComboBoxLoBorderLevel->currentIndex());
}

void PowerPage::showBattery(int charge, const QString& chargeText, const QString& message) {
    setGauge(ProgressBarBatCharge, charge);
    Label17->setText(chargeText);
    LabelBatMsg->setText(message);
}

void PowerPage::showMainSupply(int deciVolts, const QString& voltsText) {
    setGauge(ProgressBarMainPower, deciVolts);
    LabelMainPower->setText(voltsText);
}

void PowerPage::showTemperature(std::optional<int> degrees, const QString& caption,
                                const QString& valueText) {
    // With a reading the label shows its own caption, the one it was made with
    // or the language file gave it, which it keeps while no reading is shown.
    if (!degrees) {
        if (!temperatureUnavailable_)
            temperatureCaption_ = LabelTemperature->text();
        temperatureUnavailable_ = true;
        LabelTemperature->setText(caption);
    } else if (temperatureUnavailable_) {
        temperatureUnavailable_ = false;
        LabelTemperature->setText(temperatureCaption_);
    }
    ProgressBarModemTemperature->setVisible(degrees.has_value());
    if (degrees)
        setGauge(ProgressBarModemTemperature, *degrees);
    LabelTempCurVal->setText(valueText);
}
