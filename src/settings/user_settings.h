#pragma once
// The user's own settings of the configurator (recent files and the like),
// kept by Qt in the user's configuration folder. "RZNConfig.cfg" keeps its
// fixed format and is not touched by them.
#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> openUserSettings();
