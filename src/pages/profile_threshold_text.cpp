#include "pages/profile_threshold_text.h"

#include "config/schema/fields_inputs.h"
#include "config/schema/values.h"
#include "pages/sensor_readout.h"

#include <cmath>

namespace profile {
namespace {

namespace in = schema::inputs;

// Sensor types as the input record stores them.
enum SensorType { Disabled = 0, Discrete = 1, Analog = 2, Rtd02 = 3, Rtd03 = 4 };

} // namespace

QString thresholdText(const ConfigImage& image, int input, int raw, const QLocale& locale) {
    const int type = static_cast<int>(schema::raw(image, {&in::sensorType, input}));
    switch (type) {
    case Disabled:
    case Discrete:
        return readout::volts(raw, locale);
    case Rtd02:
        return readout::rtd02(raw, locale);
    case Analog:
    case Rtd03: {
        const double min = image.f32(schema::FieldAt{&in::scaleMin, input}.byte());
        const double max = image.f32(schema::FieldAt{&in::scaleMax, input}.byte());
        const double value = readout::onScale(min, max, raw);
        if (!std::isfinite(value))
            break;
        const QString text = readout::general(value, 4, locale);
        return type == Rtd03 ? text + QStringLiteral("° C") : text;
    }
    default:
        break;
    }
    // A bare number would read like a value of the input: a dash cannot.
    return QStringLiteral("—");
}

} // namespace profile
