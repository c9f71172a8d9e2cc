// The control grid on its own, as other pages will use it: cells that keep
// their controls through scrolling, a hidden control that stays hidden, the
// masked cells' check, and the Tab order of the controls.
#include "widgets/control_grid.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Cell = ControlGrid::Cell;

std::vector<ControlGrid::Column> keyColumns() {
    return {
        {QStringLiteral("№"), 20, Cell::Number},
        {QStringLiteral("Код"), 60, Cell::Masked, {}, QStringLiteral(">aaaa;1; ")},
        {QStringLiteral(" О"), 20, Cell::Check},
        {QStringLiteral("Список"), 40, Cell::List, {QStringLiteral("один"), QStringLiteral("два")}},
        {QStringLiteral("Проф."), 35, Cell::Text},
    };
}

TEST(ControlGrid, ControlsStayInTheirCellsAndAHiddenOneStaysHiddenThroughLayouts) {
    ControlGrid grid(keyColumns(), 32, 20);
    grid.resize(300, 200); // shows a few rows; the rest scroll
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.cellText(9, 0), QStringLiteral(" 10"));
    grid.list(1, 3)->hide();

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QApplication::processEvents();
    grid.verticalScrollBar()->setValue(0);
    grid.resize(320, 220); // the view lays its cell widgets out again
    grid.setColumnWidth(4, 40);
    QApplication::processEvents();
    for (int r : {0, 2, 3}) {
        QWidget* box = grid.checkBox(r, 2);
        const QRect cell = grid.visualRect(grid.model()->index(r, 2));
        const QPoint centre = box->mapTo(grid.viewport(), box->rect().center());
        EXPECT_TRUE(cell.contains(centre)) << r;
        EXPECT_TRUE(box->isVisible()) << r;
    }
    EXPECT_FALSE(grid.list(1, 3)->isVisible());
    EXPECT_TRUE(grid.list(0, 3)->isVisible());
    // Text cells take text, controls belong to their own columns only.
    grid.setCellText(4, 4, QStringLiteral("2"));
    EXPECT_EQ(grid.cellText(4, 4), QStringLiteral("2"));
    EXPECT_EQ(grid.checkBox(4, 3), nullptr);
    EXPECT_EQ(grid.list(4, 2), nullptr);
    EXPECT_EQ(grid.edit(4, 4), nullptr);
}

TEST(ControlGrid, AMaskedCellKeepsOnlyWhatItsCheckAccepts) {
    ControlGrid grid(keyColumns(), 4, 20);
    grid.setTextCheck(1, [](const QString& text) { return !text.contains(QLatin1Char(' ')); });
    grid.setCellText(2, 1, QStringLiteral("ab")); // loaded: kept without a check
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("AB  "));
    QSignalSpy kept(&grid, &ControlGrid::textKept);
    QSignalSpy refused(&grid, &ControlGrid::textRefused);

    MaskEdit* edit = grid.edit(2, 1);
    edit->setMaskedText(QStringLiteral("wxyz"));
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("AB  ")) << "not kept before it is left";
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("WXYZ"));
    EXPECT_EQ(kept.size(), 1);

    edit->setMaskedText(QStringLiteral("q"));
    grid.commitEdits();
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("WXYZ"));
    EXPECT_EQ(edit->maskedText(), QStringLiteral("WXYZ"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][2].toString(), QStringLiteral("Q   "));
}

TEST(ControlGrid, TabRunsRowByRowAndListsReportTheUsersChoice) {
    ControlGrid grid(keyColumns(), 3, 20);
    const std::vector<QWidget*> controls = grid.controls();
    ASSERT_EQ(controls.size(), 9u); // three controls a row
    EXPECT_EQ(controls[0], grid.edit(0, 1));
    EXPECT_EQ(controls[1], grid.checkBox(0, 2));
    EXPECT_EQ(controls[2], grid.list(0, 3));
    EXPECT_EQ(controls[3], grid.edit(1, 1));
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);

    QSignalSpy chosen(&grid, &ControlGrid::listActivated);
    grid.list(2, 3)->setCurrentIndex(1); // by code: not reported
    EXPECT_EQ(chosen.size(), 0);
    emit grid.list(2, 3)->activated(0);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
    EXPECT_EQ(chosen[0][1].toInt(), 3);

    // The designed widths, widened where a header or a control needs more.
    grid.showAllRows();
    for (int c = 0; c < grid.columnCount(); ++c)
        EXPECT_GE(grid.columnWidth(c), grid.spec(c).width) << c;
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GE(grid.height(), grid.horizontalHeader()->height() + 3 * grid.rowHeight(0));
}

} // namespace
