// Page 14, "Часы, планировщик задач": the time zones and their storage, the
// information message, the task grid's rules (every action kind with its
// parameter list and stored bytes, crafted rows loaded and stored back, the
// time cell), the two clock fields and the two clock buttons with a sender
// that stands in for the window's device operation.
#include "config/defaults.h"
#include "pages/clock_page.h"
#include "pages/pending_edits.h"
#include "pages/status_colour.h"
#include "support/connection_pages_support.h"
#include "support/grid_input.h"
#include "support/modal_driver.h"
#include "support/page_ui.h"
#include "support/real_input.h"
#include "support/wheel_events.h"
#include "texts/ui_texts.h"
#include "widgets/control_grid.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t kTimeZone = 2672;
constexpr std::size_t kTasks = 2680;

std::size_t taskAt(int row) {
    return kTasks + 16 * std::size_t(row);
}

QByteArray bytes(const ConfigImage& image, std::size_t offset, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(image.data() + offset), qsizetype(size));
}

void putBytes(ConfigImage& image, std::size_t offset, const QByteArray& b) {
    for (qsizetype i = 0; i < b.size(); ++i)
        image.setU8(offset + std::size_t(i), static_cast<std::uint8_t>(b[i]));
}

class ClockPageTest : public ::testing::Test {
protected:
    ClockPageTest() : page(texts), image(pagetest::defaultImage()) {
        page.prepare(14);
        page.loadPage(image, 14);
    }

    ControlGrid* grid() const { return ui.get<ControlGrid>("StringGrid3"); }
    int action(int row) const { return grid()->listIndex(row, ClockPage::kActionColumn); }
    int parameter(int row) const { return grid()->listIndex(row, ClockPage::kParameterColumn); }
    bool parameterShown(int row) const {
        return grid()->isListShown(row, ClockPage::kParameterColumn);
    }
    QStringList parameterItems(int row) const {
        return grid()->listItems(row, ClockPage::kParameterColumn);
    }
    // What a cell shows.
    QString shown(int row, int column) const {
        return grid()->cellIndex(row, column).data().toString();
    }
    // The user chooses an action with the mouse, a parameter with the keys.
    void chooseAction(int row, int index) {
        ASSERT_TRUE(gridinput::chooseByMouse(grid(), row, ClockPage::kActionColumn, index));
        ASSERT_EQ(action(row), index);
    }
    void chooseParameter(int row, int index) {
        ASSERT_TRUE(gridinput::chooseByKeys(grid(), row, ClockPage::kParameterColumn, index));
        ASSERT_EQ(parameter(row), index);
    }
    MaskEdit* timeEditor(int row) const {
        return ui.get<ControlGrid>("StringGrid3")->editor(row, ClockPage::kTimeColumn);
    }
    QStringList items(const SelectList* list) const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    void showActive() {
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    // Types `keys` into a task's time cell as a user does: a double-click in
    // the middle of the cell, the keys, Return.
    void typeTime(int row, const QString& keys) {
        realinput::doubleClickCell(ui.get<ControlGrid>("StringGrid3"), row, ClockPage::kTimeColumn,
                                   0.5);
        realinput::type(&page, keys);
        realinput::key(&page, Qt::Key_Return);
    }
    // The window's store: the open edits first.
    bool store() {
        if (pages::commitOpenEdits(&page))
            return false;
        page.storePage(image, 14);
        return true;
    }

    UiTexts texts = UiTexts::russian();
    ClockPage page;
    PageUi ui{&page};
    ConfigImage image;

    // The information message box of input n (1..16) and of output n (1..7).
    QCheckBox* infoInput(int n) const {
        return ui.get<QCheckBox>(QByteArray("CheckBoxInfoIn" + QByteArray::number(n)).constData());
    }
    QCheckBox* infoOutput(int n) const {
        return ui.get<QCheckBox>(QByteArray("CheckBoxInfoR" + QByteArray::number(n)).constData());
    }
};

TEST_F(ClockPageTest, TimeZonesAreTheTwentySixOffsetsStoredAsIndexLessTwelve) {
    const QStringList zones = items(ui.get<SelectList>("ComboBoxTimeZone"));
    ASSERT_EQ(zones.size(), 26);
    EXPECT_EQ(zones[0], "(GMT-12:00)");
    EXPECT_EQ(zones[11], "(GMT-1:00)");
    EXPECT_EQ(zones[12], "(GMT) Время по Гринвичу: Дублин, Лондон");
    EXPECT_EQ(zones[13], "(GMT+1:00)");
    EXPECT_EQ(zones[14], "(GMT+2:00) Киев, Харьков");
    EXPECT_EQ(zones[15], "(GMT+3:00) Москва, Санкт-Петербург, Тула");
    EXPECT_EQ(zones[16], "(GMT+4:00) Ижевск, Самара");
    EXPECT_EQ(zones[17], "(GMT+5:00) Екатеринбург");
    EXPECT_EQ(zones[18], "(GMT+6:00) Омск, Новосибирск, Алма-Ата");
    EXPECT_EQ(zones[19], "(GMT+7:00) Красноярск");
    EXPECT_EQ(zones[20], "(GMT+8:00) Иркутск");
    EXPECT_EQ(zones[21], "(GMT+9:00) Якутск");
    EXPECT_EQ(zones[22], "(GMT+10:00) Владивосток");
    EXPECT_EQ(zones[25], "(GMT+13:00)");
    // Only index 12 has no sign.
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(zones[i].startsWith("(GMT)"), i == 12) << i;

    // The default image: Moscow.
    EXPECT_EQ(ui.get<SelectList>("ComboBoxTimeZone")->currentIndex(), 15);
    // Every index stores index - 12 as a signed byte and loads back.
    for (int i = 0; i < 26; ++i) {
        ui.get<SelectList>("ComboBoxTimeZone")->setCurrentIndex(i);
        page.storePage(image, 14);
        EXPECT_EQ(static_cast<std::int8_t>(image.u8(kTimeZone)), i - 12) << i;
        ui.get<SelectList>("ComboBoxTimeZone")->setCurrentIndex(3);
        page.loadPage(image, 14);
        EXPECT_EQ(ui.get<SelectList>("ComboBoxTimeZone")->currentIndex(), i);
    }
    image.setU8(kTimeZone, 0xF4);
    page.loadPage(image, 14);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxTimeZone")->currentText(), "(GMT-12:00)");
    image.setU8(kTimeZone, 13);
    page.loadPage(image, 14);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxTimeZone")->currentText(), "(GMT+13:00)");
}

// A time-zone byte that names no offset shows an empty list and stays as it
// was: 0xFF, which all ones would give, is GMT-1.
TEST_F(ClockPageTest, ATimeZoneWithoutItemIsKeptUntilTheUserChooses) {
    for (const std::uint8_t stored : {std::uint8_t(0x20), std::uint8_t(0xF3), std::uint8_t(0x80),
                                      std::uint8_t(14), std::uint8_t(0x7F)}) {
        image.setU8(kTimeZone, stored);
        page.loadPage(image, 14);
        EXPECT_EQ(ui.get<SelectList>("ComboBoxTimeZone")->currentIndex(), -1) << int(stored);
        page.storePage(image, 14);
        EXPECT_EQ(image.u8(kTimeZone), stored);
        pagetest::chooseItem(ui.get<SelectList>("ComboBoxTimeZone"), 11);
        page.storePage(image, 14);
        EXPECT_EQ(image.u8(kTimeZone), 0xFF) << "GMT-1 chosen";
    }
}

// A task without an action shows no parameter list; its parameter byte stays
// whatever action the row showed before, until the user chooses an action.
TEST_F(ClockPageTest, ATaskWithoutActionKeepsItsParameterByte) {
    for (const std::uint8_t earlier : {std::uint8_t(1 << 2), std::uint8_t(3 << 2)}) {
        image.setU8(taskAt(0) + 12, earlier); // a perimeter or an output action first
        image.setU8(taskAt(0) + 13, 0);
        page.loadPage(image, 14);
        image.setU8(taskAt(0) + 12, 0); // then no action, with a parameter of 9
        image.setU8(taskAt(0) + 13, 9);
        page.loadPage(image, 14);
        page.storePage(image, 14);
        EXPECT_EQ(image.u8(taskAt(0) + 13), 9) << int(earlier);
    }
    // The user's choice of an action, and back to none: the parameter is 0.
    showActive();
    chooseAction(0, 1);
    chooseAction(0, 0);
    page.storePage(image, 14);
    EXPECT_EQ(image.u8(taskAt(0) + 13), 0);
}

TEST_F(ClockPageTest, SummerTimeAndTheInformationMessageOwnTheirBits) {
    // Bits no control owns hold ones: 2673 bits 1-7 and 2674..2675, 2679 are kept.
    putBytes(image, 2673, QByteArray::fromHex("FEAAAA0000FF55"));
    page.loadPage(image, 14);
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxDSTEnable")->isChecked());
    EXPECT_TRUE(infoOutput(1)->isChecked());
    EXPECT_FALSE(infoInput(1)->isChecked());

    ui.get<QCheckBox>("CheckBoxDSTEnable")->setChecked(true);
    infoInput(1)->setChecked(true);  // input 1: bit 0
    infoInput(16)->setChecked(true); // input 16: bit 15
    infoOutput(7)->setChecked(true); // output 5: bit 6
    infoOutput(1)->setChecked(false);
    page.storePage(image, 14);
    // 2673 bit 0 set, 2676..2677 = 0x8001, 2678 bits 0 and 6 changed and bit
    // 7 written 0.
    // R2..R6 stay as loaded.
    EXPECT_EQ(bytes(image, 2673, 7), QByteArray::fromHex("FFAAAA01807E55"));

    page.loadPage(image, 14);
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxDSTEnable")->isChecked());
    EXPECT_TRUE(infoInput(16)->isChecked());
    EXPECT_TRUE(infoOutput(7)->isChecked());
    EXPECT_FALSE(infoInput(2)->isChecked());
}

TEST_F(ClockPageTest, TheGridHasItsRowsHeadersAndCells) {
    ControlGrid* grid = ui.get<ControlGrid>("StringGrid3");
    ASSERT_EQ(grid->rows(), 8);
    ASSERT_EQ(grid->columnCount(), 14);
    const QStringList headers = {" №",
                                 "",
                                 "Время",
                                 "Пн",
                                 "Вт",
                                 "Ср",
                                 "Чт",
                                 "Пт",
                                 "Сб",
                                 "Вс",
                                 "Тест",
                                 "Инфо",
                                 "                Действие",
                                 "  Доп. параметр"};
    const int widths[] = {25, 20, 46, 20, 20, 20, 20, 20, 20, 20, 40, 40, 180, 120};
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), headers[c]) << c;
        // At least the designed width: wider only where the font needs it.
        EXPECT_GE(grid->columnWidth(c), widths[c]) << c;
    }
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(grid->cellText(r, 0), QStringLiteral(" %1").arg(r + 1));
        for (int c : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            EXPECT_EQ(grid->gridModel()->kind(c), ControlGrid::Cell::Check) << r << "," << c;
        EXPECT_EQ(grid->spec(2).editMask, "!99:99;1;-");
        EXPECT_EQ(grid->editor(r, 2), nullptr) << "an editor only while editing";
        EXPECT_EQ(grid->listItems(r, ClockPage::kActionColumn), schema::lists::taskActions());
        EXPECT_EQ(grid->listItems(r, ClockPage::kActionColumn).size(), 18);
    }
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // No control lies in a cell: an editor exists only while a cell is edited.
    EXPECT_TRUE(grid->viewport()->findChildren<QWidget*>().isEmpty());

    // A fresh page: the parameter lists hold the 17 output actions, hidden.
    ClockPage fresh(texts);
    for (int r = 0; r < 8; ++r) {
        EXPECT_FALSE(PageUi(&fresh).get<ControlGrid>("StringGrid3")->isListShown(r, 13));
        EXPECT_EQ(
            PageUi(&fresh).get<ControlGrid>("StringGrid3")->cellIndex(r, 13).data().toString(),
            QString());
        EXPECT_EQ(PageUi(&fresh).get<ControlGrid>("StringGrid3")->listItems(r, 13),
                  schema::lists::outputActions());
    }
}

struct ActionCase {
    int action;      // the item the user chooses
    int choice;      // then the parameter item, when the list shows
    bool shown;      // whether the parameter list shows
    const char* hex; // the task's bytes +12, +13, +14 afterwards
};

TEST_F(ClockPageTest, EveryActionChosenShowsItsParametersAndStoresItsBytes) {
    const QStringList perimeters = {"Периметр 1",   "Периметр 2",     "Периметр 3",
                                    "Периметр 4",   "Периметр 1 и 2", "Периметр 3 и 4",
                                    "Все периметры"};
    // +13 starts as A3 and +14 as 77: the bits each kind keeps show.
    const ActionCase cases[] = {
        {0, 0, false, "000077"},  {1, 6, true, "040677"},   {2, 4, true, "080477"},
        {3, 1, true, "0CA001"},   {4, 2, true, "0CA102"},   {5, 0, true, "0CA200"},
        {6, 5, true, "0CA305"},   {7, 16, true, "0CA410"},  {8, 3, true, "0CA503"},
        {9, 15, true, "0CA60F"},  {10, 0, false, "100077"}, {11, 0, false, "100177"},
        {12, 0, false, "100277"}, {13, 0, false, "100377"}, {14, 0, false, "100477"},
        {15, 0, false, "100577"}, {16, 0, false, "100677"}, {17, 0, false, "100777"},
    };
    const int row = 4;
    showActive();
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.action);
        putBytes(image, taskAt(row) + 12, QByteArray::fromHex("00A377"));
        page.loadPage(image, 14);
        chooseAction(row, c.action);
        EXPECT_EQ(shown(row, ClockPage::kActionColumn), schema::lists::taskActions().at(c.action));
        EXPECT_EQ(parameterShown(row), c.shown);
        EXPECT_EQ(parameter(row), 0);
        if (c.action == 1 || c.action == 2) {
            EXPECT_EQ(parameterItems(row), perimeters);
        } else if (c.action >= 3 && c.action <= 9) {
            EXPECT_EQ(parameterItems(row), schema::lists::outputActions());
        }
        if (c.shown) {
            chooseParameter(row, c.choice);
            EXPECT_EQ(shown(row, ClockPage::kParameterColumn), parameterItems(row).at(c.choice));
        } else {
            EXPECT_EQ(shown(row, ClockPage::kParameterColumn), QString());
        }
        page.storePage(image, 14);
        EXPECT_EQ(bytes(image, taskAt(row) + 12, 3).toHex().toUpper(), QByteArray(c.hex));
    }
    // "Управление Выходом 2" with "сценарий 3": kind 3, OutputIndex 3, action 5.
    putBytes(image, taskAt(0) + 12, QByteArray::fromHex("000000"));
    page.loadPage(image, 14);
    chooseAction(0, 6);
    chooseParameter(0, 5);
    EXPECT_EQ(shown(0, ClockPage::kParameterColumn), "сценарий 3");
    page.storePage(image, 14);
    EXPECT_EQ(bytes(image, taskAt(0) + 12, 3), QByteArray::fromHex("0C0305"));
    page.loadPage(image, 14);
    EXPECT_EQ(shown(0, ClockPage::kActionColumn), "Управление Выходом 2");
    EXPECT_EQ(shown(0, ClockPage::kParameterColumn), "сценарий 3");
}

// Each tick of a task row, toggled by a click anywhere in its cell or by
// Space on it, stores its own bit and no other.
TEST_F(ClockPageTest, TicksToggleByClickAndSpaceAndStoreTheirBits) {
    showActive();
    struct Tick {
        int column;
        std::size_t byte; // of the record
        int bit;
    };
    const Tick ticks[] = {
        {ClockPage::kEnabledColumn, 0, 0},    {ClockPage::kMondayColumn, 4, 0},
        {ClockPage::kMondayColumn + 3, 4, 3}, {ClockPage::kMondayColumn + 6, 4, 6},
        {ClockPage::kTestColumn, 12, 0},      {ClockPage::kInfoColumn, 12, 1},
    };
    const int row = 5;
    // Bits no tick owns hold ones and stay (+4 bit 7; +12 bits 2-7 hold the
    // kind, 0 here).
    putBytes(image, taskAt(row), QByteArray::fromHex("00000000 80000000 00000000 00000000"));
    page.loadPage(image, 14);
    const QByteArray before = bytes(image, taskAt(row), 16);
    for (const Tick& t : ticks) {
        SCOPED_TRACE(t.column);
        QByteArray expected = bytes(image, taskAt(row), 16);
        expected[qsizetype(t.byte)] = char(expected[qsizetype(t.byte)] | (1 << t.bit));
        realinput::clickCell(grid(), row, t.column, 0.15);
        EXPECT_TRUE(grid()->isChecked(row, t.column));
        ASSERT_TRUE(store());
        EXPECT_EQ(bytes(image, taskAt(row), 16).toHex(' '), expected.toHex(' '));
        // Space on the cell the click made current clears it again.
        realinput::key(&page, Qt::Key_Space);
        EXPECT_FALSE(grid()->isChecked(row, t.column));
        ASSERT_TRUE(store());
        EXPECT_EQ(bytes(image, taskAt(row), 16).toHex(' '), before.toHex(' '));
    }
    // A click at the right end of a tick cell toggles it too, and only it.
    realinput::clickCell(grid(), row, ClockPage::kTestColumn, 0.95);
    ASSERT_TRUE(store());
    EXPECT_EQ(image.u8(taskAt(row) + 12), 0x01);
    EXPECT_EQ(image.u8(taskAt(row + 1) + 12), 0x00);
}

struct RowCase {
    const char* what;
    const char* record; // 16 bytes
    int action;         // shown afterwards
    int parameter;      // -1: no selection
    bool shown;
    const char* time;
    const char* stored; // the record after a store
};

TEST_F(ClockPageTest, CraftedTaskRowsLoadAndStoreBack) {
    const RowCase cases[] = {
        {"kind 1, test and info, Периметр 4", "01000000 1F080C00 00000000 07030000", 1, 3, true,
         "08:12", "01000000 1F080C00 00000000 07030000"},
        {"kind 3, relay 2, сценарий 14; +13 bits 4-7 kept", "01000000 00000000 00000000 0C511000",
         4, 16, true, "00:00", "01000000 00000000 00000000 0C511000"},
        {"kind 4, profile 8; +14 untouched", "00000000 00000000 00000000 1007AB00", 17, -1, false,
         "00:00", "00000000 00000000 00000000 1007AB00"},
        {"kind 5 loads as none, stored back as kind 0", "00000000 00000000 00000000 14050600", 0, 0,
         false, "00:00", "00000000 00000000 00000000 00000600"},
        {"kind 3 with OutputIndex 7 is profile 1, stored as kind 4",
         "00000000 00000000 00000000 0F070500", 10, 5, false, "00:00",
         "00000000 00000000 00000000 13000500"},
        {"kind 4 with profile 10 names no item: none", "00000000 00000000 00000000 10090000", 0, 0,
         false, "00:00", "00000000 00000000 00000000 00000000"},
        {"kind 1 with a perimeter beyond the list: no selection, stored 0xFF",
         "00000000 00000000 00000000 04090000", 1, -1, true, "00:00",
         "00000000 00000000 00000000 04FF0000"},
        // +0 bits 1-7 are cleared; +1..+3, +4 bit 7, +5 bits 5-7, +6 bits 6-7,
        // +7..+11 and +15 keep what they hold; an hour of 25 and a minute
        // that the file holds store back as they are.
        {"the bits no control owns", "FF112233 FFF9C644 55667788 00000099", 0, 0, false, "25:06",
         "01112233 FFF9C644 55667788 00000099"},
    };
    for (const RowCase& c : cases) {
        const int row = 6;
        const QByteArray record = QByteArray::fromHex(QByteArray(c.record).replace(' ', ""));
        // The row showed perimeters before: a refill must replace them.
        putBytes(image, taskAt(row),
                 QByteArray::fromHex("000000000000000000000000"
                                     "04000000"));
        page.loadPage(image, 14);
        putBytes(image, taskAt(row), record);
        page.loadPage(image, 14);
        EXPECT_EQ(action(row), c.action) << c.what;
        EXPECT_EQ(parameter(row), c.parameter) << c.what;
        EXPECT_EQ(parameterShown(row), c.shown) << c.what;
        EXPECT_EQ(ui.get<ControlGrid>("StringGrid3")->cellText(row, ClockPage::kTimeColumn), c.time)
            << c.what;
        page.storePage(image, 14);
        EXPECT_EQ(bytes(image, taskAt(row), 16).toHex(' ').toUpper(),
                  QByteArray::fromHex(QByteArray(c.stored).replace(' ', "")).toHex(' ').toUpper())
            << c.what;
    }
    // The check boxes of a row: enabled, the weekdays, test and info.
    putBytes(image, taskAt(2), QByteArray::fromHex("01000000 55000000 00000000 02000000"));
    page.loadPage(image, 14);
    ControlGrid* g = ui.get<ControlGrid>("StringGrid3");
    EXPECT_TRUE(g->isChecked(2, 1));
    const bool days[] = {true, false, true, false, true, false, true};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(g->isChecked(2, 3 + d), days[d]) << d;
    EXPECT_FALSE(g->isChecked(2, 10));
    EXPECT_TRUE(g->isChecked(2, 11));
}

TEST_F(ClockPageTest, TheTimeCellTakesWholeTimesOfTheDayAndShowsWhyItRefusesOthers) {
    showActive();
    const int row = 1;
    putBytes(image, taskAt(row) + 5, QByteArray::fromHex("E8C5")); // 08:05, high bits set
    page.loadPage(image, 14);
    ASSERT_EQ(ui.get<ControlGrid>("StringGrid3")->cellText(row, 2), "08:05");
    QSignalSpy refused(ui.get<ControlGrid>("StringGrid3"), &ControlGrid::textRefused);

    // A double-click in the middle of the time, then four digits: the whole
    // time, not the minutes.
    typeTime(row, "1945");
    EXPECT_EQ(ui.get<ControlGrid>("StringGrid3")->cellText(row, 2), "19:45");
    ASSERT_TRUE(store());
    EXPECT_EQ(bytes(image, taskAt(row) + 5, 2), QByteArray::fromHex("F3ED"));

    // Refused: "7" alone (hour "-7", a missing digit), 25:70, 24:00, 12:60.
    // The editor stays open with the text and the reason, the store stops
    // and writes nothing, Escape gives the cell its time back.
    for (const char* keys : {"7", "2570", "2400", "1260"}) {
        SCOPED_TRACE(keys);
        typeTime(row, QString::fromLatin1(keys));
        MaskEdit* editor = timeEditor(row);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->toolTip(), ClockPage::taskTimeRangeText());
        realinput::key(&page, Qt::Key_Tab);
        EXPECT_EQ(timeEditor(row), editor) << "Tab does not leave a refused time";
        EXPECT_FALSE(store());
        EXPECT_EQ(bytes(image, taskAt(row) + 5, 2), QByteArray::fromHex("F3ED"));
        realinput::key(&page, Qt::Key_Escape);
        EXPECT_EQ(timeEditor(row), nullptr);
        EXPECT_EQ(ui.get<ControlGrid>("StringGrid3")->cellText(row, 2), "19:45");
    }
    // Each refused again by Tab and by the store.
    ASSERT_EQ(refused.size(), 12);
    EXPECT_EQ(refused[3][2].toString(), "25:70");
    EXPECT_EQ(refused[3][3].toString(), ClockPage::taskTimeRangeText());

    // A time still being typed when the page is stored is taken first.
    realinput::doubleClickCell(ui.get<ControlGrid>("StringGrid3"), row, 2, 0.9);
    realinput::type(&page, QStringLiteral("0630"));
    ASSERT_TRUE(store());
    EXPECT_EQ(bytes(image, taskAt(row) + 5, 2), QByteArray::fromHex("E6DE"));
    EXPECT_EQ(timeEditor(row), nullptr);
}

TEST_F(ClockPageTest, TabRunsThroughATaskRowAndOutOfTheGrid) {
    showActive();
    infoOutput(7)->setFocus(Qt::OtherFocusReason);
    realinput::key(&page, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    EXPECT_EQ(grid()->currentRow(), 0);
    EXPECT_EQ(grid()->currentColumn(), ClockPage::kEnabledColumn);
    realinput::key(&page, Qt::Key_Space);
    realinput::key(&page, Qt::Key_Tab);
    realinput::type(&page, QStringLiteral("0715"));
    realinput::key(&page, Qt::Key_Tab); // takes the time, on to Monday
    EXPECT_EQ(QApplication::focusWidget(), grid());
    EXPECT_EQ(grid()->currentColumn(), ClockPage::kMondayColumn);
    realinput::key(&page, Qt::Key_Space);
    ASSERT_TRUE(store());
    EXPECT_EQ(image.u8(taskAt(0)) & 1, 1);
    EXPECT_EQ(image.u8(taskAt(0) + 4) & 1, 1);
    EXPECT_EQ(bytes(image, taskAt(0) + 5, 2), QByteArray::fromHex("070F"));
    // A time refused on Tab keeps the focus in its cell.
    realinput::key(&page, Qt::Key_Backtab, Qt::ShiftModifier);
    realinput::type(&page, QStringLiteral("2570"));
    realinput::key(&page, Qt::Key_Tab);
    ASSERT_NE(timeEditor(0), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), timeEditor(0));
    realinput::key(&page, Qt::Key_Escape);
    // The last row's parameter list is hidden: its action list is the last
    // stop, and Tab from there leaves the page's grid.
    grid()->setCurrentCell(ClockPage::kTasks - 1, ClockPage::kActionColumn);
    grid()->setFocus(Qt::OtherFocusReason);
    realinput::key(&page, Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || !ui.get<ControlGrid>("StringGrid3")->isAncestorOf(focus));
    EXPECT_NE(focus, ui.get<ControlGrid>("StringGrid3"));
}

TEST_F(ClockPageTest, ClockFieldsShowTheMonitoringUnlessTheUserEdits) {
    page.showControllerTime({16, 3, 9, 14, 5, 0});
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditContrCurTime")->maskedText(), "09.03.16 14:05:00");
    page.showPcTime(QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditPCCurTime")->maskedText(), "05.03.24 10:15:30");
    EXPECT_TRUE(ui.get<MaskEdit>("MaskEditPCCurTime")->isReadOnly());

    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(ui.get<MaskEdit>("MaskEditContrCurTime"), &in);
    EXPECT_TRUE(page.editingControllerTime());
    ui.get<MaskEdit>("MaskEditContrCurTime")->setMaskedText("01.02.25 03:04:05");
    page.showControllerTime({16, 3, 9, 14, 5, 1});
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditContrCurTime")->maskedText(), "01.02.25 03:04:05");

    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(ui.get<MaskEdit>("MaskEditContrCurTime"), &out);
    EXPECT_FALSE(page.editingControllerTime());
    EXPECT_EQ(page.timeToSet(), "") << "a text put there by the program is not typed";
    page.showControllerTime({16, 3, 9, 14, 5, 2});
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditContrCurTime")->maskedText(), "09.03.16 14:05:02");
}

TEST_F(ClockPageTest, AWheelTurnOverTheGridEditsNothing) {
    showActive();
    ui.get<QPushButton>("Button2")->setFocus();
    chooseAction(3, 1);
    const ConfigImage before = [&] {
        ConfigImage out = image;
        page.storePage(out, 14);
        return out;
    }();
    const auto turnOver = [&](int row, int column) {
        for (int notches : {1, -2, 1})
            turnWheelAt(grid()->viewport(), grid()->cellRect(row, column).center(), notches);
    };
    turnOver(3, ClockPage::kActionColumn);
    turnOver(3, ClockPage::kParameterColumn);
    turnOver(3, ClockPage::kMondayColumn);
    turnOver(3, ClockPage::kTimeColumn);
    turnWheel(ui.get<SelectList>("ComboBoxTimeZone"), 1);
    turnWheel(ui.get<SelectList>("ComboBoxTimeZone"), -2);
    // Nor over a list the user opened.
    realinput::clickCell(grid(), 3, ClockPage::kActionColumn);
    SelectList* open = grid()->listEditor(3, ClockPage::kActionColumn);
    ASSERT_NE(open, nullptr);
    open->hidePopup();
    for (int notches : {-1, -1, 2})
        turnWheel(open, notches);
    realinput::key(&page, Qt::Key_Return);
    EXPECT_EQ(grid()->openEditorWidget(), nullptr);
    ConfigImage after = image;
    page.storePage(after, 14);
    EXPECT_EQ(pagetest::differences(before, after), "");
    EXPECT_EQ(action(3), 1);
    EXPECT_TRUE(parameterShown(3));
}

// The window's device operation, as the page sees it.
struct RecordingSender {
    QList<clocktime::ClockBytes> sent;
    bool reachesController = true;
    std::function<void()> beforeSending;

    QString failure; // the text of a command that was sent and failed
    ClockPage::ClockSender sender() {
        return [this](const std::function<clocktime::ClockBytes()>& clockAtSending) {
            if (beforeSending)
                beforeSending();
            if (!reachesController)
                return ClockPage::ClockResult{false, false,
                                              QStringLiteral("Нет ответа от устройства")};
            sent << clockAtSending();
            if (!failure.isEmpty())
                return ClockPage::ClockResult{true, false, failure};
            return ClockPage::ClockResult{true, true, QStringLiteral("Данные переданы")};
        };
    }
};

struct SetCase {
    const char* typed;
    const char* message; // nullptr: sent
};

TEST_F(ClockPageTest, SetChecksTheTypedTimeAndSendsOnlyAWholeOne) {
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    RecordingSender rec;
    page.setClockSender(rec.sender());
    const SetCase cases[] = {
        {"05.03.24 10:15:30", nullptr},
        {"31.13.24 10:00:00", "Не верно установлен месяц"},
        {"00.03.24 10:00:00", "Не верно установлено число"},
        {"05.00.24 10:00:00", "Не верно установлен месяц"},
        {"31.02.24 10:00:00", "Не верно установлено число"},
        {"29.02.23 10:00:00", "Не верно установлено число"},
        {"05.03.-- 10:00:00", "Не верно установлен год"},
        {"05.03.24 24:00:00", "Не верно установлены часы"},
        {"05.03.24 10:60:00", "Не верно установлены минуты"},
        {"05.03.24 10:15:99", "Не верно установлены секунды"},
        {"05.03.24 --:15:30", "Не верно установлены часы"},
    };
    // The button holds the focus: the time field, left before, has handed
    // over its text already.
    ui.get<QPushButton>("Button2")->setFocus();
    for (const SetCase& c : cases) {
        rec.sent.clear();
        page.setTimeToSet(QString::fromUtf8(c.typed));
        QString caption, text;
        auto pending = onNextDialog<QMessageBox>([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mousePress(ui.get<QPushButton>("Button2"), Qt::LeftButton);
        QTest::mouseRelease(ui.get<QPushButton>("Button2"), Qt::LeftButton);
        cancelPending(pending);
        if (c.message) {
            EXPECT_TRUE(rec.sent.isEmpty()) << c.typed;
            EXPECT_EQ(caption, "Установка времени и даты") << c.typed;
            EXPECT_EQ(text, QString::fromUtf8(c.message)) << c.typed;
        } else {
            ASSERT_EQ(rec.sent.size(), 1) << c.typed;
            EXPECT_EQ(rec.sent[0], (clocktime::ClockBytes{24, 3, 5, 10, 15, 30}));
            EXPECT_TRUE(text.isEmpty()) << c.typed;
        }
        EXPECT_TRUE(page.timeToSet().isEmpty()) << c.typed;
    }

    // Nothing typed: nothing is sent, and the user is told so.
    rec.sent.clear();
    page.setTimeToSet(QString());
    QString told;
    auto pending = onNextDialog<QMessageBox>([&](QMessageBox* box) {
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    page.sendTypedTime();
    cancelPending(pending);
    EXPECT_TRUE(rec.sent.isEmpty());
    EXPECT_EQ(told, clocktime::NothingTypedMessage());

    // A controller that was not reached keeps the remembered time.
    rec.reachesController = false;
    page.setTimeToSet("05.03.24 10:15:30");
    page.sendTypedTime();
    EXPECT_EQ(page.timeToSet(), "05.03.24 10:15:30");
}

TEST_F(ClockPageTest, SynchroSendsThePcClockOfTheMomentOfSending) {
    RecordingSender rec;
    page.setClockSender(rec.sender());
    QDateTime pc(QDate(2024, 3, 5), QTime(10, 15, 0));
    page.setPcClock([&pc] { return pc; });
    page.showPcTime(pc); // the field is a polling cycle old by the time of sending
    rec.beforeSending = [&pc] { pc = QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)); };
    ui.get<QPushButton>("Button3")->click();
    ASSERT_EQ(rec.sent.size(), 1);
    EXPECT_EQ(rec.sent[0], (clocktime::ClockBytes{24, 3, 5, 10, 15, 30}));

    // Also with a PC time field that was never filled.
    ClockPage fresh(texts);
    RecordingSender rec2;
    fresh.setClockSender(rec2.sender());
    fresh.setPcClock([] { return QDateTime(QDate(2031, 12, 31), QTime(23, 59, 58)); });
    PageUi(&fresh).get<QPushButton>("Button3")->click();
    ASSERT_EQ(rec2.sent.size(), 1);
    EXPECT_EQ(rec2.sent[0], (clocktime::ClockBytes{31, 12, 31, 23, 59, 58}));
}

// The user clicks into the controller time, types `keys` over its whole
// text one key event at a time and leaves it for "Установить".
void typeControllerTime(ClockPage& page, const QString& keys) {
    // After a message box the page is made active again (the offscreen
    // platform does not do it by itself).
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    const PageUi ui(&page);
    MaskEdit* edit = ui.get<MaskEdit>("MaskEditContrCurTime");
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(page.editingControllerTime());
    edit->selectAll();
    for (QChar k : keys)
        QTest::keyClick(edit, k.toLatin1());
    QTest::mouseClick(ui.get<QPushButton>("Button2"), Qt::LeftButton);
}

// Day, month, year and hour typed with or without their leading zero, and
// the separators typed or skipped, are the time the user means.
TEST_F(ClockPageTest, ATypedControllerTimeIsReadAsMeant) {
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    RecordingSender rec;
    page.setClockSender(rec.sender());
    struct Typed {
        const char* keys;
        clocktime::ClockBytes sent;
        const char* shown;
    };
    const Typed cases[] = {
        {"5.3.24 9:05:00", {24, 3, 5, 9, 5, 0}, "05.03.24 09:05:00"},
        {"05.03.24 09:05:00", {24, 3, 5, 9, 5, 0}, "05.03.24 09:05:00"},
        {"050324090500", {24, 3, 5, 9, 5, 0}, "05.03.24 09:05:00"},
        {"31.12.99 23:59:59", {99, 12, 31, 23, 59, 59}, "31.12.99 23:59:59"},
        {"1.1.0 0:0:0", {0, 1, 1, 0, 0, 0}, "01.01.00 00:00:00"},
        {"15.6.24 8:30:7", {24, 6, 15, 8, 30, 7}, "15.06.24 08:30:07"},
    };
    for (const Typed& c : cases) {
        rec.sent.clear();
        QString refused;
        auto pending = onNextDialog<QMessageBox>([&](QMessageBox* box) {
            refused = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        typeControllerTime(page, QString::fromLatin1(c.keys));
        cancelPending(pending);
        EXPECT_TRUE(refused.isEmpty()) << c.keys << ": " << refused.toStdString();
        ASSERT_EQ(rec.sent.size(), 1) << c.keys;
        EXPECT_EQ(rec.sent[0], c.sent) << c.keys;
        EXPECT_EQ(ui.get<MaskEdit>("MaskEditContrCurTime")->maskedText(), c.shown) << c.keys;
    }
}

// Only a time the user typed is sent: leaving the field without typing, or a
// text the monitoring put there, sets nothing, and the user is told.
TEST_F(ClockPageTest, SetSendsOnlyATimeTheUserTyped) {
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    RecordingSender rec;
    page.setClockSender(rec.sender());
    page.showControllerTime({24, 3, 5, 9, 5, 0});
    QString told;
    auto pending = onNextDialog<QMessageBox>([&](QMessageBox* box) {
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(ui.get<MaskEdit>("MaskEditContrCurTime"), Qt::LeftButton);
    EXPECT_TRUE(page.editingControllerTime());
    QTest::mouseClick(ui.get<QPushButton>("Button2"), Qt::LeftButton);
    cancelPending(pending);
    EXPECT_TRUE(rec.sent.isEmpty());
    EXPECT_EQ(told, clocktime::NothingTypedMessage());

    // Typed, then sent once; the next press has nothing typed to send.
    typeControllerTime(page, QStringLiteral("150624083000"));
    ASSERT_EQ(rec.sent.size(), 1);
    rec.sent.clear();
    page.showControllerTime({24, 6, 15, 8, 31, 0});
    told.clear();
    pending = onNextDialog<QMessageBox>([&](QMessageBox* box) {
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::mouseClick(ui.get<QPushButton>("Button2"), Qt::LeftButton);
    cancelPending(pending);
    EXPECT_TRUE(rec.sent.isEmpty());
    EXPECT_EQ(told, clocktime::NothingTypedMessage());
}

// A clock command that fails says so on the page, in red, until the next
// clock command.
TEST_F(ClockPageTest, AFailedClockCommandStaysShownUntilTheNextOne) {
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    RecordingSender rec;
    page.setClockSender(rec.sender());
    QLabel* result = ui.get<QLabel>("LabelClockResult");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->objectName(), "LabelClockResult");
    EXPECT_TRUE(result->text().isEmpty());

    rec.failure = QStringLiteral("Нет ответа от устройства");
    QTest::mouseClick(ui.get<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(result->text().contains("Нет ответа от устройства"))
        << result->text().toStdString();
    EXPECT_EQ(result->palette().color(QPalette::WindowText),
              statusColour(StatusColour::Error, result->palette()));
    // Monitoring and page visits do not take it away.
    page.showControllerTime({24, 3, 5, 9, 5, 0});
    page.loadPage(image, 14);
    EXPECT_TRUE(result->text().contains("Нет ответа от устройства"));

    // Not reached at all: said as well.
    rec.reachesController = false;
    typeControllerTime(page, QStringLiteral("150624083000"));
    EXPECT_TRUE(result->text().contains("Нет ответа от устройства"));
    EXPECT_EQ(result->palette().color(QPalette::WindowText),
              statusColour(StatusColour::Error, result->palette()));

    // The next command that succeeds replaces it.
    rec.reachesController = true;
    rec.failure.clear();
    QTest::mouseClick(ui.get<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(result->text(), "Время установлено");
    EXPECT_NE(result->palette().color(QPalette::WindowText),
              statusColour(StatusColour::Error, result->palette()));
}

} // namespace
