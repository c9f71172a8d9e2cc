// The pieces under the perimeters' touch-key grid: key code and profile texts,
// and the control grid's row moving (by moveRow and by dragging a row's
// number cell), which carries every kind of cell with its row.
#include "pages/perimeter_key_code.h"
#include "widgets/control_grid.h"
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(KeyCode, ParsesUpToSixteenHexDigitsAsUnsigned) {
    struct Case {
        const char* text;
        std::uint64_t value;
    };
    const Case cases[] = {
        {"00000000000000A1", 0xA1},
        {"              A1", 0xA1},
        {"8000000000000000", 0x8000000000000000ull},
        {"FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFull},
        {"c0ffee", 0xC0FFEE},
        {"", 0},
        {"                ", 0},
        {"00000000000000G1", 0},  // a letter beyond F
        {"12 34", 0},             // a blank inside
        {"1FFFFFFFFFFFFFFFF", 0}, // 17 digits
        {"0x12", 0},              // the cell holds digits only
    };
    for (const Case& c : cases)
        EXPECT_EQ(keycode::Parse(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(KeyCode, BytesAreMostSignificantFirstAndTextIsUpperCase) {
    const keycode::Bytes b = keycode::ToBytes(0x8001A2B3C4D5E6F7ull);
    EXPECT_EQ(b, (keycode::Bytes{0x80, 0x01, 0xA2, 0xB3, 0xC4, 0xD5, 0xE6, 0xF7}));
    EXPECT_EQ(keycode::Text(b), QStringLiteral("8001A2B3C4D5E6F7"));
    EXPECT_FALSE(keycode::IsEmpty(b));
    EXPECT_TRUE(keycode::IsEmpty(keycode::ToBytes(0)));
}

TEST(KeyCode, ProfileIsOneToEightOrALoadedTenToFifteenOrNone) {
    // A person types one digit; 10..15 come only from the four stored bits
    // and go back as they came.
    const std::pair<const char*, unsigned> cases[] = {
        {"1", 1}, {"8", 8}, {" 5 ", 5}, {"9", 0},   {"0", 0},   {"-", 0},
        {"", 0},  {" ", 0}, {"10", 10}, {"12", 12}, {"15", 15}, {"16", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(keycode::ParseProfile(QString::fromLatin1(text)), value) << text;
    EXPECT_EQ(keycode::ProfileText(0), QStringLiteral("-"));
    EXPECT_EQ(keycode::ProfileText(7), QStringLiteral("7"));
    EXPECT_EQ(keycode::ProfileText(12), QStringLiteral("12"));
}

using Cell = ControlGrid::Cell;

std::vector<ControlGrid::Column> columns() {
    return {
        {QStringLiteral("№"), 20, Cell::Number},
        {QStringLiteral("Код"), 80, Cell::Masked, {}, QStringLiteral(">aaaa;1; ")},
        {QStringLiteral(" О"), 20, Cell::Check},
        {QStringLiteral("Список"), 60, Cell::List, {QStringLiteral("один"), QStringLiteral("два")}},
        {QStringLiteral("Текст"), 40, Cell::Text},
    };
}

// Row r holds "Rr", a tick on odd rows, item r % 2 and text "tr".
void fill(ControlGrid& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setCellText(r, 1, QStringLiteral("R%1").arg(r));
        grid.setChecked(r, 2, r % 2 == 1);
        grid.setListIndex(r, 3, r % 2);
        grid.setCellText(r, 4, QStringLiteral("t%1").arg(r));
    }
}

// The original row whose contents row `r` shows now.
int origin(const ControlGrid& grid, int r) {
    return grid.cellText(r, 1).trimmed().mid(1).toInt();
}

TEST(ControlGridRows, MoveRowCarriesEveryCellAndShiftsTheRowsBetween) {
    ControlGrid grid(columns(), 6, 20);
    fill(grid);
    grid.setListShown(1, 3, false);
    QSignalSpy moved(&grid, &ControlGrid::rowMoved);
    grid.moveRow(1, 4); // down: rows 2..4 move up by one
    const int down[] = {0, 2, 3, 4, 1, 5};
    for (int r = 0; r < 6; ++r) {
        const int o = down[r];
        EXPECT_EQ(origin(grid, r), o) << r;
        EXPECT_EQ(grid.isChecked(r, 2), o % 2 == 1) << r;
        EXPECT_EQ(grid.listIndex(r, 3), o % 2) << r;
        EXPECT_EQ(grid.cellText(r, 4), QStringLiteral("t%1").arg(o)) << r;
        EXPECT_EQ(grid.isListShown(r, 3), o != 1) << r;
        EXPECT_EQ(grid.cellText(r, 0), QStringLiteral(" %1").arg(r + 1)) << "numbers stay";
    }
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0], (QVariantList{1, 4}));

    grid.moveRow(4, 1); // and back up
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(origin(grid, r), r);
    grid.moveRow(3, 3);
    EXPECT_EQ(moved.size(), 2) << "no move, no report";
}

TEST(ControlGridRows, DraggingANumberCellMovesItsRowOnlyWhenMovable) {
    ControlGrid grid(columns(), 6, 20);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    fill(grid);
    const auto cellCentre = [&](int row, int column) {
        return grid.cellRect(row, column).center();
    };
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cellCentre(2, 0));
    EXPECT_EQ(origin(grid, 0), 0) << "row moving is off by default";

    grid.setRowsMovable(true);
    QSignalSpy moved(&grid, &ControlGrid::rowMoved);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cellCentre(2, 4));
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(origin(grid, 2), 0);
    EXPECT_EQ(origin(grid, 0), 1);
    // A press on another column's cell starts no drag.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cellCentre(3, 4));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cellCentre(5, 4));
    EXPECT_EQ(moved.size(), 1);
}

} // namespace
