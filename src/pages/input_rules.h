#pragma once
// The rules of the input pages that do not depend on widgets: what the three
// value labels read for a position, when the current-value label turns red,
// and how a calibration shifts the scale. The page applies them to its
// controls; the tests check them as tables.
#include <QLocale>
#include <QString>
#include <optional>

namespace inputrules {

// Sensor type indexes of the type list.
enum SensorType : int {
    kDisabled = 0,
    kDiscrete = 1,
    kAnalog = 2,
    kRtd02 = 3,
    kRtd03 = 4,
};

// Captions of the unit button. Each names the unit a click switches to; "K"
// (calibration) is the caption on analog inputs. The volts caption is shown
// in the window's language: voltsCaption().
inline constexpr char kVoltsCaption[] = QT_TRANSLATE_NOOP("inputrules", "В");
inline constexpr char16_t kPercentCaption[] = u"%";
inline constexpr char16_t kCalibrateCaption[] = u"K";
QString voltsCaption();

// The text of a value label for raw position `raw` (0..4095) of an input of
// sensor type `type`, with the unit button showing `caption` and the scale
// ends `min`, `max`. Disabled and discrete inputs read in percent under the
// caption "В" and in volts under any other caption; analog inputs on their
// scale with 4 digits (RTD-03 adds "° C"); RTD-02 probes in degrees. Empty
// for a type without a rule (no selection).
std::optional<QString> readoutText(int type, const QString& caption, double min, double max,
                                   int raw, const QLocale& locale = QLocale());

// A scale end as the store reads it: the longest leading part of the text
// that forms a decimal number, with "," read as ".", an exponent included;
// 0 when there is none.
double scaleValue(const QString& text);
// A scale end as a float: the leading number of the text (see scaleValue),
// or nothing when that number lies beyond the floats (its float would be an
// infinity).
std::optional<float> scaleEnd(const QString& text);
// Why such a text is refused, in the words of the field.
QString scaleEndRefusal(const QString& text, const QLocale& locale = QLocale());
// Equal ends `v`, `v` made different: v - 1 and v + 1 where a float tells
// them from v, otherwise the next float below or above; an end at the
// largest float stays there and only the other one moves.
struct FloatScale {
    float min;
    float max;
};
FloatScale spreadEqualEnds(float v);

// A stored scale end as the edit shows it: 7 significant digits, more where
// the float needs them, and "-0" for a negative zero, so that scaleValue
// gives back the very same float.
QString scaleEndText(float value, const QLocale& locale = QLocale());

// What the current-value label shows for gauge `g` between the lower
// threshold `lo` and the upper `hi` under active level `level`.
enum class Zone { Active, Inactive, Unchanged };
Zone zoneOf(int level, int g, int lo, int hi);

// The scale after a calibration: both ends shifted so that the gauge position
// `g` reads `wanted`.
struct Scale {
    double min;
    double max;
};
Scale calibrated(double min, double max, int g, double wanted);

} // namespace inputrules
