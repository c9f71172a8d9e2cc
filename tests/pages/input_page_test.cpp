// Pages 21..36 on real widgets: the store and load rules of the input record,
// the threshold coupling, the scale ends, the names, the sensor-type effects,
// the unit button, the zone colour, the live reading and the calibration.
#include "config/schema/fields_inputs.h"
#include "config/schema/values.h"
#include "page_rules/field_text.h"
#include "pages/calibration_dialog.h"
#include "pages/input_controls.h"
#include "pages/input_page.h"
#include "pages/input_rules.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"
#include "widgets/track_bar.h"

#include "support/connection_pages_support.h"
#include "support/input_ui.h"
#include "support/modal_driver.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

namespace in = schema::inputs;
using pagetest::typeText;

std::size_t base(int page) {
    return in::input.start(page - 21);
}

std::uint32_t floatBits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

class InputPageTest : public ::testing::Test {
protected:
    InputPageTest() : page(texts) {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        image = pagetest::defaultImage();
    }
    ~InputPageTest() override { QLocale::setDefault(QLocale::c()); }

    // The page switch as the window runs it for an input page.
    void enter(int p) {
        page.prepare(p);
        page.loadPage(image, p);
        page.aligned(p);
    }
    // The user moves a track bar.
    static void slide(TrackBar* bar, int position) { bar->setValue(position); }

    UiTexts texts = UiTexts::russian();
    InputPage page;
    InputUi ui{&page};
    ConfigImage image;
};

TEST_F(InputPageTest, DefaultRecordsShowTheirDefaultsAndStoreUnchanged) {
    const ConfigImage defaults = image;
    for (int p = 21; p <= 36; ++p) {
        enter(p);
        const int n = p - 20;
        EXPECT_EQ(ui.get<NameList>("ComboBoxSensName")->currentText(),
                  QStringLiteral("ВХОД%1").arg(n));
        EXPECT_EQ(ui.get<NameList>("ComboBoxSensActSt")->currentText(), "АКТИВЕН");
        EXPECT_EQ(ui.get<NameList>("ComboBoxSensPassSt")->currentText(), "НЕАКТИВЕН");
        EXPECT_EQ(ui.get<SelectList>("ComboBoxSensType")->currentText(), "Дискретный");
        EXPECT_EQ(ui.get<SelectList>("ComboBoxAverageTime")->currentText(), "240 mSec.");
        EXPECT_EQ(ui.get<SelectList>("ComboBoxSensActLevel")->currentIndex(), 2);
        EXPECT_EQ(ui.get<SelectList>("ComboBoxReleToAlarm")->currentText(),
                  "тревожным событием, с учетом блокировки");
        EXPECT_EQ(ui.get<SelectList>("ComboBoxSensorPwrSource")->currentText(), "Другое");
        EXPECT_EQ(ui.get<SelectList>("ComboBoxDelayTime")->currentText(), "0 Sec.");
        EXPECT_EQ(ui.get<TrackBar>("TrackBarLoBarrier")->value(), 1365);
        EXPECT_EQ(ui.get<TrackBar>("TrackBarHiBarrier")->value(), 2730);
        EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), "0");
        EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMaxVal")->text(), "10");
        EXPECT_EQ(ui.get<LineEdit>("EditRecoveryTime")->text(), "0");
        EXPECT_EQ(ui.activationAction(6)->currentText(), "нет реакции");
        page.storePage(image, p);
        EXPECT_EQ(pagetest::differences(defaults, image), "") << "page " << p;
    }
    EXPECT_EQ(ui.get<SelectList>("ComboBoxDelayTime")->count(), 64);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxDelayTime")->itemText(63), "315 Sec.");
    EXPECT_EQ(ui.get<NameList>("ComboBoxSensName")->itemText(0), "КОМНАТА");
    EXPECT_EQ(ui.get<NameList>("ComboBoxSensActSt")->count(), 13);
}

TEST_F(InputPageTest, EveryControlStoresIntoItsBitsAndKeepsTheOthers) {
    const std::size_t b = base(25);
    // Bits no control of the page owns.
    image.setU8(b + 55, 0xF1); // bit 0 and bits 4..7
    image.setU8(b + 53, 0xC0);
    image.setU8(b + 62, 0x08);
    image.setU8(b + 64, 0xE0);
    image.setU8(b + 51, 0x5A);
    image.setU8(b + 56, 0x33);
    enter(25);
    ui.get<SelectList>("ComboBoxSensType")->setCurrentIndex(3);
    ui.get<SelectList>("ComboBoxAverageTime")->setCurrentIndex(15);
    ui.get<SelectList>("ComboBoxSensActLevel")->setCurrentIndex(5);
    ui.get<QCheckBox>("CheckBox24HZone")->setChecked(true);
    ui.get<LineEdit>("EditRecoveryTime")->setText("42");
    ui.get<SelectList>("ComboBoxDelayTime")->setCurrentIndex(63);
    ui.get<SelectList>("ComboBoxReleToAlarm")->setCurrentIndex(2);
    ui.get<SelectList>("ComboBoxActiveTriggerNum")->setCurrentIndex(3);
    ui.get<QCheckBox>("CheckBoxNotArmingAsActive")->setChecked(true);
    ui.get<SelectList>("ComboBoxListenNum")->setCurrentIndex(8);
    ui.get<SelectList>("ComboBoxSensorPwrSource")->setCurrentIndex(1);
    ui.get<SelectList>("ComboBoxAlarmTry")->setCurrentIndex(3);
    ui.get<SelectList>("ComboBoxActArmDisMode")->setCurrentIndex(2);
    ui.get<SelectList>("ComboBoxPassArmDisMode")->setCurrentIndex(3);
    ui.get<SelectList>("ComboBoxAlarmDelayTime")->setCurrentIndex(15);
    ui.get<QCheckBox>("CheckBoxActiveToGPS")->setChecked(true);
    for (int k = 0; k < 7; ++k) {
        ui.activationAction(k)->setCurrentIndex(k + 3);
        ui.deactivationAction(k)->setCurrentIndex(16 - k);
    }
    page.storePage(image, 25);
    EXPECT_EQ(image.u8(b + 52), 0x0F | (5 << 4) | 0x80);
    EXPECT_EQ(image.u8(b + 53), 0xC0 | 42);
    EXPECT_EQ(image.u8(b + 54), 63 | (2 << 6));
    EXPECT_EQ(image.u8(b + 55), 0xF1 | (3 << 1));
    EXPECT_EQ(image.u8(b + 62), 3 | 0x04 | 0x08 | (8 << 4));
    EXPECT_EQ(image.u8(b + 63), 1 | (3 << 2) | (2 << 4) | (3 << 6));
    EXPECT_EQ(image.u8(b + 64), 0xE0 | 15 | 0x10);
    EXPECT_EQ(image.u8(b + 51), 0x5A);
    EXPECT_EQ(image.u8(b + 56), 0x33);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(image.u8(b + 76 + k), k + 3) << k;
        EXPECT_EQ(image.u8(b + 83 + k), 16 - k) << k;
    }
    // And back: the hidden lists and the GPS box load what they stored.
    ConfigImage stored = image;
    image = pagetest::defaultImage();
    enter(25);
    image = stored;
    enter(25);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxActArmDisMode")->currentText(), "НАБЛЮДЕНИЕ");
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPassArmDisMode")->currentText(), "Противоположный");
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxActiveToGPS")->isChecked());
    EXPECT_EQ(ui.get<LineEdit>("EditRecoveryTime")->text(), "42");
    EXPECT_EQ(ui.get<SelectList>("ComboBoxListenNum")->currentText(), "8");
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxActiveToGPS")->isHidden());
    EXPECT_TRUE(ui.get<SelectList>("ComboBoxActArmDisMode")->isHidden());
    EXPECT_TRUE(ui.get<SelectList>("ComboBoxPassArmDisMode")->isHidden());
}

TEST_F(InputPageTest, ScaleEndsAreStoredAsTheirLeadingNumbersAndNeverEqual) {
    struct Case {
        const char *min, *max;
        float storedMin, storedMax;
    };
    const Case cases[] = {
        {"5", "5", 4, 6},
        {"5,5", "10", 5.5f, 10},
        {"5.5", "10", 5.5f, 10},
        {"", "10", 0, 10},
        {"abc", "7 В", 0, 7},
        {"", "", -1, 1},
        {"-50", "150", -50, 150},
        {"1,234568E+07", "2E+07", 12345680, 2e7f},
        {"0,1", "1e-3", 0.1f, 0.001f},
    };
    enter(21);
    const std::size_t b = base(21);
    for (const Case& c : cases) {
        ui.get<TypedLengthEdit>("MaskEditMinVal")->setText(QString::fromUtf8(c.min));
        ui.get<TypedLengthEdit>("MaskEditMaxVal")->setText(QString::fromUtf8(c.max));
        page.storePage(image, 21);
        EXPECT_EQ(image.f32(b + 68), c.storedMin) << c.min << " / " << c.max;
        EXPECT_EQ(image.f32(b + 72), c.storedMax) << c.min << " / " << c.max;
    }
}

TEST_F(InputPageTest, LoadedScaleEndsAreNeverCutAndStoreBackUnchanged) {
    const std::size_t b = base(22);
    const float values[][2] = {{12345678.0f, -1.5e-7f},   {1.0f / 3, 2.0f / 3},
                               {-3.4028235e38f, 3.4e38f}, {0.1f, 16777216.0f},
                               {-0.0f, 1e-45f},           {-50.0f, 150.0f}};
    for (const auto& v : values) {
        image.setF32(b + 68, v[0]);
        image.setF32(b + 72, v[1]);
        const ConfigImage before = image;
        enter(22);
        page.storePage(image, 22);
        EXPECT_EQ(floatBits(image.f32(b + 68)), floatBits(v[0]))
            << ui.get<TypedLengthEdit>("MaskEditMinVal")->text().toStdString();
        EXPECT_EQ(floatBits(image.f32(b + 72)), floatBits(v[1]))
            << ui.get<TypedLengthEdit>("MaskEditMaxVal")->text().toStdString();
        EXPECT_EQ(pagetest::differences(before, image), "");
    }
    image.setF32(b + 68, 12345680.0f);
    enter(22);
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(),
              "1,234568E+07"); // 12 characters, whole
}

// A typed number a float cannot hold is refused with its reason when the
// field is left, and never stored as an infinity.
TEST_F(InputPageTest, AScaleEndBeyondTheFloatRangeIsRefusedWithItsReason) {
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    const std::size_t b = base(21);
    for (const char* typed : {"1e39", "-4e38", "1E+100"}) {
        // After a message box the window is made active again (the offscreen
        // platform does not do it by itself).
        QApplication::setActiveWindow(&page);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        image.setF32(b + 68, 2.5f);
        image.setF32(b + 72, 10.0f);
        enter(21);
        TypedLengthEdit* edit = ui.get<TypedLengthEdit>("MaskEditMinVal");
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        typeText(edit, QString::fromLatin1(typed));
        QString reason;
        auto pending = onNextDialog<QMessageBox>([&](QMessageBox* box) {
            reason = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(ui.get<TypedLengthEdit>("MaskEditMaxVal"),
                          Qt::LeftButton); // leaves the field
        cancelPending(pending);
        EXPECT_TRUE(reason.contains(QStringLiteral("3,402823E+38")))
            << typed << ": " << reason.toStdString();
        EXPECT_EQ(edit->text(), QString::fromLatin1(typed))
            << "the refused text stays to be mended";
        page.storePage(image, 21);
        EXPECT_EQ(image.f32(b + 68), 2.5f) << typed;
        EXPECT_EQ(image.f32(b + 72), 10.0f) << typed;
        // The largest float itself is taken.
        edit->setFocus();
        edit->selectAll();
        typeText(edit, "-3.4e38");
        ui.get<TypedLengthEdit>("MaskEditMaxVal")->setFocus();
        page.storePage(image, 21);
        EXPECT_EQ(image.f32(b + 68), -3.4e38f);
    }
}

// Equal ends are spread by one where a float can, and by the smallest step
// that makes them differ where it cannot (2^25 and above, the float limits).
TEST_F(InputPageTest, EqualScaleEndsAlwaysEndUpDifferent) {
    struct Case {
        const char* both;
        float storedMin, storedMax;
    };
    const float big = 33554432.0f; // 2^25
    const float most = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"5", 4, 6},
        {"16777216", 16777215.0f, 16777218.0f},
        {"33554432", std::nextafter(big, 0.0f), std::nextafter(big, 2 * big)},
        {"1e30", std::nextafter(1e30f, 0.0f), std::nextafter(1e30f, 2e30f)},
        {"3.4028235e38", std::nextafter(most, 0.0f), most},
        {"-3.4028235e38", -most, std::nextafter(-most, 0.0f)},
    };
    enter(21);
    const std::size_t b = base(21);
    for (const Case& c : cases) {
        ui.get<TypedLengthEdit>("MaskEditMinVal")->setText(QString::fromLatin1(c.both));
        ui.get<TypedLengthEdit>("MaskEditMaxVal")->setText(QString::fromLatin1(c.both));
        page.storePage(image, 21);
        EXPECT_EQ(image.f32(b + 68), c.storedMin) << c.both;
        EXPECT_EQ(image.f32(b + 72), c.storedMax) << c.both;
        EXPECT_LT(image.f32(b + 68), image.f32(b + 72)) << c.both;
    }
}

// Scale ends a file or a controller brought that are no finite numbers are
// kept as they are by a visit, bit for bit.
TEST_F(InputPageTest, ScaleEndsThatAreNoNumbersSurviveAVisit) {
    const std::size_t b = base(25);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t payload = 0x7FA12345;
    float signalling;
    std::memcpy(&signalling, &payload, sizeof signalling);
    const float pairs[][2] = {{inf, inf}, {-inf, 10}, {0, inf}, {nan, nan}, {signalling, 1}};
    for (const auto& v : pairs) {
        image.setF32(b + 68, v[0]);
        image.setF32(b + 72, v[1]);
        const ConfigImage before = image;
        enter(25);
        page.storePage(image, 25);
        EXPECT_EQ(pagetest::differences(before, image), "")
            << ui.get<TypedLengthEdit>("MaskEditMinVal")->text().toStdString() << " / "
            << ui.get<TypedLengthEdit>("MaskEditMaxVal")->text().toStdString();
    }
}

TEST_F(InputPageTest, TheUserTypesAtMostTenCharactersIntoAScaleEnd) {
    enter(21);
    TypedLengthEdit* edit = ui.get<TypedLengthEdit>("MaskEditMinVal");
    edit->setFocus();
    edit->selectAll();
    typeText(edit, "123456789012");
    EXPECT_EQ(edit->text(), "1234567890");
    // A loaded text of 12 characters stays; the user may shorten it but not
    // lengthen it again.
    image.setF32(base(21) + 68, 12345680.0f);
    enter(21);
    edit->end(false);
    typeText(edit, "5");
    EXPECT_EQ(edit->text(), "1,234568E+07");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "1,234568E+0");
    typeText(edit, "7"); // still beyond ten characters
    EXPECT_EQ(edit->text(), "1,234568E+0");
    // Replacing a selection by as many characters is fine.
    edit->setSelection(0, 1);
    typeText(edit, "9");
    EXPECT_EQ(edit->text(), "9,234568E+0");
}

TEST_F(InputPageTest, NamesKeepSixteenCharactersAndEndInAZero) {
    const std::size_t b = base(23);
    enter(23);
    ui.get<NameList>("ComboBoxSensName")->lineEdit()->selectAll();
    typeText(ui.get<NameList>("ComboBoxSensName")->lineEdit(), "ДВЕРЬ В ПОДВАЛ ДОМА 2");
    EXPECT_EQ(ui.get<NameList>("ComboBoxSensName")->currentText(), "ДВЕРЬ В ПОДВАЛ Д");
    ui.get<NameList>("ComboBoxSensPassSt")->lineEdit()->selectAll();
    typeText(ui.get<NameList>("ComboBoxSensPassSt")->lineEdit(), "  НОРМА 2 ");
    page.storePage(image, 23);
    EXPECT_EQ(image.text(b, 17), "ДВЕРЬ В ПОДВАЛ Д");
    EXPECT_EQ(image.u8(b + 16), 0);
    // Blanks around a name are removed, those inside it kept.
    EXPECT_EQ(image.text(b + 34, 17), "НОРМА 2");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.data() + b + 34 + 7), 10),
              QByteArray(10, '\0'));

    // A name field without its zero: the load writes the zero into the image.
    for (int k = 0; k < 17; ++k)
        image.setU8(b + 17 + std::size_t(k), 'A');
    enter(23);
    EXPECT_EQ(image.u8(b + 33), 0);
    EXPECT_EQ(ui.get<NameList>("ComboBoxSensActSt")->currentText(), QString(16, 'A'));
}

TEST_F(InputPageTest, LoadKeepsTheLowerThresholdAtOrBelowTheUpper) {
    const std::size_t b = base(24);
    struct Case {
        int lower, upper, shownLower, shownUpper;
    };
    const Case cases[] = {
        {3000, 1000, 3000, 3000}, // a lower above the upper pulls the upper up
        {1000, 3000, 1000, 3000}, {6000, 5000, 4095, 4095}, // beyond the range: 4095
        {0, 65535, 0, 4095},      {2000, 2000, 2000, 2000},
    };
    for (const Case& c : cases) {
        image.setU16(b + 58, std::uint16_t(c.lower));
        image.setU16(b + 60, std::uint16_t(c.upper));
        enter(24);
        EXPECT_EQ(ui.get<TrackBar>("TrackBarLoBarrier")->value(), c.shownLower)
            << c.lower << "/" << c.upper;
        EXPECT_EQ(ui.get<TrackBar>("TrackBarHiBarrier")->value(), c.shownUpper)
            << c.lower << "/" << c.upper;
        page.storePage(image, 24);
        EXPECT_EQ(image.u16(b + 58), c.shownLower);
        EXPECT_EQ(image.u16(b + 60), c.shownUpper);
    }
}

TEST_F(InputPageTest, MovingOneThresholdPastTheOtherTakesItAlong) {
    enter(21);
    slide(ui.get<TrackBar>("TrackBarHiBarrier"), 1000); // below the lower 1365
    EXPECT_EQ(ui.get<TrackBar>("TrackBarLoBarrier")->value(), 1000);
    slide(ui.get<TrackBar>("TrackBarLoBarrier"), 3500);
    EXPECT_EQ(ui.get<TrackBar>("TrackBarHiBarrier")->value(), 3500);
    slide(ui.get<TrackBar>("TrackBarLoBarrier"), 100);
    EXPECT_EQ(ui.get<TrackBar>("TrackBarHiBarrier")->value(), 3500);
    EXPECT_EQ(ui.get<QLabel>("LabelLoBarrier")->text(), "2,44 %");
    EXPECT_EQ(ui.get<QLabel>("LabelHiBarrier")->text(), "85,5 %");
}

TEST_F(InputPageTest, TrackBarsReportOnlyRealChanges) {
    enter(21);
    QSignalSpy hi(ui.get<TrackBar>("TrackBarHiBarrier"), &QSlider::valueChanged);
    QSignalSpy lo(ui.get<TrackBar>("TrackBarLoBarrier"), &QSlider::valueChanged);
    ui.get<TrackBar>("TrackBarHiBarrier")->setValue(2730);
    ui.get<TrackBar>("TrackBarLoBarrier")->setValue(1365);
    EXPECT_EQ(hi.count() + lo.count(), 0);
    // Loading an input with the same thresholds runs no handler either.
    enter(22);
    EXPECT_EQ(hi.count() + lo.count(), 0);
    ui.get<TrackBar>("TrackBarHiBarrier")->setValue(9999); // clamped: 4095, one change
    ui.get<TrackBar>("TrackBarHiBarrier")->setValue(4095);
    EXPECT_EQ(hi.count(), 1);
    EXPECT_EQ(ui.get<TrackBar>("TrackBarHiBarrier")->value(), 4095);
}

TEST_F(InputPageTest, ChoosingRtd03FillsTheScaleLoadingItDoesNot) {
    const std::size_t b = base(26);
    image.setU8(b + 55, 4 << 1); // RTD-03 stored with its own scale
    image.setF32(b + 68, -20.0f);
    image.setF32(b + 72, 80.0f);
    enter(26);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxSensType")->currentIndex(), inputrules::kRtd03);
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), "-20");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMaxVal")->text(), "80");
    EXPECT_EQ(ui.get<QLabel>("LabelLoBarrier")->text(), "13,33° C");

    ui.chooseSensorType(inputrules::kAnalog);
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), "-20"); // analog keeps the scale
    ui.get<TypedLengthEdit>("MaskEditMinVal")->setText("1234");
    ui.chooseSensorType(inputrules::kRtd03);
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), "-50");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMaxVal")->text(), "150");
    EXPECT_EQ(ui.get<QLabel>("LabelHiBarrier")->text(), "83,33° C");
}

TEST_F(InputPageTest, PowerSourceIsFixedOnInputsNineToSixteen) {
    image.setU8(base(32) + 63, 0x01);
    enter(32);
    EXPECT_FALSE(ui.get<SelectList>("ComboBoxSensorPwrSource")->isEnabled());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxSensorPwrSource")->currentIndex(), 1);
    page.storePage(image, 32);
    EXPECT_EQ(image.u8(base(32) + 63) & 3, 1);
    enter(23);
    EXPECT_TRUE(ui.get<SelectList>("ComboBoxSensorPwrSource")->isEnabled());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxSensorPwrSource")->currentIndex(), 2);
}

TEST_F(InputPageTest, UnitButtonNamesTheUnitAClickSwitchesTo) {
    enter(21); // discrete
    EXPECT_EQ(ui.unitCaption(), "В");
    EXPECT_FALSE(ui.get<QPushButton>("ButtonVoltPerc")->isHidden());
    EXPECT_TRUE(ui.get<QWidget>("PanelAnalogue")->isHidden());
    EXPECT_EQ(ui.get<QLabel>("LabelHiBarrier")->text(), "66,7 %");
    ui.get<QPushButton>("ButtonVoltPerc")->click();
    EXPECT_EQ(ui.unitCaption(), "%");
    EXPECT_EQ(ui.get<QLabel>("LabelHiBarrier")->text(), "6,67 В");
    EXPECT_EQ(ui.get<QLabel>("LabelLoBarrier")->text(), "3,33 В");
    EXPECT_EQ(ui.get<QLabel>("LabelCurrentVal")->text(), "0 В");

    // An analog input: "K" calibrates; the scale is shown.
    ui.chooseSensorType(inputrules::kAnalog);
    EXPECT_EQ(ui.unitCaption(), "K");
    EXPECT_FALSE(ui.get<QWidget>("PanelAnalogue")->isHidden());
    EXPECT_EQ(ui.get<QLabel>("LabelHiBarrier")->text(), "6,667");
    // Back to discrete: "K" becomes "В", so the labels read percent.
    ui.chooseSensorType(inputrules::kDiscrete);
    EXPECT_EQ(ui.unitCaption(), "В");
    EXPECT_EQ(ui.get<QLabel>("LabelHiBarrier")->text(), "66,7 %");
    // RTD-02: no unit to choose, no scale.
    ui.chooseSensorType(inputrules::kRtd02);
    EXPECT_TRUE(ui.get<QPushButton>("ButtonVoltPerc")->isHidden());
    EXPECT_TRUE(ui.get<QWidget>("PanelAnalogue")->isHidden());
    EXPECT_EQ(ui.get<QLabel>("LabelLoBarrier")->text(), "61,2° C");

    // The caption outlives a page switch: input 2 reads in volts too.
    ui.chooseSensorType(inputrules::kDiscrete);
    ui.get<QPushButton>("ButtonVoltPerc")->click();
    EXPECT_EQ(ui.unitCaption(), "%");
    page.storePage(image, 21);
    enter(22);
    EXPECT_EQ(ui.unitCaption(), "%");
    EXPECT_EQ(ui.get<QLabel>("LabelHiBarrier")->text(), "6,67 В");
}

TEST_F(InputPageTest, ZoneColourWaitsForTheFirstValidReadingThenFollowsTheLevel) {
    const QColor red = InputPage::activeZoneColour();
    const QColor idle = page.idleZoneColour();
    enter(21); // level 2: red between 1365 and 2730
    EXPECT_EQ(ui.currentValueColour(), idle);
    // Gauge at 0 after the load: slide the thresholds around it; no colour yet.
    slide(ui.get<TrackBar>("TrackBarLoBarrier"), 0);
    EXPECT_EQ(ui.currentValueColour(), idle);
    page.showInputReading(2000, false);
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarCurrentVal")->value(), 0);
    EXPECT_EQ(ui.currentValueColour(), idle);

    page.showInputReading(2000, true);
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarCurrentVal")->value(), 2000);
    EXPECT_EQ(ui.get<QLabel>("LabelCurrentVal")->text(), "48,8 %");
    EXPECT_EQ(ui.currentValueColour(), red);
    slide(ui.get<TrackBar>("TrackBarLoBarrier"), 2500); // now below the zone
    EXPECT_EQ(ui.currentValueColour(), idle);

    // Level 4 (low, hysteretic): red at or below the lower threshold, back to
    // normal only at or above the upper one.
    ui.get<SelectList>("ComboBoxSensActLevel")->setCurrentIndex(4);
    slide(ui.get<TrackBar>("TrackBarLoBarrier"), 1000);
    slide(ui.get<TrackBar>("TrackBarHiBarrier"), 3000);
    page.showInputReading(900, true);
    EXPECT_EQ(ui.currentValueColour(), red);
    page.showInputReading(2000, true); // between: stays red
    EXPECT_EQ(ui.currentValueColour(), red);
    page.showInputReading(3000, true);
    EXPECT_EQ(ui.currentValueColour(), idle);
    page.showInputReading(2000, true); // between: stays normal
    EXPECT_EQ(ui.currentValueColour(), idle);
    // Once coloured, moving a threshold recolours at once.
    slide(ui.get<TrackBar>("TrackBarLoBarrier"), 2000);
    EXPECT_EQ(ui.currentValueColour(), red);
    // A failed reading sets the gauge to 0: at or below the lower, red.
    page.showInputReading(1234, false);
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarCurrentVal")->value(), 0);
    EXPECT_EQ(ui.currentValueColour(), red);
    // Values beyond the converter's range stop at its end.
    page.showInputReading(5000, true);
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarCurrentVal")->value(), 4095);
}

// Answers the next modal dialog, whatever it is, and notes its class.
QPointer<QTimer> closeNextModal(QString& seen, std::function<void(QWidget*)> answer = {}) {
    return onNextModal([&seen, answer](QWidget* w) {
        seen = QString::fromLatin1(w->metaObject()->className());
        if (answer)
            answer(w);
        else if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    });
}

class Calibration : public InputPageTest {
protected:
    void analogWithReading(int g) {
        image.setU8(base(27) + 55, 2 << 1); // analog, scale 0..10
        enter(27);
        page.showInputReading(std::uint16_t(g), true);
    }
};

TEST_F(Calibration, ShiftsTheScaleSoTheCurrentValueReadsTheWantedOne) {
    analogWithReading(2048);
    EXPECT_EQ(ui.get<QLabel>("LabelCurrentVal")->text(), "5,001");
    QString seen;
    auto pending = closeNextModal(seen, [](QWidget* w) {
        auto* dialog = qobject_cast<CalibrationDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Калибровка входа");
        EXPECT_EQ(PageUi(dialog).get<QLineEdit>("MaskEditNeedVal")->text(), "0");
        PageUi(dialog).get<QLineEdit>("MaskEditNeedVal")->setText("7");
        PageUi(dialog).get<QPushButton>("Button1")->click();
    });
    ui.get<QPushButton>("ButtonVoltPerc")->click();
    EXPECT_EQ(seen, "CalibrationDialog");
    // c = 10·2048/4095 = 5.001221; d = 1.998779.
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), "1,998779");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMaxVal")->text(), "11,99878");
    EXPECT_EQ(ui.get<QLabel>("LabelCurrentVal")->text(), "7");
    EXPECT_EQ(ui.unitCaption(), "K");

    // Enter in the edit confirms; a comma is a decimal separator.
    pending = closeNextModal(seen, [](QWidget* w) {
        auto* dialog = static_cast<CalibrationDialog*>(w);
        PageUi(dialog).get<QLineEdit>("MaskEditNeedVal")->setText("7,5");
        QTest::keyClick(PageUi(dialog).get<QLineEdit>("MaskEditNeedVal"), Qt::Key_Return);
    });
    ui.get<QPushButton>("ButtonVoltPerc")->click();
    EXPECT_EQ(ui.get<QLabel>("LabelCurrentVal")->text(), "7,5");

    // Cancel (and Escape) leave the scale as it is.
    const QString min = ui.get<TypedLengthEdit>("MaskEditMinVal")->text();
    pending = closeNextModal(seen, [](QWidget* w) {
        auto* dialog = static_cast<CalibrationDialog*>(w);
        PageUi(dialog).get<QLineEdit>("MaskEditNeedVal")->setText("100");
        QTest::keyClick(PageUi(dialog).get<QLineEdit>("MaskEditNeedVal"), Qt::Key_Escape);
    });
    ui.get<QPushButton>("ButtonVoltPerc")->click();
    EXPECT_EQ(seen, "CalibrationDialog");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), min);
}

TEST_F(Calibration, IsRefusedWithoutAValidReadingOfThisInput) {
    analogWithReading(2048);
    const auto refused = [&] {
        QString seen;
        auto pending = closeNextModal(seen);
        ui.get<QPushButton>("ButtonVoltPerc")->click();
        cancelPending(pending);
        return seen;
    };
    // The monitoring found no valid value: the gauge is 0, not a reading.
    page.showInputReading(2048, false);
    EXPECT_EQ(refused(), "QMessageBox");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), "0");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMaxVal")->text(), "10");
    // Another input loaded: the reading was of the input left.
    page.showInputReading(2048, true);
    page.storePage(image, 27);
    image.setU8(base(28) + 55, 2 << 1);
    enter(28);
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarCurrentVal")->value(), 0);
    EXPECT_EQ(refused(), "QMessageBox");
    // Its own reading arrives: the dialog opens.
    page.showInputReading(1000, true);
    EXPECT_EQ(refused(), "CalibrationDialog");
}

// The calibration works on the reading the user saw when the dialog opened,
// whatever the monitoring delivers while it is open.
TEST_F(Calibration, UsesTheReadingShownWhenTheDialogOpened) {
    analogWithReading(2048);
    QString seen;
    auto pending = closeNextModal(seen, [this](QWidget* w) {
        auto* dialog = qobject_cast<CalibrationDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        page.showInputReading(1000, true); // a new cycle while the user types
        PageUi(dialog).get<QLineEdit>("MaskEditNeedVal")->setText("7");
        PageUi(dialog).get<QPushButton>("Button1")->click();
    });
    ui.get<QPushButton>("ButtonVoltPerc")->click();
    EXPECT_EQ(seen, "CalibrationDialog");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), "1,998779");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMaxVal")->text(), "11,99878");
}

// A reading that turned invalid while the dialog was open (a failed status
// read on a flaky line) refuses the calibration at OK instead of shifting
// the scale by its whole range.
TEST_F(Calibration, IsRefusedWhenTheReadingTurnedInvalidMeanwhile) {
    analogWithReading(2048);
    QString seen, refusal;
    auto pending = closeNextModal(seen, [this, &refusal](QWidget* w) {
        auto* dialog = qobject_cast<CalibrationDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        page.showInputReading(0, false);
        PageUi(dialog).get<QLineEdit>("MaskEditNeedVal")->setText("7");
        // The refusal comes as a box after the dialog.
        onNextDialog<QMessageBox>([&refusal](QMessageBox* box) {
            refusal = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        PageUi(dialog).get<QPushButton>("Button1")->click();
    });
    ui.get<QPushButton>("ButtonVoltPerc")->click();
    EXPECT_EQ(seen, "CalibrationDialog");
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMinVal")->text(), "0");
    EXPECT_EQ(ui.get<TypedLengthEdit>("MaskEditMaxVal")->text(), "10");
}

TEST_F(InputPageTest, RecoveryTimeEditAndUpDownAgree) {
    enter(21);
    ui.get<LineEdit>("EditRecoveryTime")->setText("99");
    EXPECT_EQ(ui.get<UpDown>("UpDownRecoveryTime")->position(), 63);
    ui.get<LineEdit>("EditRecoveryTime")->setText("x7");
    EXPECT_EQ(ui.get<UpDown>("UpDownRecoveryTime")->position(), 0);
    ui.get<LineEdit>("EditRecoveryTime")->setText("7x");
    EXPECT_EQ(ui.get<UpDown>("UpDownRecoveryTime")->position(), 7);
    ui.get<UpDown>("UpDownRecoveryTime")->setPosition(8);
    EXPECT_EQ(ui.get<LineEdit>("EditRecoveryTime")->text(), "8");
    page.storePage(image, 21);
    EXPECT_EQ(image.u8(base(21) + 53) & 0x3F, 8);
}

// The schema's view of a random record before and after a visit: every plain
// field keeps its value (a list value without an item too), the names their
// first 16 characters without the blanks around them, the thresholds their coupled values within
// the range, the scale ends their floats; a second visit changes nothing.
TEST_F(InputPageTest, RandomRecordsRoundTripThroughTheSchema) {
    for (int p = 21; p <= 36; ++p) {
        for (unsigned seed : {3u, 460u, 9001u}) {
            const ConfigImage before = pagetest::randomImage(seed * 64 + unsigned(p));
            image = before;
            enter(p);
            page.storePage(image, p);
            const int r = p - 21;
            for (const schema::Field* f : page.fieldBindings()->fields()) {
                for (int e = 0; e < f->count; ++e) {
                    const schema::FieldAt at{f, r, e};
                    const std::string id = at.id().toStdString();
                    if (f->codec == schema::Codec::List) {
                        EXPECT_EQ(schema::raw(image, at), schema::raw(before, at)) << id;
                    } else if (f->codec == schema::Codec::Text) {
                        ConfigImage want = before;
                        want.setTextPadded(at.byte(), f->size,
                                           fieldtext::trim(before.text(at.byte(), 16)));
                        for (std::size_t k = 0; k < f->size; ++k)
                            ASSERT_EQ(image.u8(at.byte() + k), want.u8(at.byte() + k)) << id;
                    } else if (f->codec == schema::Codec::Bit ||
                               f->codec == schema::Codec::Unsigned) {
                        if (f != &in::lowThreshold && f != &in::highThreshold) {
                            EXPECT_EQ(schema::raw(image, at), schema::raw(before, at)) << id;
                        }
                    }
                }
            }
            const std::size_t b = base(p);
            const int lo = std::min<int>(before.u16(b + 58), 4095);
            const int hi = std::min<int>(before.u16(b + 60), 4095);
            EXPECT_EQ(image.u16(b + 58), lo);
            EXPECT_EQ(image.u16(b + 60), std::max(lo, hi));
            float min = before.f32(b + 68), max = before.f32(b + 72);
            min = std::isfinite(min) ? min : 0.0f;
            max = std::isfinite(max) ? max : 0.0f;
            if (min == max) {
                min -= 1;
                max += 1;
            }
            EXPECT_EQ(floatBits(image.f32(b + 68)), floatBits(min)) << "page " << p;
            EXPECT_EQ(floatBits(image.f32(b + 72)), floatBits(max)) << "page " << p;

            const ConfigImage once = image;
            enter(p);
            page.storePage(image, p);
            EXPECT_EQ(pagetest::differences(once, image), "") << "page " << p << " seed " << seed;
        }
    }
}

} // namespace
