// The optional texts of pages 1, 14 and 55 show whole next to what they are
// about, and the edits are wide enough for their longest text in wide
// letters. Every page in every state: page_states_fit_test.cpp.
#include "app/main_window.h"
#include "pages/page.h"
#include "support/app_fixture.h"
#include "support/page_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// A started main window, shown offscreen, of the designed size.
struct ShownWindow {
    TempWorkDir dir;
    MainWindow window;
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

void expectFits(ShownWindow& w, int pageIndex, const char* state) {
    Page* page = w.window.page(pageIndex);
    pagefit::expectFits(w.area, page,
                        "page " + std::to_string(pageIndex) + " (" +
                            page->objectName().toStdString() + ")" + state);
}

} // namespace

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
    const QRect shown = pagefit::shownRect(warning, w.window.page(1));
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
    EXPECT_GE(pagefit::shownRect(clockResult, w.window.page(14)).height(),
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
    pagefit::expectRealFont();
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
