/*
 * Keeps the recent configuration files in user settings under one key. Each call rereads the
 * settings. load drops empty and duplicate entries and caps the list at kMax, add moves the
 * cleaned path to the front, and remove deletes the cleaned path.
 */
#include "app/recent_files.h"

#include "settings/user_settings.h"

#include <QDir>

namespace recent_files {
namespace {

const char* const kKey = "recentFiles";

void store(const QStringList& files) {
    openUserSettings()->setValue(QLatin1String(kKey), files);
}

} // namespace

QStringList load() {
    QStringList files = openUserSettings()->value(QLatin1String(kKey)).toStringList();
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, kMax);
}

void add(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    QStringList files = load();
    files.removeAll(clean);
    files.prepend(clean);
    store(files.mid(0, kMax));
}

void remove(const QString& path) {
    QStringList files = load();
    files.removeAll(QDir::cleanPath(path));
    store(files);
}

} // namespace recent_files
