#pragma once
// Page 15, "Питание, температура, индикация, контроль вскрытия": messages and
// output reactions for loss and return of the main supply, the two battery
// discharge borders, the board temperature window and the case tamper; the
// indicator function; and the live readings of supply, battery and
// temperature, which the monitoring fills through PowerLiveView.
//
// The four track bars keep each other in order (their change handlers run on
// every position change, the user's or the load's); the two temperature action
// levels keep the lower one at or below the upper one (on user choices only).
#include "pages/field_bindings.h"
#include "pages/page.h"
#include "views/power_live_view.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class SelectList;
class TrackBar;

class PowerPage : public Page, public PowerLiveView {
    Q_OBJECT
public:
    explicit PowerPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~PowerPage() override;

    void prepare(int pageIndex) override;
    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;
    const FieldBindings* fieldBindings() const override { return &fields_; }
    LiveView* liveView() override { return this; }

    void showBattery(int charge, const QString& chargeText, const QString& message) override;
    void showMainSupply(int deciVolts, const QString& voltsText) override;
    void showTemperature(std::optional<int> degrees, const QString& caption,
                         const QString& valueText) override;

private:
    // The controls of a group, created under their names and laid out; each
    // returns the framed group (power_page_controls.cpp).
    QGroupBox* buildMainSupply();
    QGroupBox* buildBattery();
    QGroupBox* buildIndication();
    QGroupBox* buildTemperature();
    QGroupBox* buildTamper();
    void fillIndicatorFunctions();

    // The first discharge border is at most 90 %; the second never exceeds it.
    void firstBorderMoved();
    void secondBorderMoved();
    // The notification borders: lower within -32..80, upper within -30..82,
    // the lower at least 2 degrees below the upper.
    void highBorderMoved();
    void lowBorderMoved();
    // User choices of the action levels: the lower level never above the upper.
    void highLevelChosen();
    void lowLevelChosen();

    // Main supply.
    SelectList* averagingTimeList_;
    SelectList* messageIntervalList_;
    QCheckBox* lossMessageBox_;
    QCheckBox* returnMessageBox_;
    QCheckBox* supplyGpsBox_; // hidden, still stored and loaded
    SelectList* lossOutputList_;
    SelectList* lossActionList_;
    SelectList* returnOutputList_;
    SelectList* returnActionList_;
    QProgressBar* supplyGauge_;
    QLabel* supplyValue_;

    // Battery.
    QProgressBar* chargeGauge_;
    QLabel* chargeValue_;
    QLabel* batteryMessage_;
    TrackBar* firstBorderBar_;
    TrackBar* secondBorderBar_;
    QLabel* firstBorderValue_; // the border's percentage
    QLabel* secondBorderValue_;
    QCheckBox* firstBorderMessageBox_;
    QCheckBox* secondBorderMessageBox_;
    QCheckBox* dischargeGpsBox_; // hidden, still stored and loaded
    SelectList* firstBorderOutputList_;
    SelectList* firstBorderActionList_;
    SelectList* secondBorderOutputList_;
    SelectList* secondBorderActionList_;

    // Indication.
    SelectList* indicatorFunctionList_;
    QCheckBox* alarmBlinkingBox_;
    QCheckBox* ledsOffWhenClosedBox_;
    QCheckBox* inputsOnArmOutBox_;

    // Board temperature.
    TrackBar* highBorderBar_;
    TrackBar* lowBorderBar_;
    QLabel* highBorderValue_; // the border in degrees
    QLabel* lowBorderValue_;
    QLabel* temperatureLabel_; // the reading's caption
    // The label's caption while it shows that no value is available.
    QString temperatureCaption_;
    bool temperatureUnavailable_ = false;
    QProgressBar* temperatureGauge_;
    QLabel* temperatureValue_;
    QCheckBox* temperatureMessageBox_;
    SelectList* highLevelList_;
    SelectList* highLevelOutputList_;
    SelectList* highLevelActionList_;
    SelectList* lowLevelList_;
    SelectList* lowLevelOutputList_;
    SelectList* lowLevelActionList_;

    // Tamper.
    QCheckBox* tamperMessageBox_;
    QCheckBox* tamperInversionBox_; // hidden, still stored and loaded
    SelectList* tamperOutputList_;
    SelectList* tamperActionList_;

    FieldBindings fields_;
};
