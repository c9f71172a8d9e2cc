// The main window's actions, menu, status bar, start-up load, timer and close.
#include "app/about_box.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/window_placement.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/page_numbers.h"
#include "link/device_id.h"
#include "pages/page.h"
#include "rzn_version.h"
#include "settings/settings_file.h"
#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include "support/window_ui.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// An empty caption expects empty action text, an empty hint skips the tooltip check, and an empty
// key expects no shortcut, because QKeySequence("") is empty.
struct ActionRow {
    const char* name;
    const char* caption;
    const char* hint;
    const char* key;
};

const ActionRow kActionRows[] = {
    {"FileNew1", "", "Установить стандартную конфигурацию", ""},
    // Ctrl+O and Ctrl+S beside the function keys, as every desktop program has.
    {"FileOpen1", "", "Открыть файл конфигурации", "Ctrl+O"},
    {"FileSave1", "", "Сохранить текущую конфигурацию в файл", "Ctrl+S"},
    {"Programm", "Программировать", "Загрузить конфигурацию в контроллер и перезапустить", "F5"},
    {"ReadConf", "Считать", "Считать конфигурацию контроллера", "F6"},
    {"CompareConf", "Сравнить", "Сравнить текущую конфигурацию с конфигурацией контроллера", "F7"},
    {"Reconfigurate", "Реконфигурировать", "Загрузить конфигурацию в контроллер, без перезапуска",
     "F8"},
    {"Reset", "Перезапустить", "Перезапустить контроллер", "F9"},
    {"ReadIMEICode", "", "", "F10"},
    {"FactoryConfig", "", "", ""},
    {"ComPortConfig", "COM порт...", "Настройка COM порта", ""},
    {"Abaut", "О программе...", "", ""},
};

// The visible items as the user reads them (mnemonic marks and keys left out).
QStringList menuTexts(QMenu* menu) {
    // Hidden actions are skipped and separators become "—". Anything after a tab (the shortcut
    // shown in the text) and every '&' are removed, so the list matches what the user reads.
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            out << (a->isSeparator() ? QStringLiteral("—")
                                     : a->text().section('\t', 0, 0).remove('&'));
    return out;
}

// The mnemonic letter of `text` ("&Файл": "ф"), empty when it has none.
QString mnemonic(const QString& text) {
    // Only the first '&' counts. A '&' at the end of the text gives an empty result, just like
    // text without one.
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString();
}

} // namespace

TEST(MainWindow, ActionsCarryCaptionsHintsAndKeys) {
    // The directory object is declared before the window, so it outlives it. The window reads its
    // settings and working file from the current directory, as the later tests show.
    TempWorkDir dir;
    MainWindow w;
    for (const ActionRow& row : kActionRows) {
        auto* a = w.findChild<QAction*>(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(row.caption)) << row.name;
        // Hints are tooltips only: a status tip would hide the status panels.
        EXPECT_TRUE(a->statusTip().isEmpty()) << row.name;
        if (*row.hint) {
            EXPECT_EQ(a->toolTip(), QString::fromUtf8(row.hint)) << row.name;
        }
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(row.key))) << row.name;
    }
}

TEST(MainWindow, MenuItemsInOrder) {
    TempWorkDir dir;
    MainWindow w;
    const QList<QAction*> tops = w.menuBar()->actions();
    ASSERT_EQ(tops.size(), 4);
    EXPECT_EQ(tops[0]->text().remove('&'), "Файл");
    EXPECT_EQ(menuTexts(tops[0]->menu()),
              (QStringList{"Установить стандартную конфигурацию", "Открыть файл конфигурации...",
                           "Сохранить текущую конфигурацию в файл...", "—", "Сравнить с файлом...",
                           "Вернуть предыдущую конфигурацию", "Отчёт о конфигурации...", "—",
                           "Закрыть"}));
    EXPECT_EQ(tops[1]->text().remove('&'), "Настройка");
    EXPECT_EQ(menuTexts(tops[1]->menu()), QStringList{"COM порт..."});
    EXPECT_EQ(tops[2]->text().remove('&'), "Контроллер");
    EXPECT_EQ(
        menuTexts(tops[2]->menu()),
        (QStringList{"Программировать", "Считать конфигурацию", "Сравнить конфигурацию", "—",
                     "Считать IMEI контроллера в буфер обмена", "—", "Реконфигурировать",
                     "Перезапустить (Системный сброс)", "Восстановить заводскую конфигурацию"}));
    EXPECT_EQ(tops[3]->text().remove('&'), "?");
    EXPECT_EQ(menuTexts(tops[3]->menu()), QStringList{"О программе..."});

    // A menu item follows its action's enabled state and runs it.
    QAction* item = tops[0]->menu()->actions().at(0);
    window_ui::action(w, "FileNew1")->setEnabled(false);
    EXPECT_FALSE(item->isEnabled());
    window_ui::action(w, "FileNew1")->setEnabled(true);
    QSignalSpy spy(window_ui::action(w, "FileNew1"), &QAction::triggered);
    item->trigger();
    EXPECT_EQ(spy.count(), 1);
}

// Every menu and every item has a mnemonic of its own within its menu, and
// "Закрыть" closes the window with Ctrl+Q (the menu shows the keys).
TEST(MainWindow, MenusHaveMnemonicsAndStandardKeys) {
    TempWorkDir dir;
    MainWindow w;
    QStringList topLetters;
    for (QAction* top : w.menuBar()->actions()) {
        const QString letter = mnemonic(top->text());
        EXPECT_FALSE(letter.isEmpty()) << top->text();
        // Top-level letters must be unique across the menu bar. Item letters only need to be
        // unique within their own menu, so letters is reset for each menu.
        EXPECT_FALSE(topLetters.contains(letter)) << top->text();
        topLetters << letter;
        QStringList letters;
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            const QString itemLetter = mnemonic(item->text().section('\t', 0, 0));
            EXPECT_FALSE(itemLetter.isEmpty()) << item->text();
            EXPECT_FALSE(letters.contains(itemLetter)) << item->text();
            letters << itemLetter;
        }
    }
    QMenu* file = w.menuBar()->actions().at(0)->menu();
    auto* close = w.findChild<QAction*>("N7");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_TRUE(file->actions().contains(close));
    // The shortcut is put into the item text after a tab, which is why menuTexts and mnemonic cut
    // the text at '\t'.
    EXPECT_TRUE(file->actions().at(1)->text().endsWith("\tCtrl+O"))
        << file->actions().at(1)->text();

    w.show();
    // The key click only reaches the shortcut once the window is exposed. Otherwise the isVisible
    // check could pass or fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
}

TEST(MainWindow, ToolBarButtonsInOrder) {
    TempWorkDir dir;
    MainWindow w;
    auto* bar = w.findChild<QToolBar*>("ToolBar1");
    ASSERT_NE(bar, nullptr);
    QStringList names;
    for (QAction* a : bar->actions())
        names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    EXPECT_EQ(names, (QStringList{"FileNew1", "FileOpen1", "FileSave1", "|", "Programm", "ReadConf",
                                  "CompareConf", "|", "Reconfigurate", "Reset"}));
    auto* open =
        qobject_cast<QToolButton*>(bar->widgetForAction(window_ui::action(w, "FileOpen1")));
    auto* programm =
        qobject_cast<QToolButton*>(bar->widgetForAction(window_ui::action(w, "Programm")));
    // Open has an empty caption in the table and shows its icon only. Programm has a caption and
    // shows it beside the icon.
    EXPECT_EQ(open->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(programm->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

TEST(MainWindow, StartsOnDefaultsWithoutFiles) {
    TempWorkDir dir;
    MainWindow w;
    EXPECT_EQ(w.windowTitle(), "Конфигуратор GSM контроллера RZN460");
    EXPECT_EQ(w.statusPanelText(0), "default.cnt");
    EXPECT_EQ(w.statusPanelText(1), "NC");
    EXPECT_EQ(w.portName(), "COM1");
    EXPECT_EQ(w.pageIndex(), 0);
    EXPECT_EQ(w.shownPage(), 0);
    // The start directory is the current directory with a trailing '/'.
    EXPECT_EQ(w.startDirectory(), dir.path() + "/");
    ConfigImage expected;
    SetAllDefaults(expected);
    EXPECT_TRUE(w.configImage() == expected);
}

// The window starts with the root page's panel alone; a page asked for is
// built on the spot, and the rest follow in the background once the window
// is on screen, with the same pages a window built in full would have.
TEST(MainWindow, PanelsAreBuiltOnFirstUseAndTheRestInTheBackground) {
    TempWorkDir dir;
    MainWindow w;
    // The timer is stopped so its tick cannot run while the page building is being observed.
    window_ui::monitoringStartTimer(w)->stop();
    EXPECT_NE(w.builtPage(pages::kRoot), nullptr);
    EXPECT_EQ(w.builtPage(pages::kClock), nullptr);
    EXPECT_EQ(w.builtPage(pages::kSystemParameters), nullptr);

    w.selectPage(pages::kClock);
    ASSERT_NE(w.builtPage(pages::kClock), nullptr);
    EXPECT_EQ(w.shownPage(), pages::kClock);

    w.show();
    // qWaitFor keeps the event loop running and polls for up to 10 seconds, which lets the
    // background building go on.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int p = 0; p < pages::kCount; ++p)
                if (!w.builtPage(p))
                    return false;
            return true;
        },
        10000));
    // Each panel once, whichever way it was built.
    for (int p = 0; p < pages::kCount; ++p) {
        const PanelSpec* spec = panelSpecFor(p);
        ASSERT_NE(spec, nullptr);
        // Pages that share a panel must get the same Page object as the first page of that panel,
        // whether the page was asked for or built in the background.
        EXPECT_EQ(w.builtPage(p), w.builtPage(spec->firstPage)) << p;
        EXPECT_EQ(w.builtPage(p), w.page(p)) << p;
    }
    QSet<Page*> distinct;
    for (int p = 0; p < pages::kCount; ++p)
        distinct.insert(w.builtPage(p));
    // The number of distinct Page objects equals the number of panel specs, and no extra Page
    // children exist, so no panel was built twice.
    EXPECT_EQ(distinct.size(), int(panelSpecs().size()));
    EXPECT_EQ(w.findChildren<Page*>().size(), distinct.size());
}

// A working directory of any length: the settings file is read from it and
// written back to it, and the file dialogs start there.
TEST(MainWindow, LongWorkingDirectoryIsKeptWhole) {
    TempWorkDir dir;
    QString deep = dir.path();
    for (char c : {'a', 'b', 'c'})
        deep += QLatin1Char('/') + QString(70, QLatin1Char(c));
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_GT(deep.size(), 144);
    QDir::setCurrent(deep);
    ASSERT_EQ(settings_file::write(deep + "/RZNConfig.cfg", QStringLiteral("ttyS7")), 0);
    {
        MainWindow w;
        EXPECT_EQ(w.startDirectory(), deep + "/");
        EXPECT_EQ(w.portName(), "ttyS7");
        EXPECT_EQ(window_ui::openDialog(w)->directory().absolutePath(), deep);
        w.close();
    }
    QString stored;
    EXPECT_EQ(settings_file::read(deep + "/RZNConfig.cfg", stored), 0);
    EXPECT_EQ(stored, "ttyS7");
}

TEST(MainWindow, OpensCentredOnItsScreen) {
    struct Case {
        QSize frame;
        QRect screen;
        QPoint topLeft;
    };
    // Case 1: (1920 − 925) / 2 = 497.5, which becomes 497, and (1080 − 600) / 2 = 240. Case 2:
    // (1280 − 925) / 2 = 177.5, which becomes 177, and (994 − 600) / 2 = 197, both offset by the
    // screen origin. When the frame is wider or taller than the screen, that axis is pinned to the
    // screen's origin.
    const Case cases[] = {
        {{925, 600}, {0, 0, 1920, 1080}, {497, 240}},
        {{925, 600}, {1920, 30, 1280, 994}, {1920 + 177, 30 + 197}},
        // Larger than the screen: the title bar stays on it.
        {{925, 600}, {0, 0, 800, 600}, {0, 0}},
        {{925, 600}, {100, 50, 800, 500}, {100, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredTopLeft(c.frame, c.screen), c.topLeft)
            << c.screen.x() << "+" << c.screen.width();

    TempWorkDir dir;
    MainWindow w;
    ASSERT_NE(w.screen(), nullptr);
    EXPECT_EQ(w.pos(), CentredTopLeft(w.frameGeometry().size(), w.screen()->availableGeometry()));
}

TEST(MainWindow, StartLoadsWorkingFileAndFallsBackSilently) {
    TempWorkDir dir;
    ConfigImage saved;
    SetAllDefaults(saved);
    saved.setU8(100, 0x5A);
    // Offset 5291 is the last byte compared by the close test below.
    saved.setU8(5291, 0xA5);
    ASSERT_EQ(WriteConfigFile(saved, dir.path("default.cnt")), FileOk);
    {
        MainWindow w;
        EXPECT_EQ(w.configImage().u8(100), 0x5A);
        EXPECT_EQ(w.configImage().u8(5291), 0xA5);
    }
    // A damaged working file: the standard configuration, no message.
    QFile f(dir.path("default.cnt"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(200);
    f.write("\x77", 1);
    f.close();
    MainWindow w;
    ConfigImage expected;
    SetAllDefaults(expected);
    EXPECT_TRUE(w.configImage() == expected);
}

TEST(MainWindow, TimerTickEnablesTheTenActionsOnce) {
    TempWorkDir dir;
    MainWindow w;
    EXPECT_TRUE(window_ui::monitoringStartTimer(w)->isActive());
    EXPECT_EQ(window_ui::monitoringStartTimer(w)->interval(), 500);
    w.setBusy(true);
    for (QAction* a : w.busyActions())
        ASSERT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Waiting 700 ms covers one 500 ms interval. The timer is inactive afterwards, so the tick ran
    // once and re-enabled all ten actions that setBusy(true) had disabled.
    QTest::qWait(700);
    EXPECT_FALSE(window_ui::monitoringStartTimer(w)->isActive());
    for (QAction* a : w.busyActions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_EQ(w.busyActions().size(), 10);
}

TEST(MainWindow, CloseIsRefusedWhileAnOperationRuns) {
    TempWorkDir dir;
    MainWindow w;
    w.show();
    w.setBusy(true);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // A refused close must not write the working file either. The file appears only after the
    // close that is accepted.
    EXPECT_FALSE(QFile::exists(dir.path("default.cnt")));
    w.setBusy(false);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QFile::exists(dir.path("default.cnt")));
}

TEST(MainWindow, CloseWritesWorkingFileWithoutPassword) {
    TempWorkDir dir;
    ConfigImage written;
    {
        MainWindow w;
        w.show();
        w.configImage().setU8(3000, 0x42);
        // The nine bytes from offset 20 hold text that the close writes out as zeros. written is
        // copied after the close, so every other byte is compared with the image as the close left
        // it.
        w.configImage().setTextPadded(20, 9, QStringLiteral("12345678"));
        ASSERT_TRUE(w.close());
        written = w.configImage();
    }
    ConfigImage read;
    ASSERT_EQ(ReadConfigFile(read, dir.path("default.cnt")), FileOk);
    EXPECT_EQ(read.u8(3000), 0x42);
    for (int i = 20; i <= 28; ++i)
        EXPECT_EQ(read.u8(i), 0) << i;
    // Every other settings byte reaches the file as it is.
    for (int i = 0; i < 5292; ++i) {
        if (i < 20 || i > 28) {
            ASSERT_EQ(read.u8(i), written.u8(i)) << i;
        }
    }
}

TEST(MainWindow, StandardDialogsSpeakRussian) {
    // The translation is installed before the box is built, so the standard button texts come out
    // in Russian.
    ASSERT_TRUE(installRussianTranslation());
    QMessageBox box(QMessageBox::Warning, "x", "y", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Да");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Нет");
}

TEST(MainWindow, LongStatusTextsShowTheirEnd) {
    TempWorkDir dir;
    MainWindow w;
    const QString port = "/tmp/some/long/folder/rzn460-sim-0";
    w.setStatusPanelText(1, port);
    EXPECT_EQ(w.statusPanelText(1), port);
    auto* label = w.findChild<QLabel*>("StatusPanel1");
    ASSERT_NE(label, nullptr);
    // Panel 1 is cut at its start with a leading U+2026 and keeps the end of the text. The tooltip
    // carries the full text only when the text was cut; "NC" fits and gets no tooltip.
    EXPECT_TRUE(label->text().startsWith(QChar(0x2026))) << label->text();
    EXPECT_TRUE(port.endsWith(label->text().mid(1))) << label->text();
    EXPECT_EQ(label->toolTip(), port);
    w.setStatusPanelText(1, "NC");
    EXPECT_EQ(label->text(), "NC");
    EXPECT_TRUE(label->toolTip().isEmpty());

    // A message is cut at its end: its beginning says what happened.
    const QString message =
        QString(40, QChar(0x0416)) + " Данные в памяти контроллера отличаются от текущих";
    w.setStatusPanelText(3, message);
    auto* panel3 = w.findChild<QLabel*>("StatusPanel3");
    ASSERT_NE(panel3, nullptr);
    EXPECT_TRUE(panel3->text().endsWith(QChar(0x2026))) << panel3->text();
    EXPECT_TRUE(message.startsWith(panel3->text().chopped(1))) << panel3->text();
    EXPECT_EQ(panel3->toolTip(), message);
}

TEST(MainWindow, AboutBoxListsTheSupportedVersionsEachTime) {
    TempWorkDir dir;
    MainWindow w;
    // Two rounds show that the box content is filled again each time it opens, not only the first
    // time.
    for (int round = 0; round < 2; ++round) {
        QString title, name, caption, memo, version;
        // The handler clicks OK to close the modal box, so trigger() returns and the captured
        // texts can be checked.
        onNextModal([&](QWidget* box) {
            auto* about = qobject_cast<AboutBox*>(box);
            ASSERT_NE(about, nullptr);
            title = about->windowTitle();
            const PageUi ui(about);
            name = ui.get<QLabel>("Label1")->text();
            caption = ui.get<QLabel>("Label2")->text();
            memo = ui.get<QPlainTextEdit>("MemoVersionList")->toPlainText();
            version = ui.get<QLabel>("Label3")->text();
            ui.get<QPushButton>("OKButton")->click();
        });
        window_ui::action(w, "Abaut")->trigger();
        EXPECT_EQ(title, "О программе");
        EXPECT_EQ(name, "Конфигуратор GSM контроллера RZN460");
        EXPECT_EQ(caption, "для версий устройства");
        // This build's version, the one --version prints.
        EXPECT_EQ(version, "Ver. " RZN_VERSION);
        EXPECT_EQ(memo.split('\n'), SupportedVersions());
    }
    // The about box's mail link uses the mailto scheme with the device name as its subject.
    EXPECT_EQ(AboutBox::mailUrl().toString(), "mailto:support@rzn460.example?subject=RZN460");
}
