// The controls of the power page, built group by group with their layouts;
// the page's rules, store and load are in power_page.cpp.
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
// right in columns of their own so that the rows line up.
void addReaction(QGridLayout* grid, const char* captionName, const QString& caption,
                 std::initializer_list<QWidget*> lists) {
    const int row = grid->rowCount();
    // The caption wraps rather than widen its column.
    grid->addWidget(form::label(captionName, caption, true), row, 0);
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

// A label as wide as `widest`, so that a changing value does not move its
// neighbours.
QLabel* valueLabel(const char* name, const QString& widest) {
    auto* l = make<QLabel>(name);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest) + 2);
    return l;
}

} // namespace

void PowerPage::buildMainPower() {
    GroupBox9 = form::group("GroupBox9", tr(" Основное питание "));
    ComboBoxPowerSignAverTime = make<SelectList>(
        "ComboBoxPowerSignAverTime", schema::shown(schema::lists::powerAveragingTimes()));
    ComboBoxRecoveryTime = make<SelectList>("ComboBoxRecoveryTime",
                                            schema::shown(schema::lists::powerMessageIntervals()));
    form::fitToItems(ComboBoxPowerSignAverTime);
    form::fitToItems(ComboBoxRecoveryTime);
    CheckBoxExtPowerFault = make<form::WrapCheckBox>("CheckBoxExtPowerFault",
                                                     tr("Формировать сообщение при отключении"));
    CheckBoxExtPowerRec = make<form::WrapCheckBox>("CheckBoxExtPowerRec",
                                                   tr("Формировать сообщение при восстановлении"));
    ComboBoxFltBrdArriveOut = outputList("ComboBoxFltBrdArriveOut", texts_);
    ComboBoxFltBrdArriveScn = actionList("ComboBoxFltBrdArriveScn");
    ComboBoxFltBrdRecoveryOut = outputList("ComboBoxFltBrdRecoveryOut", texts_);
    ComboBoxFltBrdRecoveryScn = actionList("ComboBoxFltBrdRecoveryScn");

    GroupBox21 = form::group("GroupBox21", tr(" Текущее значение "));
    ProgressBarMainPower = gauge("ProgressBarMainPower", 0, 165, Qt::Horizontal);
    LabelMainPower = valueLabel("LabelMainPower", tr("16,5 В"));
    auto* value = groupLayout<QHBoxLayout>(GroupBox21);
    value->addWidget(ProgressBarMainPower, 1);
    value->addWidget(LabelMainPower);

    auto* times = new QGridLayout;
    times->setVerticalSpacing(3);
    form::addRow(times, form::label("Label2", tr("Время усреднения сигнала")),
                 ComboBoxPowerSignAverTime);
    form::addRow(times, form::label("Label3", tr("Формировать сообщения не чаще")),
                 ComboBoxRecoveryTime);
    auto* reactions = reactionGrid();
    addReaction(reactions, "LabelFltBrdArrive", tr("При падении питания"),
                {ComboBoxFltBrdArriveOut, ComboBoxFltBrdArriveScn});
    addReaction(reactions, "LabelFltBrdRecovery", tr("При восстановлении питания"),
                {ComboBoxFltBrdRecoveryOut, ComboBoxFltBrdRecoveryScn});

    auto* layout = groupLayout<QVBoxLayout>(GroupBox9);
    layout->addLayout(times);
    layout->addWidget(CheckBoxExtPowerFault);
    layout->addWidget(CheckBoxExtPowerRec);
    layout->addLayout(reactions);
    layout->addWidget(GroupBox21);

    // Never shown; its bit is still stored and loaded.
    CheckBoxAsFaultSendGPSPos = make<QCheckBox>(
        "CheckBoxAsFaultSendGPSPos", tr("Отправить GPS информацию при изменении питания"));
    CheckBoxAsFaultSendGPSPos->setParent(GroupBox9);
    CheckBoxAsFaultSendGPSPos->hide();
}

void PowerPage::buildBattery() {
    GroupBox1 = form::group("GroupBox1", tr(" Батарея "));
    ProgressBarBatCharge = gauge("ProgressBarBatCharge", 0, 100, Qt::Vertical);
    Label17 = valueLabel("Label17", QStringLiteral("100%"));
    // The messages are two lines (they start with a line feed or hold one)
    // in the room beside the bars: that room is kept for them, so that a
    // message coming or going moves nothing, and a longer line wraps rather
    // than widen the column.
    LabelBatMsg = form::label("LabelBatMsg", QString(), true);
    LabelBatMsg->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LabelBatMsg->setFixedHeight(2 * LabelBatMsg->fontMetrics().lineSpacing());
    LabelBatMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TrackBarDischargeWarn = borderBar("TrackBarDischargeWarn", tr("Первая граница разряда"));
    TrackBarDischargeAlarm = borderBar("TrackBarDischargeAlarm", tr("Вторая граница разряда"));
    Label4 = valueLabel("Label4", QStringLiteral("100%"));
    Label14 = valueLabel("Label14", QStringLiteral("100%"));
    CheckBoxBatteryDischargeWarnEventEn = make<form::WrapCheckBox>(
        "CheckBoxBatteryDischargeWarnEventEn", tr("Формировать сообщение при разряде до первой "
                                                  "границы"));
    CheckBoxBatteryDischargeAlarmEventEn = make<form::WrapCheckBox>(
        "CheckBoxBatteryDischargeAlarmEventEn", tr("Формировать сообщение при разряде до второй "
                                                   "границы"));
    ComboBoxDischWarnBrdArrOut = outputList("ComboBoxDischWarnBrdArrOut", texts_);
    ComboBoxDischWarnBrdArrScn = actionList("ComboBoxDischWarnBrdArrScn");
    ComboBoxDischAlarmBrdArrOut = outputList("ComboBoxDischAlarmBrdArrOut", texts_);
    ComboBoxDischAlarmBrdArrScn = actionList("ComboBoxDischAlarmBrdArrScn");

    // The charge gauge and the two borders side by side, each with its
    // percentage under it; the battery message beside them.
    constexpr int kBarHeight = 84;
    auto* bars = new QGridLayout;
    bars->setHorizontalSpacing(6);
    bars->setVerticalSpacing(2);
    ProgressBarBatCharge->setFixedHeight(kBarHeight);
    TrackBarDischargeWarn->setFixedHeight(kBarHeight);
    TrackBarDischargeAlarm->setFixedHeight(kBarHeight);
    bars->addWidget(ProgressBarBatCharge, 0, 0, Qt::AlignHCenter);
    bars->addWidget(TrackBarDischargeWarn, 0, 1, Qt::AlignHCenter);
    bars->addWidget(TrackBarDischargeAlarm, 0, 2, Qt::AlignHCenter);
    for (QLabel* l : {Label17, Label4, Label14})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bars->addWidget(Label17, 1, 0);
    bars->addWidget(Label4, 1, 1);
    bars->addWidget(Label14, 1, 2);
    auto* upper = new QHBoxLayout;
    upper->addLayout(bars);
    upper->addSpacing(4);
    auto* side = new QVBoxLayout;
    side->addWidget(LabelBatMsg);
    side->addWidget(CheckBoxBatteryDischargeWarnEventEn);
    side->addWidget(CheckBoxBatteryDischargeAlarmEventEn);
    side->addStretch(1);
    upper->addLayout(side, 1);

    auto* reactions = reactionGrid();
    addReaction(reactions, "LabelDischWarnBrdArr", tr("При разряде до 1-й границы"),
                {ComboBoxDischWarnBrdArrOut, ComboBoxDischWarnBrdArrScn});
    addReaction(reactions, "LabelDischAlarmBrdArr", tr("При разряде до 2-й границы"),
                {ComboBoxDischAlarmBrdArrOut, ComboBoxDischAlarmBrdArrScn});

    auto* layout = groupLayout<QVBoxLayout>(GroupBox1);
    layout->addLayout(upper);
    layout->addLayout(reactions);

    CheckBoxAsDischargeSendGPSPos = make<QCheckBox>(
        "CheckBoxAsDischargeSendGPSPos", tr("Отправить GPS информацию при разряде батареи"));
    CheckBoxAsDischargeSendGPSPos->setParent(GroupBox1);
    CheckBoxAsDischargeSendGPSPos->hide();
}

void PowerPage::buildIndication() {
    GroupBox23 = form::group("GroupBox23", tr(" Индикация "));
    // Filled already now, so that a store before the first entry finds its
    // items; refilled on every entry.
    ComboBoxIndFunction = make<SelectList>("ComboBoxIndFunction");
    fillIndicatorFunctions();
    // Each function reads whole; the column makes room for the list.
    form::fitToItems(ComboBoxIndFunction);
    CheckBoxAlarmBlinking = make<form::WrapCheckBox>(
        "CheckBoxAlarmBlinking", tr("Показывать прошедшую активность входов вспышками"));
    CheckBoxDisableLedsAtCoverClose = make<form::WrapCheckBox>(
        "CheckBoxDisableLedsAtCoverClose", tr("Выключить индикаторы In1-In8 при закрытом корпусе"));
    CheckBoxShowActiveInsToArmOut =
        make<form::WrapCheckBox>("CheckBoxShowActiveInsToArmOut",
                                 tr("Показывать активность входов на ArmOut в реж. ОХРАНА"));
    auto* layout = groupLayout<QVBoxLayout>(GroupBox23);
    layout->addWidget(ComboBoxIndFunction);
    layout->addWidget(CheckBoxAlarmBlinking);
    layout->addWidget(CheckBoxDisableLedsAtCoverClose);
    layout->addWidget(CheckBoxShowActiveInsToArmOut);
}

void PowerPage::buildTemperature() {
    GroupBox29 = form::group("GroupBox29", tr(" Температура системной платы "));
    TrackBarTemperatHiBorder = temperatureBar("TrackBarTemperatHiBorder");
    TrackBarTemperatLowBorder = temperatureBar("TrackBarTemperatLowBorder");
    LabelHiBorder = valueLabel("LabelHiBorder", QStringLiteral("-40° C"));
    LabelLowBorder = valueLabel("LabelLowBorder", QStringLiteral("-40° C"));
    // The caption is longer while no temperature is known. It has a line of
    // the group's width to itself, over the gauge (which keeps its place when
    // hidden), so that neither moves anything when the reading comes or goes.
    LabelTemperature = form::label("LabelTemperature", tr("Текущее значение"), true);
    LabelTemperature->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LabelTemperature->setFixedHeight(LabelTemperature->fontMetrics().lineSpacing());
    ProgressBarModemTemperature = gauge("ProgressBarModemTemperature", -40, 90, Qt::Horizontal);
    QSizePolicy keepPlace = ProgressBarModemTemperature->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    ProgressBarModemTemperature->setSizePolicy(keepPlace);
    LabelTempCurVal = valueLabel("LabelTempCurVal", QStringLiteral("-128° C"));
    CheckBoxTemperatureEvent = make<form::WrapCheckBox>(
        "CheckBoxTemperatureEvent", tr("Оповещать о выходе температуры за указанные пределы"));
    ComboBoxHiBorderLevel = make<SelectList>("ComboBoxHiBorderLevel");
    ComboBoxLoBorderLevel = make<SelectList>("ComboBoxLoBorderLevel");
    ComboBoxHiBorderOut = outputList("ComboBoxHiBorderOut", texts_);
    ComboBoxHiBorderScn = actionList("ComboBoxHiBorderScn");
    ComboBoxLoBorderOut = outputList("ComboBoxLoBorderOut", texts_);
    ComboBoxLoBorderScn = actionList("ComboBoxLoBorderScn");
    // The level lists are refilled on entry; their width is that of the
    // longest level from the start.
    for (SelectList* l : {ComboBoxHiBorderLevel, ComboBoxLoBorderLevel}) {
        l->setItems(schema::shown(schema::lists::temperatureLevels()));
        form::fitToItems(l);
    }

    auto* borders = new QGridLayout;
    borders->setHorizontalSpacing(4);
    borders->setVerticalSpacing(2);
    const auto addBorder = [&](const char* name, const QString& caption, TrackBar* bar,
                               QLabel* value) {
        const int row = borders->rowCount();
        borders->addWidget(form::label(name, caption, true), row, 0);
        borders->addWidget(bar, row, 1);
        borders->addWidget(value, row, 2);
    };
    addBorder("Label133", tr("Верхняя граница оповещения"), TrackBarTemperatHiBorder,
              LabelHiBorder);
    addBorder("Label132", tr("Нижняя граница оповещения"), TrackBarTemperatLowBorder,
              LabelLowBorder);
    const int row = borders->rowCount();
    borders->addWidget(LabelTemperature, row, 0, 1, 3);
    borders->addWidget(ProgressBarModemTemperature, row + 1, 0, 1, 2);
    borders->addWidget(LabelTempCurVal, row + 1, 2);
    // In a narrow column the captions wrap and the bars keep half the width.
    borders->setColumnStretch(0, 1);
    borders->setColumnStretch(1, 1);

    // Each action row: its caption over its level, output and action lists.
    auto* reactions = reactionGrid();
    const auto addLevelRow = [&](const char* name, const QString& caption,
                                 std::initializer_list<QWidget*> lists) {
        int row = reactions->rowCount();
        reactions->addWidget(form::label(name, caption), row++, 0, 1, 4);
        int column = 0;
        for (QWidget* w : lists)
            reactions->addWidget(w, row, column++, Qt::AlignLeft | Qt::AlignVCenter);
    };
    addLevelRow("Label134", tr("При превышении"),
                {ComboBoxHiBorderLevel, ComboBoxHiBorderOut, ComboBoxHiBorderScn});
    addLevelRow("Label135", tr("При падении ниже"),
                {ComboBoxLoBorderLevel, ComboBoxLoBorderOut, ComboBoxLoBorderScn});
    reactions->setColumnStretch(3, 1);

    auto* layout = groupLayout<QVBoxLayout>(GroupBox29);
    layout->addLayout(borders);
    layout->addWidget(CheckBoxTemperatureEvent);
    layout->addLayout(reactions);
}

void PowerPage::buildTamper() {
    GroupBox42 = form::group("GroupBox42", tr(" Датчик вскрытия корпуса "));
    CheckBoxTamperEnable =
        make<QCheckBox>("CheckBoxTamperEnable", tr("Оповещать о вскрытии корпуса устройства"));
    ComboBoxTamperActOutN = outputList("ComboBoxTamperActOutN", texts_);
    ComboBoxTamperActScnN = actionList("ComboBoxTamperActScnN");
    auto* reactions = reactionGrid();
    addReaction(reactions, "Label157", tr("При вскрытии устройства"),
                {ComboBoxTamperActOutN, ComboBoxTamperActScnN});
    auto* layout = groupLayout<QVBoxLayout>(GroupBox42);
    layout->addWidget(CheckBoxTamperEnable);
    layout->addLayout(reactions);

    CheckBoxTamperInversion = make<QCheckBox>("CheckBoxTamperInversion", tr("Инверсия"));
    CheckBoxTamperInversion->setParent(GroupBox42);
    CheckBoxTamperInversion->hide();
}
