/*
 * Turns raw status values into labels and gauge positions. Each function is independent and takes
 * already-decoded values, so the window and the command-line report format them the same way;
 * translatable texts go through the "texts" context.
 */
#include "status/status_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

// Negative states map to entry 0 and any state above 11 to entry 11; QStringList::value returns an
// empty string when the list is shorter than the chosen index.
QString GsmStateText(const QStringList& texts, int state) {
    constexpr int kUnknown = 11;
    return texts.value(std::clamp(state, 0, kUnknown));
}

QString BalanceText(bool valid, float value, const QLocale& locale) {
    if (!valid)
        return QString();
    // Seven significant digits first (the precision of the controller's
    // 32-bit value), then two decimals with the group separators.
    double v = static_cast<double>(value);
    // Strips digits beyond float precision before the two-decimal rounding: 0.1f widens to
    // 0.10000000149 and comes back as 0.1. Infinities and NaN skip this step.
    if (std::isfinite(v))
        v = QString::number(v, 'g', 7).toDouble();
    QLocale l = locale;
    // Group separators are switched on even when the given locale omits them.
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    return QCoreApplication::translate("texts", "Баланс лицевого счета: ") + l.toString(v, 'f', 2);
}

// A value of 87 gives "87%" with gauge 87; 254 and every other value above 100 show "0%" and gauge
// 0, with different messages.
BatteryDisplay BatteryDisplayFor(std::uint8_t value) {
    constexpr std::uint8_t kTesting = 254;
    if (value <= 100)
        return {QString::number(value) + QLatin1Char('%'), value,
                QCoreApplication::translate("texts", "\nАккумулятор подключен")};
    if (value == kTesting)
        return {
            QStringLiteral("0%"), 0,
            QCoreApplication::translate("texts", "Тестирование АКБ,\nподождите (не более 1 мин.)")};
    return {QStringLiteral("0%"), 0,
            QCoreApplication::translate("texts", "\nАккумулятор не подключен")};
}

SupplyDisplay SupplyDisplayFor(std::uint8_t deciVolts, const QLocale& locale) {
    constexpr int kMaxBar = 165;
    // Readings below 5 (0.5 V) show as 0; a reading of 200 prints 20.0 with the locale's decimal
    // sign, but the gauge stops at 165.
    const int v = deciVolts < 5 ? 0 : deciVolts;
    return {locale.toString(v / 10.0, 'f', 1) + QCoreApplication::translate("texts", " В"),
            std::min(v, kMaxBar)};
}

TemperatureDisplay TemperatureDisplayFor(bool valid, std::int8_t degrees) {
    if (!valid)
        return {QCoreApplication::translate("texts", "Текущее значение температуры не доступно"),
                false, 0, QString()};
    return {QCoreApplication::translate("texts", "Текущее значение"), true, degrees,
            QString::number(degrees) + QStringLiteral("° C")};
}

QString ControllerTimeText(const std::array<std::uint8_t, 6>& c) {
    // Byte 25 gives "25" and byte 7 gives "07".
    const auto two = [](std::uint8_t b) {
        return QString::number(b / 10) + QString::number(b % 10);
    };
    // Received as year, month, day, hour, minute, second.
    return two(c[2]) + QLatin1Char('.') + two(c[1]) + QLatin1Char('.') + two(c[0]) +
           QLatin1Char(' ') + two(c[3]) + QLatin1Char(':') + two(c[4]) + QLatin1Char(':') +
           two(c[5]);
}

QString PcTimeText(const QDateTime& now) {
    return now.toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
}

// Perimeter 1 is bits 0-1 and perimeter 4 bits 6-7: modes 0x24 gives 0 for p = 1, 1 for p = 2 and
// 2 for p = 3.
int PerimeterMode(std::uint8_t modes, int p) {
    return (modes >> (2 * (p - 1))) & 0x03;
}

// Mode 3, the one two-bit value not listed, yields an empty text.
QString PerimeterModeText(int mode) {
    switch (mode) {
    case 0:
        return QCoreApplication::translate("texts", "НАБЛЮДЕНИЕ");
    case 1:
        return QCoreApplication::translate("texts", "Смена режима");
    case 2:
        return QCoreApplication::translate("texts", "ОХРАНА");
    default:
        return QString();
    }
}
