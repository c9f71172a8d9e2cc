// The device operations as the user runs them from the main window, against
// rzn460-sim on a real pseudo-terminal: the frames the controller received,
// the status line, the busy state with the delayed resume, the hardware check's
// message box, the clipboard, and the factory reset with its countdown dialog
// watching the live monitoring.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/image_layout.h"
#include "config/schema/fields_connections.h"
#include "config/schema/values.h"
#include "link/transaction_kind.h"
#include "link/transaction_messages.h"
#include "ops/configuration_transfers.h"
#include "ops_dialogs/factory_reset_dialog.h"
#include "pages/page.h"
#include "settings/incomplete_writes.h"
#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "support/operations_trace.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include "support/sim_process.h"
#include "support/transaction_texts.h"
#include "support/window_system_input.h"
#include "support/window_ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace T = TransactionText;

QStringList words(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* w : list)
        out << QString::fromLatin1(w);
    return out;
}

const QStringList kSettingsWrite = BlockWords("write", 1, 5292) + BlockWords("read", 1, 5292);
const QString kPlaceholderVersion = QStringLiteral("--------.--.--");

class OperationsWindow : public ::testing::Test {
protected:
    // Starts the simulator with `options` and a window on its terminal. The
    // window's monitoring is stopped and the log cleared, so the log then
    // holds exactly what the next operation sends.
    void open(const QStringList& options = {}) {
        QString error;
        ASSERT_TRUE(sim.start(QStringList{"--baud", "0"} + options, &error)) << error.toStdString();
        w = std::make_unique<MainWindow>(sim.path());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        quiet();
    }
    void quiet() {
        window_ui::monitoringStartTimer(w)->stop();
        w->stopMonitoring();
        sim.clearLog();
    }
    QStringList trace() const { return LogTrace(sim.logLines()); }
    // The operation sent exactly `expected`; anything after it is the
    // monitoring that the operation started again at its end.
    void expectTrace(const QStringList& expected) const {
        const QStringList t = trace();
        EXPECT_EQ(t.mid(0, expected.size()), expected);
        for (const QString& word : t.mid(expected.size()))
            EXPECT_TRUE(word == QLatin1String("mode") || word == QLatin1String("id") ||
                        word == QLatin1String("status"))
                << word.toStdString();
    }
    QLabel* actionName() const {
        return w->page(0)->findChild<QLabel*>(QStringLiteral("ActionName"));
    }
    QColor actionColour() const { return actionName()->palette().color(QPalette::WindowText); }
    QCheckBox* clearSaveArea() const {
        return w->page(0)->findChild<QCheckBox*>(QStringLiteral("CheckBoxClearSaveArea"));
    }
    bool waitUntilFree(int ms = 10000) {
        return QTest::qWaitFor([this] { return !w->isBusy(); }, ms);
    }

    TempWorkDir dir;
    SimProcess sim;
    std::unique_ptr<MainWindow> w;
};

TEST_F(OperationsWindow, ProgramRestartsAndKeepsTheWindowBusyUntilTheControllerIsBack) {
    open();
    ASSERT_NE(clearSaveArea(), nullptr);
    clearSaveArea()->setChecked(false);
    w->selectPage(3); // a page that is stored when the operation shows the root page
    window_ui::action(w, "Programm")->trigger();

    expectTrace(words({"mode", "id", "mode", "password=", "mode"}) + kSettingsWrite +
                words({"mode", "restart"}));
    EXPECT_EQ(w->pageIndex(), 0);
    EXPECT_EQ(actionName()->text(), msg(T::RestartStarted));
    EXPECT_EQ(actionColour(), QColor(Qt::blue));
    auto* bar = w->page(0)->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 5292);

    // The controller restarts: dashes, every busy action off (a close now
    // gives the wait up: AQuitDuringTheWaitForARestartedControllerClosesAtOnce).
    EXPECT_EQ(w->statusPanelText(2), kPlaceholderVersion);
    auto* name = w->page(0)->findChild<QLabel*>(QStringLiteral("iDeviceNameLabel"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("--------"));
    EXPECT_TRUE(w->isBusy());
    for (QAction* a : w->busyActions())
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();

    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(waitUntilFree());
    EXPECT_GE(elapsed.elapsed(), 2500); // the resume waits for the restart
    // Monitoring resumes and identifies the restarted controller.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return w->statusPanelText(2) == QLatin1String("KL+T407.01.02"); }, 10000));
    EXPECT_EQ(name->text(), QStringLiteral("RZN460"));
}

TEST_F(OperationsWindow, ProgramWithTheModeMemoryOptionWritesAreaFourBeforeTheRestart) {
    open();
    ASSERT_NE(clearSaveArea(), nullptr);
    clearSaveArea()->setChecked(true);
    w->configImage().fill(layout::kModesMemoryOffset, layout::kModesMemorySize, 0x33);
    window_ui::action(w, "Programm")->trigger();
    expectTrace(words({"mode", "id", "mode", "password=", "mode"}) + kSettingsWrite +
                words({"mode", "write4@0+10", "read4@0+10", "mode", "restart"}));
    EXPECT_EQ(w->configImage().u8(layout::kModesMemoryOffset + 2), 0x40);
    ASSERT_TRUE(waitUntilFree());
}

// A write that did not complete: its text in red, the window free at once,
// no restart; then a box that says the controller must be programmed again,
// and a red mark in the status bar that stays (monitoring clears the status
// line) until a program completes.
TEST_F(OperationsWindow, FailedWriteSaysTheControllerIsIncompleteUntilAProgramCompletes) {
    open({"--cmd", "writes ignore"});
    w->configImage().setU8(1000, w->configImage().u8(1000) ^ 0x10);
    QString caption, text;
    bool freeWhenAsked = false;
    onNextDialog<QMessageBox>(
        [&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            freeWhenAsked = !w->isBusy();
            box->accept();
        },
        w.get());
    window_ui::action(w, "Programm")->trigger();
    EXPECT_EQ(caption, "Программирование");
    EXPECT_EQ(text, ops::IncompleteWriteText());
    EXPECT_TRUE(freeWhenAsked);
    EXPECT_EQ(actionName()->text(), msg(T::Mismatch));
    EXPECT_EQ(actionColour(), QColor(Qt::red));
    EXPECT_FALSE(w->isBusy());
    EXPECT_FALSE(trace().contains(QStringLiteral("restart")));
    EXPECT_NE(w->statusPanelText(2), kPlaceholderVersion);
    EXPECT_TRUE(w->showsIncompleteWrite());

    // Monitoring runs on; the mark stays. A read does not clear it either.
    w->startMonitoring();
    QTest::qWait(500);
    EXPECT_TRUE(w->showsIncompleteWrite());
    quiet();
    window_ui::action(w, "ReadConf")->trigger();
    ASSERT_TRUE(waitUntilFree());
    EXPECT_TRUE(w->showsIncompleteWrite());

    // A program that completes takes it away.
    quiet();
    sim.command(QStringLiteral("writes normal"));
    clearSaveArea()->setChecked(false);
    window_ui::action(w, "Reconfigurate")->trigger();
    ASSERT_TRUE(waitUntilFree());
    EXPECT_EQ(actionColour(), QColor(Qt::blue));
    EXPECT_FALSE(w->showsIncompleteWrite());
}

// Settings written and verified, and then a mode memory that is not cleared
// (its write unanswered): not an incomplete write. No box says so, and the
// red mark of an earlier cut write goes, since the settings are now whole;
// the status line keeps the failure in red and nothing is restarted.
TEST_F(OperationsWindow, AModeMemoryThatWasNotClearedIsNoIncompleteWrite) {
    open({"--cmd", "writes ignore"});
    w->configImage().setU8(1000, w->configImage().u8(1000) ^ 0x10);
    onNextDialog<QMessageBox>([](QMessageBox* box) { box->accept(); }, w.get());
    window_ui::action(w, "Programm")->trigger();
    ASSERT_TRUE(w->showsIncompleteWrite());

    quiet();
    sim.command(QStringLiteral("writes normal"));
    sim.command(QStringLiteral("noreply %1").arg(*flashWriteCommand(FlashArea::ModesMemory)));
    clearSaveArea()->setChecked(true);
    QString boxText;
    const QPointer<QTimer> pending = onNextDialog<QMessageBox>(
        [&](QMessageBox* box) {
            boxText = box->text();
            box->accept();
        },
        w.get());
    window_ui::action(w, "Programm")->trigger();
    ASSERT_TRUE(waitUntilFree());
    cancelPending(pending);
    EXPECT_TRUE(boxText.isEmpty()) << boxText.toStdString();
    EXPECT_FALSE(w->showsIncompleteWrite());
    EXPECT_EQ(actionName()->text(), msg(T::NoReply));
    EXPECT_EQ(actionColour(), QColor(Qt::red));
    EXPECT_FALSE(trace().contains(QStringLiteral("restart")));
}

TEST_F(OperationsWindow, ReadWithAForeignTagFallsBackToTheDefaultsAndSaysSo) {
    open({"--foreign-tag"});
    w->setStatusPanelText(0, QStringLiteral("other.cnt"));
    w->configImage().setU8(700, 0xA5);
    window_ui::action(w, "ReadConf")->trigger();
    expectTrace(words({"mode", "id", "mode", "password=", "mode"}) + BlockWords("read", 1, 5292));
    EXPECT_EQ(actionName()->text(),
              QStringLiteral("Контроллер не содержит достоверную конфигурацию.\nНастройте "
                             "параметры как необходимо и запрограммируйте конфигурацию."));
    EXPECT_EQ(actionColour(), QColor(Qt::red));
    EXPECT_EQ(w->statusPanelText(0), QStringLiteral("default.cnt"));
    EXPECT_EQ(w->configImage().u8(700), DefaultImage().u8(700));
    EXPECT_FALSE(w->isBusy());
}

TEST_F(OperationsWindow, ReadOfAGoodConfigurationAndCompareWithoutPassword) {
    open({"--password", "4321"});
    w->configImage().setTextPadded(layout::kAdminPasswordOffset, layout::kAdminPasswordSize,
                                   QStringLiteral("4321"));
    w->configImage().setU8(700, 0xA5);
    window_ui::action(w, "ReadConf")->trigger();
    EXPECT_EQ(actionName()->text(), msg(T::DataRead));
    EXPECT_EQ(actionColour(), QColor(Qt::blue));
    EXPECT_NE(w->configImage().u8(700), 0xA5);
    EXPECT_TRUE(trace().contains(QStringLiteral("password=4321")));

    quiet();
    window_ui::action(w, "CompareConf")->trigger();
    expectTrace(words({"mode", "id", "mode"}) + BlockWords("read", 1, 5292));
    EXPECT_EQ(actionName()->text(), msg(T::DataEqual));
    EXPECT_EQ(actionColour(), QColor(Qt::blue));
}

// The root page's direct commands run as the window's operations: the same
// host, its status line, and the command's text in status-bar panel 3.
TEST_F(OperationsWindow, DirectCommandLogsInAndShowsItsResultInPanelThree) {
    open({"--password", "4321"});
    w->configImage().setTextPadded(layout::kAdminPasswordOffset, layout::kAdminPasswordSize,
                                   QStringLiteral("4321"));
    const ControlCommand on{ControlCommand::OutputAction, 1, ControlCommand::kSwitchOn};
    w->runControlCommand(on);
    expectTrace(words({"mode", "id", "mode", "password=4321", "mode", "control"}));
    EXPECT_EQ(w->statusPanelText(3), msg(T::DataSent));
    EXPECT_EQ(actionName()->text(), msg(T::DataSent));
    EXPECT_EQ(actionColour(), QColor(Qt::blue));
    EXPECT_FALSE(w->isBusy());

    // A refused password: red on the status line, the command is not sent.
    quiet();
    w->configImage().setTextPadded(layout::kAdminPasswordOffset, layout::kAdminPasswordSize,
                                   QStringLiteral("1111"));
    w->runControlCommand(on);
    expectTrace(words({"mode", "id", "mode", "password=1111"}));
    EXPECT_EQ(actionName()->text(), msg(T::PasswordRequired));
    EXPECT_EQ(actionColour(), QColor(Qt::red));
    EXPECT_FALSE(w->isBusy());

    // While a device operation holds the port, a command is not run at all.
    quiet();
    w->setBusy(true);
    w->runControlCommand(on);
    EXPECT_TRUE(trace().isEmpty());
    w->setBusy(false);
}

// The port's after-open event: whichever operation opens the port, status
// panel 1 names it, also after monitoring had shown "NC".
TEST_F(OperationsWindow, EveryOperationThatOpensThePortNamesItInPanelOne) {
    open();
    const std::function<void()> operations[] = {
        [this] { window_ui::action(w, "CompareConf")->trigger(); },
        [this] {
            w->runControlCommand({ControlCommand::OutputAction, 1, ControlCommand::kSwitchOn});
        },
    };
    for (const std::function<void()>& run : operations) {
        quiet();
        w->setStatusPanelText(1, QStringLiteral("NC"));
        run();
        ASSERT_TRUE(waitUntilFree());
        EXPECT_FALSE(trace().isEmpty());
        EXPECT_EQ(w->statusPanelText(1), sim.path());
    }
}

// Keys, clicks and a close request given while a compare runs are dropped as
// they arrive: afterwards nothing runs (F5 would program the controller, F6
// read it), the window stays open, and it is free again.
TEST_F(OperationsWindow, InputGivenWhileBusyIsDroppedNotReplayed) {
    open();
    QWindow* window = w->windowHandle();
    ASSERT_NE(window, nullptr);
    auto* toolBar = w->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    QWidget* programButton = toolBar->widgetForAction(window_ui::action(w, "Programm"));
    ASSERT_NE(programButton, nullptr);
    const QPoint programAt = programButton->mapTo(w.get(), programButton->rect().center());
    // Shortcuts reach only the active window.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));

    // Queued from inside the operation's first wait, as a user would type.
    bool queued = false;
    QTimer::singleShot(0, w.get(), [&] {
        EXPECT_TRUE(w->isBusy());
        wsinput::queueKeyClick(window, Qt::Key_F5);
        wsinput::queueKeyClick(window, Qt::Key_F6);
        wsinput::queueClick(window, programAt);
        wsinput::queueClose(window);
        queued = true;
    });
    window_ui::action(w, "CompareConf")->trigger();
    ASSERT_TRUE(queued);
    ASSERT_TRUE(waitUntilFree());
    QTest::qWait(1500);

    expectTrace(words({"mode", "id", "mode"}) + BlockWords("read", 1, 5292));
    EXPECT_EQ(actionName()->text(), msg(T::DataEqual));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isBusy());

    // Free again, the same keys work: F7 compares once more.
    quiet();
    wsinput::queueKeyClick(window, Qt::Key_F7);
    const QString firstBlock = BlockWords("read", 1, 5292).first();
    ASSERT_TRUE(QTest::qWaitFor([&] { return trace().contains(firstBlock); }, 5000));
    ASSERT_TRUE(waitUntilFree());
}

// A close asked for by a termination signal while a read runs waits for the
// read to end, then closes as the close button would: the configuration just
// read is what "default.cnt" holds.
TEST_F(OperationsWindow, ACloseRequestedWhileBusyHappensWhenTheOperationEnds) {
    open();
    w->configImage().setU8(700, 0xA5); // not what the controller holds
    bool askedWhileBusy = false;
    QTimer::singleShot(0, w.get(), [&] {
        askedWhileBusy = w->isBusy();
        w->closeWhenFree();
        EXPECT_TRUE(w->isVisible());
    });
    window_ui::action(w, "ReadConf")->trigger();
    ASSERT_TRUE(askedWhileBusy);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isVisible(); }, 10000));
    EXPECT_EQ(actionName()->text(), msg(T::DataRead));
    ConfigImage saved = w->configImage();
    saved.setU8(700, 0xA5);
    ASSERT_EQ(ReadConfigFile(saved, dir.path("default.cnt")), FileOk);
    EXPECT_NE(saved.u8(700), 0xA5);
    EXPECT_TRUE(saved == w->configImage());
}

// While the window waits for the restarted controller (busy, nothing on the
// line), a quit gives the wait up and closes at once, whichever way it is
// asked for: a termination signal, the close button or the quit key. The
// close saves as always.
TEST_F(OperationsWindow, AQuitDuringTheWaitForARestartedControllerClosesAtOnce) {
    const struct {
        const char* how;
        std::function<void(MainWindow&)> quit;
    } ways[] = {
        {"signal", [](MainWindow& form) { form.closeWhenFree(); }},
        {"close button", [](MainWindow& form) { wsinput::queueClose(form.windowHandle()); }},
        {"Ctrl+Q",
         [](MainWindow& form) {
             wsinput::queueKeyClick(form.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
         }},
    };
    // The controller is back soon after each restart.
    open({"--restart-ms", "100"});
    for (const auto& way : ways) {
        QTest::qWait(200);
        QFile::remove(dir.path("default.cnt"));
        w = std::make_unique<MainWindow>(sim.path());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        quiet();
        window_ui::action(w, "Reset")->trigger();
        ASSERT_TRUE(w->isBusy()) << way.how;
        QElapsedTimer elapsed;
        elapsed.start();
        way.quit(*w);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isVisible(); }, 5000)) << way.how;
        EXPECT_LT(elapsed.elapsed(), 2000) << way.how << ": the close waited for the controller";
        EXPECT_TRUE(QFile::exists(dir.path("default.cnt"))) << way.how;
        // Nothing was started for a window that is gone.
        QTest::qWait(300);
        EXPECT_EQ(trace().last(), QStringLiteral("restart")) << way.how;
    }
}

// The quit key in the countdown dialog quits the program: the countdown ends
// uncompleted, nothing is written, the user's configuration stays and is
// saved, and the window closes.
TEST_F(OperationsWindow, TheQuitKeyInTheCountdownGivesItUpAndCloses) {
    open({"--password", "1234"});
    w->configImage().setU8(900, 0x77);
    bool dialogShown = false;
    onNextWindow<FactoryResetDialog>([&](FactoryResetDialog* dialog) {
        dialogShown = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        wsinput::queueKeyClick(dialog->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    });
    window_ui::action(w, "FactoryConfig")->trigger();
    ASSERT_TRUE(dialogShown);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isVisible(); }, 5000));
    for (const QString& word : trace())
        EXPECT_FALSE(word.startsWith(QLatin1String("write"))) << word.toStdString();
    EXPECT_EQ(w->configImage().u8(900), 0x77);
    ConfigImage saved;
    SetAllDefaults(saved);
    ASSERT_EQ(ReadConfigFile(saved, dir.path("default.cnt")), FileOk);
    EXPECT_EQ(saved.u8(900), 0x77);
}

// The window manager's close button of the main window, pressed while the
// countdown dialog is open, does what the quit key does: the countdown ends
// uncompleted, nothing is written, and the window closes and saves.
TEST_F(OperationsWindow, TheCloseButtonInTheCountdownGivesItUpAndCloses) {
    open({"--password", "1234"});
    w->configImage().setU8(900, 0x77);
    bool dialogShown = false;
    bool givenUp = false;
    onNextWindow<FactoryResetDialog>([&](FactoryResetDialog* dialog) {
        dialogShown = true;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        wsinput::queueClose(w->windowHandle());
        // A close the window never hears would leave the countdown running
        // for half an hour: it is cancelled then, and the test fails.
        givenUp = QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000);
        if (!givenUp)
            dialog->reject();
    });
    window_ui::action(w, "FactoryConfig")->trigger();
    ASSERT_TRUE(dialogShown);
    EXPECT_TRUE(givenUp) << "the close button did not reach the window";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isVisible(); }, 5000));
    for (const QString& word : trace())
        EXPECT_FALSE(word.startsWith(QLatin1String("write"))) << word.toStdString();
    EXPECT_EQ(w->configImage().u8(900), 0x77);
    ConfigImage saved;
    SetAllDefaults(saved);
    ASSERT_EQ(ReadConfigFile(saved, dir.path("default.cnt")), FileOk);
    EXPECT_EQ(saved.u8(900), 0x77);
}

// A write that did not complete is kept in the user's settings from the
// moment it begins: a later start of the window shows the mark again with the
// operation's caption, a complete write to another controller leaves it, and
// one to that controller takes it away for good.
TEST_F(OperationsWindow, AHalfWrittenControllerIsMarkedAtEveryStartUntilAWriteToItCompletes) {
    for (const incomplete_writes::Entry& e : incomplete_writes::pending())
        incomplete_writes::complete(e.controller);
    open({"--cmd", "writes ignore"});
    w->configImage().setU8(1000, w->configImage().u8(1000) ^ 0x10);
    onNextDialog<QMessageBox>([](QMessageBox* box) { box->accept(); }, w.get());
    window_ui::action(w, "Programm")->trigger();
    ASSERT_TRUE(w->showsIncompleteWrite());
    const QList<incomplete_writes::Entry> kept = incomplete_writes::pending();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().operation, QStringLiteral("Программирование"));
    const QStringList id = kept.first().controller.simplified().split(QLatin1Char(' '));
    ASSERT_EQ(id.size(), 4) << kept.first().controller.toStdString();

    w = std::make_unique<MainWindow>(sim.path());
    EXPECT_TRUE(w->showsIncompleteWrite());
    EXPECT_TRUE(w->leavesControllerHalfWritten());
    EXPECT_EQ(w->incompleteWriteCaption(), QStringLiteral("Программирование"));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    clearSaveArea()->setChecked(false);

    // Another controller, written whole: the first one is still half-written.
    sim.command(QStringLiteral("writes normal"));
    sim.command(QStringLiteral("identity id=7,7,7,7"));
    quiet();
    window_ui::action(w, "Reconfigurate")->trigger();
    ASSERT_TRUE(waitUntilFree());
    EXPECT_EQ(actionColour(), QColor(Qt::blue));
    EXPECT_TRUE(w->showsIncompleteWrite());
    EXPECT_EQ(incomplete_writes::pending().size(), 1);

    // That controller again: while the write runs it is half-written (a
    // process ended now would leave the fact), once it completed it is not.
    sim.command(QStringLiteral("identity id=") + id.join(QLatin1Char(',')));
    quiet();
    bool halfWrittenMeanwhile = false;
    auto* bar = w->page(0)->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(bar, nullptr);
    const QMetaObject::Connection watch =
        QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
            if (value > 0 && value < 5292)
                halfWrittenMeanwhile =
                    halfWrittenMeanwhile ||
                    (w->leavesControllerHalfWritten() && incomplete_writes::pending().size() == 1);
        });
    window_ui::action(w, "Reconfigurate")->trigger();
    QObject::disconnect(watch);
    ASSERT_TRUE(waitUntilFree());
    EXPECT_TRUE(halfWrittenMeanwhile);
    EXPECT_FALSE(w->showsIncompleteWrite());
    EXPECT_FALSE(w->leavesControllerHalfWritten());
    EXPECT_TRUE(incomplete_writes::pending().isEmpty());

    w = std::make_unique<MainWindow>(sim.path());
    EXPECT_FALSE(w->showsIncompleteWrite());
}

TEST_F(OperationsWindow, ConfigurationTheHardwareCannotRunIsShownAndNothingIsWritten) {
    open({"--hw", "12.02"});
    // Connection 5: "Kolvex".
    schema::setRaw(w->configImage(), {&schema::connections::connectionType, 4}, 1);
    QString caption, text;
    int pageWhenShown = -1;
    onNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        pageWhenShown = w->pageIndex();
        box->accept();
    });
    window_ui::action(w, "Programm")->trigger();
    EXPECT_EQ(caption, QStringLiteral("Проверка конфигурации"));
    EXPECT_EQ(text, QStringLiteral("Контроллер аппаратной версии 12.02 не поддерживает функцию "
                                   "передачи данных CSD.\nНа вкладке \"Соединение 5\", установите "
                                   "параметр \"Тип соединения\" в состояние отличное от "
                                   "\"Kolvex\"."));
    EXPECT_EQ(pageWhenShown, 6);
    EXPECT_EQ(w->pageIndex(), 6);
    expectTrace(words({"mode", "id"}));
    EXPECT_FALSE(w->isBusy());
}

TEST_F(OperationsWindow, ImeiReachesTheClipboard) {
    open({"--imei", "490154203237518"});
    QGuiApplication::clipboard()->clear();
    window_ui::action(w, "ReadIMEICode")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("IMEI: 490154203237518"));
    EXPECT_FALSE(w->isBusy());
}

TEST_F(OperationsWindow, ResetKeepsTheWindowBusyForTheRestart) {
    open();
    window_ui::action(w, "Reset")->trigger();
    expectTrace(words({"mode", "id", "mode", "password=", "mode", "restart"}));
    EXPECT_TRUE(w->isBusy());
    EXPECT_EQ(w->statusPanelText(2), kPlaceholderVersion);
    ASSERT_TRUE(waitUntilFree());
}

// ---------------------------------------------------------------------------
// Factory configuration

TEST_F(OperationsWindow, FactoryResetWithAnAcceptedEmptyPasswordNeedsNoDialog) {
    open();
    // Watches for any dialog while the operation runs (the watcher ends with the test).
    bool dialogShown = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&dialogShown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
        // The countdown blocks no window: it is found among the windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<FactoryResetDialog*>(top) && top->isVisible()) {
                dialogShown = true;
                top->close();
            }
    });
    watcher.start(10);
    w->configImage().setU8(900, 0x77);
    window_ui::action(w, "FactoryConfig")->trigger();
    EXPECT_FALSE(dialogShown);
    expectTrace(words({"mode", "id", "mode", "password=", "mode"}) + kSettingsWrite +
                words({"mode", "write4@0+10", "read4@0+10", "mode", "apply"}));
    EXPECT_EQ(w->configImage().u8(900), DefaultImage().u8(900));
    EXPECT_EQ(actionName()->text(), msg(T::ProgrammingDone));
    EXPECT_FALSE(w->isBusy());
}

TEST_F(OperationsWindow, FactoryResetCountdownCanBeCancelled) {
    open({"--password", "1234"});
    w->configImage().setU8(900, 0x77);
    QString caption, seconds;
    bool busyMeanwhile = false;
    onNextWindow<FactoryResetDialog>([&](FactoryResetDialog* dialog) {
        caption = dialog->windowTitle();
        seconds = PageUi(dialog).get<QLabel>("LabelCountDoenSec")->text();
        busyMeanwhile = w->isBusy();
        PageUi(dialog).get<QPushButton>("Button1")->click();
    });
    window_ui::action(w, "FactoryConfig")->trigger();
    EXPECT_EQ(caption, QStringLiteral("Сброс конфигурации"));
    EXPECT_EQ(seconds, QStringLiteral("1800 Сек."));
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(w->isBusy());
    EXPECT_EQ(trace().mid(0, 4), words({"mode", "id", "mode", "password="}));
    for (const QString& word : trace())
        EXPECT_FALSE(word.startsWith(QLatin1String("write"))) << word.toStdString();
    EXPECT_EQ(w->configImage().u8(900), 0x77);
}

TEST_F(OperationsWindow, FactoryResetCountdownRunsWhileWatchedAndStopsWhenTheControllerIsLost) {
    open({"--password", "1234"});
    w->configImage().setU8(900, 0x77);
    bool stillOpen = false;
    int shownSeconds = 0;
    onNextWindow<FactoryResetDialog>([&](FactoryResetDialog* dialog) {
        // Monitoring identifies the controller: the countdown goes on.
        QTest::qWait(3200);
        stillOpen = dialog->isVisible();
        shownSeconds = PageUi(dialog)
                           .get<QLabel>("LabelCountDoenSec")
                           ->text()
                           .section(QLatin1Char(' '), 0, 0)
                           .toInt();
        // The cable is pulled.
        sim.command(QStringLiteral("silent on"));
    });
    window_ui::action(w, "FactoryConfig")->trigger();
    EXPECT_TRUE(stillOpen);
    EXPECT_GT(shownSeconds, 1790);
    EXPECT_LT(shownSeconds, 1800);
    EXPECT_FALSE(w->isBusy());
    for (const QString& word : trace())
        EXPECT_FALSE(word.startsWith(QLatin1String("write"))) << word.toStdString();
    EXPECT_EQ(w->configImage().u8(900), 0x77);
}

TEST_F(OperationsWindow, FactoryResetAfterTheCountdownWritesTheDefaults) {
    open({"--password", "1234"});
    w->configImage().setU8(900, 0x77);
    onNextWindow<FactoryResetDialog>([&](FactoryResetDialog* dialog) {
        // The end of a long countdown, after which the controller drops its password.
        sim.command(QStringLiteral("password -"));
        PageUi(dialog).get<QProgressBar>("ProgressBar1")->setValue(1);
    });
    window_ui::action(w, "FactoryConfig")->trigger();
    const QStringList t = trace();
    const qsizetype firstWrite = t.indexOf(QStringLiteral("write1@0+256"));
    ASSERT_GE(firstWrite, 0);
    const QStringList expected =
        kSettingsWrite + words({"mode", "write4@0+10", "read4@0+10", "mode", "apply"});
    EXPECT_EQ(t.mid(firstWrite, expected.size()), expected);
    EXPECT_EQ(w->configImage().u8(900), DefaultImage().u8(900));
    EXPECT_FALSE(w->isBusy());
}

} // namespace
