/*
 * Simulates analog input readings over time (held, triangle-wave or drifting levels), parses
 * sensor type names or numbers, and reads and writes the sensor type bit field in area 1 bytes.
 * Rtd02Raw converts degrees into the raw reading the configurator expects.
 */
#include "model/analog_inputs.h"

#include "config/schema/fields_inputs.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

int AnalogInputs::value(int i, int level, qint64 nowMs) const {
    const InputMotion& m = motion_.at(i);
    switch (m.kind) {
    case InputMotion::Kind::Hold:
        return std::clamp(level, 0, kFullScale);
    case InputMotion::Kind::Wave: {
        // A triangle: low at the start of each period, high at its middle.
        const qint64 period = std::max<qint64>(m.periodMs, 2);
        const qint64 t = nowMs % period;
        const double half = double(period) / 2;
        const double rise = t < half ? t / half : (period - t) / half;
        return std::clamp(int(std::lround(m.low + (m.high - m.low) * rise)), 0, kFullScale);
    }
    case InputMotion::Kind::Drift:
        // Drift leaves the switch and uses the offset computed below.
        break;
    }
    // The offset steps through −4..+4 every 250 ms, shifted by 3 steps per input; at 1000 ms input
    // 1 gets (4 + 3) % 9 − 4 = +3.
    const int drift = static_cast<int>((nowMs / 250 + 3 * i) % 9) - 4;
    return std::clamp(level + drift, 0, kFullScale);
}

std::optional<int> ParseSensorType(const QString& text) {
    static const QStringList names{QStringLiteral("disabled"), QStringLiteral("discrete"),
                                   QStringLiteral("analog"), QStringLiteral("rtd02"),
                                   QStringLiteral("rtd03")};
    // Names match case-insensitively and their index is the type; otherwise a number 0..4 is
    // accepted.
    if (const qsizetype k = names.indexOf(text.toLower()); k >= 0)
        return int(k);
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok && n >= 0 && n < names.size())
        return n;
    return std::nullopt;
}

namespace {
std::size_t sensorTypeByte(int i) {
    // The settings block starts memory area 1, so image offsets are area offsets.
    return schema::FieldAt{&schema::inputs::sensorType, i}.byte();
}
constexpr int kTypeLo = schema::inputs::sensorType.lo;
constexpr int kTypeMask = ((1 << (schema::inputs::sensorType.hi - kTypeLo + 1)) - 1) << kTypeLo;
} // namespace

void SetSensorType(QByteArray& area1, int i, int type) {
    const std::size_t at = sensorTypeByte(i);
    const int old = static_cast<std::uint8_t>(area1.at(qsizetype(at)));
    // Other bits of the byte are kept, and type bits beyond the field's width are cut off by the
    // mask.
    area1[qsizetype(at)] = char((old & ~kTypeMask) | ((type << kTypeLo) & kTypeMask));
}

int SensorType(const QByteArray& area1, int i) {
    return (static_cast<std::uint8_t>(area1.at(qsizetype(sensorTypeByte(i)))) & kTypeMask) >>
           kTypeLo;
}

int Rtd02Raw(double celsius) {
    // The configurator reads q = (1600·raw − 984100) / 196 hundredths of a degree.
    const double raw = (celsius * 100 * 196 + 984100) / 1600;
    return std::clamp(int(std::lround(raw)), 0, AnalogInputs::kFullScale);
}
