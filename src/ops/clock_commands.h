#pragma once
// Setting the controller's clock (the clock page's "Установить" and
// "Синхро."): busy state, stop monitoring, identify and check the controller
// (texts on the host's status line), then command 13 with the six clock
// bytes, its texts unseen and its last text shown as the command's result;
// monitoring again and the busy state left. The clock command needs no
// log-in.
#include "ops/operation_host.h"
#include "ops/outcome.h"

#include <array>
#include <cstdint>
#include <functional>

namespace ops {

// Year within the century, month, day, hour, minute, second.
using ClockBytes = std::array<std::uint8_t, 6>;

// `clockAtSending` is asked for the bytes right before they are sent, after
// the identification, so a clock taken from the PC is that of the moment of
// sending. Nothing is sent when the controller is not identified or not
// supported (the outcome says why). `text`, when given, receives the text
// that decided the outcome: the command's, or why the controller was not
// reached.
Result SetControllerClock(OperationHost& host, const std::function<ClockBytes()>& clockAtSending,
                          QString* text = nullptr);

// Whether an operation with this outcome reached the sending of its command.
bool CommandWasSent(Outcome outcome);

} // namespace ops
