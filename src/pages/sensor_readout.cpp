/*
 * Formats raw converter positions and scale values as text and reads typed numbers back. Each
 * formatter goes through general, which prints in the "g" form, turns "-0" into "0", upper-cases
 * the exponent and puts the locale's separator in place of the point; parseNumber and
 * leadingNumber accept a comma or a point alike.
 */
#include "pages/sensor_readout.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdint>

namespace readout {

QString general(double value, int digits, const QLocale& locale) {
    QString text = QString::number(value, 'g', digits);
    // A value of -0.0 would otherwise read "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0)
        text[e] = QLatin1Char('E');
    // The exponent letter was changed first, so this touches only the decimal point.
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QString widestReading(const QLocale& locale) {
    return general(-8.888e88, 4, locale) + QStringLiteral("° C");
}

QString volts(int raw, const QLocale& locale) {
    return general(raw * 10.0 / kFullScale, 3, locale) +
           QCoreApplication::translate("readout", " В");
}

QString percent(int raw, const QLocale& locale) {
    return general(raw * 100.0 / kFullScale, 3, locale) + QStringLiteral(" %");
}

double onScale(double min, double max, int raw) {
    return min + (max - min) * raw / kFullScale;
}

int rtd02Centidegrees(int raw) {
    // raw 4095 gives (6552000 − 984100) / 196 = 28407, i.e. 284.07 degrees; raw 0 gives −984100 /
    // 196 = −5020 after truncation toward zero, i.e. −50.2 degrees; the mask keeps only the low 12
    // bits of raw.
    const std::int32_t q = (1600 * (raw & 4095) - 984100) / 196;
    return q;
}

QString rtd02(int raw, const QLocale& locale) {
    return general(rtd02Centidegrees(raw) / 100.0, 3, locale) + QStringLiteral("° C");
}

std::optional<double> parseNumber(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString scaleText(float value, const QLocale& locale) {
    // Seven digits read well; a float needs up to nine to come back exactly,
    // so a value that seven digits would change gets the digits it needs.
    for (int digits = 7; digits < 9; ++digits) {
        const QString text = general(double(value), digits, locale);
        const std::optional<double> back = parseNumber(text);
        if (back && float(*back) == value)
            return text;
    }
    return general(double(value), 9, locale);
}

double leadingNumber(const QString& text, bool* tooLarge) {
    if (tooLarge)
        *tooLarge = false;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const auto digitAt = [&](qsizetype k) {
        return k < text.size() && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9');
    };
    const auto digits = [&](qsizetype& k) {
        const qsizetype from = k;
        while (digitAt(k))
            ++k;
        return k - from;
    };
    qsizetype k = i;
    if (k < text.size() && (text[k] == QLatin1Char('+') || text[k] == QLatin1Char('-')))
        ++k;
    qsizetype mantissa = digits(k);
    if (k < text.size() && (text[k] == QLatin1Char('.') || text[k] == QLatin1Char(','))) {
        qsizetype after = k + 1;
        const qsizetype fraction = digits(after);
        // A separator with no digit on either side is not taken; "5." takes the point, a lone "."
        // is no number.
        if (mantissa + fraction > 0) {
            mantissa += fraction;
            k = after;
        }
    }
    // With no digits the result is 0 and `tooLarge` stays false.
    if (mantissa == 0)
        return 0;
    if (k < text.size() && (text[k] == QLatin1Char('e') || text[k] == QLatin1Char('E'))) {
        qsizetype e = k + 1;
        if (e < text.size() && (text[e] == QLatin1Char('+') || text[e] == QLatin1Char('-')))
            ++e;
        // An "E" with no digits after it is left out, so "1E" reads as 1.
        if (digits(e) > 0)
            k = e;
    }
    QString number = text.mid(i, k - i);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    if (ok && std::isfinite(v))
        return v;
    // At least one digit was taken, so `number` is never empty here: any conversion that fails or
    // gives no finite value, such as "1E400", sets `tooLarge`.
    if (tooLarge)
        *tooLarge = !number.isEmpty();
    return 0;
}

} // namespace readout
