// "Файл → Отчёт о конфигурации..." in the window: the choice dialog and the
// file dialog answered as a user would, the report of the working
// configuration (with a value still on the page, never stored), and the
// report in English when the English files are loaded.
#include "app/main_window.h"
#include "app/report_dialog.h"
#include "app/window_translation.h"
#include "config/language_file.h"
#include "config/schema/page_numbers.h"
#include "config/schema/parse.h"
#include "pages/connection_page.h"
#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "support/page_ui.h"
#include "support/window_texts.h"
#include "support/window_ui.h"
#include "widgets/mask_edit.h"

#include <QFile>
#include <QFileDialog>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

TEST(ReportWindow, TheMenuItemWritesTheWorkingConfigurationAsChosen) {
    TempWorkDir dir;
    MainWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // A phone typed on connection 1 and not yet stored: the page is still shown.
    w.selectPage(pages::kConnectionFirst);
    auto* page = qobject_cast<ConnectionPage*>(w.page(pages::kConnectionFirst));
    ASSERT_NE(page, nullptr);
    MaskEdit* phone = PageUi(page).get<MaskEdit>("MaskEditPhone");
    phone->setFocus();
    QTest::mouseClick(phone, Qt::LeftButton, {}, QPoint(4, phone->height() / 2));
    QTest::keyClick(phone, Qt::Key_Home);
    QTest::keyClicks(phone, QStringLiteral("79161234567"));

    const QString target = dir.path(QStringLiteral("site-report"));
    bool choiceSeen = false, fileSeen = false;
    const QPointer<QTimer> choice = onNextDialog<ReportDialog>(
        [&](ReportDialog* d) {
            choiceSeen = true;
            EXPECT_TRUE(d->RadioButtonDifferences->isChecked()) << "the default";
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            QTest::mouseClick(d->RadioButtonEverything, Qt::LeftButton, {},
                              QPoint(8, d->RadioButtonEverything->height() / 2));
            EXPECT_TRUE(d->everything());
            QTest::keyClick(d, Qt::Key_Return);
        },
        &w);
    const QPointer<QTimer> file = onNextDialog<QFileDialog>(
        [&](QFileDialog* d) {
            fileSeen = true;
            EXPECT_EQ(d->nameFilters().size(), 2);
            d->selectNameFilter(d->nameFilters().at(1)); // HTML
            d->selectFile(target);
            QMetaObject::invokeMethod(d, "accept");
        },
        &w);
    window_ui::action(w, "FileReport1")->trigger();
    EXPECT_TRUE(choiceSeen);
    EXPECT_TRUE(fileSeen);
    // The filter's type gave the missing suffix.
    const QString html = readAll(target + QStringLiteral(".html"));
    EXPECT_TRUE(html.contains(QStringLiteral("&quot;79161234567&quot;"))) << "the value on screen";
    EXPECT_EQ(html.count(QStringLiteral("<section ")), pages::kCount - 1) << "everything";
    // The window still shows what was typed; nothing else changed.
    EXPECT_EQ(w.shownPage(), pages::kConnectionFirst);
}

TEST(ReportWindow, WithTheEnglishFilesTheReportIsInEnglish) {
    TempWorkDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(RZN_SOURCE_DIR "/lng/en/lng.txt"),
                            dir.path(language_file::fileName())));
    ASSERT_TRUE(QFile::copy(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lng/en/lng.qm")),
        dir.path(WindowTranslation::fileName())));
    MainWindow w;
    const schema::FieldAt apn = schema::find(QStringLiteral("gprs.apn"));
    ASSERT_EQ(schema::parseInto(w.configImage(), apn, QStringLiteral("\"internet.beeline.ru\"")),
              QString());
    w.loadPage(w.pageIndex());
    const QString path = dir.path(QStringLiteral("en.html"));
    ASSERT_TRUE(w.writeReport(path, false));
    const QString html = readAll(path);
    EXPECT_TRUE(html.contains(QLatin1String("<html lang=\"en\">")));
    EXPECT_TRUE(html.contains(QLatin1String("<h1>Configuration report</h1>")));
    EXPECT_TRUE(html.contains(QLatin1String("<h2>") +
                              w.texts().PageCaptions.at(pages::kGprsCommon).toHtmlEscaped() +
                              QLatin1String("</h2>")));
    // The configuration's own text stays; every other text is English.
    QString rest = html;
    rest.remove(QStringLiteral("internet.mts.ru")).remove(QStringLiteral("internet.beeline.ru"));
    EXPECT_FALSE(windowtexts::hasCyrillic(rest)) << rest.toStdString();
}

} // namespace
