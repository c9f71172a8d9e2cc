#pragma once
// The root page builds its commands as link's ControlCommand.
#include "link/control_command.h"
