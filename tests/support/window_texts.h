#pragma once
// Every text the main window holds, by a key that names where it sits: the
// captions of its controls, menus and actions, list items, grid headers,
// tree captions and the string tables. Two windows compare text for text.
#include "app/main_window.h"

#include <QMap>
#include <QString>

namespace windowtexts {

// Builds every panel of `window` first.
QMap<QString, QString> snapshot(MainWindow& window);
// The keys whose texts differ (or exist in one of the two only).
QStringList differences(const QMap<QString, QString>& a, const QMap<QString, QString>& b);
// Whether `text` holds a Cyrillic letter.
bool hasCyrillic(const QString& text);
// The key of `object` in a snapshot: its name, or its class and position
// under the nearest named ancestor.
QString keyOf(const QObject* object);

} // namespace windowtexts
