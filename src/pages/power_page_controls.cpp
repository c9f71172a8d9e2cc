// The controls of the power page, built group by group with their layouts;
// the page's rules, store and load are in power_page.cpp.
#include "config/schema/fields_power.h"
#include "config/schema/item_lists.h"
#include "config/schema/shown_text.h"
#include "pages/form_builder.h"
#include "pages/power_page.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"
#include "widgets/track_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using form::make;
using schema::shownCaption;
namespace pw = schema::power;

namespace {
SelectList* outputList(const char* name, const UiTexts& texts) {
    auto* list = make<SelectList>(name, texts.OutputNames);
    form::fitToItems(list);
    return list;
}

SelectList* actionList(const char* name) {
    auto* list = make<SelectList>(name, schema::shown(schema::lists::outputActions()));
    form::fitToItems(list);
    return list;
}

// "caption  [output] [action]" as the next row of `grid`, the lists at the
// right in columns of their own so that the rows line up. The caption is the
// fields' own (output and action share it) and names the first list.
void addReaction(QGridLayout* grid, const char* captionName, const schema::Field& field,
                 std::initializer_list<QWidget*> lists) {
    const int row = grid->rowCount();
    // The caption wraps rather than widen its column.
    QLabel* caption = form::label(captionName, shownCaption(field), true);
    caption->setBuddy(*lists.begin());
    grid->addWidget(caption, row, 0);
    int column = 1;
    for (QWidget* w : lists)
        grid->addWidget(w, row, column++, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
}

QGridLayout* reactionGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return grid;
}

// A framed group with the pages' dense spacing inside.
template <class Layout> Layout* groupLayout(QGroupBox* group) {
    auto* layout = new Layout(group);
    form::groupSpacing(layout);
    return layout;
}

QProgressBar* gauge(const char* name, int minimum, int maximum, Qt::Orientation orientation) {
    auto* bar = make<QProgressBar>(name);
    bar->setRange(minimum, maximum);
    bar->setValue(minimum);
    bar->setOrientation(orientation);
    bar->setTextVisible(false);
    return bar;
}

// A vertical discharge border: position 0 (100 %) at the top, so the bar
// reads like the charge gauge beside it; the keys move the thumb the way
// their arrows point.
TrackBar* borderBar(const char* name, const QString& hint) {
    auto* bar = make<TrackBar>(name, Qt::Vertical, 0, 100);
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    bar->setTickPosition(QSlider::TicksRight);
    bar->setTickInterval(10);
    bar->setPageStep(10);
    bar->setToolTip(hint);
    return bar;
}

TrackBar* temperatureBar(const char* name) {
    auto* bar = make<TrackBar>(name, Qt::Horizontal, -40, 90);
    bar->setPageStep(5);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(10);
    return bar;
}

// The caption of `field` in front of `control`, named `name`.
QLabel* captionOf(const char* name, const schema::Field& field, QWidget* control) {
    QLabel* caption = form::label(name, shownCaption(field));
    caption->setBuddy(control);
    return caption;
}

// A label as wide as `widest`, so that a changing value does not move its
// neighbours.
QLabel* valueLabel(const char* name, const QString& widest) {
    auto* l = make<QLabel>(name);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest) + 2);
    return l;
}

} // namespace

QGroupBox* PowerPage::buildMainSupply() {
    QGroupBox* group = form::group("GroupBox9", tr(" Основное питание "));
    averagingTimeList_ = make<SelectList>("ComboBoxPowerSignAverTime",
                                          schema::shown(schema::lists::powerAveragingTimes()));
    messageIntervalList_ = make<SelectList>("ComboBoxRecoveryTime",
                                            schema::shown(schema::lists::powerMessageIntervals()));
    form::fitToItems(averagingTimeList_);
    form::fitToItems(messageIntervalList_);
    lossMessageBox_ =
        make<form::WrapCheckBox>("CheckBoxExtPowerFault", shownCaption(pw::lossMessage));
    returnMessageBox_ =
        make<form::WrapCheckBox>("CheckBoxExtPowerRec", shownCaption(pw::returnMessage));
    lossOutputList_ = outputList("ComboBoxFltBrdArriveOut", texts_);
    lossActionList_ = actionList("ComboBoxFltBrdArriveScn");
    returnOutputList_ = outputList("ComboBoxFltBrdRecoveryOut", texts_);
    returnActionList_ = actionList("ComboBoxFltBrdRecoveryScn");

    QGroupBox* valueGroup = form::group("GroupBox21", tr(" Текущее значение "));
    supplyGauge_ = gauge("ProgressBarMainPower", 0, 165, Qt::Horizontal);
    supplyValue_ = valueLabel("LabelMainPower", tr("16,5 В"));
    auto* value = groupLayout<QHBoxLayout>(valueGroup);
    value->addWidget(supplyGauge_, 1);
    value->addWidget(supplyValue_);

    auto* times = new QGridLayout;
    times->setVerticalSpacing(3);
    form::addRow(times, captionOf("Label2", pw::averagingTime, averagingTimeList_),
                 averagingTimeList_);
    form::addRow(times, captionOf("Label3", pw::messageInterval, messageIntervalList_),
                 messageIntervalList_);
    auto* reactions = reactionGrid();
    addReaction(reactions, "LabelFltBrdArrive", pw::lossOutput, {lossOutputList_, lossActionList_});
    addReaction(reactions, "LabelFltBrdRecovery", pw::returnOutput,
                {returnOutputList_, returnActionList_});

    auto* layout = groupLayout<QVBoxLayout>(group);
    layout->addLayout(times);
    layout->addWidget(lossMessageBox_);
    layout->addWidget(returnMessageBox_);
    layout->addLayout(reactions);
    layout->addWidget(valueGroup);

    // Never shown; its bit is still stored and loaded.
    supplyGpsBox_ =
        make<QCheckBox>("CheckBoxAsFaultSendGPSPos", shownCaption(pw::changeGpsPosition));
    supplyGpsBox_->setParent(group);
    supplyGpsBox_->hide();
    return group;
}

QGroupBox* PowerPage::buildBattery() {
    QGroupBox* group = form::group("GroupBox1", tr(" Батарея "));
    chargeGauge_ = gauge("ProgressBarBatCharge", 0, 100, Qt::Vertical);
    chargeValue_ = valueLabel("Label17", QStringLiteral("100%"));
    // The messages are two lines (they start with a line feed or hold one)
    // in the room beside the bars: that room is kept for them, so that a
    // message coming or going moves nothing, and a longer line wraps rather
    // than widen the column.
    batteryMessage_ = form::label("LabelBatMsg", QString(), true);
    batteryMessage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    batteryMessage_->setFixedHeight(2 * batteryMessage_->fontMetrics().lineSpacing());
    batteryMessage_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    firstBorderBar_ = borderBar("TrackBarDischargeWarn", shownCaption(pw::firstBorder));
    secondBorderBar_ = borderBar("TrackBarDischargeAlarm", shownCaption(pw::secondBorder));
    firstBorderValue_ = valueLabel("Label4", QStringLiteral("100%"));
    secondBorderValue_ = valueLabel("Label14", QStringLiteral("100%"));
    firstBorderMessageBox_ = make<form::WrapCheckBox>("CheckBoxBatteryDischargeWarnEventEn",
                                                      shownCaption(pw::firstBorderMessage));
    secondBorderMessageBox_ = make<form::WrapCheckBox>("CheckBoxBatteryDischargeAlarmEventEn",
                                                       shownCaption(pw::secondBorderMessage));
    firstBorderOutputList_ = outputList("ComboBoxDischWarnBrdArrOut", texts_);
    firstBorderActionList_ = actionList("ComboBoxDischWarnBrdArrScn");
    secondBorderOutputList_ = outputList("ComboBoxDischAlarmBrdArrOut", texts_);
    secondBorderActionList_ = actionList("ComboBoxDischAlarmBrdArrScn");

    // The charge gauge and the two borders side by side, each with its
    // percentage under it; the battery message beside them.
    constexpr int kBarHeight = 84;
    auto* bars = new QGridLayout;
    bars->setHorizontalSpacing(6);
    bars->setVerticalSpacing(2);
    chargeGauge_->setFixedHeight(kBarHeight);
    firstBorderBar_->setFixedHeight(kBarHeight);
    secondBorderBar_->setFixedHeight(kBarHeight);
    bars->addWidget(chargeGauge_, 0, 0, Qt::AlignHCenter);
    bars->addWidget(firstBorderBar_, 0, 1, Qt::AlignHCenter);
    bars->addWidget(secondBorderBar_, 0, 2, Qt::AlignHCenter);
    for (QLabel* l : {chargeValue_, firstBorderValue_, secondBorderValue_})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bars->addWidget(chargeValue_, 1, 0);
    bars->addWidget(firstBorderValue_, 1, 1);
    bars->addWidget(secondBorderValue_, 1, 2);
    auto* upper = new QHBoxLayout;
    upper->addLayout(bars);
    upper->addSpacing(4);
    auto* side = new QVBoxLayout;
    side->addWidget(batteryMessage_);
    side->addWidget(firstBorderMessageBox_);
    side->addWidget(secondBorderMessageBox_);
    side->addStretch(1);
    upper->addLayout(side, 1);

    auto* reactions = reactionGrid();
    addReaction(reactions, "LabelDischWarnBrdArr", pw::firstBorderOutput,
                {firstBorderOutputList_, firstBorderActionList_});
    addReaction(reactions, "LabelDischAlarmBrdArr", pw::secondBorderOutput,
                {secondBorderOutputList_, secondBorderActionList_});

    auto* layout = groupLayout<QVBoxLayout>(group);
    layout->addLayout(upper);
    layout->addLayout(reactions);

    dischargeGpsBox_ =
        make<QCheckBox>("CheckBoxAsDischargeSendGPSPos", shownCaption(pw::dischargeGpsPosition));
    dischargeGpsBox_->setParent(group);
    dischargeGpsBox_->hide();
    return group;
}

QGroupBox* PowerPage::buildIndication() {
    QGroupBox* group = form::group("GroupBox23", tr(" Индикация "));
    // Filled already now, so that a store before the first entry finds its
    // items; refilled on every entry.
    indicatorFunctionList_ = make<SelectList>("ComboBoxIndFunction");
    fillIndicatorFunctions();
    // Each function reads whole; the column makes room for the list.
    form::fitToItems(indicatorFunctionList_);
    alarmBlinkingBox_ =
        make<form::WrapCheckBox>("CheckBoxAlarmBlinking", shownCaption(pw::alarmBlinking));
    ledsOffWhenClosedBox_ = make<form::WrapCheckBox>("CheckBoxDisableLedsAtCoverClose",
                                                     shownCaption(pw::ledsOffWhenClosed));
    inputsOnArmOutBox_ =
        make<form::WrapCheckBox>("CheckBoxShowActiveInsToArmOut", shownCaption(pw::inputsOnArmOut));
    auto* layout = groupLayout<QVBoxLayout>(group);
    layout->addWidget(indicatorFunctionList_);
    layout->addWidget(alarmBlinkingBox_);
    layout->addWidget(ledsOffWhenClosedBox_);
    layout->addWidget(inputsOnArmOutBox_);
    return group;
}

QGroupBox* PowerPage::buildTemperature() {
    QGroupBox* group = form::group("GroupBox29", tr(" Температура системной платы "));
    highBorderBar_ = temperatureBar("TrackBarTemperatHiBorder");
    lowBorderBar_ = temperatureBar("TrackBarTemperatLowBorder");
    highBorderValue_ = valueLabel("LabelHiBorder", QStringLiteral("-40° C"));
    lowBorderValue_ = valueLabel("LabelLowBorder", QStringLiteral("-40° C"));
    // The caption is longer while no temperature is known. It has a line of
    // the group's width to itself, over the gauge (which keeps its place when
    // hidden), so that neither moves anything when the reading comes or goes.
    temperatureLabel_ = form::label("LabelTemperature", tr("Текущее значение"), true);
    temperatureLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    temperatureLabel_->setFixedHeight(temperatureLabel_->fontMetrics().lineSpacing());
    temperatureGauge_ = gauge("ProgressBarModemTemperature", -40, 90, Qt::Horizontal);
    QSizePolicy keepPlace = temperatureGauge_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    temperatureGauge_->setSizePolicy(keepPlace);
    temperatureValue_ = valueLabel("LabelTempCurVal", QStringLiteral("-128° C"));
    temperatureMessageBox_ =
        make<form::WrapCheckBox>("CheckBoxTemperatureEvent", shownCaption(pw::event));
    highLevelList_ = make<SelectList>("ComboBoxHiBorderLevel");
    lowLevelList_ = make<SelectList>("ComboBoxLoBorderLevel");
    highLevelOutputList_ = outputList("ComboBoxHiBorderOut", texts_);
    highLevelActionList_ = actionList("ComboBoxHiBorderScn");
    lowLevelOutputList_ = outputList("ComboBoxLoBorderOut", texts_);
    lowLevelActionList_ = actionList("ComboBoxLoBorderScn");
    // The level lists are refilled on entry; their width is that of the
    // longest level from the start.
    for (SelectList* l : {highLevelList_, lowLevelList_}) {
        l->setItems(schema::shown(schema::lists::temperatureLevels()));
        form::fitToItems(l);
    }

    auto* borders = new QGridLayout;
    borders->setHorizontalSpacing(4);
    borders->setVerticalSpacing(2);
    const auto addBorder = [&](const char* name, const schema::Field& field, TrackBar* bar,
                               QLabel* value) {
        const int row = borders->rowCount();
        QLabel* caption = form::label(name, shownCaption(field), true);
        caption->setBuddy(bar);
        borders->addWidget(caption, row, 0);
        borders->addWidget(bar, row, 1);
        borders->addWidget(value, row, 2);
    };
    addBorder("Label133", pw::highBorder, highBorderBar_, highBorderValue_);
    addBorder("Label132", pw::lowBorder, lowBorderBar_, lowBorderValue_);
    const int row = borders->rowCount();
    borders->addWidget(temperatureLabel_, row, 0, 1, 3);
    borders->addWidget(temperatureGauge_, row + 1, 0, 1, 2);
    borders->addWidget(temperatureValue_, row + 1, 2);
    // In a narrow column the captions wrap and the bars keep half the width.
    borders->setColumnStretch(0, 1);
    borders->setColumnStretch(1, 1);

    // Each action row: its caption over its level, output and action lists.
    auto* reactions = reactionGrid();
    const auto addLevelRow = [&](const char* name, const schema::Field& level,
                                 std::initializer_list<QWidget*> lists) {
        int row = reactions->rowCount();
        reactions->addWidget(captionOf(name, level, *lists.begin()), row++, 0, 1, 4);
        int column = 0;
        for (QWidget* w : lists)
            reactions->addWidget(w, row, column++, Qt::AlignLeft | Qt::AlignVCenter);
    };
    addLevelRow("Label134", pw::highLevel,
                {highLevelList_, highLevelOutputList_, highLevelActionList_});
    addLevelRow("Label135", pw::lowLevel,
                {lowLevelList_, lowLevelOutputList_, lowLevelActionList_});
    reactions->setColumnStretch(3, 1);

    auto* layout = groupLayout<QVBoxLayout>(group);
    layout->addLayout(borders);
    layout->addWidget(temperatureMessageBox_);
    layout->addLayout(reactions);
    return group;
}

QGroupBox* PowerPage::buildTamper() {
    QGroupBox* group = form::group("GroupBox42", tr(" Датчик вскрытия корпуса "));
    tamperMessageBox_ = make<QCheckBox>("CheckBoxTamperEnable", shownCaption(pw::enable));
    tamperOutputList_ = outputList("ComboBoxTamperActOutN", texts_);
    tamperActionList_ = actionList("ComboBoxTamperActScnN");
    auto* reactions = reactionGrid();
    addReaction(reactions, "Label157", pw::output, {tamperOutputList_, tamperActionList_});
    auto* layout = groupLayout<QVBoxLayout>(group);
    layout->addWidget(tamperMessageBox_);
    layout->addLayout(reactions);

    tamperInversionBox_ = make<QCheckBox>("CheckBoxTamperInversion", shownCaption(pw::inversion));
    tamperInversionBox_->setParent(group);
    tamperInversionBox_->hide();
    return group;
}
