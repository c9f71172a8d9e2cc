// Pages 16..19, the perimeters, on their real controls: the perimeter record,
// the input links, the mode indication bits, the shared touch-key table as
// each perimeter's page stores and loads it, row moves and key capture.
#include "monitor/monitor_display.h"
#include "pages/pending_edits.h"
#include "pages/perimeter_page.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "support/real_input.h"
#include "texts/ui_texts.h"
#include "widgets/control_grid.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/spin_box.h"
#include "widgets/tri_state_box.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

using pagetest::defaultImage;

// Byte offsets in the config image that the tests read and write directly: the perimeter records
// from 3087, 51 bytes each; the touch-key table from 3292, 32 bytes a slot; the mode indication
// byte at 2817; the input records from 360, 92 bytes each.
constexpr std::size_t kRecord = 3087, kRecordSize = 51;
constexpr std::size_t kKeys = 3292, kKeySize = 32;
constexpr std::size_t kIndication = 2817;
constexpr std::size_t kInputs = 360, kInputSize = 92;

// Perimeters count from 1, so perimeter 1 starts at 3087 and perimeter 4 at 3087 + 3 * 51 = 3240.
std::size_t record(int perimeter) {
    return kRecord + kRecordSize * std::size_t(perimeter - 1);
}
// Slots count from 0, so slot 3 starts at 3292 + 3 * 32 = 3388. Within a slot the tests use bytes
// 0..7 for the code, 8..24 for the name, 25 for the rights, 26 for the profile, and 27..31 beyond
// those.
std::size_t key(int slot) {
    return kKeys + kKeySize * std::size_t(slot);
}
// Inputs count from 1, and the link byte is byte 56 of the input's record, so input 1's link byte
// is at 416.
std::size_t linkByte(int input) {
    return kInputs + kInputSize * std::size_t(input - 1) + 56;
}

// One PerimeterPage serves all four perimeter pages. `shown` is the page index entered last, and
// `store` passes it on, so a store writes the page that was loaded.
class PerimeterPageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    PerimeterPage page{texts};
    PageUi ui{&page};
    ConfigImage image = defaultImage();
    int shown = 16;

    // The page is shown and made the active window before each test, so that the clicks and keys
    // sent through realinput reach it as a user's would.
    void SetUp() override {
        page.resize(712, 503);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    // Each entry runs prepare and then loadPage from the current image. Entering again after a
    // store reloads what was stored, which is how the tests check that a value survives.
    void enter(int pageIndex) {
        shown = pageIndex;
        page.prepare(pageIndex);
        page.loadPage(image, pageIndex);
    }
    // The window's store: open edits first, then the page.
    void store() {
        // commitOpenEdits returns a refusal when an open cell editor holds a value it will not
        // accept. With no refusal, text still being typed is taken into the grid before storePage
        // reads it.
        ASSERT_FALSE(pages::commitOpenEdits(&page).has_value());
        page.storePage(image, shown);
    }
    // The link box of input n (1..16).
    TriStateBox* linkBox(int n) const {
        // Box n is named "CheckBoxInput<n>LinkType", so n = 16 gives "CheckBoxInput16LinkType".
        return ui.get<TriStateBox>(
            QByteArray("CheckBoxInput" + QByteArray::number(n) + "LinkType").constData());
    }
    // The reaction list of output `output` (0..6) to arming (group 0),
    // disarming (1) or the countdown (2).
    SelectList* outputActionList(int group, int output) const {
        // The name is the group's prefix followed by output + 1, so group 1, output 6 is
        // "ComboBoxPDisarmToRele7".
        static const char* const prefixes[] = {"ComboBoxPArmToRele", "ComboBoxPDisarmToRele",
                                               "ComboBoxPCDtoRele"};
        return ui.get<SelectList>(
            QByteArray(prefixes[group] + QByteArray::number(output + 1)).constData());
    }
    ControlGrid* grid() const { return ui.get<ControlGrid>("StringGridPerimTouch"); }
    QString code(int row) const { return grid()->cellText(row, PerimeterPage::kCodeColumn); }
    QString name(int row) const {
        // Compared trimmed, so spaces around the name in the cell do not count.
        return grid()->cellText(row, PerimeterPage::kNameColumn).trimmed();
    }
    bool arm(int row) const { return grid()->isChecked(row, PerimeterPage::kArmColumn); }
    bool disarm(int row) const { return grid()->isChecked(row, PerimeterPage::kDisarmColumn); }
    // Ticks or clears a tick cell as the user does: a click on it when it
    // shows the other state.
    void tick(int row, int column, bool on) {
        // The cell is scrolled into view first, because the click goes to its place on the
        // viewport. A click flips the tick, so it is sent only when the cell shows the other
        // state, and the assertion checks that the flip took.
        grid()->scrollToCell(row, column);
        if (grid()->isChecked(row, column) != on)
            realinput::clickCell(grid(), row, column);
        ASSERT_EQ(grid()->isChecked(row, column), on);
    }
    // Types into a grid cell as the user does: a double-click, Delete for
    // the whole text, the keys, Enter.
    void typeCell(int row, int column, const QString& text) {
        grid()->scrollToCell(row, column);
        // The double-click must leave an open editor and Return must close it. Both are asserted,
        // so no typed text stays uncommitted.
        realinput::doubleClickCell(grid(), row, column);
        ASSERT_NE(grid()->editor(row, column), nullptr);
        realinput::key(&page, Qt::Key_Delete);
        realinput::type(&page, text);
        realinput::key(&page, Qt::Key_Return);
        ASSERT_EQ(grid()->editor(row, column), nullptr);
    }
    // The eight code bytes of `slot`, most significant first.
    std::vector<std::uint8_t> codeBytes(int slot) const {
        return {image.bytes().begin() + long(key(slot)),
                image.bytes().begin() + long(key(slot) + 8)};
    }
    void putKey(int slot, std::uint64_t code, const char* name, std::uint8_t rights,
                std::uint8_t byte26, std::uint8_t fill27) {
        // The code is written most significant byte first: n = 0 takes bits 56..63, so code 0xA1
        // leaves bytes 0..6 zero and byte 7 as 0xA1.
        for (int n = 0; n < 8; ++n)
            image.setU8(key(slot) + std::size_t(n), std::uint8_t(code >> (56 - 8 * n)));
        image.setTextPadded(key(slot) + 8, 17, QString::fromUtf8(name));
        image.setU8(key(slot) + 25, rights);
        image.setU8(key(slot) + 26, byte26);
        // Bytes 27..31 get fill27 + n, a different value each, so a move or a clear that touched
        // them would show. fill27 = 0x10 gives 0x2B..0x2F.
        for (std::size_t n = 27; n < kKeySize; ++n)
            image.setU8(key(slot) + n, std::uint8_t(fill27 + n));
    }
    // The whole 32-byte record of `slot`, used to compare slots after a move.
    std::vector<std::uint8_t> keyRecord(int slot) const {
        return {image.bytes().begin() + long(key(slot)),
                image.bytes().begin() + long(key(slot) + kKeySize)};
    }
};

TEST_F(PerimeterPageTest, KeyCodesStoreAsUnsignedHexMostSignificantFirstAndLoadBack) {
    struct Case {
        const char* typed;
        std::uint64_t stored;
        const char* shown; // after the next load
    };
    // Codes shorter than sixteen digits are read as a number and loaded back with leading zeros.
    // Lower-case digits come back upper-case.
    const Case cases[] = {
        {"00000000000000A1", 0xA1, "00000000000000A1"},
        {"A1", 0xA1, "00000000000000A1"},
        {"8000000000000000", 0x8000000000000000ull, "8000000000000000"},
        {"FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFull, "FFFFFFFFFFFFFFFF"},
        {"01a2b3c4d5e6f708", 0x01A2B3C4D5E6F708ull, "01A2B3C4D5E6F708"},
        // Letters beyond F are not taken: only the hexadecimal digits remain.
        {"G1Z2", 0x12, "0000000000000012"},
    };
    enter(16);
    // Each case types into row 3 and stores with the page still entered. It then enters the page
    // again, so the code shown is the one the load makes from the stored bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeCell(3, PerimeterPage::kCodeColumn, QString::fromLatin1(c.typed));
        typeCell(3, PerimeterPage::kNameColumn, QStringLiteral("Петров"));
        store();
        // Byte n holds bits 63 - 8n down to 56 - 8n of the code, the same order putKey writes.
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(image.u8(key(3) + std::size_t(n)), std::uint8_t(c.stored >> (56 - 8 * n)))
                << n;
        enter(16);
        EXPECT_EQ(code(3), QString::fromLatin1(c.shown));
        EXPECT_EQ(name(3), QStringLiteral("Петров"));
    }
}

TEST_F(PerimeterPageTest, AnEmptiedCodeEmptiesTheSlotWithItsRightsAndProfile) {
    // Byte 26 = 0xA7 holds profile 7 in its low four bits, which is what the profile cell shows.
    // Bytes 27..31 hold 0x10 + n.
    putKey(5, 0x1122334455667788ull, "Иванов", 0xFF, 0xA7, 0x10);
    enter(16);
    EXPECT_EQ(code(5), QStringLiteral("1122334455667788"));
    EXPECT_EQ(page.profileText(5), QStringLiteral("7"));
    typeCell(5, PerimeterPage::kCodeColumn, QString());
    store();
    // Emptying the code clears all eight code bytes and rights byte 25. It keeps the high four
    // bits of byte 26 (0xA7 becomes 0xA0) and bytes 27..31 as they were.
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(image.u8(key(5) + std::size_t(n)), 0);
    EXPECT_EQ(image.u8(key(5) + 25), 0) << "rights of every perimeter go";
    EXPECT_EQ(image.u8(key(5) + 26), 0xA0) << "profile 0, bits 4-7 kept";
    for (std::size_t n = 27; n < kKeySize; ++n)
        EXPECT_EQ(image.u8(key(5) + n), 0x10 + n);

    // On any perimeter's page the slot shows empty.
    enter(18);
    EXPECT_EQ(code(5), PerimeterPage::emptyCode());
    EXPECT_EQ(name(5), QString());
    EXPECT_FALSE(arm(5));
    EXPECT_FALSE(disarm(5));
    EXPECT_EQ(page.profileText(5), QStringLiteral("-"));
}

TEST_F(PerimeterPageTest, TicksWriteOnlyThisPerimetersTwoBits) {
    struct Case {
        int pageIndex;
        std::uint8_t before;
        bool arm, disarm;
        std::uint8_t after;
    };
    // Each perimeter owns two bits of rights byte 25: arm at bit 2 * (page - 16) and disarm one
    // above it. Page 17 with 0xFF, arm off and disarm on clears only bit 2, giving 0xFB. Page 19
    // with arm on and disarm off clears bit 7, giving 0x7F.
    const Case cases[] = {
        {16, 0xFF, false, false, 0xFC}, {17, 0xFF, false, true, 0xFB},
        {17, 0x00, true, false, 0x04},  {17, 0x33, true, true, 0x3F},
        {18, 0x00, true, true, 0x30},   {19, 0xFF, true, false, 0x7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageIndex);
        // The slot is written anew for each case, so every case starts from its own `before` byte.
        putKey(0, 0xABCDEF, "Key", c.before, 0, 0);
        enter(c.pageIndex);
        const int bit = 2 * (c.pageIndex - 16);
        // The ticks shown on entry are this perimeter's two bits of the loaded rights byte.
        EXPECT_EQ(arm(0), bool((c.before >> bit) & 1));
        EXPECT_EQ(disarm(0), bool((c.before >> (bit + 1)) & 1));
        tick(0, PerimeterPage::kArmColumn, c.arm);
        tick(0, PerimeterPage::kDisarmColumn, c.disarm);
        store();
        EXPECT_EQ(image.u8(key(0) + 25), c.after);
    }
}

TEST_F(PerimeterPageTest, ProfilesOneToEightOrNoneAndATypedNineOrZeroIsRefused) {
    struct Case {
        const char* typed;
        unsigned stored;
        const char* shown;
    };
    // Byte 26 starts at 0xF3. Each store keeps its high four bits and writes the profile into the
    // low four; an empty cell is written as 0 and shown as "-". The last case leaves profile 1
    // stored.
    const Case cases[] = {{"5", 5, "5"}, {"8", 8, "8"}, {"", 0, "-"}, {"1", 1, "1"}};
    putKey(2, 0x42, "Key", 0, 0xF3, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        enter(17);
        typeCell(2, PerimeterPage::kProfileColumn, QString::fromLatin1(c.typed));
        store();
        EXPECT_EQ(image.u8(key(2) + 26), 0xF0 | c.stored);
        enter(17);
        EXPECT_EQ(page.profileText(2), QString::fromLatin1(c.shown));
    }
    // 9 and 0 would be stored as no profile while the cell showed them: they
    // stay in the marked editor with the allowed values, and nothing is stored.
    for (const char* typed : {"9", "0"}) {
        SCOPED_TRACE(typed);
        // The editor opens on row 2's profile, which shows 1 after the cases above. Escape
        // discards the refused digit, and the cell shows 1 again.
        realinput::doubleClickCell(grid(), 2, PerimeterPage::kProfileColumn);
        realinput::type(&page, QString::fromLatin1(typed));
        realinput::key(&page, Qt::Key_Return);
        MaskEdit* editor = grid()->editor(2, PerimeterPage::kProfileColumn);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->toolTip(), PerimeterPage::profileRangeText());
        // The refusal carries the same text as the editor's tooltip. The test does not store here,
        // since store asserts that nothing is refused.
        const std::optional<EditRefusal> refused = pages::commitOpenEdits(&page);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->reason, PerimeterPage::profileRangeText());
        realinput::key(&page, Qt::Key_Escape);
        EXPECT_EQ(page.profileText(2), QStringLiteral("1"));
    }
}

TEST_F(PerimeterPageTest, MovingARowMovesItsWholeKeyRecord) {
    // Three keys with distinct codes, names, rights, profiles and fillers, so each whole record
    // can be followed through a move.
    putKey(0, 0xA0, "Первый", 0b01'10'11'01, 0x11, 0x20);
    putKey(1, 0xB0, "Второй", 0b10'01'00'10, 0x22, 0x40);
    putKey(2, 0xC0, "Третий", 0b11'00'01'11, 0x33, 0x60);
    const auto a = keyRecord(0), b = keyRecord(1), c = keyRecord(2);
    enter(17);
    // Moving row 0 to row 2 shifts rows 1 and 2 up one place, giving b, c, a. The number column
    // stays with the position, so row 0 still reads 1.
    grid()->moveRow(0, 2);
    EXPECT_EQ(code(2), QStringLiteral("00000000000000A0"));
    EXPECT_EQ(name(2), QStringLiteral("Первый"));
    EXPECT_EQ(grid()->cellText(0, PerimeterPage::kNumberColumn), QStringLiteral("1"));
    store();
    EXPECT_EQ(keyRecord(0), b);
    EXPECT_EQ(keyRecord(1), c);
    EXPECT_EQ(keyRecord(2), a);

    // Back up, then a tick changed after the move lands on the moved key.
    enter(18);
    grid()->moveRow(2, 0);
    ASSERT_TRUE(disarm(0));
    tick(0, PerimeterPage::kDisarmColumn, false);
    store();
    auto expected = a;
    expected[25] &= std::uint8_t(~0x20);
    EXPECT_EQ(keyRecord(0), expected);
    EXPECT_EQ(keyRecord(1), b);
    EXPECT_EQ(keyRecord(2), c);
}

TEST_F(PerimeterPageTest, ACapturedKeyGoesToTheFirstEmptyRowWithThisPerimetersRightsOnly) {
    // Slot 0 holds a key. Slot 1 has a zero code, so it counts as empty although its rights are
    // 0xFF and its profile byte is 0xF5.
    putKey(0, 0x01, "Один", 0xFF, 0, 0);
    // Slot 1 was emptied by another tool and still holds rights and a profile.
    putKey(1, 0, "", 0xFF, 0xF5, 0);
    enter(18);
    // On perimeter 3's page the captured key fills row 1, the first empty row. Both ticks come on,
    // there is no profile, and the message label is left empty.
    page.addCapturedKey(QStringLiteral("F000000000000001"));
    EXPECT_EQ(code(1), QStringLiteral("F000000000000001"));
    EXPECT_EQ(name(1), QStringLiteral("KEY2"));
    EXPECT_TRUE(arm(1));
    EXPECT_TRUE(disarm(1));
    EXPECT_EQ(page.profileText(1), QStringLiteral("-"));
    EXPECT_EQ(ui.get<QLabel>("LabelPerimetersActionDiscription")->text(), QString());
    store();
    // Only bits 4 and 5, perimeter 3's arm and disarm, are set; the 0xFF the emptied slot held is
    // not kept. The profile's low bits are cleared, and 0xF0 stays in byte 26.
    EXPECT_EQ(image.u8(key(1) + 25), 0x30) << "perimeter 3's bits only";
    EXPECT_EQ(image.u8(key(1) + 26), 0xF0);
    EXPECT_EQ(image.u8(key(1)), 0xF0);
    EXPECT_EQ(image.u8(key(1) + 7), 0x01);

    // Presented again: already in the table, nothing added.
    page.addCapturedKey(QStringLiteral("F000000000000001"));
    EXPECT_EQ(ui.get<QLabel>("LabelPerimetersActionDiscription")->text(),
              QStringLiteral("Ключ с кодом: F000000000000001, уже внесен в таблицу"));
    EXPECT_EQ(code(2), PerimeterPage::emptyCode());

    // A code typed without its leading zeros is the same key.
    page.addCapturedKey(QStringLiteral("0000000000000001"));
    EXPECT_EQ(ui.get<QLabel>("LabelPerimetersActionDiscription")->text(),
              QStringLiteral("Ключ с кодом: 0000000000000001, уже внесен в таблицу"));
}

TEST_F(PerimeterPageTest, ACapturedKeyFindsNoRoomWhenAllRowsAreUsed) {
    // Every slot gets a nonzero code 0x100 + s, so no row is empty.
    for (int s = 0; s < PerimeterPage::kKeys; ++s)
        putKey(s, 0x100 + std::uint64_t(s), "Key", 0, 0, 0);
    enter(16);
    page.addCapturedKey(QStringLiteral("00000000000000FF"));
    EXPECT_EQ(ui.get<QLabel>("LabelPerimetersActionDiscription")->text(),
              QStringLiteral("Вся память использована"));
    // The store leaves the last slot as it was: slot 31's code 0x11F still ends in 0x1F.
    store();
    EXPECT_EQ(image.u8(key(31) + 7), 0x1F);
}

TEST_F(PerimeterPageTest, ACorrectedCodeKeepsTheKeysRightsOnTheOtherPerimeters) {
    // Rights 0xFF give the key both ticks on every perimeter, and byte 26 holds profile 3.
    putKey(4, 0x77, "Key", 0xFF, 0x03, 0);
    enter(16);
    typeCell(4, PerimeterPage::kCodeColumn, QStringLiteral("78"));
    tick(4, PerimeterPage::kArmColumn, false);
    store();
    EXPECT_EQ(image.u8(key(4) + 7), 0x78);
    // Changing the code keeps the key's rights byte, and only the unticked arm bit 0 goes, so 0xFF
    // becomes 0xFE. The profile byte stays 0x03.
    EXPECT_EQ(image.u8(key(4) + 25), 0xFE) << "perimeters 2..4 keep their rights";
    EXPECT_EQ(image.u8(key(4) + 26), 0x03);
    // An emptied slot still stores no rights, and a key typed into a slot
    // that held none starts with this page's rights only.
    typeCell(4, PerimeterPage::kCodeColumn, QString());
    store();
    EXPECT_EQ(image.u8(key(4) + 25), 0x00);
    // Now on page 17, the slot emptied on page 16 has no rights, so the retyped code with arm
    // ticked sets bit 2 alone, giving 0x04.
    enter(17);
    typeCell(4, PerimeterPage::kCodeColumn, QStringLiteral("79"));
    tick(4, PerimeterPage::kArmColumn, true);
    store();
    EXPECT_EQ(image.u8(key(4) + 25), 0x04);
}

TEST_F(PerimeterPageTest, LinksGoToTheInputOfTheTagInThisPerimetersBits) {
    struct Case {
        int pageIndex;
        int box; // index of the box in the group
        Qt::CheckState state;
        int input;
        std::uint8_t byte; // of that input, from 0x00
    };
    // In an input's link byte each perimeter has two bits starting at bit 2 * (page - 16). The
    // lower one is set for a partly checked box and the upper one for a checked box. Page 19
    // checked sets bit 7 (0x80), partly checked sets bit 6 (0x40), and page 16 checked sets bit 1
    // (0x02).
    const Case cases[] = {
        {19, 2, Qt::Checked, 3, 0x80}, {19, 2, Qt::PartiallyChecked, 3, 0x40},
        {16, 0, Qt::Checked, 1, 0x02}, {17, 15, Qt::PartiallyChecked, 16, 0x04},
        {18, 7, Qt::Checked, 8, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageIndex * 100 + c.box);
        // Each case starts from the default image, so only the case's own bit is set in the byte.
        image = defaultImage();
        enter(c.pageIndex);
        linkBox(c.box + 1)->setCheckState(c.state);
        store();
        EXPECT_EQ(image.u8(linkByte(c.input)), c.byte);
        enter(c.pageIndex);
        EXPECT_EQ(linkBox(c.box + 1)->checkState(), c.state);
    }
    // 3 loads as clear and a clear box stores 0; the other perimeters stay.
    image.setU8(linkByte(5), 0b10'11'01'11);
    enter(17);
    EXPECT_EQ(linkBox(5)->checkState(), Qt::PartiallyChecked);
    enter(16);
    EXPECT_EQ(linkBox(5)->checkState(), Qt::Unchecked);
    store();
    EXPECT_EQ(image.u8(linkByte(5)), 0b10'11'01'00);

    // The tag, not the place in the group, selects the input.
    image = defaultImage();
    // The box's "tag" property picks the input, counted from 0. Box 1 with tag 9 writes input 10's
    // byte, and input 1's byte stays 0; box 10 is given tag 0 in exchange.
    linkBox(1)->setProperty("tag", 9);
    linkBox(10)->setProperty("tag", 0);
    enter(16);
    linkBox(1)->setCheckState(Qt::Checked);
    store();
    EXPECT_EQ(image.u8(linkByte(10)), 0x02);
    EXPECT_EQ(image.u8(linkByte(1)), 0x00);
}

TEST_F(PerimeterPageTest, ModeByteValuesAndAByteWithoutAButtonIsKept) {
    struct Case {
        std::uint8_t stored;
        const char* button;
    };
    // Byte 18 of the perimeter record holds the mode: 0, 3 and 2 check the three buttons as
    // listed.
    const Case cases[] = {{0, "RadioButtonPerimPulsAD"},
                          {3, "RadioButtonPerimPulsARM"},
                          {2, "RadioButtonPerimTouchAD"}};
    for (const Case& c : cases) {
        image.setU8(record(2) + 18, c.stored);
        enter(17);
        EXPECT_TRUE(ui.get<QRadioButton>(c.button)->isChecked()) << int(c.stored);
        // The byte is overwritten with 0x55 before the store, so the value that comes back must be
        // written from the checked button.
        image.setU8(record(2) + 18, 0x55);
        store();
        EXPECT_EQ(image.u8(record(2) + 18), c.stored);
    }
    // A byte no option names selects none (not the option shown for the
    // perimeter before) and is stored back as it was.
    for (const std::uint8_t stored : {std::uint8_t(1), std::uint8_t(4), std::uint8_t(0xFF)}) {
        image.setU8(record(3) + 18, stored);
        enter(18);
        EXPECT_FALSE(ui.get<QRadioButton>("RadioButtonPerimPulsAD")->isChecked());
        EXPECT_FALSE(ui.get<QRadioButton>("RadioButtonPerimPulsARM")->isChecked());
        EXPECT_FALSE(ui.get<QRadioButton>("RadioButtonPerimTouchAD")->isChecked());
        store();
        EXPECT_EQ(image.u8(record(3) + 18), stored);
    }
    // The user's choice is stored.
    ui.get<QRadioButton>("RadioButtonPerimPulsARM")->click();
    store();
    EXPECT_EQ(image.u8(record(3) + 18), 3);
}

TEST_F(PerimeterPageTest, IndicationByteOnlyBitsFourToSixOnPagesSeventeenToNineteen) {
    // 0x8F has bits 4..6 clear. Page 16 shows only a label in place of the check box and stores
    // the byte unchanged.
    image.setU8(kIndication, 0x8F);
    enter(16);
    EXPECT_TRUE(ui.get<QLabel>("LabelRedirectToOut")->isVisibleTo(&page));
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxRedirectToOut")->isVisibleTo(&page));
    store();
    EXPECT_EQ(image.u8(kIndication), 0x8F);
    for (int p : {17, 18, 19}) {
        // Page p owns bit p - 13, so pages 17, 18 and 19 own bits 4, 5 and 6. The box's text names
        // output p - 16.
        enter(p);
        EXPECT_FALSE(ui.get<QLabel>("LabelRedirectToOut")->isVisibleTo(&page));
        EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxRedirectToOut")->isVisibleTo(&page));
        EXPECT_EQ(ui.get<QCheckBox>("CheckBoxRedirectToOut")->text(),
                  QStringLiteral("Отображать режим (ОХРАНА/НАБЛЮДЕНИЕ) на выходе  %1").arg(p - 16));
        EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxRedirectToOut")->isChecked());
        ui.get<QCheckBox>("CheckBoxRedirectToOut")->setChecked(true);
        store();
    }
    // With all three boxes checked, 0x8F becomes 0xFF.
    EXPECT_EQ(image.u8(kIndication), 0xFF);
    // Unchecking page 18's box clears bit 5, giving 0xDF, and every other bit stays.
    enter(18);
    ui.get<QCheckBox>("CheckBoxRedirectToOut")->setChecked(false);
    store();
    EXPECT_EQ(image.u8(kIndication), 0xDF);
}

TEST_F(PerimeterPageTest, RecordFieldsStoreAndLoad) {
    // Byte 50 of perimeter 4's record starts at 0x99, and the store must write it as 0.
    image.setU8(record(4) + 50, 0x99);
    enter(19);
    EXPECT_EQ(ui.get<QComboBox>("ComboBoxPerimetrName")->currentText(),
              QStringLiteral("ПЕРИМЕТР4"));
    // A name longer than the field is cut to its first 16 letters, stored in 17 bytes.
    ui.get<QComboBox>("ComboBoxPerimetrName")->setEditText(QStringLiteral("ДВЕРЬ СКЛАДА 1234567"));
    // The spin box takes 300 as 240, its limit, and 240 is what byte 17 gets.
    ui.get<SpinBox>("UpDownPerimDelayARM")->setValue(300);
    outputActionList(0, 0)->selectIndex(2);  // arming, relay 1
    outputActionList(1, 6)->selectIndex(16); // disarming, output 5
    outputActionList(2, 3)->selectIndex(5);  // countdown, output 2
    ui.get<SelectList>("ComboBoxPDisarmToProfile")->selectIndex(8);
    store();
    // Within the record the arming list of output 0 is stored at byte 19, the disarming list of
    // output 6 at 32, the countdown list of output 3 at 36 and the disarming profile at 48. Each
    // byte is the index chosen in its list.
    const std::size_t b = record(4);
    EXPECT_EQ(image.text(b, 17), QStringLiteral("ДВЕРЬ СКЛАДА 123"));
    EXPECT_EQ(image.u8(b + 16), 0);
    EXPECT_EQ(image.u8(b + 17), 240);
    EXPECT_EQ(image.u8(b + 19), 2);
    EXPECT_EQ(image.u8(b + 32), 16);
    EXPECT_EQ(image.u8(b + 36), 5);
    EXPECT_EQ(image.u8(b + 48), 8);
    EXPECT_EQ(image.u8(b + 50), 0);
    for (std::size_t n = 0; n < kRecordSize; ++n) // the other perimeters untouched
        EXPECT_EQ(image.u8(record(3) + n), defaultImage().u8(record(3) + n)) << n;
    // The arming profile list is hidden on perimeter 4's page.
    EXPECT_FALSE(ui.get<SelectList>("ComboBoxPArmToProfile")->isVisibleTo(&page));
    // Passing through page 16 and back reloads every control from the image. The values checked
    // afterwards therefore come from the stored bytes, not from the controls as they were left.
    enter(16);
    enter(19);
    EXPECT_EQ(ui.get<SpinBox>("UpDownPerimDelayARM")->value(), 240);
    EXPECT_EQ(outputActionList(1, 6)->currentIndex(), 16);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPDisarmToProfile")->currentIndex(), 8);
}

TEST_F(PerimeterPageTest, AKeyReadForAnotherPerimetersPageIsNotEntered) {
    // The monitoring's hand-over, as the window wires it: one panel for the
    // four perimeter pages, the page on screen given by shownPage_.
    int onScreen = 17;
    // The hooks give MonitorDisplay the page's live view for pages 16..19 and report the page on
    // screen from `onScreen`. In the cases below, only keys and messages for that page reach the
    // grid.
    MonitorWindowHooks hooks;
    hooks.liveView = [this](int pageIndex) -> LiveView* {
        return pageIndex >= 16 && pageIndex <= 19 ? page.liveView() : nullptr;
    };
    hooks.shownPage = [&onScreen] { return onScreen; };
    MonitorDisplay display(nullptr, hooks);
    enter(17);
    // Read while page 16 was shown, arriving after the switch to 17.
    display.showCapturedKey(16, QStringLiteral("0A0B0C0D0E0F1011"));
    EXPECT_EQ(code(0), PerimeterPage::emptyCode());
    EXPECT_FALSE(page.titleLabel()->palette().color(QPalette::Window) == QColor(Qt::red));
    display.showKeyPasswordRefused(16);
    EXPECT_EQ(ui.get<QLabel>("LabelPerimetersActionDiscription")->text(), QString());
    // Read on the page on screen: entered, the title red.
    display.showCapturedKey(17, QStringLiteral("0A0B0C0D0E0F1011"));
    EXPECT_EQ(code(0), QStringLiteral("0A0B0C0D0E0F1011"));
    EXPECT_EQ(page.titleLabel()->palette().color(QPalette::Window), QColor(Qt::red));
    display.resetKeyIndicator(17);
    EXPECT_NE(page.titleLabel()->palette().color(QPalette::Window), QColor(Qt::red));
    display.showKeyPasswordRefused(17);
    EXPECT_EQ(ui.get<QLabel>("LabelPerimetersActionDiscription")->text(),
              MonitorDisplay::KeyPasswordRefusedText());
}

TEST_F(PerimeterPageTest, WhatIsTypedIsStoredWhereverTheClickLanded) {
    struct Case {
        int column;
        double across;                // where the click lands in the cell
        bool doubleClick;             // else a single click, then typing
        const char* typed;            // UTF-8
        const char* shown;            // the cell afterwards
        const char* loaded = nullptr; // after a store and a load, when not the same
    };
    // The cases run in order on row 2, each stored and reloaded. However the cell is opened and
    // wherever the click lands, the cell ends up showing just what was typed. A short code is
    // shown right-aligned in sixteen places, "ABC" after thirteen spaces, and loads back with
    // leading zeros.
    const Case cases[] = {
        {PerimeterPage::kCodeColumn, 0.05, false, "01A2B3C4D5E6F708", "01A2B3C4D5E6F708"},
        {PerimeterPage::kCodeColumn, 0.5, false, "0102030405060709", "0102030405060709"},
        {PerimeterPage::kCodeColumn, 0.95, true, "0102030405060709", "0102030405060709"},
        // Fewer digits are the number they read, as the load writes it.
        {PerimeterPage::kCodeColumn, 0.6, true, "ABC", "             ABC", "0000000000000ABC"},
        {PerimeterPage::kNameColumn, 0.95, false, "PETROVICH", "PETROVICH"},
        {PerimeterPage::kNameColumn, 0.5, true, "Петров Иван", "Петров Иван"},
        {PerimeterPage::kNameColumn, 0.05, false, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {PerimeterPage::kProfileColumn, 0.9, false, "5", "5"},
        {PerimeterPage::kProfileColumn, 0.1, true, "8", "8"},
    };
    // Slot 2 starts with code 0xFEDCBA9876543210, the name "Old" and byte 26 = 0x03, whose high
    // four bits are 0.
    putKey(2, 0xFEDCBA9876543210ull, "Old", 0, 0x03, 0);
    enter(16);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " at " << c.across);
        if (c.doubleClick)
            realinput::doubleClickCell(grid(), 2, c.column, c.across);
        else
            realinput::clickCell(grid(), 2, c.column, c.across);
        realinput::type(&page, QString::fromUtf8(c.typed));
        realinput::key(&page, Qt::Key_Return);
        EXPECT_EQ(grid()->cellText(2, c.column), QString::fromUtf8(c.shown));
        store();
        enter(16);
        EXPECT_EQ(grid()->cellText(2, c.column), QString::fromUtf8(c.loaded ? c.loaded : c.shown))
            << "after a load";
    }
    // The last case of each column decides the stored slot: code 0xABC, the sixteen-letter name,
    // and profile 8 over a high nibble of 0, so byte 26 is 0x08.
    EXPECT_EQ(codeBytes(2), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0x0A, 0xBC}));
    EXPECT_EQ(image.text(key(2) + 8, 17), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(image.u8(key(2) + 26), 0x08);
}

TEST_F(PerimeterPageTest, TabRunsThroughARowAndOutOfTheGrid) {
    enter(16);
    // From the last linked input Tab enters the grid at row 1's code.
    linkBox(16)->setFocus(Qt::OtherFocusReason);
    realinput::key(&page, Qt::Key_Tab);
    realinput::type(&page, QStringLiteral("12345678"));
    realinput::key(&page, Qt::Key_Tab);
    realinput::type(&page, QStringLiteral("ABBA"));
    realinput::key(&page, Qt::Key_Tab);
    // On the tick columns the grid itself holds the focus, with no editor open, and Space ticks
    // the cell. Arm on page 16 is bit 0, stored as rights 0x01.
    EXPECT_EQ(QApplication::focusWidget(), grid());
    EXPECT_EQ(grid()->currentColumn(), PerimeterPage::kArmColumn);
    realinput::key(&page, Qt::Key_Space);
    realinput::key(&page, Qt::Key_Tab);
    EXPECT_EQ(grid()->currentColumn(), PerimeterPage::kDisarmColumn);
    realinput::key(&page, Qt::Key_Tab);
    realinput::type(&page, QStringLiteral("3"));
    // The typed "3" goes into byte 26's low bits. The last Tab closes the row's editor and makes
    // row 1's code the current cell.
    realinput::key(&page, Qt::Key_Tab); // on to row 2's code
    store();
    // "12345678" is eight digits, so only the code's low four bytes are set: 0x12 0x34 0x56 0x78.
    EXPECT_EQ(codeBytes(0), (std::vector<std::uint8_t>{0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(image.text(key(0) + 8, 17), QStringLiteral("ABBA"));
    EXPECT_EQ(image.u8(key(0) + 25), 0x01);
    EXPECT_EQ(image.u8(key(0) + 26), 0x03);
    EXPECT_EQ(grid()->currentRow(), 1);
    EXPECT_EQ(grid()->currentColumn(), PerimeterPage::kCodeColumn);
    // Shift+Tab from row 1's code leaves the grid backwards.
    grid()->setCurrentCell(0, PerimeterPage::kCodeColumn);
    realinput::key(&page, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), linkBox(16));
    // From the last row's profile Tab leaves it forwards.
    grid()->setCurrentCell(PerimeterPage::kKeys - 1, PerimeterPage::kProfileColumn);
    grid()->setFocus(Qt::OtherFocusReason);
    realinput::key(&page, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), outputActionList(0, 0));
}

TEST_F(PerimeterPageTest, LoadedKeysStoreBackByteForByte) {
    // Names with punctuation and a tab, profiles 10..15, any rights: a visit
    // changes nothing, on every perimeter's page.
    putKey(0, 0x1, "A-B.C", 0xA5, 0xFC, 0x11);
    putKey(1, 0x2, "Петров-1", 0x5A, 0x3F, 0x22);
    putKey(2, 0x3, "tab\there", 0x0F, 0x0A, 0x33);
    putKey(3, 0x4, " пробел ", 0xF0, 0x0B, 0x44);
    putKey(4, 0x5, "1234567890123456", 0xFF, 0xAD, 0x55);
    const ConfigImage before = image;
    for (int p : {16, 17, 18, 19}) {
        SCOPED_TRACE(p);
        enter(p);
        EXPECT_EQ(grid()->cellText(0, PerimeterPage::kNameColumn), QStringLiteral("A-B.C"));
        EXPECT_EQ(grid()->cellText(1, PerimeterPage::kNameColumn), QStringLiteral("Петров-1"));
        EXPECT_EQ(grid()->cellText(2, PerimeterPage::kNameColumn), QStringLiteral("tab\there"));
        EXPECT_EQ(page.profileText(0), QStringLiteral("12"));
        EXPECT_EQ(page.profileText(1), QStringLiteral("15"));
        EXPECT_EQ(page.profileText(2), QStringLiteral("10"));
        store();
        // The first five slots are compared byte for byte after a store from each perimeter's
        // page.
        for (int s = 0; s < 5; ++s)
            for (std::size_t n = 0; n < kKeySize; ++n)
                ASSERT_EQ(image.u8(key(s) + n), before.u8(key(s) + n))
                    << "slot " << s << " byte " << n;
    }
    // Opening a cell and leaving it untouched changes nothing either.
    enter(16);
    // A name cell opened and closed with Return, and a profile cell opened and left with Tab,
    // store the same name and the profile byte 0xFC.
    realinput::doubleClickCell(grid(), 1, PerimeterPage::kNameColumn);
    realinput::key(&page, Qt::Key_Return);
    realinput::doubleClickCell(grid(), 0, PerimeterPage::kProfileColumn);
    realinput::key(&page, Qt::Key_Tab);
    store();
    EXPECT_EQ(image.text(key(1) + 8, 17), QStringLiteral("Петров-1"));
    EXPECT_EQ(image.u8(key(0) + 26), 0xFC);
}

TEST_F(PerimeterPageTest, ACapturedKeyPassesARowBeingTypedAndShowsTheRowItFilled) {
    // Slots 1..19 hold keys and slot 0 is empty. Row 0 is being typed into, so the captured key
    // goes to row 20, the first empty row after it.
    for (int s = 1; s < 20; ++s)
        putKey(s, 0x100 + std::uint64_t(s), "Key", 0, 0, 0);
    enter(16);
    // The code cell is opened by a click and typing, and its editor stays open while the key
    // arrives.
    realinput::clickCell(grid(), 0, PerimeterPage::kCodeColumn, 0.8);
    realinput::type(&page, QStringLiteral("ABCDEF"));
    page.addCapturedKey(QStringLiteral("00000000000000F1"));
    EXPECT_EQ(code(20), QStringLiteral("00000000000000F1"));
    const QRect filled = grid()->cellRect(20, PerimeterPage::kCodeColumn);
    EXPECT_TRUE(grid()->viewport()->rect().contains(filled)) << "scrolled to the row it filled";
    ASSERT_NE(grid()->editor(0, PerimeterPage::kCodeColumn), nullptr) << "the typing goes on";
    realinput::type(&page, QStringLiteral("01"));
    store(); // the open edit is taken first
    // After the capture, typing carries on in row 0: "ABCDEF" and "01" make 0xABCDEF01 in the low
    // four code bytes.
    EXPECT_EQ(codeBytes(0), (std::vector<std::uint8_t>{0, 0, 0, 0, 0xAB, 0xCD, 0xEF, 0x01}));
    EXPECT_EQ(codeBytes(20), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0xF1}));
}

TEST_F(PerimeterPageTest, TheKeyGridShowsTwelveRowsAndItsTextsFromTheirStart) {
    // Code 0xFF..FF and a name of twelve wide letters are the texts that must fit.
    putKey(0, 0x01A2B3C4D5E6F708ull, "ALPHA", 0, 0, 0);
    putKey(1, 0xFFFFFFFFFFFFFFFFull, "ЖЖЖЖЖЖЖЖЖЖЖЖ", 0, 0, 0);
    enter(16);
    EXPECT_EQ(grid()->columnWidth(PerimeterPage::kNameColumn),
              grid()->columnWidth(PerimeterPage::kCodeColumn));
    const QFontMetrics fm(grid()->font());
    for (int row : {0, 1}) {
        const QRect cell = grid()->cellRect(row, PerimeterPage::kCodeColumn);
        // Each code cell must be at least four pixels wider than its text in the grid's font.
        EXPECT_GE(cell.width(), fm.horizontalAdvance(code(row)) + 4) << row;
    }
    // The viewport must be at least twelve times row 0's height.
    EXPECT_GE(grid()->viewport()->height(), 12 * grid()->rowHeight(0));
    // A code being retyped shows whole in its editor too.
    realinput::doubleClickCell(grid(), 1, PerimeterPage::kCodeColumn, 0.9);
    MaskEdit* editor = grid()->editor(1, PerimeterPage::kCodeColumn);
    ASSERT_NE(editor, nullptr);
    EXPECT_GE(editor->width(), fm.horizontalAdvance(code(1)) + 4);
    realinput::key(&page, Qt::Key_Escape);
}

// The grid draws a cell's text in its rectangle less the item margins, and
// cuts it with "…" when it does not fit: the widest codes, the header of the
// profile column and a profile being typed show whole and in place.
TEST_F(PerimeterPageTest, WideCodesTheProfileHeaderAndATypedProfileShowWhole) {
    // Sixteen of each of the widest hexadecimal digits.
    const std::uint64_t codes[] = {0xDDDDDDDDDDDDDDDDull, 0xCCCCCCCCCCCCCCCCull,
                                   0x0808080808080808ull, 0xBBBBBBBBBBBBBBBBull};
    // Four slots, each with a code of one repeated wide digit and profile 5 in byte 26.
    for (int s = 0; s < 4; ++s)
        putKey(s, codes[s], "Key", 0, 0x05, 0);
    putKey(4, 0x42, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", 0, 0, 0);
    enter(16);
    EXPECT_EQ(code(0), QStringLiteral("DDDDDDDDDDDDDDDD"));
    const QFontMetrics fm(grid()->font());
    // A cell's text gets the cell's width less twice the focus frame's horizontal margin plus one.
    // elidedText returns the text unchanged only when it fits that room.
    const int margin = 2 * (grid()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int row = 0; row < 4; ++row) {
        const QString text = code(row);
        const int room = grid()->cellRect(row, PerimeterPage::kCodeColumn).width() - margin;
        EXPECT_EQ(fm.elidedText(text, Qt::ElideRight, room), text);
    }
    // A name of sixteen wide letters is cut in its cell, and whole in the
    // cell's tooltip.
    const QPoint at = grid()->cellRect(4, PerimeterPage::kNameColumn).center();
    // A tooltip event sent at the centre of slot 4's name cell makes the grid show the full name
    // as its tooltip.
    QHelpEvent help(QEvent::ToolTip, at, grid()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid()->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"));

    // The profile's header, whole in its section.
    QHeaderView* header = grid()->horizontalHeader();
    const QString title =
        grid()->model()->headerData(PerimeterPage::kProfileColumn, Qt::Horizontal).toString();
    EXPECT_EQ(title, QStringLiteral("Проф."));
    // The header section loses twice the header margin, and the title "Проф." must still fit
    // without "…".
    const int headerMargin = 2 * grid()->style()->pixelMetric(QStyle::PM_HeaderMargin);
    EXPECT_EQ(QFontMetrics(header->font())
                  .elidedText(title, Qt::ElideRight,
                              header->sectionSize(PerimeterPage::kProfileColumn) - headerMargin),
              title);

    // A profile shows in the middle of its cell, and so does the digit typed
    // into its editor.
    EXPECT_EQ(grid()->cellIndex(0, PerimeterPage::kProfileColumn)
                      .data(Qt::TextAlignmentRole)
                      .value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    realinput::doubleClickCell(grid(), 0, PerimeterPage::kProfileColumn, 0.1);
    realinput::type(&page, QStringLiteral("7"));
    MaskEdit* editor = grid()->editor(0, PerimeterPage::kProfileColumn);
    ASSERT_NE(editor, nullptr);
    // Where the editor draws its cursor before and after the digit, as
    // painted (the editor places its text when it paints).
    const auto cursorX = [editor](int position) {
        editor->setCursorPosition(position);
        editor->repaint();
        return editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int left = cursorX(0);
    const int right = cursorX(1);
    // The midpoint of the cursor before and after the digit is the digit's centre, and it must lie
    // within 2 pixels of the editor's centre. A positive gap between the two shows that the digit
    // has width.
    EXPECT_NEAR((left + right) / 2, editor->width() / 2, 2);
    EXPECT_GT(right - left, 0);
    realinput::key(&page, Qt::Key_Return);
    store();
    // Profile 7 over byte 26's high nibble of 0 (from 0x05) is stored as 0x07.
    EXPECT_EQ(image.u8(key(0) + 26), 0x07);
}

TEST_F(PerimeterPageTest, ATypedArmingDelayAboveItsLimitIsTakenAsTheLimitAndSaysSo) {
    enter(16);
    struct Case {
        const char* typed;
        int value;
    };
    // Anything typed above 240 is taken as 240 at once, and the edit shows 240; 45 stays 45.
    const Case cases[] = {{"300", 240}, {"241", 240}, {"240", 240}, {"999", 240}, {"45", 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* edit = ui.get<SpinBox>("UpDownPerimDelayARM")->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QToolTip::hideText();
        realinput::click(edit, edit->rect().center());
        // Ctrl+A selects the spin box's whole text, so the typed digits replace it.
        realinput::key(&page, Qt::Key_A, Qt::ControlModifier);
        realinput::type(&page, QString::fromLatin1(c.typed));
        EXPECT_EQ(ui.get<SpinBox>("UpDownPerimDelayARM")->value(), c.value);
        EXPECT_EQ(edit->text(), QString::number(c.value));
        // Only values above the limit raise the tooltip naming the range.
        if (QString::fromLatin1(c.typed).toInt() > 240) {
            EXPECT_EQ(QToolTip::text(), QStringLiteral("Задержка ОХРАНЫ: от 0 до 240 сек."));
        }
        store();
        // The delay is byte 17 of perimeter 1's record, since page 16 stays entered for every
        // case.
        EXPECT_EQ(image.u8(record(1) + 17), c.value);
    }
}

} // namespace
