// The control grid on its own, as other pages will use it: cells drawn from
// its model with no control placed in them (ticks toggled by a click
// anywhere in the cell or Space, lists opened only while a choice is made,
// the wheel never choosing), text cells edited with real keys and clicks (an
// editor only while editing, the whole text replaced wherever the click
// landed, refusals kept open with their reason), and Tab from stop to stop
// and out of the grid.
#include "support/grid_input.h"
#include "support/real_input.h"
#include "support/wheel_events.h"
#include "widgets/control_grid.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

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

const QStringList kItems = {QStringLiteral("один"), QStringLiteral("два"), QStringLiteral("три")};

std::vector<ControlGrid::Column> keyColumns() {
    return {
        {QStringLiteral("№"), 20, Cell::Number},
        {QStringLiteral("Код"), 60, Cell::Masked, {}, QStringLiteral(">aaaa;1; ")},
        {QStringLiteral(" О"), 20, Cell::Check},
        {QStringLiteral("Список"), 40, Cell::List, kItems},
        {QStringLiteral("Проф."), 35, Cell::Text},
    };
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

TEST(ControlGrid, CellsHoldTheirValuesWithoutAControlInThem) {
    GridWindow w(32);
    ControlGrid* grid = w.grid;
    EXPECT_EQ(grid->cellText(9, 0), QStringLiteral(" 10"));
    // No widget of its own in any cell: only the view's scroll bars and headers.
    EXPECT_TRUE(grid->viewport()->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(grid->listItems(4, 3), kItems);
    EXPECT_EQ(grid->listIndex(4, 3), 0);
    EXPECT_EQ(grid->cellIndex(4, 3).data().toString(), QStringLiteral("один"));
    grid->setListIndex(4, 3, 2);
    EXPECT_EQ(grid->cellIndex(4, 3).data().toString(), QStringLiteral("три"));
    grid->setListIndex(4, 3, 7);
    EXPECT_EQ(grid->listIndex(4, 3), -1) << "no such item: none chosen";
    // A list that does not show keeps its choice, shows nothing, opens nothing.
    grid->setListIndex(1, 3, 1);
    grid->setListShown(1, 3, false);
    EXPECT_EQ(grid->listIndex(1, 3), 1);
    EXPECT_EQ(grid->cellIndex(1, 3).data().toString(), QString());
    realinput::clickCell(grid, 1, 3);
    EXPECT_EQ(grid->openEditorWidget(), nullptr);
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(grid->isListShown(1, 3));
    // New texts for the same items keep the choice.
    grid->renameListItems(1, 3, {QStringLiteral("one"), QStringLiteral("two")});
    EXPECT_EQ(grid->listIndex(1, 3), 1);
    // Text cells take text; no editor while nothing is edited.
    grid->setCellText(4, 4, QStringLiteral("2"));
    EXPECT_EQ(grid->cellText(4, 4), QStringLiteral("2"));
    EXPECT_EQ(grid->editor(4, 1), nullptr);
    EXPECT_EQ(grid->listEditor(4, 3), nullptr);
}

TEST(ControlGrid, ATickTogglesOnAClickAnywhereInItsCellAndOnSpace) {
    GridWindow w(4);
    ControlGrid* grid = w.grid;
    QSignalSpy toggled(grid, &ControlGrid::checkToggled);
    struct Case {
        double across; // where in the cell the click lands
        bool checked;  // afterwards
    };
    const Case clicks[] = {{0.5, true}, {0.05, false}, {0.95, true}, {0.3, false}};
    for (const Case& c : clicks) {
        realinput::clickCell(grid, 2, 2, c.across);
        EXPECT_EQ(grid->isChecked(2, 2), c.checked) << c.across;
    }
    EXPECT_EQ(toggled.size(), 4);
    EXPECT_EQ(grid->openEditorWidget(), nullptr) << "a tick opens no editor";
    // Space on the current tick; a double-click toggles twice.
    realinput::key(grid, Qt::Key_Space);
    EXPECT_TRUE(grid->isChecked(2, 2));
    realinput::doubleClickCell(grid, 2, 2);
    EXPECT_TRUE(grid->isChecked(2, 2));
    EXPECT_FALSE(grid->isChecked(1, 2)) << "only the cell clicked";
    // Set by code: no report.
    toggled.clear();
    grid->setChecked(0, 2, true);
    EXPECT_TRUE(grid->isChecked(0, 2));
    EXPECT_TRUE(toggled.isEmpty());
}

TEST(ControlGrid, AListIsChosenByMouseOrKeysAndNeverByTheWheel) {
    GridWindow w(4);
    ControlGrid* grid = w.grid;
    QSignalSpy chosen(grid, &ControlGrid::listActivated);

    // A click drops the list down; a click on an item takes it and closes it.
    ASSERT_TRUE(gridinput::chooseByMouse(grid, 1, 3, 2));
    EXPECT_EQ(grid->listIndex(1, 3), 2);
    EXPECT_EQ(grid->cellIndex(1, 3).data().toString(), QStringLiteral("три"));
    EXPECT_EQ(grid->listEditor(1, 3), nullptr);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0], (QVariantList{1, 3, 2}));
    EXPECT_EQ(w.focus(), grid);

    // F2 opens it closed; Up and Down choose, Enter closes it.
    ASSERT_TRUE(gridinput::chooseByKeys(grid, 1, 3, 1));
    EXPECT_EQ(grid->listIndex(1, 3), 1);
    EXPECT_EQ(grid->listEditor(1, 3), nullptr);
    EXPECT_EQ(chosen.size(), 2);
    // Typing on the cell opens it at the item the letter starts.
    grid->setCurrentCell(2, 3);
    realinput::type(grid, QStringLiteral("т"));
    EXPECT_EQ(grid->listIndex(2, 3), 2);
    ASSERT_NE(grid->listEditor(2, 3), nullptr);
    realinput::key(grid, Qt::Key_Escape);
    EXPECT_EQ(grid->listEditor(2, 3), nullptr);
    EXPECT_EQ(grid->listIndex(2, 3), 2) << "a choice is taken as it is made";

    // The wheel over a list cell, closed or open, chooses nothing.
    chosen.clear();
    for (int notches : {1, -1, -2, 2})
        turnWheelAt(grid->viewport(), grid->cellRect(2, 3).center(), notches);
    realinput::key(grid, Qt::Key_F2);
    SelectList* open = grid->listEditor(2, 3);
    ASSERT_NE(open, nullptr);
    for (int notches : {1, -1, -2, 2})
        turnWheel(open, notches);
    EXPECT_EQ(open->currentIndex(), 2);
    realinput::key(grid, Qt::Key_Return);
    EXPECT_EQ(grid->listIndex(2, 3), 2);
    EXPECT_EQ(grid->listIndex(1, 3), 1);
    EXPECT_TRUE(chosen.isEmpty());
    // Set by code: no report.
    grid->setListIndex(0, 3, 1);
    EXPECT_TRUE(chosen.isEmpty());
}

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

    // Tab, a click on another cell (a tick too) and the store's commit are
    // held as well.
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->editor(2, 1), editor);
    realinput::clickCell(grid, 0, 1);
    realinput::clickCell(grid, 0, 2);
    EXPECT_EQ(grid->editor(2, 1), editor);
    EXPECT_FALSE(grid->isChecked(0, 2)) << "the click went nowhere";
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
    grid->setListShown(1, 3, false); // a list that does not show is no stop
    const auto at = [grid](int row, int column) {
        return grid->currentRow() == row && grid->currentColumn() == column;
    };
    w.before->setFocus(Qt::OtherFocusReason);
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(w.focus(), grid);
    EXPECT_TRUE(at(0, 1));
    realinput::type(grid, QStringLiteral("ab"));
    realinput::key(grid, Qt::Key_Tab); // takes "AB" and moves on
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("AB  "));
    EXPECT_EQ(w.focus(), grid);
    EXPECT_TRUE(at(0, 2));
    realinput::key(grid, Qt::Key_Space);
    EXPECT_TRUE(grid->isChecked(0, 2));
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_TRUE(at(0, 3));
    // Space drops the list down; Tab from the open list takes what it shows.
    realinput::key(grid, Qt::Key_Space);
    ASSERT_NE(grid->listEditor(0, 3), nullptr);
    grid->listEditor(0, 3)->hidePopup();
    realinput::key(grid, Qt::Key_Down);
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->listIndex(0, 3), 1);
    EXPECT_EQ(grid->openEditorWidget(), nullptr);
    EXPECT_EQ(w.focus(), grid);
    EXPECT_TRUE(at(1, 1));
    realinput::type(grid, QStringLiteral("cd"));
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("CD  "));
    EXPECT_TRUE(at(1, 2));
    realinput::key(grid, Qt::Key_Tab); // the last stop: out of the grid
    EXPECT_EQ(w.focus(), w.after);
    // Back: Shift+Tab enters at the last stop and leaves at the first.
    realinput::key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focus(), grid);
    EXPECT_TRUE(at(1, 2));
    for (int n = 0; n < 4; ++n)
        realinput::key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focus(), grid);
    EXPECT_TRUE(at(0, 1));
    realinput::key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focus(), w.before);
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
