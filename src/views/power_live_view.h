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
    // The charge gauge shows `charge` (0..100), the charge label `chargeText`
    // ("77%"), the battery line `message` (connected, not connected, or
    // testing).
    virtual void showBattery(int charge, const QString& chargeText, const QString& message) = 0;
    // The supply gauge shows `deciVolts` (0..165), the supply label
    // `voltsText` ("12,5 В").
    virtual void showMainSupply(int deciVolts, const QString& voltsText) = 0;
    // The temperature caption shows `caption`. With `degrees` the temperature
    // gauge shows them (-40..90); without, the gauge is hidden. The value
    // label shows `valueText` ("-12° C", or empty).
    virtual void showTemperature(std::optional<int> degrees, const QString& caption,
                                 const QString& valueText) = 0;
};
