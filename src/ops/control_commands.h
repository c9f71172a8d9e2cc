#pragma once
// The direct commands of the root page: one control command sent to the
// running controller. The sequence: busy state, stop monitoring, identify and
// check, log in with the administrative password, send the command (its texts
// unseen), show its last text as the command's result, start monitoring again
// and leave the busy state.
#include "link/control_command.h"
#include "ops/operation_host.h"
#include "ops/outcome.h"

namespace ops {

Result SendControlCommand(OperationHost& host, const ControlCommand& command);

} // namespace ops
