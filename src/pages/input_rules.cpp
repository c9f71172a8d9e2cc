#include "pages/input_rules.h"

#include "pages/sensor_readout.h"

#include <cmath>

namespace inputrules {

std::optional<QString> readoutText(int type, const QString& caption, double min, double max,
                                   int raw, const QLocale& locale) {
    switch (type) {
    case kDisabled:
    case kDiscrete:
        return caption == QStringView(kVoltsCaption) ? readout::percent(raw, locale)
                                                     : readout::volts(raw, locale);
    case kAnalog:
    case kRtd03: {
        const QString text = readout::general(readout::onScale(min, max, raw), 4, locale);
        return type == kRtd03 ? text + QStringLiteral("° C") : text;
    }
    case kRtd02:
        return readout::rtd02(raw, locale);
    default:
        return std::nullopt;
    }
}

double scaleValue(const QString& text) {
    return readout::leadingNumber(text);
}

QString scaleEndText(float value, const QLocale& locale) {
    if (value == 0.0f && std::signbit(value))
        return QStringLiteral("-0");
    return readout::scaleText(value, locale);
}

Zone zoneOf(int level, int g, int lo, int hi) {
    const auto pick = [](bool active) { return active ? Zone::Active : Zone::Inactive; };
    switch (level) {
    case 0:
        return pick(g <= lo || g >= hi);
    case 1:
        return pick(g <= lo);
    case 2:
        return pick(lo <= g && g <= hi);
    case 3:
        return pick(g >= hi);
    case 4: // hysteresis: between the thresholds the colour stays
        if (g <= lo)
            return Zone::Active;
        return g >= hi ? Zone::Inactive : Zone::Unchanged;
    case 5:
        if (g >= hi)
            return Zone::Active;
        return g <= lo ? Zone::Inactive : Zone::Unchanged;
    default:
        return Zone::Unchanged;
    }
}

Scale calibrated(double min, double max, int g, double wanted) {
    const double d = wanted - readout::onScale(min, max, g);
    return {min + d, max + d};
}

} // namespace inputrules
