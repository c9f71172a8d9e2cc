#pragma once
// Console commands of the simulated inputs' measured values and sensor types:
//   input N hold V | wave LOW HIGH SECONDS | drift | volts V | celsius T |
//         type disabled|discrete|analog|rtd02|rtd03
//   demo inputs | demo off
#include "model/sim_commands.h"

#include <QStringList>
#include <optional>

// Runs "input N <what> ..." when <what> is one of these commands (`args` are
// the words after "input"); nullopt when it is not.
std::optional<SimCommandResult> RunAnalogInputCommand(SimDevice& device, const QStringList& args);
// "demo inputs": every input sweeps at its own pace; "demo off": they hold
// still again.
SimCommandResult RunDemoCommand(SimDevice& device, const QStringList& args);
// Help lines of the commands above.
QString AnalogInputCommandHelp();
