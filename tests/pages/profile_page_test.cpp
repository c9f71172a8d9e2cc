// Pages 46..54, the profiles, on their real controls; and how a boundary
// position reads for each sensor type of its input.
#include "config/schema/fields_inputs.h"
#include "config/schema/fields_profiles.h"
#include "config/schema/values.h"
#include "pages/profile_main_page.h"
#include "pages/profile_page.h"
#include "pages/profile_threshold_text.h"
#include "pages/sensor_readout.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "support/wheel_events.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"
#include "widgets/track_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using pagetest::defaultImage;
namespace pr = schema::profiles;
namespace in = schema::inputs;

// Maps the page number through ProfilePage::recordIndex to the first byte of that profile's
// record, so page 50 starts at 4316 + 3 * 122 = 4682, which EachPageEditsItsOwnRecord asserts.
std::size_t profileRecordStart(int pageIndex) {
    return pr::profile.start(ProfilePage::recordIndex(pageIndex));
}
// Each input takes 6 bytes of the record: its enable flag at +18, the lower boundary at +20 and
// the upper boundary at +22, so input 15's lower boundary is at record + 20 + 90 = record + 110.
std::size_t lowerAt(int pageIndex, int input) {
    return profileRecordStart(pageIndex) + 20 + 6 * std::size_t(input);
}
// The upper boundary is the u16 right after the lower one, so input 15's upper boundary is at
// record + 112.
std::size_t upperAt(int pageIndex, int input) {
    return lowerAt(pageIndex, input) + 2;
}

// Input `input` (0..15) of the image gets sensor type `type` and, for the
// scaled types, the scale min..max.
void setSensor(ConfigImage& image, int input, int type, float min = 0, float max = 10) {
    // The type goes through the schema field, and the two scale floats go straight to their byte
    // offsets. All three are written on every call, so reusing one input for many cases never
    // leaves an earlier case's scale behind.
    schema::setRaw(image, {&in::sensorType, input}, unsigned(type));
    image.setF32(schema::FieldAt{&in::scaleMin, input}.byte(), min);
    image.setF32(schema::FieldAt{&in::scaleMax, input}.byte(), max);
}

// Each test gets a new page on the Russian texts, a default image, and a PageUi that finds
// controls by object name; no state is carried from one test to the next.
class ProfilePageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    ProfilePage page{texts};
    PageUi ui{&page};
    ConfigImage image = defaultImage();

    // prepare comes before loadPage for the same page number; every test here uses this order to
    // bring up a profile page.
    void enter(int pageIndex) {
        page.prepare(pageIndex);
        page.loadPage(image, pageIndex);
    }
    // The control named `prefix` followed by the number n.
    template <class T> T* nth(const char* prefix, int n) const {
        // For example, prefix "TrackBarProfHi" and n = 5 give the name "TrackBarProfHi5". The
        // controls are numbered from 1, so the accessors below add 1 to the 0-based block index.
        return ui.get<T>(QByteArray(prefix + QByteArray::number(n)).constData());
    }
    // Block i's controls (i = 0..15), the action list of output k (0..6).
    QCheckBox* inputBox(int i) const { return nth<QCheckBox>("CheckBoxProfInput", i + 1); }
    TrackBar* upper(int i) const { return nth<TrackBar>("TrackBarProfHi", i + 1); }
    TrackBar* lower(int i) const { return nth<TrackBar>("TrackBarProfLo", i + 1); }
    QString upperText(int i) const { return nth<QLabel>("LabelProfHi", i + 1)->text(); }
    QString lowerText(int i) const { return nth<QLabel>("LabelProfLo", i + 1)->text(); }
    SelectList* actionList(int k) const { return nth<SelectList>("ComboBoxProfileToR", k + 1); }
};

// Checks the controls as built, before any load: the sixteen blocks, the name box and action
// lists, and the text-only group page.
TEST_F(ProfilePageTest, BlocksListsAndTheGroupPage) {
    for (int i = 0; i < 16; ++i) {
        const auto at = std::size_t(i);
        EXPECT_EQ(inputBox(at)->text(), QString::number(i + 1));
        for (TrackBar* bar : {upper(i), lower(i)}) {
            EXPECT_EQ(bar->minimum(), 0);
            EXPECT_EQ(bar->maximum(), 4095);
            EXPECT_EQ(bar->orientation(), Qt::Horizontal);
            EXPECT_TRUE(ui.get<QGroupBox>("ProfInputsGroupBox")->isAncestorOf(bar));
        }
        // Blank until the page fills them.
        EXPECT_EQ(upperText(i), QStringLiteral(" "));
        EXPECT_EQ(lowerText(i), QStringLiteral(" "));
    }
    // Exactly 16 of each marker means there is one upper and one lower mark per block, and no
    // other label in the group box has either text.
    int upperMarks = 0, lowerMarks = 0;
    for (const QLabel* l : ui.get<QGroupBox>("ProfInputsGroupBox")->findChildren<QLabel*>()) {
        upperMarks += l->text() == QStringLiteral("В");
        lowerMarks += l->text() == QStringLiteral("Н");
    }
    EXPECT_EQ(upperMarks, 16);
    EXPECT_EQ(lowerMarks, 16);
    EXPECT_EQ(ui.get<QGroupBox>("ProfInputsGroupBox")->title(),
              QStringLiteral(" Границы тревожной зоны "));

    // The name box is editable and limited to 16 characters, which matches the name field whose
    // byte +16 holds the terminator.
    ASSERT_EQ(ui.get<QComboBox>("ComboBoxProfileName")->count(), 2);
    EXPECT_EQ(ui.get<QComboBox>("ComboBoxProfileName")->itemText(0), QStringLiteral("КОМФОРТ"));
    EXPECT_EQ(ui.get<QComboBox>("ComboBoxProfileName")->itemText(1), QStringLiteral("ЭКОНОМ"));
    EXPECT_TRUE(ui.get<QComboBox>("ComboBoxProfileName")->isEditable());
    EXPECT_EQ(ui.get<QComboBox>("ComboBoxProfileName")->lineEdit()->maxLength(), 16);
    // Each of the seven action lists has 17 items, so index 16 (used on page 50 below) is the last
    // one.
    for (int k = 0; k < 7; ++k) {
        SelectList* l = actionList(k);
        EXPECT_EQ(l->objectName(), QStringLiteral("ComboBoxProfileToR%1").arg(k + 1));
        EXPECT_EQ(l->count(), 17);
    }

    // The group page shows only explanatory text. A null fieldBindings means it reads and writes
    // no field of the image.
    ProfileMainPage group(texts);
    EXPECT_EQ(group.objectName(), QStringLiteral("PanelProfileMain"));
    EXPECT_TRUE(PageUi(&group)
                    .get<QLabel>("LabelProfilesInfo")
                    ->text()
                    .startsWith(QStringLiteral(
                        "Профиль - это совокупность параметров объединенных в группу, которые "
                        "могут быть применены одновременно по команде SMS или в указанное время")));
    EXPECT_TRUE(PageUi(&group)
                    .get<QLabel>("LabelProfilesInfo")
                    ->text()
                    .endsWith(QStringLiteral(
                        "включить несколько реле или выходов одновременно, если потребуется.")));
    EXPECT_EQ(group.fieldBindings(), nullptr);
}

// With the default image, every profile page shows its own name, all inputs unticked and
// boundaries 1365 and 2730 (a third and two thirds of 4095). Storing must not change a single
// byte.
TEST_F(ProfilePageTest, DefaultProfilesLoadAndStoreBackUnchanged) {
    const char* const names[] = {"КОМФОРТ",  "ЭКОНОМ",   "ПРОФИЛЬ3", "ПРОФИЛЬ4",
                                 "ПРОФИЛЬ5", "ПРОФИЛЬ6", "ПРОФИЛЬ7", "ПРОФИЛЬ8"};
    for (int p = 47; p <= 54; ++p) {
        enter(p);
        EXPECT_EQ(ui.get<QComboBox>("ComboBoxProfileName")->currentText(),
                  QString::fromUtf8(names[p - 47]));
        for (int i = 0; i < 16; ++i) {
            EXPECT_FALSE(inputBox(i)->isChecked());
            EXPECT_EQ(lower(i)->value(), 1365);
            EXPECT_EQ(upper(i)->value(), 2730);
            // Discrete inputs by default: volts.
            EXPECT_EQ(lowerText(i), readout::volts(1365));
            EXPECT_EQ(upperText(i), readout::volts(2730));
        }
        // The image is copied before storing so that differences can name any byte the store
        // changed; an empty string means none changed.
        const ConfigImage before = image;
        page.storePage(image, p);
        EXPECT_EQ(pagetest::differences(before, image), "") << "page " << p;
    }
}

// Edits every kind of control on page 50, then checks each value at its byte offset. It also
// checks that no byte outside that page's 122-byte record moved.
TEST_F(ProfilePageTest, EachPageEditsItsOwnRecord) {
    enter(50);
    ui.get<QComboBox>("ComboBoxProfileName")->setEditText(QStringLiteral("ДАЧА"));
    actionList(6)->setCurrentIndex(16);
    inputBox(15)->setChecked(true);
    upper(15)->setValue(4000);
    lower(15)->setValue(10);
    const ConfigImage before = image;
    page.storePage(image, 50);
    const std::size_t b = profileRecordStart(50);
    // The offsets checked below all come from b, so the test stops here if the page-to-record
    // mapping changes.
    ASSERT_EQ(b, 4316u + 3 * 122);
    EXPECT_EQ(image.text(b, 17), QStringLiteral("ДАЧА"));
    EXPECT_EQ(image.u8(b + 120), 16);
    // Input 15's flag byte is at b + 18 + 90 = b + 108, and the ticked box stores 1 there.
    EXPECT_EQ(image.u8(b + 18 + 6 * 15), 1);
    EXPECT_EQ(image.u16(lowerAt(50, 15)), 10);
    EXPECT_EQ(image.u16(upperAt(50, 15)), 4000);
    // Scans the whole image, stopping at the first changed byte outside the record and printing
    // its offset.
    for (std::size_t off = 0; off < ConfigImage::size(); ++off) {
        if (off < b || off >= b + 122) {
            ASSERT_EQ(image.u8(off), before.u8(off)) << off;
        }
    }
}

// The two bars of one block stay ordered while they are dragged, and the store then writes them in
// order.
TEST_F(ProfilePageTest, BoundariesKeepLowerAtOrBelowUpper) {
    enter(47);
    // The upper bar is raised first so that setting the lower one to 1500 stays below it and moves
    // nothing.
    upper(4)->setValue(2000);
    lower(4)->setValue(1500);
    // The upper one moved below the lower one drags it along.
    upper(4)->setValue(1000);
    EXPECT_EQ(lower(4)->value(), 1000);
    // The lower one moved above the upper one pushes it up.
    lower(4)->setValue(3000);
    EXPECT_EQ(upper(4)->value(), 3000);
    EXPECT_EQ(upperText(4), readout::volts(3000));
    EXPECT_EQ(lowerText(4), readout::volts(3000));
    // Other blocks are not touched.
    EXPECT_EQ(upper(3)->value(), 2730);
    page.storePage(image, 47);
    // Whatever the bars did, the stored pair keeps lower ≤ upper.
    EXPECT_LE(image.u16(lowerAt(47, 4)), image.u16(upperAt(47, 4)));
}

// On load, each stored value is clamped to 4095; then a lower value above the upper one raises the
// upper value to match. For example, 100/65535 shows 100/4095, and 3000/1000 shows 3000/3000.
TEST_F(ProfilePageTest, StoredPairsLoadThroughTheRules) {
    struct Case {
        unsigned lower, upper;
        int shownLower, shownUpper;
    };
    const Case cases[] = {
        {100, 200, 100, 200},
        {3000, 1000, 3000, 3000}, // lower above upper: both at the lower value
        {5000, 9000, 4095, 4095}, // above the range: 4095
        {100, 65535, 100, 4095},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Whatever the bars showed before.
        for (int previous : {0, 4095}) {
            upper(2)->setValue(previous);
            lower(2)->setValue(previous);
            image.setU16(lowerAt(48, 2), std::uint16_t(c.lower));
            image.setU16(upperAt(48, 2), std::uint16_t(c.upper));
            enter(48);
            EXPECT_EQ(lower(2)->value(), c.shownLower) << c.lower << "/" << c.upper;
            EXPECT_EQ(upper(2)->value(), c.shownUpper) << c.lower << "/" << c.upper;
            // Storing writes back the pair as shown, so an out-of-range or reversed pair in the
            // image is normalised by one load and store.
            page.storePage(image, 48);
            EXPECT_EQ(image.u16(lowerAt(48, 2)), c.shownLower);
            EXPECT_EQ(image.u16(upperAt(48, 2)), c.shownUpper);
        }
    }
}

// Typing 19 letters into the 16-character line edit keeps the first 16 (А through Р). The store
// then puts a zero at byte +16.
TEST_F(ProfilePageTest, NameIsCutToSixteenCharactersAndTerminated) {
    enter(47);
    ui.get<QComboBox>("ComboBoxProfileName")->lineEdit()->clear();
    pagetest::typeText(ui.get<QComboBox>("ComboBoxProfileName")->lineEdit(),
                       QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУ")); // 19 letters
    page.storePage(image, 47);
    const std::size_t b = profileRecordStart(47);
    EXPECT_EQ(image.text(b, 17), QStringLiteral("АБВГДЕЖЗИКЛМНОПР"));
    EXPECT_EQ(image.u8(b + 16), 0);

    // A name field without a terminator loads as 16 characters; the load
    // writes the terminator.
    for (std::size_t k = 0; k < 17; ++k)
        image.setU8(b + k, 'A' + std::uint8_t(k));
    // Loading shows only the first 16 bytes, 'A' to 'P', and also writes into the image: the zero
    // at b + 16.
    enter(47);
    EXPECT_EQ(image.u8(b + 16), 0);
    EXPECT_EQ(ui.get<QComboBox>("ComboBoxProfileName")->currentText(),
              QStringLiteral("ABCDEFGHIJKLMNOP"));
    // Choosing an offered name.
    ui.get<QComboBox>("ComboBoxProfileName")->setCurrentIndex(1);
    page.storePage(image, 47);
    EXPECT_EQ(image.text(b, 17), QStringLiteral("ЭКОНОМ"));
}

// Unticking an input clears only bit 0 of its flag byte; its two boundaries are still written as
// set.
TEST_F(ProfilePageTest, ThresholdsOfAnUntickedInputAreStoredToo) {
    enter(49);
    inputBox(7)->setChecked(false);
    upper(7)->setValue(3333);
    lower(7)->setValue(1111);
    page.storePage(image, 49);
    EXPECT_EQ(image.u8(profileRecordStart(49) + 18 + 6 * 7) & 1, 0);
    EXPECT_EQ(image.u16(lowerAt(49, 7)), 1111);
    EXPECT_EQ(image.u16(upperAt(49, 7)), 3333);
}

// Each sensor type turns a raw position into text: volts for types 0 and 1, the input's scale for
// types 2 and 4, and a fixed degree curve for type 3, which ignores the 0..10 scale. For the
// scaled types, 2048 on 0..100 gives 2048 / 4095 * 100 ≈ 50.01, and on -50..150 it gives -50 + 200
// * 0.5001 ≈ 50.02. Results have at most two decimals and drop zero decimals, so 10.00 shows as
// "10".
TEST(ProfileThresholdText, EachSensorTypeReadsItsWay) {
    const QLocale comma(QLocale::Russian, QLocale::Russia);
    const QLocale point = QLocale::c();
    ConfigImage image = defaultImage();
    struct Case {
        int type;
        float min, max;
        int raw;
        QLocale locale;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0, 0, 10, 4095, comma, "10 В"},
        {1, 0, 10, 2048, comma, "5 В"},
        {1, 0, 10, 1365, comma, "3,33 В"},
        {2, 0, 100, 4095, comma, "100"},
        {2, 0, 100, 2048, point, "50.01"},
        {2, -1, 1, 0, comma, "-1"},
        {3, 0, 10, 0, comma, "-50,2° C"},
        {3, 0, 10, 615, comma, "0° C"},
        {3, 0, 10, 1000, comma, "31,4° C"},
        {4, -50, 150, 4095, comma, "150° C"},
        {4, -50, 150, 2048, comma, "50,02° C"},
        // No conversion for these types: a dash, which no reading looks like.
        {5, 0, 10, 1234, comma, "—"},
        {6, 0, 10, 0, comma, "—"},
        {7, 0, 10, 4095, comma, "—"},
        // A scale that is no number: the dash as well.
        {2, nan, 10, 300, comma, "—"},
        {4, 0, std::numeric_limits<float>::infinity(), 300, comma, "—"},
    };
    for (const Case& c : cases) {
        // Every case reuses input 9, and setSensor rewrites its type and both scale values.
        setSensor(image, 9, c.type, c.min, c.max);
        EXPECT_EQ(profile::thresholdText(image, 9, c.raw, c.locale), QString::fromUtf8(c.text))
            << "type " << c.type << " raw " << c.raw;
    }
    // Only input 10's record counts for block 9.
    setSensor(image, 8, 3);
    setSensor(image, 9, 1);
    // Had block 9 read input 8's record, the result would be degrees, not volts.
    EXPECT_EQ(profile::thresholdText(image, 9, 4095, comma), QStringLiteral("10 В"));
}

TEST_F(ProfilePageTest, LabelsFollowTheSensorTypeTheInputPagesStored) {
    // The default locale is saved here and restored at the end, so the comma locale set for this
    // test does not reach the tests after it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    enter(47);
    // The default type shows volts, and 2730 / 4095 * 10 ≈ 6.67 is written with a comma under the
    // Russian locale.
    EXPECT_EQ(upperText(2), QStringLiteral("6,67 В"));
    // Input 3 is made an RTD-02 probe on its page; coming to a profile page
    // shows degrees on block 2.
    setSensor(image, 2, 3);
    // A different profile page is loaded, so the labels are filled again from the sensor types now
    // in the image.
    enter(51);
    EXPECT_EQ(upperText(2), readout::rtd02(2730));
    EXPECT_TRUE(upperText(2).endsWith(QStringLiteral("° C")));
    // An analog input with the scale 0..100 at position 4095 shows 100.
    setSensor(image, 5, 2, 0, 100);
    // Moving a bar refreshes its label at once, with no store or reload.
    upper(5)->setValue(4095);
    EXPECT_EQ(upperText(5), QStringLiteral("100"));
    // The handler reads the image when it runs: a type changed meanwhile
    // shows at the next move, and a type without conversion shows a dash
    // rather than the old text or a number that reads like a value.
    setSensor(image, 5, 6);
    // Moving only the lower bar, which stays below 4095, also rewrote the upper label, so the
    // handler refreshes both texts of the block.
    lower(5)->setValue(2000);
    EXPECT_EQ(lowerText(5), QStringLiteral("—"));
    EXPECT_EQ(upperText(5), QStringLiteral("—"));
    QLocale::setDefault(previous);
}

// Random images through load and store on each profile page: the action
// lists and boxes keep their bits (a list value without an item too); the thresholds come back
// within the range and in order.
TEST_F(ProfilePageTest, RandomImagesRoundTripThroughTheSchema) {
    // Twelve seeds are run on each page, and each page gets its own image, e.g. seed 3 on page 47
    // uses seed 347.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        for (int p = 47; p <= 54; ++p) {
            const ConfigImage original = pagetest::randomImage(seed * 100 + unsigned(p));
            const int record = ProfilePage::recordIndex(p);
            image = original;
            enter(p);
            page.storePage(image, p);
            for (int k = 0; k < 7; ++k) {
                // The whole byte is compared, so an action value with no matching list item must
                // also come back unchanged.
                const schema::FieldAt at{&pr::actions, record, k};
                const unsigned stored = original.u8(at.byte());
                EXPECT_EQ(image.u8(at.byte()), stored) << p << " " << k;
            }
            for (int i = 0; i < 16; ++i) {
                const schema::FieldAt box{&pr::inputEnabled, record, i};
                // sameBits compares only the bits this enable field occupies, leaving the rest of
                // the flag byte to other fields.
                EXPECT_TRUE(schema::sameBits(original, image, box)) << p << " " << i;
                // The expected pair is worked out the same way the load rules do it: clamp both
                // values to 4095, then raise the upper value to the lower one if they are
                // reversed.
                int upperValue = std::min<int>(original.u16(upperAt(p, i)), 4095);
                const int lowerValue = std::min<int>(original.u16(lowerAt(p, i)), 4095);
                if (lowerValue > upperValue)
                    upperValue = lowerValue;
                EXPECT_EQ(image.u16(upperAt(p, i)), upperValue) << p << " " << i;
                EXPECT_EQ(image.u16(lowerAt(p, i)), lowerValue) << p << " " << i;
            }
            // The name: terminated at +16, nothing after its end.
            const std::size_t b = profileRecordStart(p);
            EXPECT_EQ(image.u8(b + 16), 0);
            const QByteArray name = QByteArray(reinterpret_cast<const char*>(image.data() + b), 17);
            // Byte +16 was just checked to be zero, so a zero is always found and end is at most
            // 16.
            const qsizetype end = name.indexOf('\0');
            // Every byte from the first zero through byte 16 must be zero, so the store leaves no
            // old characters after a shorter name.
            EXPECT_EQ(name.mid(end).count('\0'), 17 - end) << "page " << p;
        }
    }
}

TEST_F(ProfilePageTest, AWheelTurnOverAnUnfocusedControlEditsNothing) {
    // The page is shown and exposed so that focus and wheel events reach its controls the way they
    // would for a user.
    page.resize(700, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    enter(47);
    // Focus goes to action list 0, so none of the four controls turned below has focus.
    actionList(0)->setFocus(Qt::TabFocusReason);
    const ConfigImage before = image;
    for (QWidget* w : {static_cast<QWidget*>(ui.get<QComboBox>("ComboBoxProfileName")),
                       static_cast<QWidget*>(upper(3)), static_cast<QWidget*>(lower(3)),
                       static_cast<QWidget*>(actionList(4))})
        turnWheel(w, -2);
    // Storing after the turns must give the same image, so none of the four controls took a value
    // from the wheel.
    page.storePage(image, 47);
    EXPECT_EQ(pagetest::differences(before, image), "");
    // Once focused, the wheel moves the bar.
    upper(3)->setFocus(Qt::TabFocusReason);
    // Starting from the default 2730, one turn over the focused bar must change its value.
    turnWheel(upper(3), 1);
    EXPECT_NE(upper(3)->value(), 2730);
}

} // namespace
