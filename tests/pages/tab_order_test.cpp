// The tab order of the built pages follows what the user sees: each next
// control lies below the one before it or to its right, a framed group is
// passed through in one go, and the source boxes run Вх. 1 .. Вх. 16.
#include "app/main_window.h"
#include "pages/page.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <set>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

class TabOrderTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    MainWindow window;

    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    Page* show(int pageIndex) {
        window.selectPage(pageIndex);
        settle();
        return window.page(pageIndex);
    }
};

// The controls of `page` that the Tab key reaches, in the order it reaches
// them: the window's focus chain from the page on, keeping the page's visible
// controls that take the focus by Tab.
std::vector<QWidget*> tabChain(QWidget* page) {
    std::vector<QWidget*> chain;
    std::set<QWidget*> seen;
    for (QWidget* w = page->nextInFocusChain(); w != page && seen.insert(w).second;
         w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisible() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            chain.push_back(w);
    }
    return chain;
}

// The framed groups that hold `w` inside `page`, outermost first.
std::vector<QGroupBox*> groupsOf(QWidget* w, QWidget* page) {
    std::vector<QGroupBox*> groups;
    for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p))
            groups.insert(groups.begin(), g);
    return groups;
}

QRect rectIn(const QWidget* w, const QWidget* page) {
    return {w->mapTo(page, QPoint(0, 0)), w->size()};
}

std::string nameOf(const QWidget* w) {
    return w->objectName().toStdString();
}

// Checks the reading order of `chain` on `page`. Two controls that follow
// each other are compared as the outermost things that separate them: the
// controls themselves when they share their groups, otherwise the groups
// they are in below the groups they share. The later one must lie below the
// earlier one (rows top to bottom) or to its right (left to right within a
// row, or the next column). Once the chain has left a group it must not come
// back into it.
void expectReadingOrder(QWidget* page, const std::vector<QWidget*>& chain, int pageIndex) {
    constexpr int kTolerance = 2;
    std::set<QGroupBox*> left;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget* a = chain[i - 1];
        QWidget* b = chain[i];
        const auto ga = groupsOf(a, page);
        const auto gb = groupsOf(b, page);
        std::size_t shared = 0;
        while (shared < ga.size() && shared < gb.size() && ga[shared] == gb[shared])
            ++shared;
        for (std::size_t k = shared; k < ga.size(); ++k)
            left.insert(ga[k]);
        for (std::size_t k = shared; k < gb.size(); ++k)
            EXPECT_FALSE(left.count(gb[k])) << "page " << pageIndex << ": " << nameOf(a) << " -> "
                                            << nameOf(b) << " comes back into " << nameOf(gb[k]);
        const QWidget* ua = shared < ga.size() ? ga[shared] : a;
        const QWidget* ub = shared < gb.size() ? gb[shared] : b;
        const QRect ra = rectIn(ua, page);
        const QRect rb = rectIn(ub, page);
        const bool below = rb.top() >= ra.bottom() - kTolerance;
        const bool right = rb.left() >= ra.right() - kTolerance;
        EXPECT_TRUE(below || right)
            << "page " << pageIndex << ": " << nameOf(a) << " -> " << nameOf(b) << " goes back ("
            << nameOf(ua) << " at " << ra.x() << "," << ra.y() << ", " << nameOf(ub) << " at "
            << rb.x() << "," << rb.y() << ")";
    }
}

// The numbers n of the controls named `prefix`<n>, in chain order.
std::vector<int> numbered(const std::vector<QWidget*>& chain, const QString& prefix) {
    const QRegularExpression name(QStringLiteral("^%1(\\d+)$").arg(prefix));
    std::vector<int> out;
    for (QWidget* w : chain)
        if (const auto m = name.match(w->objectName()); m.hasMatch())
            out.push_back(m.captured(1).toInt());
    return out;
}

std::vector<int> oneTo(int n) {
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = i + 1;
    return v;
}

} // namespace

TEST_F(TabOrderTest, EveryBuiltPageFollowsTheScreen) {
    // One page of each built panel (its other pages share its controls).
    for (int p : {1, 2, 10, 11, 14, 15, 16, 20, 21, 38, 47}) {
        Page* page = show(p);
        const auto chain = tabChain(page);
        ASSERT_GT(chain.size(), 3u) << "page " << p;
        expectReadingOrder(page, chain, p);
    }
    // Page 55 once its controls are uncovered.
    Page* page = show(55);
    auto* uncover = page->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(uncover, nullptr);
    uncover->click();
    settle();
    expectReadingOrder(page, tabChain(page), 55);
}

TEST_F(TabOrderTest, PageOneStaysInOrderWithTheWarningShown) {
    Page* page = show(1);
    auto* box = page->findChild<QCheckBox*>(QStringLiteral("CheckBoxSysPassword"));
    ASSERT_NE(box, nullptr);
    box->click();
    settle();
    const auto chain = tabChain(page);
    expectReadingOrder(page, chain, 1);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), box) << "the page starts with the administrative password box";
}

TEST_F(TabOrderTest, SourceBoxesRunInTheirNumbersOrder) {
    // The voice group creates its boxes as 1, 2, 4, 3, ..., 9, 10, 12, 11: the
    // tab order still runs by number, and each perimeter's ОХРАНА comes
    // before its НАБЛЮДЕНИЕ and after the previous perimeter's.
    struct Group {
        int page;
        const char* inputs;
        const char* arm;
        const char* disarm;
    };
    const Group groups[] = {
        {2, "CheckBoxMaskDInput", "CheckBoxMaskDArm", "CheckBoxMaskDDisarm"},
        {2, "CheckBoxMaskSInput", "CheckBoxMaskSArm", "CheckBoxMaskSDisarm"},
        {10, "CheckBoxMaskGInput", "CheckBoxMaskGArm", "CheckBoxMaskGDisarm"},
    };
    for (const Group& g : groups) {
        const auto chain = tabChain(show(g.page));
        EXPECT_EQ(numbered(chain, QString::fromLatin1(g.inputs)), oneTo(16)) << g.inputs;
        // "CheckBoxMaskDArm" is perimeter 1, "CheckBoxMaskDArm2" perimeter 2 ...
        std::vector<std::string> modes;
        for (QWidget* w : chain) {
            const QString n = w->objectName();
            if (n.startsWith(QLatin1String(g.arm)) || n.startsWith(QLatin1String(g.disarm)))
                modes.push_back(n.toStdString());
        }
        const std::string arm = g.arm, disarm = g.disarm;
        const std::vector<std::string> expected = {
            arm, disarm, arm + "2", disarm + "2", arm + "3", disarm + "3", arm + "4", disarm + "4"};
        EXPECT_EQ(modes, expected) << g.arm;
    }
}
