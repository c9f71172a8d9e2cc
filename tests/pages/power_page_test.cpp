// Page 15, power, temperature, indication and tamper, on its real controls.
#include "config/schema/fields_power.h"
#include "config/schema/values.h"
#include "pages/power_page.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "support/wheel_events.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"
#include "widgets/track_bar.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using pagetest::chooseItem;
using pagetest::defaultImage;

// The page number handed to prepare, loadPage and storePage; every test of this file visits only
// this page.
constexpr int kPage = 15;
// Bytes of the page: the discharge borders, indication, temperature borders
// and action levels.
constexpr std::size_t kSecondBorder = 2812, kFirstBorder = 2813, kIndication = 2817;
// Level bytes 2845 and 2847 hold signed degrees and are read back through std::int8_t below; 2846
// and 2848 between them are the output/action pair bytes of the same borders.
constexpr std::size_t kLowBorder = 2843, kHighBorder = 2844, kLowLevel = 2845, kHighLevel = 2847;

// Percent shown for a discharge track-bar position.
int percent(const TrackBar* bar) {
    // Discharge bars run from position 0 at 100 % to position 100 at 0 %, so a position of 60
    // shows as 40 %.
    return 100 - bar->value();
}

// Each test gets a fresh page, Russian texts and the default image. texts is declared before page,
// so it is built before page{texts} uses it, and EntryRefills... edits it after construction and
// still sees the change at entry.
class PowerPageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    PowerPage page{texts};
    PageUi ui{&page};
    ConfigImage image = defaultImage();

    // prepare must run before loadPage: it refills the level and indicator lists, and only then
    // can the load select the stored items in them.
    void enter() {
        page.prepare(kPage);
        page.loadPage(image, kPage);
    }
    // Writes the controls back into the same image the load read, so bits this page does not own
    // stay as they are in it.
    void store() { page.storePage(image, kPage); }
    // Controls are found by object name; a missing name fails inside PageUi rather than returning
    // null here.
    TrackBar* warn() const { return ui.get<TrackBar>("TrackBarDischargeWarn"); }
    TrackBar* alarm() const { return ui.get<TrackBar>("TrackBarDischargeAlarm"); }
    TrackBar* low() const { return ui.get<TrackBar>("TrackBarTemperatLowBorder"); }
    TrackBar* high() const { return ui.get<TrackBar>("TrackBarTemperatHiBorder"); }
};

// The defaults are checked as shown, then one store over an unchanged page must leave every byte
// of the image as it was.
TEST_F(PowerPageTest, DefaultImageLoadsAndStoresBackUnchanged) {
    enter();
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPowerSignAverTime")->currentText(),
              QStringLiteral("4 Sec."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxRecoveryTime")->currentText(), QStringLiteral("32 Min."));
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxExtPowerFault")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxExtPowerRec")->isChecked());
    // Shown percent, not bar position: the warn bar itself sits at 60 and the alarm bar at 80.
    EXPECT_EQ(percent(warn()), 40);
    EXPECT_EQ(percent(alarm()), 20);
    EXPECT_EQ(ui.get<QLabel>("Label4")->text(), QStringLiteral("40%"));
    EXPECT_EQ(ui.get<QLabel>("Label14")->text(), QStringLiteral("20%"));
    EXPECT_EQ(low()->value(), -25);
    EXPECT_EQ(high()->value(), 60);
    EXPECT_EQ(ui.get<QLabel>("LabelLowBorder")->text(), QStringLiteral("-25° C"));
    EXPECT_EQ(ui.get<QLabel>("LabelHiBorder")->text(), QStringLiteral("60° C"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxHiBorderLevel")->currentText(), QStringLiteral("-15° C"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLoBorderLevel")->currentText(), QStringLiteral("-20° C"));
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxAlarmBlinking")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxTamperEnable")->isChecked());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxTamperActScnN")->currentText(),
              QStringLiteral("нет реакции"));

    // Copy taken before store so the comparison covers the whole image, not just this page's
    // bytes.
    const ConfigImage before = image;
    store();
    EXPECT_EQ(pagetest::differences(before, image), "");
}

// The counts match the pair byte layout checked later: 7 outputs fit bits 0-2 and 17 actions fit
// bits 3-7, leaving output 7 and actions 17-31 without an item.
TEST_F(PowerPageTest, ListsAndBars) {
    const auto expectItems = [](const SelectList* l, int count, const char* first,
                                const char* last) {
        ASSERT_EQ(l->count(), count) << l->objectName().toStdString();
        EXPECT_EQ(l->itemText(0), QString::fromUtf8(first));
        EXPECT_EQ(l->itemText(count - 1), QString::fromUtf8(last));
    };
    expectItems(ui.get<SelectList>("ComboBoxPowerSignAverTime"), 8, "2 Sec.", "256 Sec.");
    expectItems(ui.get<SelectList>("ComboBoxRecoveryTime"), 8, "2 Min.", "256 Min.");
    expectItems(ui.get<SelectList>("ComboBoxFltBrdArriveOut"), 7, "Реле 1", "Выход 5");
    expectItems(ui.get<SelectList>("ComboBoxFltBrdArriveScn"), 17, "нет реакции", "сценарий 14");

    // Vertical discharge borders with 100 % at the top; horizontal
    // temperature borders over -40..90.
    for (TrackBar* bar : {warn(), alarm()}) {
        EXPECT_EQ(bar->orientation(), Qt::Vertical);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        // Without the inversion a vertical bar would put position 0 at the bottom, showing 100 %
        // there.
        EXPECT_TRUE(bar->invertedAppearance()) << "position 0 (100 %) belongs at the top";
    }
    EXPECT_EQ(warn()->toolTip(), QStringLiteral("Первая граница разряда"));
    EXPECT_EQ(alarm()->toolTip(), QStringLiteral("Вторая граница разряда"));
    for (TrackBar* bar : {low(), high()}) {
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->minimum(), -40);
        EXPECT_EQ(bar->maximum(), 90);
        EXPECT_EQ(bar->pageStep(), 5);
    }
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarMainPower")->maximum(), 165);
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarModemTemperature")->minimum(), -40);
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarBatCharge")->orientation(), Qt::Vertical);

    // The three boxes of features this tool does not show are hidden.
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxAsFaultSendGPSPos")->isHidden());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxAsDischargeSendGPSPos")->isHidden());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxTamperInversion")->isHidden());
}

// Entry is run twice to prove the refill replaces the items rather than appending: the counts stay
// 129 and 4 on the second round.
TEST_F(PowerPageTest, EntryRefillsTheLevelAndIndicatorListsFromTheWindowsTable) {
    texts.IndicatorFunctionNames[7] = QStringLiteral("Extended indication board");
    for (int round = 0; round < 2; ++round) {
        enter();
        for (SelectList* l : {ui.get<SelectList>("ComboBoxHiBorderLevel"),
                              ui.get<SelectList>("ComboBoxLoBorderLevel")}) {
            // 129 levels run from 89 down to -39 °C (89 - (-39) + 1), one item per degree, so item
            // index = 89 - degrees.
            ASSERT_EQ(l->count(), 129);
            EXPECT_EQ(l->itemText(0), QStringLiteral("89° C"));
            EXPECT_EQ(l->itemText(89), QStringLiteral("0° C"));
            EXPECT_EQ(l->itemText(128), QStringLiteral("-39° C"));
        }
        // Only four indicator functions are offered, and the fourth comes from table entry 7, not
        // entry 3, which the edited name proves.
        ASSERT_EQ(ui.get<SelectList>("ComboBoxIndFunction")->count(), 4);
        for (int k : {0, 1, 2})
            EXPECT_EQ(ui.get<SelectList>("ComboBoxIndFunction")->itemText(k),
                      texts.IndicatorFunctionNames[k]);
        EXPECT_EQ(ui.get<SelectList>("ComboBoxIndFunction")->itemText(3),
                  QStringLiteral("Extended indication board"));
    }
    // The stored level is selected after the refill.
    EXPECT_EQ(ui.get<SelectList>("ComboBoxHiBorderLevel")->currentIndex(), 89 + 15);
}

// The first border stops at 90 %: position 5 (95 %) is moved to position 10.
TEST_F(PowerPageTest, DischargeBordersKeepTheirOrderWhileDragged) {
    enter();
    // The first border at 95 % goes back to 90 %.
    warn()->setValue(5);
    EXPECT_EQ(percent(warn()), 90);
    EXPECT_EQ(ui.get<QLabel>("Label4")->text(), QStringLiteral("90%"));
    // The second border above the first pulls the first along.
    warn()->setValue(60);  // 40 %
    alarm()->setValue(30); // 70 %
    EXPECT_EQ(percent(alarm()), 70);
    EXPECT_EQ(percent(warn()), 70);
    EXPECT_EQ(ui.get<QLabel>("Label4")->text(), QStringLiteral("70%"));
    // The first below the second pushes the second down with it.
    warn()->setValue(85); // 15 %
    EXPECT_EQ(percent(alarm()), 15);
    EXPECT_EQ(ui.get<QLabel>("Label14")->text(), QStringLiteral("15%"));
    // The second beyond 90 % pulls the first to 90 % and stops there itself.
    alarm()->setValue(0);
    EXPECT_EQ(percent(warn()), 90);
    EXPECT_EQ(percent(alarm()), 90);
    EXPECT_EQ(ui.get<QLabel>("Label14")->text(), QStringLiteral("90%"));
}

// The load sets the first border, then the second, each through the drag rules, so {20, 40} ends
// at 40/40 and {127, 127} is clamped to position 0, then capped at 90 %.
TEST_F(PowerPageTest, DischargeBordersLoadFirstThenSecondThroughTheirRules) {
    struct Case {
        int first, second;           // stored percent, bits 0-6
        int shownFirst, shownSecond; // after the load
    };
    const Case cases[] = {
        {40, 20, 40, 20},   {95, 20, 90, 20}, // first border beyond 90 %
        {20, 40, 40, 40},                     // second above first: the second, loaded last, wins
        {127, 127, 90, 90},                   // beyond 100 %: the bar's range, then the rule
        {0, 0, 0, 0},       {90, 100, 90, 90},
    };
    for (const Case& c : cases) {
        // Whatever the page showed before, the load depends on the image only.
        for (int previous : {0, 100}) {
            warn()->setValue(previous);
            alarm()->setValue(previous);
            image.setBits(kFirstBorder, 0, 6, unsigned(c.first));
            image.setBits(kSecondBorder, 0, 6, unsigned(c.second));
            // Bit 7 is set on the first border byte and cleared on the second to show that the
            // store writes bits 0-6 only and keeps bit 7 of each byte (0x80 | percent below).
            image.setBits(kFirstBorder, 7, 7, 1);
            image.setBits(kSecondBorder, 7, 7, 0);
            enter();
            EXPECT_EQ(percent(warn()), c.shownFirst) << c.first << "/" << c.second;
            EXPECT_EQ(percent(alarm()), c.shownSecond) << c.first << "/" << c.second;
            EXPECT_EQ(ui.get<QLabel>("Label4")->text(), QString::number(c.shownFirst) + "%");
            EXPECT_EQ(ui.get<QLabel>("Label14")->text(), QString::number(c.shownSecond) + "%");
            store();
            EXPECT_EQ(image.u8(kFirstBorder), 0x80 | c.shownFirst);
            EXPECT_EQ(image.u8(kSecondBorder), c.shownSecond);
        }
    }
}

// The upper border stops at 82 and the lower at 80, so 85 becomes 82 and 81 becomes 80.
TEST_F(PowerPageTest, TemperatureBordersClampAndKeepTheirGap) {
    enter();
    high()->setValue(85);
    EXPECT_EQ(high()->value(), 82);
    EXPECT_EQ(ui.get<QLabel>("LabelHiBorder")->text(), QStringLiteral("82° C"));
    low()->setValue(81);
    EXPECT_EQ(low()->value(), 80);
    EXPECT_EQ(high()->value(), 82);
    EXPECT_EQ(ui.get<QLabel>("LabelLowBorder")->text(), QStringLiteral("80° C"));
    // The upper border moved down onto the lower one pushes it 2 degrees
    // below.
    high()->setValue(10);
    EXPECT_EQ(low()->value(), 8);
    // The lower border's floor is -32, not the bar's -40.
    low()->setValue(-40);
    EXPECT_EQ(low()->value(), -32);
    // The upper border's floor is -30; the lower at -32 already keeps the 2-degree gap and does
    // not move.
    high()->setValue(-40);
    EXPECT_EQ(high()->value(), -30);
    EXPECT_EQ(low()->value(), -32);
    // A bar never leaves its range, whatever it is asked.
    high()->setValue(500);
    EXPECT_EQ(high()->value(), 82);
}

// The lower is loaded first and the upper last, so {70, 50} ends 48/50; {10, 11} becomes 9/11 for
// the gap, while {10, 12} already fits.
TEST_F(PowerPageTest, TemperatureBordersLoadLowerThenUpper) {
    struct Case {
        int low, high, shownLow, shownHigh;
    };
    const Case cases[] = {
        {-25, 60, -25, 60},     {-40, 60, -32, 60}, {70, 50, 48, 50}, {85, 90, 80, 82},
        {-128, -128, -32, -30}, {127, 127, 80, 82}, {10, 11, 9, 11},  {10, 12, 10, 12},
    };
    for (const Case& c : cases) {
        // Signed degrees go through int8_t so that -128 becomes byte 0x80 rather than an
        // out-of-range value.
        image.setU8(kLowBorder, std::uint8_t(std::int8_t(c.low)));
        image.setU8(kHighBorder, std::uint8_t(std::int8_t(c.high)));
        enter();
        EXPECT_EQ(low()->value(), c.shownLow) << c.low << "/" << c.high;
        EXPECT_EQ(high()->value(), c.shownHigh) << c.low << "/" << c.high;
        EXPECT_EQ(ui.get<QLabel>("LabelLowBorder")->text(), QString::number(c.shownLow) + "° C");
        EXPECT_EQ(ui.get<QLabel>("LabelHiBorder")->text(), QString::number(c.shownHigh) + "° C");
        store();
        EXPECT_EQ(std::int8_t(image.u8(kLowBorder)), c.shownLow);
        EXPECT_EQ(std::int8_t(image.u8(kHighBorder)), c.shownHigh);
    }
}

// A level byte that names no item (a temperature outside 89..-39 °C) shows an
// empty list and is stored back as it was; all ones would mean -1 °C.
TEST_F(PowerPageTest, ActionLevelsWithoutItemKeepTheirBytes) {
    // As signed degrees these are 100, -128, 90 and -40, all outside 89..-39, so none matches an
    // item.
    for (const std::uint8_t stored :
         {std::uint8_t(100), std::uint8_t(0x80), std::uint8_t(90), std::uint8_t(0xD8)}) {
        // Literal offsets here are kLowLevel and kHighLevel.
        image.setU8(2845, stored);
        image.setU8(2847, stored);
        const ConfigImage before = image;
        enter();
        EXPECT_EQ(ui.get<SelectList>("ComboBoxLoBorderLevel")->currentIndex(), -1) << int(stored);
        EXPECT_EQ(ui.get<SelectList>("ComboBoxHiBorderLevel")->currentIndex(), -1) << int(stored);
        store();
        EXPECT_EQ(pagetest::differences(before, image), "") << int(stored);
    }
}

// Maps degrees to a list index: 20 °C is item 69, 0 °C item 89.
TEST_F(PowerPageTest, ActionLevelsKeepTheLowerAtOrBelowTheUpperOnUserChoices) {
    enter();
    const auto index = [](int degrees) { return 89 - degrees; };
    // Choosing a lower level of 20 raises the upper from its -15 default to 20, since the lower
    // may not sit above it.
    chooseItem(ui.get<SelectList>("ComboBoxLoBorderLevel"), index(20));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxHiBorderLevel")->currentText(), QStringLiteral("20° C"));
    // An upper of 10 is below the lower's 20, so the lower comes down to 10.
    chooseItem(ui.get<SelectList>("ComboBoxHiBorderLevel"), index(10));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLoBorderLevel")->currentText(), QStringLiteral("10° C"));
    chooseItem(ui.get<SelectList>("ComboBoxHiBorderLevel"), index(30)); // warmer: the lower stays
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLoBorderLevel")->currentText(), QStringLiteral("10° C"));
    store();
    EXPECT_EQ(std::int8_t(image.u8(kHighLevel)), 30);
    EXPECT_EQ(std::int8_t(image.u8(kLowLevel)), 10);

    // The load sets both without the rule, and a level without an item
    // stays empty and keeps its byte.
    image.setU8(kLowLevel, 40);
    image.setU8(kHighLevel, std::uint8_t(std::int8_t(-50)));
    enter();
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLoBorderLevel")->currentText(), QStringLiteral("40° C"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxHiBorderLevel")->currentIndex(), -1);
    store();
    EXPECT_EQ(image.u8(kLowLevel), 40);
    EXPECT_EQ(std::int8_t(image.u8(kHighLevel)), -50);
}

// Bits 0-3 and 7 belong to this page; bits 4-6 belong to the perimeter pages.
TEST_F(PowerPageTest, IndicationByteKeepsThePerimeterBits) {
    // Every value of byte 2817 survives a visit; changing this page's
    // controls changes bits 0-3 and 7 only.
    for (unsigned v = 0; v < 256; ++v) {
        image.setU8(kIndication, std::uint8_t(v));
        enter();
        store();
        // ASSERT stops the 256-value loop at the first failing byte instead of reporting every
        // one.
        ASSERT_EQ(image.u8(kIndication), v);
        // ~v & 3 always differs from bits 0-1 of v, so the list change flips both of them; the
        // three toggles flip the remaining bits 2, 3 and 7, giving v ^ 0x8F.
        ui.get<SelectList>("ComboBoxIndFunction")->setCurrentIndex(int(~v & 3));
        ui.get<QCheckBox>("CheckBoxAlarmBlinking")->toggle();
        ui.get<QCheckBox>("CheckBoxDisableLedsAtCoverClose")->toggle();
        ui.get<QCheckBox>("CheckBoxShowActiveInsToArmOut")->toggle();
        store();
        ASSERT_EQ(image.u8(kIndication), v ^ 0x8F) << v;
    }
    // The perimeter pages' bits written meanwhile, after this page was
    // loaded, are kept too.
    image.setU8(kIndication, 0x05);
    enter();
    // Bits 4-6 written after the load are kept: 0x05 | (5 << 4) is 0x55, so the store merges its
    // own bits into the current image rather than a copy taken at load.
    image.setBits(kIndication, 4, 6, 5);
    store();
    EXPECT_EQ(image.u8(kIndication), 0x55);
}

// Each pair shares one byte, the output in bits 0-2 and the action in bits 3-7: at n = 2, byte
// 2815 gets 2 | (14 << 3) = 114.
TEST_F(PowerPageTest, ReactionPairsShareOneByteAndHiddenBoxesAreStored) {
    struct Pair {
        SelectList *output, *action;
        std::size_t byte;
    };
    const Pair pairs[] = {
        {ui.get<SelectList>("ComboBoxFltBrdArriveOut"),
         ui.get<SelectList>("ComboBoxFltBrdArriveScn"), 2810},
        {ui.get<SelectList>("ComboBoxFltBrdRecoveryOut"),
         ui.get<SelectList>("ComboBoxFltBrdRecoveryScn"), 2811},
        {ui.get<SelectList>("ComboBoxDischAlarmBrdArrOut"),
         ui.get<SelectList>("ComboBoxDischAlarmBrdArrScn"), 2815},
        {ui.get<SelectList>("ComboBoxDischWarnBrdArrOut"),
         ui.get<SelectList>("ComboBoxDischWarnBrdArrScn"), 2816},
        {ui.get<SelectList>("ComboBoxLoBorderOut"), ui.get<SelectList>("ComboBoxLoBorderScn"),
         2846},
        {ui.get<SelectList>("ComboBoxHiBorderOut"), ui.get<SelectList>("ComboBoxHiBorderScn"),
         2848},
        {ui.get<SelectList>("ComboBoxTamperActOutN"), ui.get<SelectList>("ComboBoxTamperActScnN"),
         2850},
    };
    enter();
    int n = 0;
    for (const Pair& p : pairs) {
        p.output->setCurrentIndex(n % 7);
        p.action->setCurrentIndex(16 - n);
        ++n;
    }
    // These boxes are hidden yet still stored: bit 0 of 2809, bit 0 of 2814 and bit 1 of 2849.
    for (QCheckBox* b : {ui.get<QCheckBox>("CheckBoxAsFaultSendGPSPos"),
                         ui.get<QCheckBox>("CheckBoxAsDischargeSendGPSPos"),
                         ui.get<QCheckBox>("CheckBoxTamperInversion")})
        b->setChecked(true);
    store();
    n = 0;
    for (const Pair& p : pairs) {
        EXPECT_EQ(image.u8(p.byte), (n % 7) | ((16 - n) << 3)) << p.byte;
        ++n;
    }
    EXPECT_EQ(image.u8(2809) & 1, 1);
    EXPECT_EQ(image.u8(2814) & 1, 1);
    EXPECT_EQ(image.u8(2849) & 2, 2);

    // A pair without items (output 7, action 31) loads empty and stores back.
    for (const Pair& p : pairs)
        image.setU8(p.byte, 0xFF);
    // Bit 0 cleared unchecks the first hidden box; the other bits test that the store touches only
    // bit 0 of this byte.
    image.setU8(2809, 0xFE);
    enter();
    EXPECT_EQ(ui.get<SelectList>("ComboBoxTamperActOutN")->currentIndex(), -1);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxTamperActScnN")->currentIndex(), -1);
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxAsFaultSendGPSPos")->isChecked());
    store();
    for (const Pair& p : pairs)
        EXPECT_EQ(image.u8(p.byte), 0xFF) << p.byte;
    EXPECT_EQ(image.u8(2809), 0xFE) << "bits 1-7 are not touched";
}

// Random images through load and store: plain fields keep their bits (or, for
// a list value without an item, come back as all ones); the borders come back
// as their rules make them, computed here from the stored values.
TEST_F(PowerPageTest, RandomImagesRoundTripThroughTheSchema) {
    namespace pw = schema::power;
    // Forty fixed seeds keep the images the same on every run.
    const auto clampTo = [](int v, int lo, int hi) { return std::clamp(v, lo, hi); };
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const ConfigImage original = pagetest::randomImage(seed);
        image = original;
        enter();
        store();
        for (const schema::Field* f : page.fieldBindings()->fields()) {
            const schema::FieldAt at{f};
            // The four borders are moved by their rules, so they are checked by the computation
            // below instead.
            if (f == &pw::firstBorder || f == &pw::secondBorder || f == &pw::lowBorder ||
                f == &pw::highBorder)
                continue;
            if (schema::sameBits(original, image, at))
                continue;
            // A changed field must be a list whose stored value named no item, and it comes back
            // as all ones of its width, for example 7 for a 3-bit field.
            EXPECT_EQ(f->codec, schema::Codec::List) << at.id().toStdString() << " seed " << seed;
            EXPECT_EQ(schema::value(original, at), -1) << at.id().toStdString();
            EXPECT_EQ(schema::raw(image, at), (1u << (at.bitHi() - at.bitLo() + 1)) - 1)
                << at.id().toStdString();
        }
        // Positions 100 - percent within the bar's range; the first border at
        // least at 10; the second, loaded last, wins when they cross.
        int first = std::max(10, clampTo(100 - int(original.bits(kFirstBorder, 0, 6)), 0, 100));
        int second = clampTo(100 - int(original.bits(kSecondBorder, 0, 6)), 0, 100);
        // A lower position for the second means a higher percent; then both take the second's
        // position, but never above 90 %.
        if (second < first)
            first = second = std::max(second, 10);
        EXPECT_EQ(image.bits(kFirstBorder, 0, 6), unsigned(100 - first)) << "seed " << seed;
        EXPECT_EQ(image.bits(kSecondBorder, 0, 6), unsigned(100 - second)) << "seed " << seed;
        // Within -40..90 by the bar, then within their limits; the upper,
        // loaded last, wins.
        const int upper = clampTo(std::int8_t(original.u8(kHighBorder)), -30, 82);
        // The lower keeps its -32..80 limits and then stays at least 2 below the upper.
        const int lower =
            std::min(clampTo(std::int8_t(original.u8(kLowBorder)), -32, 80), upper - 2);
        EXPECT_EQ(std::int8_t(image.u8(kHighBorder)), upper) << "seed " << seed;
        EXPECT_EQ(std::int8_t(image.u8(kLowBorder)), lower) << "seed " << seed;
    }
}

// The value drives the gauge and the texts go to their labels unchanged, so "12,5 В" is never
// formatted by the page.
TEST_F(PowerPageTest, LiveReadingsShowAsTheMonitoringHandsThemOver) {
    page.showBattery(77, QStringLiteral("77%"), QStringLiteral("\nАккумулятор подключен"));
    page.showMainSupply(125, QStringLiteral("12,5 В"));
    page.showTemperature(-12, QStringLiteral("Текущее значение"), QStringLiteral("-12° C"));
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarBatCharge")->value(), 77);
    EXPECT_EQ(ui.get<QLabel>("Label17")->text(), QStringLiteral("77%"));
    EXPECT_EQ(ui.get<QLabel>("LabelBatMsg")->text(), QStringLiteral("\nАккумулятор подключен"));
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarMainPower")->value(), 125);
    EXPECT_EQ(ui.get<QLabel>("LabelMainPower")->text(), QStringLiteral("12,5 В"));
    EXPECT_FALSE(ui.get<QProgressBar>("ProgressBarModemTemperature")->isHidden());
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarModemTemperature")->value(), -12);
    EXPECT_EQ(ui.get<QLabel>("LabelTempCurVal")->text(), QStringLiteral("-12° C"));

    // No reading hides the gauge, puts the given caption in the caption label and empties the
    // value label.
    page.showTemperature(std::nullopt, QStringLiteral("Текущее значение температуры не доступно"),
                         QString());
    EXPECT_TRUE(ui.get<QProgressBar>("ProgressBarModemTemperature")->isHidden());
    EXPECT_EQ(ui.get<QLabel>("LabelTemperature")->text(),
              QStringLiteral("Текущее значение температуры не доступно"));
    EXPECT_EQ(ui.get<QLabel>("LabelTempCurVal")->text(), QString());
    page.showTemperature(31, QStringLiteral("Текущее значение"), QStringLiteral("31° C"));
    EXPECT_FALSE(ui.get<QProgressBar>("ProgressBarModemTemperature")->isHidden());
    // Beyond a gauge's range it shows the nearest end, not its last reading.
    page.showTemperature(-55, QStringLiteral("Текущее значение"), QStringLiteral("-55° C"));
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarModemTemperature")->value(), -40);
    EXPECT_EQ(ui.get<QLabel>("LabelTempCurVal")->text(), QStringLiteral("-55° C"));
    page.showTemperature(100, QStringLiteral("Текущее значение"), QStringLiteral("100° C"));
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarModemTemperature")->value(), 90);
    // The live view is the page itself, for the monitoring's lookup.
    EXPECT_EQ(dynamic_cast<PowerLiveView*>(page.liveView()), &page);
}

// A caption set on the label beforehand is kept for real readings; only the no-reading message
// replaces it, and the next reading restores the earlier caption.
TEST_F(PowerPageTest, AReadingShowsTheCaptionTheLanguageFileGave) {
    ui.get<QLabel>("LabelTemperature")->setText(QStringLiteral("Current value"));
    page.showTemperature(20, QStringLiteral("Текущее значение"), QStringLiteral("20° C"));
    EXPECT_EQ(ui.get<QLabel>("LabelTemperature")->text(), QStringLiteral("Current value"));
    page.showTemperature(std::nullopt, QStringLiteral("Текущее значение температуры не доступно"),
                         QString());
    EXPECT_EQ(ui.get<QLabel>("LabelTemperature")->text(),
              QStringLiteral("Текущее значение температуры не доступно"));
    page.showTemperature(21, QStringLiteral("Текущее значение"), QStringLiteral("21° C"));
    EXPECT_EQ(ui.get<QLabel>("LabelTemperature")->text(), QStringLiteral("Current value"));
}

TEST_F(PowerPageTest, AWheelTurnOverAnUnfocusedControlEditsNothing) {
    // The page is shown and exposed so the wheel events reach real on-screen controls.
    page.resize(712, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    enter();
    // Focus is parked on a checkbox so that none of the bars or lists turned below holds focus.
    ui.get<QCheckBox>("CheckBoxTamperEnable")->setFocus(Qt::TabFocusReason);
    const ConfigImage before = image;
    for (QWidget* w : {static_cast<QWidget*>(warn()), static_cast<QWidget*>(alarm()),
                       static_cast<QWidget*>(low()), static_cast<QWidget*>(high()),
                       static_cast<QWidget*>(ui.get<SelectList>("ComboBoxHiBorderLevel")),
                       static_cast<QWidget*>(ui.get<SelectList>("ComboBoxIndFunction"))})
        turnWheel(w, 1);
    store();
    EXPECT_EQ(pagetest::differences(before, image), "");
}

} // namespace
