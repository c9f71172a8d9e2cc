/*
 * Formats a DeviceIdentity for identify, as "key: value" lines and as a JSON object listing the
 * same fields in the same order. In both, the bound and unique identifiers are folded onto one
 * line, and the support verdicts come from IsDeviceSupported and IsVersionSupported. IsoDate turns
 * the firmware's build date into ISO form for the JSON.
 */
#include "cli/identity_report.h"

#include <QDate>
#include <QLocale>

namespace {

// The identification shown on one line: blanks and line breaks folded.
QString oneLine(const QString& text) {
    return text.simplified();
}

// An empty text becomes JSON null, so scripts can tell a missing date from a present one.
QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

QString IsoDate(const QString& dateText) {
    // The controller's firmware gives the compiler's date: "Mar 15 2016",
    // "Mar  5 2016".
    const QDate d = QLocale::c().toDate(dateText.simplified(), QStringLiteral("MMM d yyyy"));
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QStringList IdentityLines(const DeviceIdentity& id) {
    const struct {
        const char* key;
        QString value;
    } rows[] = {
        {"device", id.deviceName},
        {"modification", id.modification},
        {"hardware", id.hardware},
        {"firmware", id.firmware},
        {"loader", id.loader},
        {"date", id.date},
        {"country", id.countryCode},
        {"bound-id", oneLine(id.boundId)},
        {"imei", id.imei},
        {"unique-id", oneLine(id.uniqueId)},
        {"version", id.versionString()},
        {"device-supported", IsDeviceSupported(id) ? "yes" : "no"},
        {"version-supported", IsVersionSupported(id) ? "yes" : "no"},
    };
    QStringList lines;
    for (const auto& row : rows)
        lines << QString::fromLatin1(row.key) + QStringLiteral(": ") + row.value;
    return lines;
}

QJsonObject IdentityJson(const DeviceIdentity& id) {
    return QJsonObject{
        {"device", id.deviceName},
        {"modification", id.modification},
        {"hardware", id.hardware},
        {"firmware", id.firmware},
        {"loader", id.loader},
        {"date", textOrNull(IsoDate(id.date))},
        {"dateText", id.date},
        {"country", id.countryCode},
        {"boundId", oneLine(id.boundId)},
        {"imei", id.imei},
        {"uniqueId", oneLine(id.uniqueId)},
        {"version", id.versionString()},
        {"deviceSupported", IsDeviceSupported(id)},
        {"versionSupported", IsVersionSupported(id)},
    };
}
