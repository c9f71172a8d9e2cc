/*
 * Implements the widget-free input rules: label text for a raw position by sensor type, scale ends
 * parsed and bounded as floats, the zone from the thresholds, and the scale shift of a
 * calibration. None of it keeps state of its own.
 */
#include "pages/input_rules.h"

#include "pages/sensor_readout.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace inputrules {

QString voltsCaption() {
    return QCoreApplication::translate("inputrules", kVoltsCaption);
}

std::optional<QString> readoutText(int type, const QString& caption, double min, double max,
                                   int raw, const QLocale& locale) {
    switch (type) {
    case kDisabled:
    case kDiscrete:
        // The caption names the unit a click switches to, so "В" means the label reads percent now
        // and any other caption means volts.
        return caption == voltsCaption() ? readout::percent(raw, locale)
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

std::optional<float> scaleEnd(const QString& text) {
    bool tooLarge = false;
    const double v = readout::leadingNumber(text, &tooLarge);
    // Numbers from here on round to an infinity as floats.
    constexpr double kBeyondFloats = 0x1.ffffffp+127;
    if (tooLarge || std::abs(v) >= kBeyondFloats)
        return std::nullopt;
    return static_cast<float>(v);
}

QString scaleEndRefusal(const QString& text, const QLocale& locale) {
    const QString most = readout::general(double(std::numeric_limits<float>::max()), 7, locale);
    return QCoreApplication::translate(
               "inputrules",
               "Значение \"%1\" не может быть сохранено: допустимы числа от -%2 до %2.")
        .arg(text.trimmed(), most);
}

FloatScale spreadEqualEnds(float v) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    float min = static_cast<float>(double(v) - 1.0);
    float max = static_cast<float>(double(v) + 1.0);
    // For large v the float of v - 1 rounds back to v: for v = 1e9f, whose float spacing is 64,
    // nextafter gives 1e9 - 64 and 1e9 + 64 instead.
    if (min == v)
        min = std::nextafter(v, -inf);
    if (max == v)
        max = std::nextafter(v, inf);
    // At the largest float, nextafter upward gives infinity, so that end falls back to v.
    if (std::isinf(min))
        min = v;
    if (std::isinf(max))
        max = v;
    return {min, max};
}

QString scaleEndText(float value, const QLocale& locale) {
    if (value == 0.0f && std::signbit(value))
        return QStringLiteral("-0");
    return readout::scaleText(value, locale);
}

Zone zoneOf(int level, int g, int lo, int hi) {
    const auto pick = [](bool active) { return active ? Zone::Active : Zone::Inactive; };
    switch (level) {
    // With lo = 1000 and hi = 3000, g = 500 is active under levels 0 and 1 and inactive under 2
    // and 3. A gauge equal to a threshold passes both its <= and >= tests.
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
    // d is the error of the present reading, and shifting both ends by it keeps the span. If g
    // reads 40 on 0..100 and 50 is wanted, the scale becomes 10..110.
    const double d = wanted - readout::onScale(min, max, g);
    return {min + d, max + d};
}

} // namespace inputrules
