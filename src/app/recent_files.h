#pragma once
// The configuration files opened or saved last, newest first, kept in the
// user's settings so that they are there at the next start.
#include <QString>
#include <QStringList>

namespace recent_files {

constexpr int kMax = 6;

// The list as the user's settings hold it now (another run may have changed it).
QStringList load();
// Puts `path` (absolute) first, dropping an older place of it and the oldest
// beyond kMax.
void add(const QString& path);
void remove(const QString& path);

} // namespace recent_files
