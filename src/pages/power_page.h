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

    // Main supply.
    QGroupBox* GroupBox9;
    SelectList* ComboBoxPowerSignAverTime;
    SelectList* ComboBoxRecoveryTime;
    QCheckBox* CheckBoxExtPowerFault;
    QCheckBox* CheckBoxExtPowerRec;
    QCheckBox* CheckBoxAsFaultSendGPSPos; // hidden, still stored and loaded
    SelectList* ComboBoxFltBrdArriveOut;
    SelectList* ComboBoxFltBrdArriveScn;
    SelectList* ComboBoxFltBrdRecoveryOut;
    SelectList* ComboBoxFltBrdRecoveryScn;
    QGroupBox* GroupBox21;
    QProgressBar* ProgressBarMainPower;
    QLabel* LabelMainPower;

    // Battery.
    QGroupBox* GroupBox1;
    QProgressBar* ProgressBarBatCharge;
    QLabel* Label17;
    QLabel* LabelBatMsg;
    TrackBar* TrackBarDischargeWarn;
    TrackBar* TrackBarDischargeAlarm;
    QLabel* Label4;
    QLabel* Label14;
    QCheckBox* CheckBoxBatteryDischargeWarnEventEn;
    QCheckBox* CheckBoxBatteryDischargeAlarmEventEn;
    QCheckBox* CheckBoxAsDischargeSendGPSPos; // hidden, still stored and loaded
    SelectList* ComboBoxDischWarnBrdArrOut;
    SelectList* ComboBoxDischWarnBrdArrScn;
    SelectList* ComboBoxDischAlarmBrdArrOut;
    SelectList* ComboBoxDischAlarmBrdArrScn;

    // Indication.
    QGroupBox* GroupBox23;
    SelectList* ComboBoxIndFunction;
    QCheckBox* CheckBoxAlarmBlinking;
    QCheckBox* CheckBoxDisableLedsAtCoverClose;
    QCheckBox* CheckBoxShowActiveInsToArmOut;

    // Board temperature.
    QGroupBox* GroupBox29;
    TrackBar* TrackBarTemperatHiBorder;
    TrackBar* TrackBarTemperatLowBorder;
    QLabel* LabelHiBorder;
    QLabel* LabelLowBorder;
    QLabel* LabelTemperature;
    // LabelTemperature's caption while it shows that no value is available.
    QString temperatureCaption_;
    bool temperatureUnavailable_ = false;
    QProgressBar* ProgressBarModemTemperature;
    QLabel* LabelTempCurVal;
    QCheckBox* CheckBoxTemperatureEvent;
    SelectList* ComboBoxHiBorderLevel;
    SelectList* ComboBoxHiBorderOut;
    SelectList* ComboBoxHiBorderScn;
    SelectList* ComboBoxLoBorderLevel;
    SelectList* ComboBoxLoBorderOut;
    SelectList* ComboBoxLoBorderScn;

    // Tamper.
    QGroupBox* GroupBox42;
    QCheckBox* CheckBoxTamperEnable;
    QCheckBox* CheckBoxTamperInversion; // hidden, still stored and loaded
    SelectList* ComboBoxTamperActOutN;
    SelectList* ComboBoxTamperActScnN;

public slots:
    // The first discharge border is at most 90 %; the second never exceeds it.
    void TrackBarDischargeWarnChange();
    void TrackBarDischargeAlarmChange();
    // The notification borders: lower within -32..80, upper within -30..82,
    // the lower at least 2 degrees below the upper.
    void TrackBarTemperatHiBorderChange();
    void TrackBarTemperatLowBorderChange();
    // User choices of the action levels: the lower level never above the upper.
    void ComboBoxHiBorderLevelChange();
    void ComboBoxLoBorderLevelChange();

private:
    void buildMainPower();
    void buildBattery();
    void buildIndication();
    void buildTemperature();
    void buildTamper();
    void fillIndicatorFunctions();

    FieldBindings fields_;
};
