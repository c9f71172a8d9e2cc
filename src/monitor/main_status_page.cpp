/*
 * Builds the root status page from group boxes in two columns and turns live readings into lamp
 * colours, texts and bar values. The constructor creates every control and keeps pointers to them
 * in the members the show methods later write to. It ends with prepare, which fills the output and
 * scenario lists and greys the live displays until a reading marks them current. Button clicks
 * never reach the controller directly: each builds a ControlCommand from its index or the current
 * list choices and emits commandRequested.
 */
#include "monitor/main_status_page.h"

#include "monitor/indicator.h"
#include "monitor/status_format.h"
#include "pages/form_builder.h"
#include "pages/identification_group.h"
#include "pages/status_colour.h"
#include "texts/ui_texts.h"

#include "widgets/select_list.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using form::make;

namespace {

const char* const kNoIdentificationName = "--------";

// Object names of the controls whose designed names the language file and
// the tests use; the others follow the same numbering.
const char* const kInputButtonNames[16] = {
    "Button25", "Button26", "Button27", "Button28", "Button29", "Button30", "Button31", "Button32",
    "Button33", "Button34", "Button35", "Button36", "Button37", "Button38", "Button39", "Button40"};
// Indexed by input from 0, so entry i names the caption of input i + 1; the sixteen entries match
// kInputs.
const char* const kInputCaptionNames[16] = {
    "Label202", "Label203", "Label204", "Label205", "Label206", "Label207", "Label208", "Label209",
    "Label210", "Label211", "Label212", "Label213", "Label214", "Label215", "Label216", "Label217"};
// Entry o of this array and of kOffButtonNames belongs to output o, seven each as in kOutputs.
const char* const kOnButtonNames[7] = {"Button4",  "Button6",  "Button8", "Button10",
                                       "Button12", "Button14", "Button16"};
const char* const kOffButtonNames[7] = {"Button5",  "Button7",  "Button9", "Button11",
                                        "Button13", "Button15", "Button17"};
const char* const kOutputCaptionNames[7] = {"Label121", "Label122", "Label123", "Label124",
                                            "Label125", "Label126", "Label127"};
// The captions above the seven output lamps, in the order of the output mask's bits.
const char* const kOutputCaptions[7] = {"R1", "R2", "O1", "O2", "O3", "O4", "O5"};

// Every button on the page is made here. An empty hint leaves no tooltip, and auto-default is off
// so the button does not become the one Return presses when it has focus.
QPushButton* button(const char* name, const QString& caption, const QString& hint = QString()) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

QLabel* centred(const QString& name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// identification_ is created first because the right column adds it. prepare(0) runs last because
// it fills scenarioOutput_ and scenario_, which the build methods create.
MainStatusPage::MainStatusPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel10"), texts, parent) {
    identification_ = new IdentificationGroup;

    auto* supportButton = button("Button21", tr("Написать в техническую поддержку"));
    connect(supportButton, &QPushButton::clicked, this, &MainStatusPage::writeToSupport);

    clearModeMemory_ = make<QCheckBox>("CheckBoxClearSaveArea",
                                       tr("При программировании очистить память режимов"));

    actionLine_ = make<QLabel>("ActionName");
    actionLine_->setWordWrap(true);
    QFont bold = actionLine_->font();
    bold.setBold(true);
    actionLine_->setFont(bold);
    // Room for three lines is kept: a message coming or going moves nothing.
    actionLine_->setFixedHeight(3 * actionLine_->fontMetrics().lineSpacing() + 4);
    actionLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a message containing markup characters is shown as typed instead of being
    // read as rich text.
    actionLine_->setTextFormat(Qt::PlainText);

    operationProgress_ = make<QProgressBar>("ProgressBar1");
    operationProgress_->setTextVisible(false);
    operationProgress_->setFixedHeight(14);
    operationProgress_->setRange(0, 100);
    operationProgress_->setValue(0);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(makeTitle(QStringLiteral("Label30")));
    // The line under the title; a language file, which has no line for it,
    // hides it.
    left->addWidget(
        form::label("Label112", tr("ОХРАНА / НАБЛЮДЕНИЕ, состояние реле, выходов и др."), true));
    // The left column stacks the GSM, input and output groups, then a stretch that pushes the
    // status line and progress bar to the bottom.
    left->addWidget(buildGsmGroup());
    left->addWidget(buildInputGroup());
    left->addWidget(buildOutputGroup());
    left->addStretch();
    left->addWidget(actionLine_);
    left->addWidget(operationProgress_);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(identification_);
    right->addWidget(buildPerimeterGroup());
    right->addWidget(buildModeGroup());
    right->addWidget(buildScenarioGroup());
    right->addWidget(supportButton);
    right->addWidget(clearModeMemory_);
    right->addStretch();

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(8);
    // Stretch 1 against 0: extra width goes to the left column, and the right one keeps its
    // natural width.
    columns->addLayout(left, 1);
    columns->addLayout(right, 0);

    // This also greys the live displays. readingsCurrent_ starts true, so this first
    // showReadingsCurrent(false) is not skipped by its early return.
    prepare(0);
}

QGroupBox* MainStatusPage::buildGsmGroup() {
    QGroupBox* group = form::group("GroupBoxGSM", QStringLiteral(" GSM "));
    gsmState_ = form::label("LabelGSMState", QString(), true);
    // Two lines kept for every state text, so that the groups below stay put.
    gsmState_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    gsmState_->setFixedHeight(2 * gsmState_->fontMetrics().lineSpacing());
    gsmState_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* caption = form::label("Label111", tr("Уровень сигнала"));
    signalLevel_ = make<QProgressBar>("ProgressBarSignalQuality");
    // 0..31 is exactly what showSignalLevel can produce, since it keeps only the low five bits.
    signalLevel_->setRange(0, 31);
    signalLevel_->setValue(0);
    signalLevel_->setTextVisible(false);
    signalLevel_->setFixedHeight(14);
    balance_ = form::label("LabelBalans", QString());

    auto* grid = new QGridLayout(group);
    grid->addWidget(gsmState_, 0, 0, 1, 2);
    grid->addWidget(caption, 1, 0);
    grid->addWidget(signalLevel_, 1, 1);
    grid->addWidget(balance_, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox* MainStatusPage::buildInputGroup() {
    QGroupBox* group = form::group("GroupBoxInputIndicator", tr(" Состояние входов "));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    const QString hint = tr("Имитировать активизацию входа");
    // Each input's column: its number, its lamp, and the button that
    // simulates it.
    for (int i = 0; i < kInputs; ++i) {
        QLabel* caption =
            centred(QString::fromLatin1(kInputCaptionNames[i]), QString::number(i + 1));
        // Lamps are named PanelLed1 to PanelLed16 by input number and start in the inactive colour
        // until a reading arrives.
        inputLamps_[i] = new Indicator(QStringLiteral("PanelLed%1").arg(i + 1), QSize(16, 12));
        setIndicatorColour(inputLamps_[i], InactiveColour());
        QPushButton* simulate = button(kInputButtonNames[i], QString(), hint);
        simulate->setFixedSize(16, 12);
        // i is captured by value, so each button simulates its own input, counted from 0.
        connect(simulate, &QPushButton::clicked, this, [this, i] { simulateInput(i); });
        grid->addWidget(caption, 0, i, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(inputLamps_[i], 1, i, Qt::AlignHCenter);
        grid->addWidget(simulate, 2, i, Qt::AlignHCenter | Qt::AlignTop);
    }
    return group;
}

QGroupBox* MainStatusPage::buildOutputGroup() {
    QGroupBox* group = form::group("GroupBoxOutIndicator", tr(" Состояние выходов "));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // Each output's column: its name, its lamp, "Вкл." and "Выкл.".
    for (int o = 0; o < kOutputs; ++o) {
        QLabel* caption = centred(QString::fromLatin1(kOutputCaptionNames[o]),
                                  QString::fromLatin1(kOutputCaptions[o]));
        outputLamps_[o] = new Indicator(QStringLiteral("PanelOut%1").arg(o + 1), QSize(30, 14));
        setIndicatorColour(outputLamps_[o], InactiveColour());
        QPushButton* on =
            button(kOnButtonNames[o], tr("Вкл."), tr("Включить исполнительное устройство"));
        QPushButton* off =
            button(kOffButtonNames[o], tr("Выкл."), tr("Выключить исполнительное устройство"));
        // Both buttons get the width of the off caption plus 6 pixels, so each column's pair lines
        // up whatever the on caption measures.
        for (QPushButton* b : {on, off})
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(tr("Выкл.")) + 6);
        connect(on, &QPushButton::clicked, this, [this, o] { switchOutput(o, true); });
        connect(off, &QPushButton::clicked, this, [this, o] { switchOutput(o, false); });
        grid->addWidget(caption, 0, o, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(outputLamps_[o], 1, o, Qt::AlignHCenter);
        grid->addWidget(on, 2, o, Qt::AlignHCenter);
        grid->addWidget(off, 3, o, Qt::AlignHCenter);
    }
    return group;
}

QGroupBox* MainStatusPage::buildScenarioGroup() {
    QGroupBox* group = form::group("GroupBox28", tr(" Выполнить сценарий на выходе "));
    scenarioOutput_ = make<SelectList>("ComboBoxTestOut");
    scenario_ = make<SelectList>("ComboBoxTestScen");
    // Fourteen placeholder items exist so that prepare can count them and replace each text from
    // the language texts.
    for (int k = 1; k <= 14; ++k)
        scenario_->addItem(tr("сценарий %1").arg(k));
    QPushButton* run = button("Button20", tr("Выполнить"));
    connect(run, &QPushButton::clicked, this, &MainStatusPage::runScenarioOnOutput);
    auto* row = new QHBoxLayout(group);
    row->addWidget(scenarioOutput_, 1);
    row->addWidget(scenario_, 1);
    row->addWidget(run);
    return group;
}

QGroupBox* MainStatusPage::buildPerimeterGroup() {
    QGroupBox* group = form::group("GroupBoxPerimetersInfo", tr(" Режим периметров "));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    for (int p = 0; p < kPerimeters; ++p) {
        auto* caption =
            centred(QStringLiteral("LabelPerimeter%1").arg(p + 1), QString::number(p + 1));
        QLabel* mode = new Indicator(QStringLiteral("PanelP%1ArmDisarmStatus").arg(p + 1), QSize());
        mode->setFixedHeight(20);
        mode->setMinimumWidth(form::textWidth(mode, 12));
        // Starts in the button-face colour, which is also the colour showPerimeterModes uses for
        // any mode other than 1 or 2.
        setIndicatorColour(mode, ButtonFaceColour());
        perimeterModes_[p] = mode;
        // Two perimeters per row, each taking a caption column and a panel column: p = 3 gives row
        // 1, with the caption at column 2 and the panel at column 3.
        const int row = p / 2, col = (p % 2) * 2;
        grid->addWidget(caption, row, col);
        grid->addWidget(mode, row, col + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    selectedPerimeter_ = make<SelectList>("ComboBoxSelectedPerim");
    for (int p = 1; p <= kPerimeters; ++p)
        selectedPerimeter_->addItem(tr("Периметр %1").arg(p));
    QPushButton* arm = button("Button23", tr("Охрана"));
    QPushButton* disarm = button("Button24", tr("Наблюдение"));
    connect(arm, &QPushButton::clicked, this, &MainStatusPage::armSelectedPerimeter);
    connect(disarm, &QPushButton::clicked, this, &MainStatusPage::disarmSelectedPerimeter);
    auto* row = new QHBoxLayout;
    row->addWidget(selectedPerimeter_, 1);
    row->addWidget(arm);
    row->addWidget(disarm);
    // Row 2, below the four panels and spanning all four columns, holds the perimeter choice and
    // its two commands; list index 0 is perimeter 1.
    grid->addLayout(row, 2, 0, 1, 4);
    return group;
}

QGroupBox* MainStatusPage::buildModeGroup() {
    // Present for the full controller's commands, but not shown: a second
    // arm/disarm pair for the selected perimeter, and "Защита".
    QGroupBox* group = form::group("GroupBoxMaunPerimInfo", tr(" Режим "));
    QPushButton* arm = button("Button18", tr("Охрана"));
    QPushButton* disarm = button("Button19", tr("Наблюдение"));
    QPushButton* protection = button("Button22", tr("Защита"));
    connect(arm, &QPushButton::clicked, this, &MainStatusPage::armSelectedPerimeter);
    connect(disarm, &QPushButton::clicked, this, &MainStatusPage::disarmSelectedPerimeter);
    connect(protection, &QPushButton::clicked, this, &MainStatusPage::enterProtectionMode);
    auto* row = new QHBoxLayout(group);
    row->addWidget(arm);
    row->addWidget(disarm);
    row->addWidget(protection);
    group->hide();
    return group;
}

// Refills the lists each time it is called. The output list is cleared first so repeated calls do
// not duplicate entries, and both choices return to their first item.
void MainStatusPage::prepare(int pageIndex) {
    (void)pageIndex;
    // The indicators and buttons of the full controller (inputs 13..16,
    // outputs 3..5) are built visible and never hidden, and the input group
    // takes its height from its layout: nothing to show or size here.
    scenarioOutput_->clear();
    scenarioOutput_->addItems(texts_.OutputNames);
    scenarioOutput_->setCurrentIndex(0);
    const int scenarios = scenario_->count();
    for (int k = 0; k < scenarios; ++k)
        scenario_->setItemText(k, texts_.OutputActionNames.value(3 + k));
    scenario_->setCurrentIndex(0);
    actionLine_->setText(QString());
    showReadingsCurrent(false);
}

// The three GSM controls, then the sixteen input lamps, seven output lamps and four perimeter
// panels: 30 widgets in all.
QList<QWidget*> MainStatusPage::liveDisplays() const {
    QList<QWidget*> out{gsmState_, signalLevel_, balance_};
    out.append(QList<QWidget*>(inputLamps_.begin(), inputLamps_.end()));
    out.append(QList<QWidget*>(outputLamps_.begin(), outputLamps_.end()));
    out.append(QList<QWidget*>(perimeterModes_.begin(), perimeterModes_.end()));
    return out;
}

void MainStatusPage::showReadingsCurrent(bool current) {
    // An unchanged state returns early, so the thirty displays are not walked again on every
    // reading that showRootStatus passes in.
    if (current == readingsCurrent_)
        return;
    readingsCurrent_ = current;
    // A disabled display is drawn greyed; the command buttons stay as they are.
    for (QWidget* display : liveDisplays())
        display->setEnabled(current);
}

void MainStatusPage::showSignalLevel(std::uint8_t value) {
    // Only bits 0..4 reach the bar: a byte of 0xE5 shows as 5 of 31.
    signalLevel_->setValue(value & 0x1F);
}

void MainStatusPage::showGsmState(const QStringList& gsmTexts, int state) {
    gsmState_->setText(GsmStateText(gsmTexts, state));
}

void MainStatusPage::clearGsmState() {
    gsmState_->setText(QString());
}

void MainStatusPage::showPerimeterModes(std::uint8_t modes) {
    for (int p = 1; p <= kPerimeters; ++p) {
        QLabel* panel = perimeterModes_[p - 1];
        const int mode = PerimeterMode(modes, p);
        panel->setText(PerimeterModeText(mode));
        // Mode 2 is a steady warning colour. Mode 1 switches to the warning colour when the panel
        // shows the button face and back to the face otherwise, so successive readings make it
        // blink. Any other mode leaves the button face.
        QColor colour = ButtonFaceColour();
        if (mode == 2)
            colour = WarningColour();
        else if (mode == 1 && indicatorColour(panel) == ButtonFaceColour())
            colour = WarningColour(); // blinks once per polling cycle
        setIndicatorColour(panel, colour);
    }
}

// Bit i lights input i + 1: a mask of 0x0005 makes the lamps of inputs 1 and 3 active and all the
// others inactive.
void MainStatusPage::showInputStates(std::uint16_t mask) {
    for (int i = 0; i < kInputs; ++i)
        setIndicatorColour(inputLamps_[i], (mask >> i) & 1 ? ActiveColour() : InactiveColour());
}

void MainStatusPage::showOutputStates(std::uint8_t mask) {
    // Bit o drives lamp o in caption order, so 0x01 lights R1 and 0x04 lights O1; bit 7 has no
    // lamp.
    for (int o = 0; o < kOutputs; ++o)
        setIndicatorColour(outputLamps_[o], (mask >> o) & 1 ? ActiveColour() : InactiveColour());
}

void MainStatusPage::showBalance(bool valid, float value) {
    balance_->setText(BalanceText(valid, value));
}

void MainStatusPage::showIdentification(const DeviceIdentity& identity) {
    identification_->showIdentification(identity);
}

const DeviceIdentity& MainStatusPage::shownIdentification() const {
    return identification_->identity();
}

void MainStatusPage::showAction(const QString& text, StatusColour colour) {
    showStatusText(actionLine_, text, colour);
}

// The text colour goes through the palette. repaint paints synchronously, so the line shows the
// new text before this call returns, without waiting for the event loop.
void MainStatusPage::showAction(const QString& text, const QColor& colour) {
    QPalette pal = actionLine_->palette();
    pal.setColor(QPalette::WindowText, colour);
    actionLine_->setPalette(pal);
    actionLine_->setText(text);
    actionLine_->repaint();
}

QString MainStatusPage::supportAddress() {
    return QStringLiteral("support@rzn460.example");
}

QString MainStatusPage::supportSubject() const {
    const DeviceIdentity& id = shownIdentification();
    // Without identification, the subject is a fixed sentence instead of the dash-joined fields.
    if (id.deviceName == QLatin1String(kNoIdentificationName))
        return tr("RZN460, нет информации о версии устройства");
    const QString dash = QStringLiteral("-");
    // Fields are joined by dashes, with letter prefixes h, s and d before hardware, firmware and
    // loader: hardware 2 and firmware 15 give …-h2-s15-…. The unique id and IMEI follow as IDi:
    // and -IMEI: parts.
    return id.deviceName + dash + id.modification + dash + QStringLiteral("h") + id.hardware +
           dash + QStringLiteral("s") + id.firmware + dash + id.date + dash + id.countryCode +
           dash + QStringLiteral("d") + id.loader + dash + QStringLiteral("IDi:") + id.uniqueId +
           QStringLiteral("-IMEI:") + id.imei;
}

QUrl MainStatusPage::supportMailUrl() const {
    // The subject travels as it is; only what a URL cannot carry (blanks, the
    // line break, '+', '&') is percent-encoded, which the mail program undoes.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(supportAddress());
    // The encoded subject follows subject=, so an '&' or '=' inside it cannot start another query
    // field.
    url.setQuery(QStringLiteral("subject=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(supportSubject())),
                 QUrl::StrictMode);
    return url;
}

void MainStatusPage::switchOutput(int output, bool on) {
    // The output index from 0 goes in the command's second field, and the switch-on or switch-off
    // code in its third.
    emit commandRequested({ControlCommand::OutputAction, static_cast<std::uint8_t>(output),
                           on ? ControlCommand::kSwitchOn : ControlCommand::kSwitchOff});
}

void MainStatusPage::simulateInput(int input) {
    emit commandRequested({ControlCommand::SimulateInput, static_cast<std::uint8_t>(input), 0});
}

void MainStatusPage::runScenarioOnOutput() {
    // The output list index goes as it is. The scenario index is shifted up by kFirstScenario, so
    // the first scenario item sends kFirstScenario itself.
    emit commandRequested(
        {ControlCommand::OutputAction, static_cast<std::uint8_t>(scenarioOutput_->currentIndex()),
         static_cast<std::uint8_t>(scenario_->currentIndex() + ControlCommand::kFirstScenario)});
}

void MainStatusPage::armSelectedPerimeter() {
    // List index 0 is perimeter 1, so the command carries the perimeter counted from 0; disarming
    // sends the same index.
    emit commandRequested({ControlCommand::ArmPerimeter,
                           static_cast<std::uint8_t>(selectedPerimeter_->currentIndex()), 0});
}

void MainStatusPage::disarmSelectedPerimeter() {
    emit commandRequested({ControlCommand::DisarmPerimeter,
                           static_cast<std::uint8_t>(selectedPerimeter_->currentIndex()), 0});
}

void MainStatusPage::enterProtectionMode() {
    emit commandRequested({ControlCommand::ProtectionMode, 0, 0});
}

void MainStatusPage::writeToSupport() {
    QDesktopServices::openUrl(supportMailUrl());
}

void MainStatusPage::showOperationProgress(int position, int maximum) {
    // The maximum is set first because QProgressBar ignores a value outside its current range.
    // With the old maximum of 100 still set, position 150 of 200 would be lost.
    operationProgress_->setMaximum(maximum);
    operationProgress_->setValue(position);
}

bool MainStatusPage::clearsModeMemory() const {
    return clearModeMemory_->isChecked();
}
