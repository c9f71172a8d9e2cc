// The control grid on its own, as other pages will use it: cells that keep
// their controls through scrolling, a hidden control that stays hidden, text
// cells edited with real keys and clicks (an editor only while editing, the
// whole text replaced wherever the click landed, refusals kept open with
// their reason), and Tab from stop to stop and out of the grid.
#include "support/real_input.h"
#include "widgets/control_grid.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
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
    EXPECT_EQ(grid.editor(4, 4), nullptr);
}

// A window with an edit before the grid and one after it, shown and active.
struct GridWindow {
    QWidget window;
    QLineEdit* before = new QLineEdit;
    ControlGrid* grid;
    QLineEdit* after = new QLineEdit;

    explicit GridWindow(int rows) : grid(new ControlGrid(keyColumns(), rows, 20)) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        QWidget::setTabOrder(before, grid);
        QWidget::setTabOrder(grid, after);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

TEST(ControlGridEditing, TypingReplacesTheWholeTextWhereverTheClickLanded) {
    GridWindow w(4);
    ControlGrid* grid = w.grid;
    struct Case {
        double across;    // where in the cell the click lands
        bool doubleClick; // or a single click, then typing
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {0.05, false, "wxyz", "WXYZ"}, {0.5, false, "ab", "AB  "}, {0.95, false, "q1r2", "Q1R2"},
        {0.05, true, "abcd", "ABCD"},  {0.6, true, "zz", "ZZ  "},  {0.95, true, "m", "M   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " at " << c.across);
        grid->setCellText(1, 1, QStringLiteral("OLD9"));
        EXPECT_EQ(grid->editor(1, 1), nullptr) << "no editor while not editing";
        if (c.doubleClick)
            realinput::doubleClickCell(grid, 1, 1, c.across);
        else
            realinput::clickCell(grid, 1, 1, c.across);
        realinput::type(grid, QString::fromLatin1(c.typed));
        ASSERT_NE(grid->editor(1, 1), nullptr);
        realinput::key(grid, Qt::Key_Return);
        EXPECT_EQ(grid->editor(1, 1), nullptr);
        EXPECT_EQ(grid->cellText(1, 1), QString::fromLatin1(c.kept));
    }
    // F2 on the current cell, then Escape: nothing changes.
    realinput::key(grid, Qt::Key_F2);
    ASSERT_NE(grid->editor(1, 1), nullptr);
    EXPECT_EQ(grid->editor(1, 1)->selectedText(), QStringLiteral("M   "));
    realinput::type(grid, QStringLiteral("kk"));
    realinput::key(grid, Qt::Key_Escape);
    EXPECT_EQ(grid->editor(1, 1), nullptr);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("M   "));
    // A text set by the program is shown as it is, never through the mask.
    grid->setCellText(2, 1, QStringLiteral("a-b.c"));
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("a-b.c"));
    // Opening an editor and leaving it untouched changes nothing.
    realinput::doubleClickCell(grid, 2, 1);
    ASSERT_NE(grid->editor(2, 1), nullptr);
    realinput::key(grid, Qt::Key_Return);
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("a-b.c"));
}

TEST(ControlGridEditing, ARefusedTextStaysOpenMarkedWithItsReasonUntilCorrectedOrDropped) {
    GridWindow w(4);
    ControlGrid* grid = w.grid;
    const QString reason = QStringLiteral("Код: без пробелов");
    grid->setTextCheck(1, [reason](const QString& text) {
        return text.contains(QLatin1Char(' ')) ? reason : QString();
    });
    grid->setCellText(2, 1, QStringLiteral("KEPT"));
    QSignalSpy kept(grid, &ControlGrid::textKept);
    QSignalSpy refused(grid, &ControlGrid::textRefused);

    realinput::clickCell(grid, 2, 1, 0.9);
    realinput::type(grid, QStringLiteral("q"));
    realinput::key(grid, Qt::Key_Return); // refused: stays open
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][2].toString(), QStringLiteral("Q   "));
    EXPECT_EQ(refused[0][3].toString(), reason);
    MaskEdit* editor = grid->editor(2, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maskedText(), QStringLiteral("Q   ")) << "the refused text stays visible";
    EXPECT_EQ(editor->toolTip(), reason);
    EXPECT_EQ(QToolTip::text(), reason);
    EXPECT_NE(editor->palette().color(QPalette::Base), grid->palette().color(QPalette::Base));
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("KEPT"));

    // Tab, a click on another cell and the store's commit are held too.
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->editor(2, 1), editor);
    realinput::clickCell(grid, 0, 1);
    EXPECT_EQ(grid->editor(2, 1), editor);
    EXPECT_EQ(grid->currentRow(), 2);
    const std::optional<EditRefusal> r = grid->commitPendingEdit();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->reason, reason);
    EXPECT_EQ(r->where, editor);
    EXPECT_EQ(w.focus(), editor);
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("KEPT"));

    // Corrected, it is taken; the mark goes as soon as the user types.
    realinput::key(grid, Qt::Key_Backspace);
    realinput::type(grid, QStringLiteral("wxyz"));
    EXPECT_EQ(editor->toolTip(), QString());
    EXPECT_FALSE(grid->commitPendingEdit().has_value());
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("WXYZ"));
    EXPECT_EQ(kept.size(), 1);

    // Escape drops a refused text: the cell keeps what it had.
    realinput::doubleClickCell(grid, 2, 1);
    realinput::type(grid, QStringLiteral("a"));
    realinput::key(grid, Qt::Key_Return);
    ASSERT_NE(grid->editor(2, 1), nullptr);
    realinput::key(grid, Qt::Key_Escape);
    EXPECT_EQ(grid->editor(2, 1), nullptr);
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("WXYZ"));
    EXPECT_FALSE(grid->commitPendingEdit().has_value());
}

TEST(ControlGridEditing, TabRunsCellByCellAndLeavesTheGridAtBothEnds) {
    GridWindow w(2);
    ControlGrid* grid = w.grid;
    grid->list(1, 3)->hide(); // a hidden list is no stop
    w.before->setFocus(Qt::OtherFocusReason);
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(w.focus(), grid);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 1);
    realinput::type(grid, QStringLiteral("ab"));
    realinput::key(grid, Qt::Key_Tab); // takes "AB" and moves on
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("AB  "));
    EXPECT_EQ(w.focus(), grid->checkBox(0, 2));
    realinput::key(grid, Qt::Key_Space);
    EXPECT_TRUE(grid->checkBox(0, 2)->isChecked());
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(w.focus(), grid->list(0, 3));
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(w.focus(), grid);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    realinput::type(grid, QStringLiteral("cd"));
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("CD  "));
    EXPECT_EQ(w.focus(), grid->checkBox(1, 2));
    realinput::key(grid, Qt::Key_Tab); // the last stop: out of the grid
    EXPECT_EQ(w.focus(), w.after);
    // Back: Shift+Tab enters at the last stop and leaves at the first.
    realinput::key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focus(), grid->checkBox(1, 2));
    for (int n = 0; n < 4; ++n)
        realinput::key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focus(), grid);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(grid->currentRow(), 0);
    realinput::key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focus(), w.before);

    // The controls, row by row, and the lists report only the user's choice.
    const std::vector<QWidget*> controls = grid->controls();
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0], grid->checkBox(0, 2));
    EXPECT_EQ(controls[1], grid->list(0, 3));
    QSignalSpy chosen(grid, &ControlGrid::listActivated);
    grid->list(0, 3)->setCurrentIndex(1); // by code: not reported
    EXPECT_EQ(chosen.size(), 0);
    emit grid->list(0, 3)->activated(0);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 0);
    EXPECT_EQ(chosen[0][1].toInt(), 3);
}

TEST(ControlGridEditing, ShowAllRowsKeepsTheDesignedWidthsAndNoScrollBar) {
    ControlGrid grid(keyColumns(), 3, 20);
    grid.showAllRows();
    for (int c = 0; c < grid.columnCount(); ++c)
        EXPECT_GE(grid.columnWidth(c), grid.spec(c).width) << c;
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GE(grid.height(), grid.horizontalHeader()->height() + 3 * grid.rowHeight(0));
}

} // namespace
