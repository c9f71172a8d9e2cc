// Raw analog positions as the pages show them, and the scale texts that must
// survive a load and a store unchanged.
#include "pages/sensor_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// The Russian locale writes a comma as the decimal separator, so every expected text below depends
// on it and not on the locale of the machine running the tests.
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

TEST(SensorReadout, FormatsEachKindAtTheLimits) {
    struct Case {
        const char* kind;
        int raw;
        QString expected;
    };
    // 4095 is the largest twelve-bit reading and gives the full-scale text for volts and percent.
    const Case cases[] = {
        {"volts", 0, "0 В"},         {"volts", 4095, "10 В"},
        {"volts", 2048, "5 В"}, // 5.00122: three digits, trailing zeros dropped
        {"percent", 4095, "100 %"},  {"percent", 1365, "33,3 %"},
        {"rtd02", 0, "-50,2° C"},    // (0 - 984100)/196 = -5020 (truncated)
        {"rtd02", 4095, "284° C"},   // (6552000 - 984100)/196 = 28407 -> 284.07
        {"rtd02", 4096, "-50,2° C"}, // only the low twelve bits count
    };
    // Any kind other than "volts" or "percent" goes to rtd02.
    for (const Case& c : cases) {
        QString text;
        if (std::strcmp(c.kind, "volts") == 0)
            text = readout::volts(c.raw, kRussian);
        else if (std::strcmp(c.kind, "percent") == 0)
            text = readout::percent(c.raw, kRussian);
        else
            text = readout::rtd02(c.raw, kRussian);
        // Kind and raw value in the message name the failing case, since every case fails on this
        // same line.
        EXPECT_EQ(text, c.expected) << c.kind << " " << c.raw;
    }
}

TEST(SensorReadout, Rtd02TruncatesTowardZero) {
    // 1600·615 − 984100 = −100 → −100/196 truncates to 0, not −1.
    EXPECT_EQ(readout::rtd02Centidegrees(615), 0);
    // For 616 the numerator is 985600 − 984100 = 1500, and integer division gives 1500/196 = 7.
    EXPECT_EQ(readout::rtd02Centidegrees(616), (1600 * 616 - 984100) / 196);
    EXPECT_EQ(readout::rtd02Centidegrees(0), -5020);
}

TEST(SensorReadout, ScaleEndsAtFullRangeAndGeneralForm) {
    // Raw 4095 lands exactly on the upper end of the scale and raw 0 on the lower end.
    EXPECT_DOUBLE_EQ(readout::onScale(0, 100, 4095), 100.0);
    EXPECT_DOUBLE_EQ(readout::onScale(-20, 80, 0), -20.0);
    // With seven significant digits 12345678 becomes 1.234568, written in exponent form with the
    // locale's comma.
    EXPECT_EQ(readout::general(12345678, 7, kRussian), "1,234568E+07");
    EXPECT_EQ(readout::general(0.5, 4, QLocale::c()), "0.5");
    // Negative zero prints with no minus sign.
    EXPECT_EQ(readout::general(-0.0, 4, kRussian), "0");
}

TEST(SensorReadout, ParsesEveryFormTheWriterProduces) {
    const std::optional<double> cases[] = {
        readout::parseNumber("1,234568E+07"),
        readout::parseNumber(" 1.5 "),
        readout::parseNumber("-2,5e-3"),
    };
    EXPECT_DOUBLE_EQ(cases[0].value(), 12345680.0);
    EXPECT_DOUBLE_EQ(cases[1].value(), 1.5);
    EXPECT_DOUBLE_EQ(cases[2].value(), -0.0025);
    // Refused: empty text, a second separator, infinity, NaN, and a value too large for a double.
    for (const char* bad : {"", "abc", "1,2,3", "inf", "nan", "1e999"})
        EXPECT_FALSE(readout::parseNumber(QString::fromLatin1(bad))) << bad;
}

TEST(SensorReadout, ScaleTextBringsBackTheSameFloat) {
    // A fixed seed draws the same bit patterns on every run, so a failing value can be reproduced.
    std::mt19937 rng(460);
    std::uniform_int_distribution<std::uint32_t> bits;
    int checked = 0;
    while (checked < 20000) {
        const std::uint32_t b = bits(rng);
        float v;
        std::memcpy(&v, &b, sizeof v);
        // NaN and infinity patterns are skipped without counting, so exactly 20000 finite floats
        // are checked.
        if (!std::isfinite(v))
            continue;
        ++checked;
        const std::optional<double> back = readout::parseNumber(readout::scaleText(v, kRussian));
        ASSERT_TRUE(back) << readout::scaleText(v, kRussian).toStdString();
        const float f = float(*back);
        // The bits are compared, not the values, so 0.0 and -0.0 differ and the text must keep the
        // sign of zero.
        ASSERT_EQ(std::memcmp(&f, &v, sizeof v), 0)
            << readout::scaleText(v, kRussian).toStdString();
    }
    // 0.1f is not exactly 0.1 yet prints as "0,1": the text needs only enough digits to bring back
    // the same float.
    EXPECT_EQ(readout::scaleText(100.0f, kRussian), "100");
    EXPECT_EQ(readout::scaleText(0.1f, kRussian), "0,1");
}

} // namespace
