#include "settings/port_memory.h"

#include "settings/settings_file.h"
#include "settings/user_settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace port_memory {

namespace {

// One key per settings file, its absolute path made a single key.
QString keyFor(const QString& settingsPath) {
    const QString path = QFileInfo(settingsPath).absoluteFilePath();
    return QStringLiteral("LongPortNames/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

} // namespace

bool read(const QString& settingsPath, QString& portName) {
    // The user's settings of the configurator, shared with rzn460-cli.
    const std::unique_ptr<QSettings> user = openUserSettings();
    QSettings& settings = *user;
    const QString kept = settings.value(keyFor(settingsPath)).toString();
    if (!kept.isEmpty() && settings_file::acceptableName(kept)) {
        portName = kept;
        return true;
    }
    return settings_file::read(settingsPath, portName) == 0;
}

int write(const QString& settingsPath, const QString& portName) {
    // The user's settings of the configurator, shared with rzn460-cli.
    const std::unique_ptr<QSettings> user = openUserSettings();
    QSettings& settings = *user;
    if (settings_file::storableName(portName)) {
        settings.remove(keyFor(settingsPath));
        return settings_file::write(settingsPath, portName);
    }
    if (!settings_file::acceptableName(portName))
        return 1;
    settings.setValue(keyFor(settingsPath), portName);
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}

} // namespace port_memory
