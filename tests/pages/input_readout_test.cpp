// The rules of the input pages as tables: what a position reads in each unit
// and for each sensor type, at the ends of the range; how scale texts read;
// when the current value is in the active zone (with the hysteresis of the
// two hysteretic levels); and how a calibration shifts the scale.
#include "pages/input_rules.h"
#include "pages/sensor_readout.h"

#include "support/qt_print.h"
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace inputrules;

const QLocale kComma(QLocale::Russian, QLocale::Russia);
const QLocale kPoint = QLocale::c();

struct ReadoutCase {
    int type;
    const char* caption;
    double min, max;
    int raw;
    const char* comma; // with a decimal comma
    const char* point; // with a decimal point
};

TEST(InputReadout, EachUnitAndSensorTypeReadsAsThePageShowsIt) {
    const ReadoutCase cases[] = {
        // Disabled and discrete: caption "В" means the labels read percent,
        // "%" that they read volts.
        {kDiscrete, "В", 0, 10, 2048, "50 %", "50 %"},
        {kDiscrete, "В", 0, 10, 0, "0 %", "0 %"},
        {kDiscrete, "В", 0, 10, 4095, "100 %", "100 %"},
        {kDiscrete, "В", 0, 10, 1, "0,0244 %", "0.0244 %"},
        {kDiscrete, "%", 0, 10, 1000, "2,44 В", "2.44 В"},
        {kDiscrete, "%", 0, 10, 4095, "10 В", "10 В"},
        {kDiscrete, "%", 0, 10, 0, "0 В", "0 В"},
        {kDisabled, "В", 0, 10, 1365, "33,3 %", "33.3 %"},
        {kDisabled, "%", 0, 10, 2730, "6,67 В", "6.67 В"},
        // A caption left at "K" by an analog input reads as volts.
        {kDiscrete, "K", 0, 10, 1000, "2,44 В", "2.44 В"},
        // Analog: on the scale, 4 digits.
        {kAnalog, "K", 0, 10, 0, "0", "0"},
        {kAnalog, "K", 0, 10, 4095, "10", "10"},
        {kAnalog, "K", 0, 10, 2048, "5,001", "5.001"},
        {kAnalog, "K", -1, 1, 2047, "-0,0002442", "-0.0002442"},
        {kAnalog, "K", 4, 20, 4095, "20", "20"},
        {kAnalog, "K", 0, 1e8, 4095, "1E+08", "1E+08"},
        {kAnalog, "K", 10, 0, 4095, "0", "0"},
        // RTD-03: the scale in degrees.
        {kRtd03, "K", -50, 150, 0, "-50° C", "-50° C"},
        {kRtd03, "K", -50, 150, 4095, "150° C", "150° C"},
        {kRtd03, "K", -50, 150, 1024, "0,01221° C", "0.01221° C"},
        // RTD-02: the probe's formula, 3 digits, whatever the caption.
        {kRtd02, "K", 0, 10, 0, "-50,2° C", "-50.2° C"},
        {kRtd02, "В", 0, 10, 615, "0° C", "0° C"},
        {kRtd02, "%", 0, 10, 1000, "31,4° C", "31.4° C"},
        {kRtd02, "В", 0, 10, 4095, "284° C", "284° C"},
        {kRtd02, "В", 0, 10, 614, "-0,08° C", "-0.08° C"},
    };
    for (const ReadoutCase& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(readoutText(c.type, caption, c.min, c.max, c.raw, kComma),
                  QString::fromUtf8(c.comma))
            << "type " << c.type << " caption " << c.caption << " raw " << c.raw;
        EXPECT_EQ(readoutText(c.type, caption, c.min, c.max, c.raw, kPoint),
                  QString::fromUtf8(c.point))
            << "type " << c.type << " caption " << c.caption << " raw " << c.raw;
    }
    // No type selected (or none known): no text, the labels stay as they are.
    EXPECT_FALSE(readoutText(-1, "В", 0, 10, 100, kComma).has_value());
    EXPECT_FALSE(readoutText(5, "В", 0, 10, 100, kComma).has_value());
}

TEST(InputReadout, RtdFormulaTruncatesTowardZeroInIntegers) {
    // (1600·raw − 984100) / 196: raw 614 gives −1700/196 = −8.67 → −8, not −9.
    EXPECT_EQ(readout::rtd02Centidegrees(614), -8);
    EXPECT_EQ(readout::rtd02Centidegrees(615), 0);
    EXPECT_EQ(readout::rtd02Centidegrees(616), 7);
    // Only the 12 bits of the converter count.
    EXPECT_EQ(readout::rtd02Centidegrees(4096 + 615), 0);
}

struct ScaleTextCase {
    const char* text;
    double value;
};

TEST(InputReadout, ScaleTextsReadTheirLeadingNumber) {
    const ScaleTextCase cases[] = {
        {"5,5", 5.5},
        {"5.5", 5.5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {",", 0},
        {"  12abc", 12},
        {"12,5,7", 12.5},
        {"-50", -50},
        {"+.5", 0.5},
        {"5.", 5},
        {"1,234568E+07", 12345680},
        {"1,234568E+", 1.234568},
        {"-1e-3x", -0.001},
        {"2e", 2},
        {"1E999", 0}, // no finite number
        {"7E-45", 7e-45},
    };
    for (const ScaleTextCase& c : cases)
        EXPECT_DOUBLE_EQ(scaleValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(InputReadout, EveryFiniteFloatReadsBackFromItsScaleText) {
    std::mt19937 gen(460);
    std::vector<float> values = {0.0f,        -0.0f,  10.0f,    -50.0f,
                                 150.0f,      1e-45f, 3.4e38f,  -3.4028235e38f,
                                 12345680.0f, 0.1f,   1.0f / 3, 16777217.0f};
    for (int k = 0; k < 20000; ++k) {
        std::uint32_t bits = gen();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f))
            values.push_back(f);
    }
    for (const QLocale& locale : {kComma, kPoint}) {
        for (float f : values) {
            const QString text = scaleEndText(f, locale);
            const float back = float(scaleValue(text));
            std::uint32_t a, b;
            std::memcpy(&a, &f, sizeof a);
            std::memcpy(&b, &back, sizeof b);
            ASSERT_EQ(a, b) << text.toStdString();
        }
    }
}

struct ZoneCase {
    int level, g, lo, hi;
    Zone zone;
};

TEST(InputReadout, ActiveZoneByLevelWithHysteresis) {
    constexpr Zone A = Zone::Active, I = Zone::Inactive, U = Zone::Unchanged;
    const ZoneCase cases[] = {
        // 0: outside the thresholds or on them.
        {0, 1000, 1000, 3000, A},
        {0, 3000, 1000, 3000, A},
        {0, 999, 1000, 3000, A},
        {0, 1001, 1000, 3000, I},
        {0, 2999, 1000, 3000, I},
        // 1: at or below the lower.
        {1, 1000, 1000, 3000, A},
        {1, 1001, 1000, 3000, I},
        {1, 4095, 1000, 3000, I},
        // 2: between the thresholds, both included.
        {2, 1000, 1000, 3000, A},
        {2, 3000, 1000, 3000, A},
        {2, 999, 1000, 3000, I},
        {2, 3001, 1000, 3000, I},
        // 3: at or above the upper.
        {3, 3000, 1000, 3000, A},
        {3, 2999, 1000, 3000, I},
        // 4: low hysteretic; between the thresholds nothing changes.
        {4, 1000, 1000, 3000, A},
        {4, 0, 1000, 3000, A},
        {4, 3000, 1000, 3000, I},
        {4, 1001, 1000, 3000, U},
        {4, 2999, 1000, 3000, U},
        {4, 2000, 2000, 2000, A}, // equal thresholds: the first test wins
        // 5: high hysteretic.
        {5, 3000, 1000, 3000, A},
        {5, 1000, 1000, 3000, I},
        {5, 2000, 1000, 3000, U},
        {5, 2000, 2000, 2000, A},
        // No level selected.
        {-1, 2000, 1000, 3000, U},
    };
    for (const ZoneCase& c : cases)
        EXPECT_EQ(zoneOf(c.level, c.g, c.lo, c.hi), c.zone)
            << "level " << c.level << " g " << c.g << " lo " << c.lo << " hi " << c.hi;
}

TEST(InputReadout, CalibrationShiftsBothEndsSoTheCurrentPositionReadsTheWantedValue) {
    struct Case {
        double min, max;
        int g;
        double wanted, newMin, newMax;
    };
    const Case cases[] = {
        {0, 10, 4095, 12, 2, 12},
        {0, 10, 0, -3, -3, 7},
        {-50, 150, 1365, 20, -46.666666666666664, 153.33333333333334},
        {5, 5, 2000, 5, 5, 5},
    };
    for (const Case& c : cases) {
        const Scale s = calibrated(c.min, c.max, c.g, c.wanted);
        EXPECT_NEAR(s.min, c.newMin, 1e-9);
        EXPECT_NEAR(s.max, c.newMax, 1e-9);
        // The width of the scale does not change; the position reads the wanted value.
        EXPECT_NEAR(s.max - s.min, c.max - c.min, 1e-9);
        EXPECT_NEAR(readout::onScale(s.min, s.max, c.g), c.wanted, 1e-9);
    }
}

} // namespace
