#pragma once
// The main status page (page 0): the controller's live state (GSM, signal,
// balance, inputs, outputs, perimeter modes), its identification, the status
// line and progress of device operations, and the direct commands. The
// display operations run on the UI thread; the buttons only ask for a command
// (commandRequested), the window runs it.
#include "link/control_command.h"
#include "link/device_id.h"
#include "link/transaction_messages.h"
#include "pages/page.h"

#include <QStringList>
#include <QUrl>
#include <array>
#include <cstdint>

class IdentificationGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class SelectList;

class MainStatusPage : public Page {
    Q_OBJECT
public:
    static constexpr int kInputs = 16;
    static constexpr int kOutputs = 7;
    static constexpr int kPerimeters = 4;

    explicit MainStatusPage(const UiTexts& texts, QWidget* parent = nullptr);

    void prepare(int pageIndex) override;

    // Display operations of the live values.
    void showSignalLevel(std::uint8_t value); // bits 0..4 used
    void showGsmState(const QStringList& gsmTexts, int state);
    void clearGsmState();
    void showPerimeterModes(std::uint8_t modes); // 0xFF empties all four
    void showInputStates(std::uint16_t mask);
    void showOutputStates(std::uint8_t mask);
    void showBalance(bool valid, float value);
    // Whether the live values above are current: while no reading arrives
    // (no controller answers) they keep what was shown last, greyed. Nothing
    // shown is changed. Not current until the first reading.
    void showReadingsCurrent(bool current);
    bool readingsCurrent() const { return readingsCurrent_; }
    // The identification labels (received block or placeholder).
    void showIdentification(const DeviceIdentity& identity);
    const DeviceIdentity& shownIdentification() const;
    // The status line of device operations and identification problems, in
    // the palette's colour for `colour`.
    void showAction(const QString& text, StatusColour colour);
    void showAction(const QString& text, const QColor& colour);
    // The block progress of a device operation.
    void showOperationProgress(int position, int maximum);
    // Whether the user asked that a program also clears the mode memory.
    bool clearsModeMemory() const;

    // The support e-mail: address, and the subject built from what the
    // identification labels show.
    static QString supportAddress();
    QString supportSubject() const;
    QUrl supportMailUrl() const;

signals:
    // A command button was pressed: the window stops monitoring, identifies,
    // logs in and sends it.
    void commandRequested(const ControlCommand& command);

private:
    // What the command buttons ask for. Outputs and inputs are counted from
    // 0 (relay 1, input 1).
    void switchOutput(int output, bool on);
    void simulateInput(int input);
    void runScenarioOnOutput(); // the scenario chosen, on the output chosen
    void armSelectedPerimeter();
    void disarmSelectedPerimeter();
    void enterProtectionMode();
    void writeToSupport(); // opens the support e-mail in the mail program

    QGroupBox* buildGsmGroup();
    QGroupBox* buildInputGroup();
    QGroupBox* buildOutputGroup();
    QGroupBox* buildScenarioGroup();
    QGroupBox* buildPerimeterGroup();
    QGroupBox* buildModeGroup();

    // The controls that show live values.
    QList<QWidget*> liveDisplays() const;
    bool readingsCurrent_ = true;

    // GSM group.
    QLabel* gsmState_ = nullptr;
    QProgressBar* signalLevel_ = nullptr;
    QLabel* balance_ = nullptr;
    // The lamps of the inputs and outputs, and the perimeter mode panels.
    std::array<QLabel*, kInputs> inputLamps_{};
    std::array<QLabel*, kOutputs> outputLamps_{};
    std::array<QLabel*, kPerimeters> perimeterModes_{};
    // The choices the scenario and perimeter commands read.
    SelectList* scenarioOutput_ = nullptr;
    SelectList* scenario_ = nullptr;
    SelectList* selectedPerimeter_ = nullptr;

    IdentificationGroup* identification_ = nullptr;

    // Device operations: status line, block progress, the mode-memory option.
    QLabel* actionLine_ = nullptr;
    QProgressBar* operationProgress_ = nullptr;
    QCheckBox* clearModeMemory_ = nullptr;
};
