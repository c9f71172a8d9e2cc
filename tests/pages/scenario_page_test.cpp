// Page 45, the control scenarios, on the real grid: load and store through
// the cells, the double-click toggles, the editors' limits, scrolling, and
// the waveform drawn without touching the grid.
#include "app/main_window.h"
#include "pages/pending_edits.h"
#include "pages/scenario_grid.h"
#include "pages/scenario_page.h"
#include "support/app_fixture.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "support/real_input.h"
#include "support/window_ui.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

std::size_t word(int j, int w) {
    return 2196 + 34 * std::size_t(j - 1) + 2 * std::size_t(w);
}

class ScenarioPageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    ScenarioPage page{texts};
    ConfigImage image = pagetest::defaultImage();
    PageUi ui{&page};
    ScenarioGrid* grid = ui.get<ScenarioGrid>("StringGrid2");

    void SetUp() override {
        page.resize(925 - 212, 520);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.prepare(45);
        page.loadPage(image, 45);
    }
    QRect cellRect(int column, int row) const {
        return grid->visualRect(grid->model()->index(row - 1, column - 1));
    }
    void doubleClick(int column, int row) {
        const QPoint at = cellRect(column, row).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // Opens the editor of a cell by a key press, as a user does.
    QLineEdit* openEditor(int column, int row) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        grid->setCurrentGridCell(column, row);
        QTest::keyClick(grid, Qt::Key_F2);
        return grid->findChild<QLineEdit*>(QStringLiteral("StringGrid2Editor"));
    }
};

TEST_F(ScenarioPageTest, DefaultsShowAndStoreBackUnchanged) {
    EXPECT_EQ(grid->rowCount(), 14);
    EXPECT_EQ(grid->columnCount(), 19);
    EXPECT_EQ(grid->findChild<QLabel*>(QStringLiteral("StringGrid2Corner"))->text(),
              QStringLiteral("Форма сигнала"));
    EXPECT_EQ(grid->currentGridColumn(), 1);
    EXPECT_EQ(grid->currentGridRow(), 1);
    EXPECT_EQ(grid->rowCells(1).mid(0, 6),
              (QStringList{"Сценарий № 1", "ЦИКЛ", "0", "ВЫС", "1", "1"}));
    EXPECT_EQ(grid->rowCells(5).mid(0, 8),
              (QStringList{"Сценарий № 5", "", "", "НИЗ", "1", "1", "2", ""}));
    const ConfigImage before = image;
    page.storePage(image, 45);
    for (std::size_t i = 0; i < image.size(); ++i)
        ASSERT_EQ(image.u8(i), before.u8(i)) << "byte " << i;
}

TEST_F(ScenarioPageTest, DoubleClicksToggleCycleAndLevel) {
    doubleClick(1, 7);
    EXPECT_EQ(grid->rowCells(7)[1], QStringLiteral("ЦИКЛ"));
    EXPECT_EQ(grid->rowCells(7)[2], QStringLiteral("0"));
    doubleClick(3, 7);
    EXPECT_EQ(grid->rowCells(7)[3], QStringLiteral("НИЗ"));
    page.storePage(image, 45);
    EXPECT_EQ(image.u16(word(7, 0)), 0x0000);
    EXPECT_EQ(image.u16(word(7, 1)), 0x0005);
    EXPECT_EQ(image.u16(word(7, 2)), 0x0000); // the end word keeps the low level
    doubleClick(1, 7);
    EXPECT_EQ(grid->rowCells(7)[1], QString());
    EXPECT_EQ(grid->rowCells(7)[2], QString());
    // Neither takes an editor.
    EXPECT_EQ(grid->findChild<QLineEdit*>(QStringLiteral("StringGrid2Editor")), nullptr);
}

TEST_F(ScenarioPageTest, EditorsTakeOnlyTheirRangeAndStayOpen) {
    // The count cell of a plain row takes no editor; of a cyclic row it does.
    EXPECT_EQ(openEditor(2, 4), nullptr);
    struct Case {
        int column, row;
        const char* typed;
        const char* stored; // the cell afterwards
    };
    const Case cases[] = {
        {4, 4, "32767", "32767"}, {5, 4, "32768", "2"}, {6, 4, "0", "2"},
        {2, 1, "65535", "65535"}, {2, 2, "65536", "0"}, {7, 4, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " typed " << c.typed);
        QLineEdit* edit = openEditor(c.column, c.row);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        // Typing into a plain row leaves the editor open.
        EXPECT_TRUE(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        // A number out of range is never written: Return leaves the editor
        // open until the user corrects it or leaves it with Escape.
        const bool refused = QString::fromLatin1(c.typed) != QString::fromLatin1(c.stored);
        EXPECT_EQ(edit->isVisible(), refused);
        if (refused)
            QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(grid->rowCells(c.row)[c.column], QString::fromLatin1(c.stored));
    }
    // Letters never get in.
    QLineEdit* edit = openEditor(8, 4);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "1x2");
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Escape);
}

TEST_F(ScenarioPageTest, TheWaveformFollowsTheTextBeingTyped) {
    // Scenario 7 has one segment; typing a second one draws it at once,
    // before the cell takes the text.
    const scenario::Waveform one = [&] {
        grid->setCurrentGridCell(5, 7);
        return grid->currentWaveform();
    }();
    QLineEdit* edit = openEditor(5, 7);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "40");
    const scenario::Waveform two = grid->currentWaveform();
    EXPECT_EQ(grid->rowCells(7)[5], QString());
    EXPECT_EQ(two.levelLine.size(), one.levelLine.size() + 2);
    // A text the cell would refuse is not drawn.
    QTest::keyClicks(edit, "000");
    EXPECT_EQ(grid->currentWaveform(), one);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid->currentWaveform(), one);
}

TEST_F(ScenarioPageTest, ScrollingMovesTheCurrentCellAndTheWaveform) {
    grid->setCurrentGridCell(4, 2);
    const scenario::Waveform before = grid->currentWaveform();
    ASSERT_FALSE(before.levelLine.empty());
    grid->horizontalScrollBar()->setValue(5); // first visible column 6
    QApplication::processEvents();
    EXPECT_EQ(grid->firstVisibleColumn(), 6);
    EXPECT_EQ(grid->currentGridColumn(), 6);
    // Scenario 2 has four segments: segment 3 starts at the left edge.
    const scenario::Waveform after = grid->currentWaveform();
    ASSERT_FALSE(after.levelLine.empty());
    EXPECT_EQ(after.levelLine.front().x(), grid->verticalHeader()->width());
    EXPECT_NE(after, before);
}

TEST_F(ScenarioPageTest, PaintingLeavesTheGridAsItWas) {
    grid->setCurrentGridCell(5, 3);
    std::vector<QStringList> rows;
    for (int r = 1; r <= 14; ++r)
        rows.push_back(grid->rowCells(r));
    const QImage shot = grid->grab().toImage();
    grid->horizontalHeader()->viewport()->repaint();
    EXPECT_EQ(grid->currentGridColumn(), 5);
    EXPECT_EQ(grid->currentGridRow(), 3);
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(grid->rowCells(r), rows[std::size_t(r - 1)]);
    // The blue line is on the header.
    const QImage header = grid->horizontalHeader()->grab().toImage();
    bool blue = false;
    for (int y = 0; y < header.height() && !blue; ++y)
        for (int x = 0; x < header.width() && !blue; ++x)
            blue = header.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
    EXPECT_FALSE(shot.isNull());
}

TEST_F(ScenarioPageTest, ReplacedTextsAreWrittenAndCompared) {
    texts.CycleText = QStringLiteral("CYCLE");
    texts.HighText = QStringLiteral("HIGH");
    texts.ScenarioNumberText = QStringLiteral("Scenario No.");
    page.loadPage(image, 45);
    EXPECT_EQ(grid->rowCells(1).mid(0, 4), (QStringList{"Scenario No. 1", "CYCLE", "0", "HIGH"}));
    page.storePage(image, 45);
    EXPECT_EQ(image.u16(word(1, 0)), 0x0000);
    EXPECT_EQ(image.u16(word(1, 1)), 0x8001);
}

TEST_F(ScenarioPageTest, AValueStillBeingTypedIsStoredAndARefusedOneStopsTheStore) {
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // Scenario 7: one segment of 5. A click, "77", no Enter.
    realinput::clickCell(grid, 6, 3, 0.9);
    realinput::type(&page, QStringLiteral("77"));
    ASSERT_NE(grid->openEditor(), nullptr);
    ASSERT_FALSE(pages::commitOpenEdits(&page).has_value());
    page.storePage(image, 45);
    EXPECT_EQ(image.u16(word(7, 1)), 0x804D);
    EXPECT_EQ(grid->rowCells(7)[4], QStringLiteral("77"));

    struct Case {
        int column, row; // grid column 1..19, row 1..14
        const char* typed;
        const char* reason;
    };
    const Case cases[] = {
        {4, 7, "0", "Время импульса: от 1 до 32767"},
        {5, 7, "32768", "Время импульса: от 1 до 32767"},
        {2, 1, "65536", "Количество повторений: от 0 до 65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ConfigImage before = image;
        realinput::doubleClickCell(grid, c.row - 1, c.column - 1);
        realinput::type(&page, QString::fromLatin1(c.typed));
        const std::optional<EditRefusal> refused = pages::commitOpenEdits(&page);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.reason));
        EXPECT_EQ(grid->openEditor()->text(), QString::fromLatin1(c.typed)) << "still shown";
        // Leaving with Tab is held as well.
        realinput::key(&page, Qt::Key_Tab);
        ASSERT_NE(grid->openEditor(), nullptr);
        realinput::key(&page, Qt::Key_Escape);
        page.storePage(image, 45);
        EXPECT_EQ(pagetest::differences(before, image), "");
    }
    // The hint under the grid gives the limits.
    EXPECT_TRUE(ui.get<QLabel>("Memo2")->text().contains(QStringLiteral("от 1 до 32767")));
    EXPECT_TRUE(ui.get<QLabel>("Memo2")->text().contains(QStringLiteral("от 0 до 65535")));
}

TEST_F(ScenarioPageTest, TabRunsThroughTheCellsARowLetsTypeInto) {
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // Scenario 7 is not cyclic: Tab goes from segment to segment; scenario
    // 1 is, and its count cell is a stop.
    grid->setCurrentGridCell(18, 6);
    grid->setFocus(Qt::OtherFocusReason);
    realinput::key(&page, Qt::Key_Tab);
    EXPECT_EQ(grid->currentGridColumn(), 19);
    realinput::key(&page, Qt::Key_Tab);
    EXPECT_EQ(grid->currentGridRow(), 7);
    EXPECT_EQ(grid->currentGridColumn(), 4);
    realinput::type(&page, QStringLiteral("12"));
    realinput::key(&page, Qt::Key_Tab);
    EXPECT_EQ(grid->rowCells(7)[4], QStringLiteral("12"));
    EXPECT_EQ(grid->currentGridColumn(), 5);
    grid->setCurrentGridCell(4, 1);
    realinput::key(&page, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentGridColumn(), 2) << "the count of a cyclic row";
}

TEST_F(ScenarioPageTest, TheWaveformLinesUpWithTheCellsAtEveryScrollPosition) {
    // Scenario 2 with all sixteen segments.
    QStringList cells = grid->rowCells(2);
    for (int c = 4; c < 20; ++c)
        cells[c] = QString::number(c);
    grid->setRowCells(2, cells);
    grid->setCurrentGridCell(4, 2);
    QHeaderView* header = grid->horizontalHeader();
    for (int value = 0; value <= grid->horizontalScrollBar()->maximum(); ++value) {
        SCOPED_TRACE(value);
        grid->horizontalScrollBar()->setValue(value);
        QApplication::processEvents();
        const scenario::Waveform wave = grid->currentWaveform();
        ASSERT_FALSE(wave.levelLine.empty());
        // The line's x in the header, as it is drawn there.
        const int shift = -grid->verticalHeader()->width() + grid->firstVisibleColumnOffset();
        std::set<int> edges;
        for (int c = 0; c < header->count(); ++c)
            edges.insert(header->sectionViewportPosition(c) + header->sectionSize(c));
        for (std::size_t i = 1; i < wave.levelLine.size(); ++i)
            EXPECT_TRUE(edges.count(wave.levelLine[i].x() + shift))
                << "point " << i << " at " << wave.levelLine[i].x() + shift;
    }
    EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
}

// In the window, Shift+Tab at the grid's first stop goes on to the control
// before the page (not to the page's frame, which shows no focus), and Tab
// at its last stop out of the grid; neither comes round into the grid.
TEST(ScenarioGridInTheWindow, TabAndShiftTabLeaveTheGridAtItsEnds) {
    TempWorkDir dir;
    MainWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.selectPage(45);
    ScenarioGrid* grid = PageUi(w.page(45)).get<ScenarioGrid>("StringGrid2");
    const auto inGrid = [grid] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == grid || grid->isAncestorOf(f));
    };
    // Scenario 1 is cyclic: its count is the first stop.
    grid->setCurrentGridCell(2, 1);
    grid->setFocus(Qt::OtherFocusReason);
    realinput::key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(inGrid()) << "left backwards";
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window_ui::pageTree(w)))
        << "the control before the page";
    EXPECT_EQ(grid->currentGridColumn(), 2);
    EXPECT_EQ(grid->currentGridRow(), 1);
    // Tab from there comes back in at the first stop.
    grid->setCurrentGridCell(7, 5);
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_TRUE(inGrid());
    EXPECT_EQ(grid->currentGridColumn(), 2);
    EXPECT_EQ(grid->currentGridRow(), 1);
    // The same from the open editor of the first stop.
    grid->setFocus(Qt::OtherFocusReason);
    realinput::key(grid, Qt::Key_F2);
    ASSERT_NE(grid->openEditor(), nullptr);
    realinput::key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->openEditor(), nullptr);
    EXPECT_FALSE(inGrid());

    // The last stop: scenario 14's last segment column; Tab goes on out.
    grid->setCurrentGridCell(19, 14);
    grid->setFocus(Qt::OtherFocusReason);
    realinput::key(grid, Qt::Key_Tab);
    EXPECT_FALSE(inGrid()) << "left forwards";
}

} // namespace
