#pragma once
// The live side of the clock page (page 14): the PC clock, the controller
// clock and whether the user is editing the controller time.
#include "views/live_view.h"

#include <QDateTime>
#include <array>
#include <cstdint>

class ClockLiveView : public LiveView {
public:
    // The PC clock now, for the PC time field (shown "dd.mm.yy hh:mm:ss").
    virtual void showPcTime(const QDateTime& now) = 0;
    // The controller clock as received, for the controller time field: year
    // within the century, month, day, hour, minute, second. The bytes are not
    // range-checked: the field writes each as its value divided by ten
    // followed by its value modulo ten ("dd.mm.yy hh:mm:ss" for sane values).
    // Not called while the user edits the field.
    virtual void showControllerTime(const std::array<std::uint8_t, 6>& clock) = 0;
    // True from entering the controller time field until leaving it. While it
    // is true the monitoring neither reads nor shows the controller clock; the
    // PC clock keeps running.
    virtual bool editingControllerTime() const = 0;
};
