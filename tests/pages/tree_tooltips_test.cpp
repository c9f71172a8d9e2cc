// The navigation tree is fixed in width: a node whose caption it cuts shows
// the whole caption as its tooltip, a node that can be read whole shows none.
// With the English language file the captions resting the pointer on them
// shows are checked as the user gets them: the pointer moved through the
// window system (also on a real X server, where the suite runs once more).
#include "app/main_window.h"
#include "app/navigation_tree.h"
#include "support/app_fixture.h"
#include "support/qt_print.h"
#include "support/window_system_input.h"
#include "support/window_ui.h"

#include <QFile>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

namespace {

// The tooltip the tree shows when the pointer rests on node `pageIndex`.
QString tooltipOf(QTreeWidget* tree, int pageIndex) {
    // A tooltip goes after a short fade: wait until the previous one has gone.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QTreeWidgetItem* item = navigation::itemAt(tree, pageIndex);
    const QRect rect = tree->visualItemRect(item);
    // On the part of the row that is on screen, just right of its start.
    const QPoint at(std::clamp(rect.left() + 30, 2, tree->viewport()->width() - 2),
                    rect.center().y());
    QHelpEvent event(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

TEST(TreeTooltips, CutCaptionsShowWholeOthersShowNone) {
    TempWorkDir dir;
    MainWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTreeWidget* tree = window_ui::pageTree(w);
    const QString power = "Питание, температура, индикация, контроль вскрытия";
    ASSERT_EQ(navigation::itemAt(tree, 15)->text(0), power);
    // The caption is wider than the tree: it is cut at the right.
    ASSERT_GT(tree->fontMetrics().horizontalAdvance(power), tree->viewport()->width());
    EXPECT_EQ(tooltipOf(tree, 15), power);
    EXPECT_EQ(tooltipOf(tree, 20), QString()); // "Входы"
    EXPECT_EQ(tooltipOf(tree, 2), QString());  // "Соединение 1"

    // Scrolled sideways to the end, a short caption has lost its beginning.
    tree->horizontalScrollBar()->setValue(tree->horizontalScrollBar()->maximum());
    ASSERT_GT(tree->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(tooltipOf(tree, 2), "Соединение 1");
    EXPECT_EQ(tooltipOf(tree, 15), power);
    QToolTip::hideText();
}

namespace {

// The tooltip the user gets after resting the pointer on node `pageIndex`,
// or nothing when none shows.
QString hoveredTip(MainWindow& window, QTreeWidget* tree, int pageIndex) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QRect rect = tree->visualItemRect(navigation::itemAt(tree, pageIndex));
    const QPoint at(std::clamp(rect.left() + 30, 2, tree->viewport()->width() - 2),
                    rect.center().y());
    // Leave the tree first, so that the next rest is a new one.
    wsinput::queueMouseMove(window.windowHandle(), QPoint(window.width() - 2, window.height() - 2));
    wsinput::queueMouseMove(window.windowHandle(), tree->viewport()->mapTo(&window, at));
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000))
        return QString();
    return QToolTip::text();
}

} // namespace

TEST(TreeTooltipsHovered, EnglishCaptionsCutByTheTreeShowWhole) {
    TempWorkDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(RZN_SOURCE_DIR "/lng/en/lng.txt"), dir.path("lng.txt")));
    MainWindow w;
    window_ui::monitoringStartTimer(w)->stop();
    w.show();
    w.activateWindow();
    // Qt shows tooltips in the active window only.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTreeWidget* tree = window_ui::pageTree(w);
    const QString root = navigation::itemAt(tree, 0)->text(0);
    const QString power = navigation::itemAt(tree, 15)->text(0);
    ASSERT_TRUE(root.startsWith(QStringLiteral("GSM controller RZN460-KL+T407"))) << root;
    for (const QString& caption : {root, power})
        ASSERT_GT(tree->fontMetrics().horizontalAdvance(caption), tree->viewport()->width())
            << caption << " is not cut";
    EXPECT_EQ(hoveredTip(w, tree, 0), root);
    EXPECT_EQ(hoveredTip(w, tree, 15), power);
    QToolTip::hideText();
}
