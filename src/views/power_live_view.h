#pragma once
// The live readings of the power page (page 15): battery, main supply and
// board temperature. The page only provides the controls; what they show is
// decided by the monitoring, so the texts arrive ready to show and the gauges
// as positions.
#include "views/live_view.h"

#include <QString>
#include <optional>

class PowerLiveView : public LiveView {
public:
    // ProgressBarBatCharge := charge (0..100), Label17 := chargeText ("77%"),
    // LabelBatMsg := message (connected, not connected, or testing).
    virtual void showBattery(int charge, const QString& chargeText, const QString& message) = 0;
    // ProgressBarMainPower := deciVolts (0..165), LabelMainPower := voltsText
    // ("12,5 В").
    virtual void showMainSupply(int deciVolts, const QString& voltsText) = 0;
    // LabelTemperature := caption. With `degrees`: ProgressBarModemTemperature
    // := degrees (-40..90) and shown; without: the gauge is hidden.
    // LabelTempCurVal := valueText ("-12° C", or empty).
    virtual void showTemperature(std::optional<int> degrees, const QString& caption,
                                 const QString& valueText) = 0;
};
