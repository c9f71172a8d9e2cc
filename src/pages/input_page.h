#pragma once
// Pages 21..36, "Вход 1" .. "Вход 16": one input record each, input N = page
// - 20 at image offset 360 + 92 * (N - 1). Besides the settings the page shows
// the input's live value (the gauge, fed by the monitoring), reads positions
// as volts, percent, scale values or degrees, marks the active zone in red and
// calibrates analog scales.
#include "pages/field_bindings.h"
#include "pages/page.h"
#include "views/input_live_view.h"

#include <array>
#include <optional>

class QGroupBox;
class QCheckBox;
class QProgressBar;
class QVBoxLayout;
class QPushButton;
class LineEdit;
class NameList;
class SelectList;
class TrackBar;
class TypedLengthEdit;
class UpDown;

class InputPage : public Page, public InputLiveView {
    Q_OBJECT
public:
    explicit InputPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~InputPage() override;

    void prepare(int pageIndex) override;
    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    // The sensor-type refresh that follows every page switch.
    void aligned(int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }
    LiveView* liveView() override { return this; }

    // The input record that page `pageIndex` (21..36) shows, from 0.
    static int recordIndex(int pageIndex);
    // Whether `pageIndex` is one of the input pages; the page stores and
    // loads nothing for any other index.
    static bool showsInput(int pageIndex);

    // One reading of the monitoring for the input on screen.
    void showInputReading(std::uint16_t value, bool valid) override;

    // The names and the scale ends hold at most this many typed characters.
    static constexpr int kNameLength = 16;
    static constexpr int kScaleLength = 10;

    // The colour of the current-value label in and out of the active zone.
    static QColor activeZoneColour();
    QColor idleZoneColour() const;

    // The three value labels, the unit button and the scale panel from the
    // controls as they are.
    void updateReadout();

private:
    // A threshold moved by the user or by a load: the other one follows so
    // that lower <= upper, then the readout and the zone colour.
    void highThresholdMoved();
    void lowThresholdMoved();
    // The recovery time typed into its edit moves the up-down.
    void recoveryTimeTyped();
    // A sensor type chosen by the user (a load does not run it).
    void sensorTypeChosen();
    // The unit button: calibrates an analog input, switches the unit of the
    // others.
    void unitButtonPressed();
    // The colour of the current-value label; `firstReading` marks a valid
    // reading of the controller, before which the colour never changes.
    void updateZoneColour(bool firstReading);

    void buildSettings(QVBoxLayout* left, QVBoxLayout* right);
    QGroupBox* buildZoneGroup();
    void buildActionGroups(QVBoxLayout* right);
    void bindFields();
    void setTabChain();
    void setCurrentValueColour(const QColor& colour);
    // Why the current position cannot be calibrated, or empty when it can.
    QString calibrationRefusal() const;
    // A scale end left by the user: a number no float holds is refused with
    // its reason, and the edit stays marked until it is mended.
    void scaleEndExit(TypedLengthEdit* edit);
    // The float a scale end stores: the loaded one while its text is as
    // loaded, the typed number otherwise; nothing when the typed number is
    // refused (the stored end then stays as it is).
    std::optional<float> scaleEndToStore(const TypedLengthEdit* edit) const;

    SelectList* sensorType_;
    NameList* inputName_;
    NameList* activeName_;
    NameList* inactiveName_;
    SelectList* activeLevel_;
    TrackBar* highThreshold_;
    QLabel* highReading_;
    QProgressBar* gauge_; // the input's live value
    QLabel* currentReading_;
    TrackBar* lowThreshold_;
    QLabel* lowReading_;
    QPushButton* unitButton_; // "В", "%" or "K" (calibrate)
    QWidget* scalePanel_;
    TypedLengthEdit* scaleMin_;
    TypedLengthEdit* scaleMax_;
    SelectList* powerSource_;
    QCheckBox* alwaysWatched_;
    SelectList* averagingTime_;
    SelectList* activationCount_;
    SelectList* alarmWindow_;
    SelectList* delayTime_;
    LineEdit* recoveryTimeEdit_;
    UpDown* recoveryTime_;
    SelectList* alarmTries_;
    QCheckBox* notArmingWhenActive_;
    QCheckBox* sendGps_; // never shown
    SelectList* intercomNumber_;
    SelectList* outputDrive_;
    std::array<SelectList*, 7> activationActions_;   // OutputIndex order
    std::array<SelectList*, 7> deactivationActions_; // OutputIndex order
    SelectList* activationModeChange_;               // never shown
    SelectList* deactivationModeChange_;             // never shown

    FieldBindings fields_;
    bool zoneColouring_ = false; // set by the first valid reading, for good
    bool readingValid_ = false;  // the gauge holds a valid reading of this input
    int shownRecord_ = -1;       // the input record last loaded
    // The scale ends as loaded and the texts that showed them: a visit
    // without an edit stores the very bits it found, numbers or not.
    struct LoadedEnd {
        float value = 0;
        QString text;
    };
    LoadedEnd loadedMin_, loadedMax_;
};
