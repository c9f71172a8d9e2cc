#pragma once
// The live side of the input pages (pages 21..36): the measured value of the
// input on screen.
#include "views/live_view.h"

#include <cstdint>

class InputLiveView : public LiveView {
public:
    // One reading per polling cycle. Valid: the gauge := value (0..4095),
    // then the readout and the zone colour, this being a first reading.
    // Not valid (a failed read, or the controller does not vouch for its
    // values): the gauge := 0, then the readout and the zone colour, not a
    // first reading.
    virtual void showInputReading(std::uint16_t value, bool valid) = 0;
};
