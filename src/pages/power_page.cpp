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
    QGroupBox* mainSupply = buildMainSupply();
    QGroupBox* battery = buildBattery();
    QGroupBox* indication = buildIndication();
    QGroupBox* temperature = buildTemperature();
    QGroupBox* tamper = buildTamper();

    // The supplies side by side at the top: main supply at the left, battery
    // at the right. Below the main supply the indication, whose list shows its
    // long functions whole, and the tamper; below the battery the temperature.
    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label23")));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(mainSupply);
    left->addWidget(indication);
    left->addWidget(tamper);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(battery);
    right->addWidget(temperature);
    right->addStretch(1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    top->addLayout(columns, 1);

    // Down the left column, then down the right one.
    form::setTabChain({averagingTimeList_,      messageIntervalList_,    lossMessageBox_,
                       returnMessageBox_,       lossOutputList_,         lossActionList_,
                       returnOutputList_,       returnActionList_,       indicatorFunctionList_,
                       alarmBlinkingBox_,       ledsOffWhenClosedBox_,   inputsOnArmOutBox_,
                       tamperMessageBox_,       tamperOutputList_,       tamperActionList_,
                       firstBorderBar_,         secondBorderBar_,        firstBorderMessageBox_,
                       secondBorderMessageBox_, firstBorderOutputList_,  firstBorderActionList_,
                       secondBorderOutputList_, secondBorderActionList_, highBorderBar_,
                       lowBorderBar_,           temperatureMessageBox_,  highLevelList_,
                       highLevelOutputList_,    highLevelActionList_,    lowLevelList_,
                       lowLevelOutputList_,     lowLevelActionList_});

    // Track bars run their rules on every change of position; the level lists
    // only on the user's choice (a load sets them without the rule).
    connect(firstBorderBar_, &QSlider::valueChanged, this, &PowerPage::firstBorderMoved);
    connect(secondBorderBar_, &QSlider::valueChanged, this, &PowerPage::secondBorderMoved);
    connect(highBorderBar_, &QSlider::valueChanged, this, &PowerPage::highBorderMoved);
    connect(lowBorderBar_, &QSlider::valueChanged, this, &PowerPage::lowBorderMoved);
    connect(highLevelList_, &QComboBox::activated, this, &PowerPage::highLevelChosen);
    connect(lowLevelList_, &QComboBox::activated, this, &PowerPage::lowLevelChosen);

    fields_.bind(averagingTimeList_, pw::averagingTime);
    fields_.bind(lossMessageBox_, pw::lossMessage);
    fields_.bind(messageIntervalList_, pw::messageInterval);
    fields_.bind(returnMessageBox_, pw::returnMessage);
    fields_.bind(supplyGpsBox_, pw::changeGpsPosition);
    fields_.bind(lossOutputList_, pw::lossOutput);
    fields_.bind(lossActionList_, pw::lossAction);
    fields_.bind(returnOutputList_, pw::returnOutput);
    fields_.bind(returnActionList_, pw::returnAction);
    fields_.custom(pw::secondBorder);
    fields_.bind(secondBorderMessageBox_, pw::secondBorderMessage);
    fields_.custom(pw::firstBorder);
    fields_.bind(firstBorderMessageBox_, pw::firstBorderMessage);
    fields_.bind(dischargeGpsBox_, pw::dischargeGpsPosition);
    fields_.bind(secondBorderOutputList_, pw::secondBorderOutput);
    fields_.bind(secondBorderActionList_, pw::secondBorderAction);
    fields_.bind(firstBorderOutputList_, pw::firstBorderOutput);
    fields_.bind(firstBorderActionList_, pw::firstBorderAction);
    // Byte 2817: bits 0-3 and 7 here; bits 4-6 belong to the perimeter pages
    // and are not touched.
    fields_.bind(indicatorFunctionList_, pw::function);
    fields_.bind(alarmBlinkingBox_, pw::alarmBlinking);
    fields_.bind(ledsOffWhenClosedBox_, pw::ledsOffWhenClosed);
    fields_.bind(inputsOnArmOutBox_, pw::inputsOnArmOut);
    fields_.bind(temperatureMessageBox_, pw::event);
    fields_.custom(pw::lowBorder);
    fields_.custom(pw::highBorder);
    fields_.bind(lowLevelList_, pw::lowLevel);
    fields_.bind(lowLevelOutputList_, pw::lowLevelOutput);
    fields_.bind(lowLevelActionList_, pw::lowLevelAction);
    fields_.bind(highLevelList_, pw::highLevel);
    fields_.bind(highLevelOutputList_, pw::highLevelOutput);
    fields_.bind(highLevelActionList_, pw::highLevelAction);
    fields_.bind(tamperMessageBox_, pw::enable);
    fields_.bind(tamperInversionBox_, pw::inversion);
    fields_.bind(tamperOutputList_, pw::output);
    fields_.bind(tamperActionList_, pw::action);
}

PowerPage::~PowerPage() = default;

void PowerPage::prepare(int pageIndex) {
    (void)pageIndex;
    highLevelList_->setItems(schema::shown(schema::lists::temperatureLevels()));
    lowLevelList_->setItems(schema::shown(schema::lists::temperatureLevels()));
    fillIndicatorFunctions();
}

void PowerPage::fillIndicatorFunctions() {
    // Read from the window's table each time, so its replaced texts show.
    QStringList functions;
    for (int entry : kIndicatorEntries)
        functions << texts_.IndicatorFunctionNames.value(entry);
    indicatorFunctionList_->setItems(functions);
}

void PowerPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.store(image, 0);
    schema::setValue(image, {&pw::firstBorder}, firstBorderBar_->value());
    schema::setValue(image, {&pw::secondBorder}, secondBorderBar_->value());
    schema::setValue(image, {&pw::lowBorder}, lowBorderBar_->value());
    schema::setValue(image, {&pw::highBorder}, highBorderBar_->value());
}

void PowerPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.load(image, 0);
    // Each position, then its rule: the first border before the second, the
    // lower temperature border before the upper one. A position the bar cannot
    // take is clamped to its range first.
    firstBorderBar_->setValue(schema::value(image, {&pw::firstBorder}));
    firstBorderMoved();
    secondBorderBar_->setValue(schema::value(image, {&pw::secondBorder}));
    secondBorderMoved();
    lowBorderBar_->setValue(schema::value(image, {&pw::lowBorder}));
    lowBorderMoved();
    highBorderBar_->setValue(schema::value(image, {&pw::highBorder}));
    highBorderMoved();
}

void PowerPage::firstBorderMoved() {
    firstBorderValue_->setText(QString::number(100 - firstBorderBar_->value()) + QLatin1Char('%'));
    if (firstBorderBar_->value() < kFirstBorderMinPosition)
        firstBorderBar_->setValue(kFirstBorderMinPosition);
    if (secondBorderBar_->value() < firstBorderBar_->value())
        secondBorderBar_->setValue(firstBorderBar_->value());
}

void PowerPage::secondBorderMoved() {
    secondBorderValue_->setText(QString::number(100 - secondBorderBar_->value()) +
                                QLatin1Char('%'));
    if (secondBorderBar_->value() < firstBorderBar_->value())
        firstBorderBar_->setValue(secondBorderBar_->value());
}

void PowerPage::highBorderMoved() {
    highBorderBar_->setValue(std::clamp(highBorderBar_->value(), kHighBorderMin, kHighBorderMax));
    const int high = highBorderBar_->value();
    if (lowBorderBar_->value() >= high - kBorderGap)
        lowBorderBar_->setValue(high - kBorderGap);
    highBorderValue_->setText(QString::number(highBorderBar_->value()) + kDegrees);
}

void PowerPage::lowBorderMoved() {
    lowBorderBar_->setValue(std::clamp(lowBorderBar_->value(), kLowBorderMin, kLowBorderMax));
    const int low = lowBorderBar_->value();
    if (low + kBorderGap >= highBorderBar_->value())
        highBorderBar_->setValue(low + kBorderGap);
    lowBorderValue_->setText(QString::number(lowBorderBar_->value()) + kDegrees);
}

void PowerPage::highLevelChosen() {
    // Index i is 89 - i degrees: a lower index is a warmer level.
    if (lowLevelList_->currentIndex() < highLevelList_->currentIndex())
        lowLevelList_->setCurrentIndex(highLevelList_->currentIndex());
}

void PowerPage::lowLevelChosen() {
    if (lowLevelList_->currentIndex() < highLevelList_->currentIndex())
        highLevelList_->setCurrentIndex(lowLevelList_->currentIndex());
}

void PowerPage::showBattery(int charge, const QString& chargeText, const QString& message) {
    setGauge(chargeGauge_, charge);
    chargeValue_->setText(chargeText);
    batteryMessage_->setText(message);
}

void PowerPage::showMainSupply(int deciVolts, const QString& voltsText) {
    setGauge(supplyGauge_, deciVolts);
    supplyValue_->setText(voltsText);
}

void PowerPage::showTemperature(std::optional<int> degrees, const QString& caption,
                                const QString& valueText) {
    // With a reading the label shows its own caption, the one it was made with
    // or the language file gave it, which it keeps while no reading is shown.
    if (!degrees) {
        if (!temperatureUnavailable_)
            temperatureCaption_ = temperatureLabel_->text();
        temperatureUnavailable_ = true;
        temperatureLabel_->setText(caption);
    } else if (temperatureUnavailable_) {
        temperatureUnavailable_ = false;
        temperatureLabel_->setText(temperatureCaption_);
    }
    temperatureGauge_->setVisible(degrees.has_value());
    if (degrees)
        setGauge(temperatureGauge_, *degrees);
    temperatureValue_->setText(valueText);
}
