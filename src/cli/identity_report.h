#pragma once
// The identify command's report: the identification as "key: value" lines,
// or as a JSON object with stable English keys and the build date in
// ISO 8601 (YYYY-MM-DD).
#include "link/device_id.h"

#include <QJsonObject>
#include <QStringList>

QStringList IdentityLines(const DeviceIdentity& id);
QJsonObject IdentityJson(const DeviceIdentity& id);
// The identification's date text ("Mar 15 2016") as YYYY-MM-DD; empty when
// it is no date.
QString IsoDate(const QString& dateText);
