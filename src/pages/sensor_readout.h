#pragma once
// How a raw analog position (0..4095 of the controller's converter) reads to
// a user: volts, percent, a value on the input's scale, or degrees of an
// RTD-02 probe. The input pages, the profile pages and the live readouts all
// format through here, so one position reads the same everywhere.
#include <QLocale>
#include <QString>
#include <optional>

namespace readout {

inline constexpr int kFullScale = 4095;

// The shortest decimal form of `value` with `digits` significant digits,
// the locale's decimal separator and an upper-case exponent where one is
// needed ("12,5", "1,234568E+07").
QString general(double value, int digits, const QLocale& locale = QLocale());

// The widest text a reading of a position shows: four digits with a sign, an
// exponent and the degrees ("-8,888E+88° C"; a scale of floats never needs a
// third exponent digit). Labels of readings keep its room, so that a changing
// reading moves nothing.
QString widestReading(const QLocale& locale = QLocale());

// raw·10/4095 with 3 digits and " В".
QString volts(int raw, const QLocale& locale = QLocale());
// raw·100/4095 with 3 digits and " %".
QString percent(int raw, const QLocale& locale = QLocale());
// The value on the scale min..max: min + (max − min)·raw/4095.
double onScale(double min, double max, int raw);
// Hundredths of a degree of an RTD-02 probe: (1600·(raw AND 4095) − 984100)
// / 196 in 32-bit integers, truncated toward zero.
int rtd02Centidegrees(int raw);
// The RTD-02 temperature with 3 digits and "° C".
QString rtd02(int raw, const QLocale& locale = QLocale());

// A scale end as typed or loaded: blanks around it ignored, a comma or a
// point as the separator, exponents accepted. Empty when it is no finite
// number.
std::optional<double> parseNumber(const QString& text);
// A scale end as the page shows it: general form with 7 digits, or the 8 or
// 9 a float needs so that parseNumber reads back the very same float.
QString scaleText(float value, const QLocale& locale = QLocale());

// The number a scale text stores: the longest leading part that forms a
// decimal number (blanks before it skipped, a comma or a point as the
// separator, an exponent taken when digits follow its "E"); 0 when the text
// starts with no number or the number is not finite. Reads every text
// scaleText writes. `tooLarge`, when given, is set when the text starts
// with a number too large for a double.
double leadingNumber(const QString& text, bool* tooLarge = nullptr);

} // namespace readout
