// The rzn460-config executable on the simulator, driven through the keys and
// clicks of its window system (Qt's VNC platform) and ended by a signal in
// the middle of an operation: a quit during the factory reset's countdown
// gives the countdown up and closes at once, with nothing written; a quit
// during a write that fails closes once the write has ended, says on standard
// error that the controller is half-written, and the next start says so again.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "ops/configuration_transfers.h"

#include "support/app_fixture.h"
#include "support/operations_trace.h"
#include "support/password_file.h"
#include "support/sim_process.h"
#include "support/vnc_input.h"
#include "support/x_display_input.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

class WindowProcess : public ::testing::Test {
protected:
    // Starts the window on the simulator's terminal, offscreen unless
    // `platform` names another (with DISPLAY `display` for xcb).
    std::unique_ptr<QProcess> start(const QStringList& args,
                                    const QString& platform = QStringLiteral("offscreen"),
                                    const QString& display = {}) {
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", platform);
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        QDir(dir.path()).mkdir("runtime");
        QFile::setPermissions(dir.filePath("runtime"), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("RZN460_COUNTDOWN_SECONDS", QString::number(countdownSeconds));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(RZN_CONFIG_EXE), QStringList{"--port", sim.path()} + args);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    // Starts the window on VNC and connects to it once monitoring runs (its
    // device actions are enabled then).
    std::unique_ptr<QProcess> startOnScreen() {
        const int port = vnc::FreePort();
        sim.clearLog();
        // A screen of the window's own size: the window lies at its top left.
        auto p = start({}, QStringLiteral("vnc:size=%1x%2:port=%3")
                               .arg(twin.window.width())
                               .arg(twin.window.height())
                               .arg(port));
        EXPECT_TRUE(input.connect(port)) << p->readAllStandardError().toStdString();
        EXPECT_TRUE(waitForWord(QStringLiteral("id"), 20000));
        return p;
    }
    QStringList trace() const { return LogTrace(sim.logLines()); }
    bool waitForWord(const QString& word, int ms = 10000, int from = 0) const {
        return QTest::qWaitFor([&] { return trace().indexOf(word, from) >= 0; }, ms);
    }
    // "default.cnt" holding `image` and `password` in its password bytes
    // (with the check byte to match).
    void writeWorkingFile(ConfigImage image, const QByteArray& password) {
        writeConfigFileWithPassword(dir.filePath("default.cnt"), image, password);
    }
    QByteArray bytes(const QString& name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Ends `p` by SIGTERM; the milliseconds it took to end, -1 when it did not.
    static qint64 terminate(QProcess& p, int ms) {
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(p.processId()), SIGTERM);
        return p.waitForFinished(ms) ? clock.elapsed() : -1;
    }
    // Starts `server` (Xvfb at `xvfb`) on a 1024x768 screen; its display name,
    // empty when it did not start.
    QString startXServer(const QString& xvfb, QProcess& server) const {
        QDir(dir.path()).mkdir("screen");
        server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-br", "-screen", "0",
                            "1024x768x24", "-fbdir", dir.filePath("screen")});
        if (!server.waitForStarted() ||
            !QTest::qWaitFor([&] { return server.canReadLine(); }, 20000))
            return {};
        return QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();
    }
    // The window's size and the centre of the "Контроллер" menu's title in
    // it, measured on a window of this process, which has the same fonts and
    // style.
    struct Layout {
        QSize window;
        QPoint controllerMenu;
    };
    static Layout measure() {
        TempWorkDir elsewhere;
        MainWindow form;
        Layout layout{form.size(), {}};
        if (QMenu* menu = form.menuBar()->findChild<QMenu*>(QStringLiteral("N9"))) {
            const QRect title = form.menuBar()->actionGeometry(menu->menuAction());
            layout.controllerMenu = form.menuBar()->mapTo(&form, title.center());
        }
        return layout;
    }

    Layout twin = measure();
    QTemporaryDir dir;
    SimProcess sim;
    vnc::Input input;
    int countdownSeconds = 20;
};

const QString kWarning = ops::IncompleteWriteText();

// "default.cnt" without its password bytes (never written) and its check byte.
QByteArray settingsOf(const QByteArray& file) {
    QByteArray body = file.mid(35, 5292);
    body.replace(20, 9, QByteArray(9, '\0'));
    return body;
}

} // namespace

// SIGTERM while the countdown runs: the countdown is given up at once and the
// window closes as its close button would. The controller receives no write,
// and "default.cnt" keeps the user's configuration, not the standard one.
TEST_F(WindowProcess, ASignalDuringTheFactoryResetCountdownGivesItUpAndCloses) {
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "0", "--password", "1234"}, &error)) << error.toStdString();
    ConfigImage user;
    SetAllDefaults(user);
    user.setU8(900, 0x77);
    user.setU8(3000, 0x5A);
    // The user's administrative password too (which no file the program
    // writes holds): "Перезапустить", the item above, would send it, the
    // factory reset sends the empty one.
    writeWorkingFile(user, "4321");
    if (HasFatalFailure())
        return;
    const QByteArray saved = bytes("default.cnt");
    const QPoint menuTitle = twin.controllerMenu;
    ASSERT_FALSE(menuTitle.isNull());

    std::unique_ptr<QProcess> p = startOnScreen();
    // "Контроллер", its last item "Восстановить заводскую конфигурацию".
    ASSERT_TRUE(input.click(menuTitle));
    QTest::qWait(300);
    ASSERT_TRUE(input.keyClick(vnc::kUp));
    ASSERT_TRUE(input.keyClick(vnc::kReturn));
    // The empty password is refused; monitoring watches the countdown.
    ASSERT_TRUE(waitForWord(QStringLiteral("password="))) << trace().join(' ').toStdString();
    const int refused = static_cast<int>(trace().indexOf(QStringLiteral("password=")));
    ASSERT_TRUE(waitForWord(QStringLiteral("id"), 10000, refused));
    EXPECT_FALSE(trace().contains(QStringLiteral("password=4321")));
    QTest::qWait(1500); // a tick or two of the countdown

    const qint64 took = terminate(*p, 60000);
    ASSERT_GE(took, 0) << "the window outlived SIGTERM";
    EXPECT_LT(took, 5000) << "the close waited for the countdown";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    for (const QString& word : trace())
        EXPECT_FALSE(word.startsWith(QLatin1String("write"))) << word.toStdString();
    ASSERT_EQ(bytes("default.cnt").size(), 5328);
    EXPECT_EQ(settingsOf(bytes("default.cnt")), settingsOf(saved));
}

// SIGTERM during a program whose write fails part-way: the write is not cut,
// the window closes when it has failed (no box waits for an answer), standard
// error says the controller is half-written, and the next start says it again
// with the caption of the operation.
TEST_F(WindowProcess, ASignalDuringAFailingProgramLeavesTheWarningForTheNextStart) {
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "19200", "--cmd", "noreply write after=8"}, &error))
        << error.toStdString();
    std::unique_ptr<QProcess> p = startOnScreen();
    ASSERT_TRUE(input.keyClick(vnc::kF5));
    const QString firstBlock = BlockWords("write", 1, 5292).first();
    const QString thirdBlock = BlockWords("write", 1, 5292).at(2);
    ASSERT_TRUE(waitForWord(thirdBlock, 20000)) << trace().join(' ').toStdString();

    ASSERT_GE(terminate(*p, 60000), 0) << "the window outlived SIGTERM";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    const QString err = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("rzn460-config: ") + kWarning)) << err.toStdString();
    // The write ran on to its failure: no block was cut by the signal, and
    // nothing was restarted.
    const QStringList t = trace();
    EXPECT_EQ(t.count(firstBlock), 1);
    EXPECT_GE(t.indexOf(BlockWords("write", 1, 5292).at(8)), 0);
    EXPECT_FALSE(t.contains(QStringLiteral("restart")));

    // The next start, wherever nobody could answer a box, says it on stderr.
    p = start({"--screenshot", dir.filePath("next.png")});
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitCode(), 0);
    const QString next = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(next.contains(QStringLiteral("rzn460-config: Программирование: ") + kWarning))
        << next.toStdString();
}

// Losing the display ends the program without a close (Qt exits from its
// event loop): with a controller an earlier run left half-written, standard
// error still says so as the program ends.
TEST_F(WindowProcess, LosingTheDisplayWithAControllerHalfWrittenSaysSo) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "0"}, &error)) << error.toStdString();
    {
        // What a cut write of an earlier run left in the user's settings.
        QSettings user(dir.filePath("config/rzn460/rzn460-config.ini"), QSettings::IniFormat);
        user.setValue(QStringLiteral("IncompleteWrites/0000000001%20%200000000002"),
                      QStringLiteral("Программирование"));
        user.sync();
        ASSERT_EQ(user.status(), QSettings::NoError);
    }
    QProcess server;
    const QString display = startXServer(xvfb, server);
    ASSERT_FALSE(display.isEmpty());
    std::unique_ptr<QProcess> p = start({}, QStringLiteral("xcb"), display);
    // On screen (the start's warning box with it) once the window identified
    // the controller.
    ASSERT_TRUE(waitForWord(QStringLiteral("id"), 30000))
        << p->readAllStandardError().toStdString();
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(20000));

    ASSERT_TRUE(p->waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("rzn460-config: ") + kWarning)) << err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("default.cnt")));
}

// The display goes away while the window programs the controller: the
// process ends, standard error says the controller was left half-written,
// and the next start says it again with the operation's caption.
TEST_F(WindowProcess, LosingTheDisplayInTheMiddleOfAWriteSaysTheControllerIsHalfWritten) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "19200"}, &error)) << error.toStdString();
    QProcess server;
    const QString display = startXServer(xvfb, server);
    ASSERT_FALSE(display.isEmpty());
    std::unique_ptr<QProcess> p = start({}, QStringLiteral("xcb"), display);
    // Monitoring identified the controller: the device actions are on.
    ASSERT_TRUE(waitForWord(QStringLiteral("id"), 30000))
        << p->readAllStandardError().toStdString();
    {
        // Closed before the server goes: Xlib ends a process whose display dies.
        xinput::Display x(display.toLatin1());
        if (!x.available())
            GTEST_SKIP() << "libX11 or libXtst cannot be loaded";
        // F5 in the window, which lies in the middle of the screen; a key
        // that came before the window was active is pressed again.
        const QString firstBlock = BlockWords("write", 1, 5292).first();
        bool writing = false;
        for (int attempt = 0; attempt < 5 && !writing; ++attempt) {
            ASSERT_TRUE(x.focusWindowAt({512, 384}));
            ASSERT_TRUE(x.keyClick(0xffc2)); // XK_F5
            writing = waitForWord(firstBlock, 8000);
        }
        ASSERT_TRUE(writing) << trace().join(' ').toStdString();
    }
    const QString lastBlock = BlockWords("write", 1, 5292).last();
    EXPECT_FALSE(trace().contains(lastBlock)) << "the write was over before the display went";

    server.terminate();
    ASSERT_TRUE(server.waitForFinished(20000));
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("rzn460-config: ") + kWarning)) << err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("default.cnt")));

    // The next start, wherever nobody could answer a box, says it on stderr.
    p = start({"--screenshot", dir.filePath("next.png")});
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitCode(), 0);
    const QString next = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(next.contains(QStringLiteral("rzn460-config: Программирование: ") + kWarning))
        << next.toStdString();
}
