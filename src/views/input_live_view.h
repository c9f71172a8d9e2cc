#pragma once
// The live side of the input pages (pages 21..36): the measured value of the
// input on screen.
#include "views/live_view.h"

#include <cstdint>

class InputLiveView : public LiveView {
public:
    // One reading per polling cycle. Valid: the gauge of the current value
    // shows `value` (0..4095), the readout is brought up to date and the
    // active zone coloured as valid. Not valid (a failed read, or the
    // controller does not vouch for its values): the gauge shows 0, the
    // readout is brought up to date and the active zone coloured as not valid.
    virtual void showInputReading(std::uint16_t value, bool valid) = 0;
};
