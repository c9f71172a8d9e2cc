#include "pages/sensor_readout.h"

#include <cmath>
#include <cstdint>

namespace readout {

QString general(double value, int digits, const QLocale& locale) {
    QString text = QString::number(value, 'g', digits);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0)
        text[e] = QLatin1Char('E');
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QString volts(int raw, const QLocale& locale) {
    return general(raw * 10.0 / kFullScale, 3, locale) + QStringLiteral(" В");
}

QString percent(int raw, const QLocale& locale) {
    return general(raw * 100.0 / kFullScale, 3, locale) + QStringLiteral(" %");
}

double onScale(double min, double max, int raw) {
    return min + (max - min) * raw / kFullScale;
}

int rtd02Centidegrees(int raw) {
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

} // namespace readout
