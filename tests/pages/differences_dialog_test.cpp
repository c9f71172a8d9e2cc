// "Различия" on real widgets: the rows of a crafted pair of images, the page a
// double-click selects, and the two commands that open it from the window:
// "Сравнить с файлом..." and (with a controller) "Сравнить".
#include "app/differences_dialog.h"
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/page_numbers.h"
#include "config/schema/parse.h"
#include "config/schema/values.h"
#include "pages/page.h"
#include "support/app_fixture.h"
#include "support/field_lookup.h"
#include "support/modal_driver.h"
#include "support/operations_trace.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include "support/sim_process.h"
#include "support/window_ui.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A pair of images that differ in five known fields.
struct Pair {
    ConfigImage controller;
    ConfigImage working;
    explicit Pair(const ConfigImage& base = DefaultImage()) : controller(base), working(base) {
        const auto set = [this](const char* id, const char* value) {
            ASSERT_EQ(schema::parseInto(working, at(id), QString::fromUtf8(value)), QString())
                << id;
        };
        set("common.callPause", "20");
        set("connection[3].phone", "\"+79001234567\"");
        set("gprs.dns1", "8.8.4.4");
        set("input[12].scaleMax", "12.5");
        working.setU8(at("block.unused9").byte(), 0x42);
    }
};

struct Row {
    const char* page;
    const char* caption;
    const char* controller;
    const char* working;
    int pageIndex;
};

// The rows "Различия" shows for the pair, in image order.
const Row kRows[] = {
    {"—", "block.unused9", "00 00 00", "42 00 00", -1},
    {"Общие параметры соединений",
     "Пауза между окончанием одного соединения и началом нового, Сек.", "10", "20", 1},
    {"Соединение 3", "Номер", "\"\"", "\"+79001234567\"", 4},
    {"Вход 12", "Максимальное значение", "10", "12.5", 32},
    {"Общие параметры GPRS", "Адрес первичного DNS сервера", "0.0.0.0", "8.8.4.4", 10},
};

QStringList rowOf(const QTableWidget* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells << grid->item(row, c)->text();
    return cells;
}

QStringList expectedRow(const Row& r) {
    return {QString::fromUtf8(r.page), QString::fromUtf8(r.caption),
            QString::fromUtf8(r.controller), QString::fromUtf8(r.working)};
}

// Press, release, and the second press that makes it a double-click.
void doubleClickRow(QTableWidget* grid, int row) {
    const QPoint centre = grid->visualItemRect(grid->item(row, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
}

class DifferencesDialogTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    MainWindow w;
};

} // namespace

TEST_F(DifferencesDialogTest, ACraftedPairGivesExactlyTheExpectedRows) {
    const Pair pair;
    // The captions and labels checked here are the schema's and the tree's.
    ASSERT_EQ(QString::fromUtf8(at("common.callPause").field->caption),
              QString::fromUtf8(kRows[1].caption));
    bool opened = false;
    onNextDialog<DifferencesDialog>(
        [&](DifferencesDialog* d) {
            opened = true;
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Различия"));
            EXPECT_EQ(PageUi(d).get<QLabel>("LabelDifferences")->text(),
                      QStringLiteral("Различающихся параметров: 5"));
            QTableWidget* grid = PageUi(d).get<QTableWidget>("StringGridDifferences");
            QStringList headings;
            for (int c = 0; c < grid->columnCount(); ++c)
                headings << grid->horizontalHeaderItem(c)->text();
            EXPECT_EQ(headings,
                      (QStringList{"Страница", "Параметр", "Контроллер", "Текущая конфигурация"}));
            ASSERT_EQ(grid->rowCount(), int(std::size(kRows)));
            for (int r = 0; r < grid->rowCount(); ++r)
                EXPECT_EQ(rowOf(grid, r), expectedRow(kRows[r])) << r;

            // A double-click selects the row's page; a row of bytes no page
            // edits selects nothing.
            for (int r = 0; r < grid->rowCount(); ++r) {
                w.selectPage(pages::kRoot);
                doubleClickRow(grid, r);
                EXPECT_EQ(w.pageIndex(), kRows[r].pageIndex < 0 ? pages::kRoot : kRows[r].pageIndex)
                    << r;
                EXPECT_TRUE(d->isVisible());
            }
            PageUi(d).get<QPushButton>("ButtonClose")->click();
        },
        &w);
    const ConfigImage before = w.configImage();
    w.showDifferences(pair.controller, pair.working, QStringLiteral("Контроллер"),
                      QStringLiteral("Текущая конфигурация"));
    EXPECT_TRUE(opened);
    // Closing it changes nothing.
    EXPECT_TRUE(w.configImage() == before);
}

// Elements of one array field and one record each sit on their own page.
TEST_F(DifferencesDialogTest, PagesOfRecordsAndElements) {
    const struct {
        const char* id;
        int page;
    } cases[] = {
        {"connection[1].phone", pages::kConnectionFirst},
        {"connection[8].phone", pages::kConnectionFirst + 7},
        {"server[3].address", pages::kServerFirst + 2},
        {"input[16].name", pages::kInputFirst + 15},
        {"perimeter[4].name", pages::kPerimeterFirst + 3},
        {"block.tag", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DifferencesDialog::pageOf(at(c.id)), c.page) << c.id;
}

TEST_F(DifferencesDialogTest, CompareWithAFileListsItsDifferencesWithTheEditsOnScreen) {
    // The GPRS page's own store rules settle its fields first.
    w.selectPage(pages::kGprsCommon);
    w.selectPage(pages::kRoot);
    const Pair pair(w.configImage());
    const QString file = dir.path("site.cnt");
    ConfigImage saved = pair.working;
    ASSERT_EQ(WriteConfigFile(saved, file), FileOk);
    w.configImage() = pair.controller;
    // An edit on the page on screen that was not stored yet counts.
    w.selectPage(pages::kGprsCommon);
    auto* apn = w.page(pages::kGprsCommon)->findChild<QLineEdit*>("EditAPN");
    ASSERT_NE(apn, nullptr);
    apn->setText(QStringLiteral("internet"));
    QStringList rows;
    onNextDialog<QFileDialog>(
        [&](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Сравнение с файлом"));
            onNextDialog<DifferencesDialog>(
                [&](DifferencesDialog* diff) {
                    QTableWidget* grid = PageUi(diff).get<QTableWidget>("StringGridDifferences");
                    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("site.cnt"));
                    for (int r = 0; r < grid->rowCount(); ++r)
                        rows << rowOf(grid, r).join(QLatin1Char('|'));
                    diff->reject();
                },
                &w);
            d->findChild<QLineEdit*>("fileNameEdit")->setText(file);
            QMetaObject::invokeMethod(d, "accept");
        },
        &w);
    const ConfigImage before = w.configImage();
    window_ui::action(w, "FileCompare1")->trigger();
    // The file is the first configuration, the working one the second.
    QStringList expected;
    for (const Row& r : kRows)
        expected << QStringList{QString::fromUtf8(r.page), QString::fromUtf8(r.caption),
                                QString::fromUtf8(r.working), QString::fromUtf8(r.controller)}
                        .join(QLatin1Char('|'));
    // The access point is a bounded copy: the rest of the longer name it was
    // typed over stays after its end, and the list shows it.
    expected.insert(4, QStringLiteral("Общие параметры GPRS|Имя APN|\"internet.mts.ru\"|"
                                      "\"internet\" [6D 74 73 2E 72 75]"));
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(w.configImage() == before);

    // A file that cannot be used is said so, with the open's texts.
    const QString bad = dir.path("bad.cnt");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SomethingElse_v01.02]xxxxxxxxxxxxxxxxxxxxxxxx");
    }
    QString text;
    onNextDialog<QFileDialog>(
        [&](QFileDialog* d) {
            onNextDialog<QMessageBox>(
                [&](QMessageBox* box) {
                    text = box->windowTitle() + QLatin1Char(':') + box->text();
                    box->accept();
                },
                d->parentWidget());
            d->findChild<QLineEdit*>("fileNameEdit")->setText(bad);
            QMetaObject::invokeMethod(d, "accept");
        },
        &w);
    window_ui::action(w, "FileCompare1")->trigger();
    EXPECT_EQ(text, QStringLiteral("Сравнение с файлом:Неизвестный формат файла"));
}

// "Сравнить" against the simulator: the same frames as ever, the status
// line's text stays, and "Различия" lists the controller's values against
// the working ones from that one read.
TEST_F(DifferencesDialogTest, CompareWithTheControllerShowsItsDifferences) {
    SimProcess sim;
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "0"}, &error)) << error.toStdString();
    MainWindow window(sim.path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window_ui::monitoringStartTimer(window)->stop();
    window.stopMonitoring();
    // The controller holds the standard configuration; the window the pair's.
    window.configImage() = Pair().working;
    window.configImage().copyFrom(DefaultImage(), 5292, ConfigImage::size() - 5292);
    sim.clearLog();

    QStringList rows;
    QString statusWhenShown;
    onNextDialog<DifferencesDialog>(
        [&](DifferencesDialog* d) {
            for (int r = 0; r < PageUi(d).get<QTableWidget>("StringGridDifferences")->rowCount();
                 ++r)
                rows << rowOf(PageUi(d).get<QTableWidget>("StringGridDifferences"), r)
                            .join(QLatin1Char('|'));
            statusWhenShown = window.page(pages::kRoot)->findChild<QLabel*>("ActionName")->text();
            d->reject();
        },
        &window);
    const ConfigImage before = window.configImage();
    window_ui::action(window, "CompareConf")->trigger();
    QStringList expected;
    for (const Row& r : kRows)
        expected << expectedRow(r).join(QLatin1Char('|'));
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(statusWhenShown, QStringLiteral("Данные в памяти контроллера отличаются от текущих"));
    EXPECT_TRUE(window.configImage() == before);
    const QStringList trace = LogTrace(sim.logLines());
    const QStringList sent = QStringList{"mode", "id", "mode"} + BlockWords("read", 1, 5292);
    EXPECT_EQ(trace.mid(0, sent.size()), sent);
    for (const QString& word : trace.mid(sent.size())) // the monitoring started again
        EXPECT_TRUE(word == "mode" || word == "id" || word == "status") << word;

    // Equal configurations: no dialog.
    window_ui::monitoringStartTimer(window)->stop();
    window.stopMonitoring();
    window.configImage() = DefaultImage();
    bool opened = false;
    const QPointer<QTimer> pending = onNextDialog<DifferencesDialog>(
        [&](DifferencesDialog* d) {
            opened = true;
            d->reject();
        },
        &window);
    window_ui::action(window, "CompareConf")
        ->trigger(); // a dialog would be shown before this returns
    EXPECT_FALSE(opened);
    EXPECT_EQ(window.page(pages::kRoot)->findChild<QLabel*>("ActionName")->text(),
              QStringLiteral("Данные в памяти контроллера аналогичны текущим"));
    cancelPending(pending);
}
