// Every page of the window fits the page area at the designed client size
// (925 x 554) and the program's font, without scrolling; and the edits are wide
// enough for their longest text in wide letters.
#include "app/main_window.h"
#include "pages/page.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

constexpr int kClientWidth = 925;
constexpr int kClientHeight = 554;

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The program's font must be a real one with Cyrillic letters: with a
// stand-in font every measure below would be meaningless.
void expectRealFont() {
    const QFont font = QApplication::font();
    const QFontInfo info(font);
    ASSERT_TRUE(QFontDatabase::families().contains(info.family()))
        << "font not found: " << info.family().toStdString();
    ASSERT_EQ(info.pointSize(), 8) << "not the program's font size";
    ASSERT_TRUE(QFontMetrics(font).inFontUcs4(U'Ш')) << "the font has no Cyrillic letters";
}

// A started main window, shown offscreen, of the designed size.
struct ShownWindow {
    TempWorkDir dir;
    TForm1 window;
    QStackedWidget* area = nullptr;

    ShownWindow() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        area = window.findChild<QStackedWidget*>(QStringLiteral("PageArea"));
        EXPECT_NE(area, nullptr);
        settle();
    }
    Page* show(int pageIndex) {
        window.selectPage(pageIndex);
        settle();
        return window.page(pageIndex);
    }
};

// The rectangle of `w` in `page` coordinates, clipped by every ancestor below
// the page: a control scrolled inside a grid counts only where it shows.
QRect shownRect(const QWidget* w, const QWidget* page) {
    QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        r &= QRect(p->mapTo(page, QPoint(0, 0)), p->size());
    return r;
}

// The room the page needs: its minimum size, its height at the area's width
// when it holds wrapping text, and the extent of its visible controls as laid
// out.
QSize needOf(const Page* page, const QSize& area) {
    QSize need = page->minimumSizeHint().expandedTo(page->minimumSize());
    if (page->hasHeightForWidth())
        need.setHeight(std::max(need.height(), page->heightForWidth(area.width())));
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || w->isWindow())
            continue;
        const QRect r = shownRect(w, page);
        if (!r.isEmpty())
            need = need.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
    }
    return need;
}

// Fails for every two visible neighbours (children of one parent) of `page`
// that overlap. Plain container widgets are left out: a cover lies over the
// controls it covers by design.
void expectNoOverlap(const Page* page, const std::string& what) {
    std::vector<const QWidget*> parents{page};
    for (const QWidget* w : page->findChildren<QWidget*>())
        parents.push_back(w);
    for (const QWidget* parent : parents) {
        std::vector<const QWidget*> shown;
        for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(page) && !w->isWindow() &&
                w->metaObject() != &QWidget::staticMetaObject)
                shown.push_back(w);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << what << ": " << shown[i]->objectName().toStdString() << " and "
                    << shown[j]->objectName().toStdString() << " overlap";
    }
}

// Fails for every visible control of `page` laid out smaller than it needs:
// its minimum (within the limits set on it), and for wrapping text the
// height of its lines at the width it got.
void expectNothingClipped(const Page* page, const std::string& what) {
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || w->isWindow())
            continue;
        const QSize least =
            w->minimumSizeHint().boundedTo(w->maximumSize()).expandedTo(w->minimumSize());
        const std::string name = w->objectName().toStdString();
        EXPECT_GE(w->width(), least.width()) << what << ": " << name << " is cut at the side";
        const int height = w->hasHeightForWidth()
                               ? std::max(least.height(), w->heightForWidth(w->width()))
                               : least.height();
        EXPECT_GE(w->height(), height) << what << ": " << name << " is cut at the bottom";
    }
}

// Fails, naming the page and the excess, when page `pageIndex` as shown now
// does not fit the page area or the page area scrolls.
void expectFits(ShownWindow& w, int pageIndex, const char* state = "") {
    Page* page = w.window.page(pageIndex);
    ASSERT_NE(page, nullptr) << "page " << pageIndex;
    const QSize area = w.area->size();
    const QSize need = needOf(page, area);
    const std::string what =
        "page " + std::to_string(pageIndex) + " (" + page->objectName().toStdString() + ")" + state;
    EXPECT_LE(need.height(), area.height())
        << what << " needs " << need.height() << " px of height in a " << area.height()
        << " px page area: " << need.height() - area.height() << " px too tall";
    EXPECT_LE(need.width(), area.width())
        << what << " needs " << need.width() << " px of width in a " << area.width()
        << " px page area: " << need.width() - area.width() << " px too wide";
    expectNoOverlap(page, what);
    expectNothingClipped(page, what);
    if (auto* frame = qobject_cast<QScrollArea*>(w.area->currentWidget())) {
        EXPECT_EQ(frame->verticalScrollBar()->maximum(), 0) << what << " scrolls vertically";
        EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0) << what << " scrolls sideways";
    }
}

} // namespace

TEST(PageFit, EveryPageFitsThePageAreaOfTheDesignedWindow) {
    expectRealFont();
    ShownWindow w;
    // The designed client area: the window less its menu bar.
    ASSERT_EQ(w.window.width(), kClientWidth);
    ASSERT_EQ(w.window.height() - w.window.menuBar()->height(), kClientHeight);
    for (int p = 0; p < 56; ++p) {
        w.show(p);
        ASSERT_EQ(w.window.shownPage(), p);
        expectFits(w, p);
    }
}

TEST(PageFit, PagesStillFitWithTheirOptionalTextsShown) {
    ShownWindow w;
    // Page 1: the warning that ticking the administrative password shows.
    w.show(1);
    auto* box = w.window.findChild<QCheckBox*>(QStringLiteral("CheckBoxSysPassword"));
    ASSERT_NE(box, nullptr);
    box->click();
    settle();
    auto* warning = w.window.findChild<QLabel*>(QStringLiteral("LabelSharedParWarningMsg"));
    ASSERT_NE(warning, nullptr);
    ASSERT_FALSE(warning->text().isEmpty());
    expectFits(w, 1, " with the password warning");
    // The whole warning is on screen, next to the box that caused it.
    const QRect shown = shownRect(warning, w.window.page(1));
    EXPECT_GE(shown.height(), warning->heightForWidth(warning->width()));
    EXPECT_LE(std::abs(warning->mapTo(&w.window, QPoint(0, 0)).y() -
                       box->mapTo(&w.window, QPoint(0, 0)).y()),
              warning->height())
        << "the warning is far from the box that shows it";

    // Page 14 with the longest result of a clock command.
    w.show(14);
    auto* clockResult = w.window.findChild<QLabel*>(QStringLiteral("LabelClockResult"));
    ASSERT_NE(clockResult, nullptr);
    clockResult->setText(
        QStringLiteral("Время не установлено: устройство или его версия не поддерживается"));
    settle();
    expectFits(w, 14, " with a failed clock command");
    EXPECT_GE(shownRect(clockResult, w.window.page(14)).height(),
              clockResult->heightForWidth(clockResult->width()));

    // Page 55 without its cover, and its transfer status line in use.
    w.show(55);
    auto* uncover = w.window.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(uncover, nullptr);
    uncover->click();
    auto* status = w.window.findChild<QLabel*>(QStringLiteral("LabelSysParMsg"));
    ASSERT_NE(status, nullptr);
    status->setText(QStringLiteral("Нет ответа от контроллера. Проверьте подключение и питание "
                                   "контроллера, выбранный COM порт."));
    settle();
    expectFits(w, 55, " uncovered");
}

namespace {

// The width in which `edit` shows its text without scrolling it: the contents
// rectangle less the text margins and the edit's own 2 px on either side, less
// the cursor.
int textRoom(const QLineEdit* edit) {
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->contentsRect();
    opt.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins m = edit->textMargins();
    return contents.width() - m.left() - m.right() - 2 * 2 - 1;
}

struct EditRow {
    int page;
    const char* name;
    int chars;
    char16_t widest; // the widest character the edit takes
};

// The longest text of each edit, in the widest character it accepts.
const EditRow kEdits[] = {
    {1, "MaskEditSysPassword", 8, u'Ш'},  {1, "MaskEditPassword", 8, u'Ш'},
    {1, "MaskEditBalansReqCMD", 8, u'Ш'}, {1, "MaskEditBalansIdWord", 8, u'Ш'},
    {1, "MaskEditSMSCA", 15, u'0'},       {1, "EditBalansMinVal", 5, u'0'},
    {2, "MaskEditPhone", 15, u'0'},       {10, "EditAPN", 32, u'Ш'},
    {10, "EditGPRSUserName", 16, u'Ш'},   {10, "EditGPRSPassword", 16, u'Ш'},
    {10, "MaskEditDNS1", 15, u'0'},       {11, "MaskEditServerIPAddr", 33, u'Ш'},
    {11, "MaskEditServerPort", 5, u'0'},
};

} // namespace

TEST(PageFit, EditsShowTheirLongestTextInWideLetters) {
    expectRealFont();
    ShownWindow w;
    for (const EditRow& row : kEdits) {
        Page* page = w.show(row.page);
        auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(row.name));
        ASSERT_NE(edit, nullptr) << row.name;
        const QString longest(row.chars, QChar(row.widest));
        const int text = edit->fontMetrics().horizontalAdvance(longest);
        EXPECT_GE(textRoom(edit), text)
            << row.name << " on page " << row.page << " shows \"" << longest.toStdString()
            << "\" in " << textRoom(edit) << " px of the " << text << " px it needs";
    }
}
