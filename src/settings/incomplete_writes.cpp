#include "settings/incomplete_writes.h"

#include "settings/user_settings.h"

#include <QUrl>

namespace incomplete_writes {

namespace {

const char* const kGroup = "IncompleteWrites";

// One key per controller: its identifier (which holds blanks and a line
// break) made a single key.
QString keyOf(const QString& controller) {
    return QString::fromLatin1(QUrl::toPercentEncoding(controller.simplified()));
}

} // namespace

void begin(const QString& controller, const QString& operation) {
    const std::unique_ptr<QSettings> settings = openUserSettings();
    settings->beginGroup(QLatin1String(kGroup));
    settings->setValue(keyOf(controller), operation);
    settings->endGroup();
    // On disk before the first block goes out: the process may not see its end.
    settings->sync();
}

void complete(const QString& controller) {
    const std::unique_ptr<QSettings> settings = openUserSettings();
    settings->beginGroup(QLatin1String(kGroup));
    settings->remove(keyOf(controller));
    settings->endGroup();
    settings->sync();
}

QList<Entry> pending() {
    const std::unique_ptr<QSettings> settings = openUserSettings();
    settings->beginGroup(QLatin1String(kGroup));
    QList<Entry> out;
    for (const QString& key : settings->childKeys())
        out.append({QUrl::fromPercentEncoding(key.toLatin1()), settings->value(key).toString()});
    return out;
}

} // namespace incomplete_writes
