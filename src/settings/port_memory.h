#pragma once
// The port name kept between runs. "RZNConfig.cfg" carries at most 7
// characters and keeps its format; a longer name (ttyUSB10, a
// /dev/serial/by-id path) is kept in the user's settings instead, under the
// settings file's path, so each working folder keeps its own port.
#include <QString>

namespace port_memory {

// The port kept for the settings file at `settingsPath`: the user's settings
// when they hold a name for it, else the file's. False (and `portName`
// untouched) when neither has one.
bool read(const QString& settingsPath, QString& portName);
// Keeps `portName` for `settingsPath`: a name the file can carry is written
// there and any longer one of the user's settings is forgotten; a longer name
// goes to the user's settings and the file is left as it was. 0: kept; 1: not.
int write(const QString& settingsPath, const QString& portName);

} // namespace port_memory
