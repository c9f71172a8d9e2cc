// The rzn460-config executable as a user starts it: screenshots of every page,
// the working file rewritten at close, the single-instance guard, bad options.
#include "config/config_file.h"
#include "config/defaults.h"

#include "rzn_version.h"
#include "support/password_file.h"
#include "support/qt_print.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct ExeResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class ConfigExe : public ::testing::Test {
protected:
    QProcess* start(const QStringList& args, const QString& display = {}) {
        auto* p = new QProcess;
        p->setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display.isEmpty()) {
            env.insert("QT_QPA_PLATFORM", "offscreen");
        } else {
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("DISPLAY", display);
        }
        // The instance lock lives in the user's runtime directory.
        QDir(dir.path()).mkdir("runtime");
        QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", runtimeDir());
        env.insert("TMPDIR", dir.path());
        // The user's settings (recent files) of this run.
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        for (const QString& name : unset)
            env.remove(name);
        p->setProcessEnvironment(env);
        p->start(program, args);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    ExeResult run(const QStringList& args) {
        std::unique_ptr<QProcess> p(start(args));
        ExeResult r;
        EXPECT_TRUE(p->waitForFinished(30000));
        r.exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        r.out = p->readAllStandardOutput();
        r.err = p->readAllStandardError();
        return r;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString runtimeDir() const { return dir.filePath("runtime"); }
    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // "default.cnt" holding `image` and, unlike any file the program writes,
    // `password` in the password bytes (with the check byte to match).
    void writeWorkingFileWithPassword(ConfigImage image, const QByteArray& password) {
        writeConfigFileWithPassword(path("default.cnt"), image, password);
    }
    QTemporaryDir dir;
    QString program = QStringLiteral(RZN_CONFIG_EXE);
    // Variables taken out of the environment of the programs started.
    QStringList unset;
};

// The file body (settings block) without the password bytes and the check byte.
QByteArray bodyWithoutPassword(QByteArray file) {
    file = file.mid(35, 5292);
    file.replace(20, 9, QByteArray(9, '\0'));
    return file;
}

// Whether process `pid` has a handler of its own for `signalNumber`.
bool catches(qint64 pid, int signalNumber) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    return false;
}

} // namespace

// One start per page, each its own test so that they run side by side.
class ConfigExePage : public ConfigExe, public ::testing::WithParamInterface<int> {};

TEST_P(ConfigExePage, RendersAndCloseKeepsTheWorkingFile) {
    const int page = GetParam();
    ConfigImage image;
    SetAllDefaults(image);
    image.setTextPadded(20, 9, QStringLiteral("4321"));
    // Under the default strategy ("always connected") the GPRS page stores the
    // connection duration as 30, not the 3 of the default image.
    image.setBits(2937, 0, 4, 30);
    ASSERT_EQ(WriteConfigFile(image, path("default.cnt")), FileOk);
    const QByteArray original = bytes("default.cnt");
    const QString shot = path(QStringLiteral("page%1.png").arg(page));
    const ExeResult r = run({"--page", QString::number(page), "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage img(shot);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 925);
    EXPECT_GT(img.height(), 554);
    ASSERT_EQ(bytes("default.cnt").size(), 5328);
    EXPECT_EQ(bodyWithoutPassword(bytes("default.cnt")), bodyWithoutPassword(original));
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ConfigExePage, ::testing::Range(0, 56));

TEST_F(ConfigExe, CloseRewritesAnyWorkingFileByteExactExceptThePassword) {
    ConfigImage image;
    SetAllDefaults(image);
    // Arbitrary settings bytes, with a valid tag so the file is this version's.
    auto* rng = QRandomGenerator::global();
    for (std::size_t i = 9; i < 5292; ++i)
        image.setU8(i, static_cast<std::uint8_t>(rng->bounded(256)));
    image.setTextPadded(20, 9, QStringLiteral("87654321"));
    // WriteConfigFile leaves the password out; the file gets it back.
    writeWorkingFileWithPassword(image, "87654321");
    if (HasFatalFailure())
        return;
    const QByteArray crafted = bytes("default.cnt");
    const ExeResult r = run({"--screenshot", path("root.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray after = bytes("default.cnt");
    ASSERT_EQ(after.size(), 5328);
    EXPECT_EQ(after.left(35), crafted.left(35));
    EXPECT_EQ(after.mid(35 + 20, 9), QByteArray(9, '\0'));
    EXPECT_EQ(bodyWithoutPassword(after), bodyWithoutPassword(crafted));
}

TEST_F(ConfigExe, SecondInstanceSaysSoAndLeaves) {
    // The first instance runs until it is told to close.
    std::unique_ptr<QProcess> first(start({}));
    // The first instance holds its lock in the runtime directory, not in /tmp.
    const QString lock = QDir(runtimeDir()).filePath("rzn460-config.lock");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 20000));
    const ExeResult second = run({"--screenshot", path("second.png")});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(QString::fromLocal8Bit(second.err).contains("Программа уже запущена"))
        << second.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("second.png")));
    // The second start left the first one running; it still closes normally.
    EXPECT_EQ(first->state(), QProcess::Running);
    ASSERT_TRUE(QTest::qWaitFor([&] { return catches(first->processId(), SIGTERM); }, 20000));
    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(first->waitForFinished(30000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(QFile::exists(path("default.cnt")));
}

// A FIFO under the working file's name neither hangs the start (it is not
// read) nor is replaced at close: the standard configuration is shown and the
// FIFO stays a FIFO.
TEST_F(ConfigExe, AFifoAsWorkingFileIsNeitherReadNorReplaced) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("default.cnt")).constData(), 0600), 0);
    const ExeResult r = run({"--screenshot", path("root.png")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(path("root.png")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("default.cnt")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A FIFO named "lng.txt" is not a language file: it is never opened (that
// would wait for a writer), the start goes on in Russian and the FIFO stays.
TEST_F(ConfigExe, AFifoAsLanguageFileDoesNotHoldTheStart) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("lng.txt")).constData(), 0600), 0);
    std::unique_ptr<QProcess> p(start({"--screenshot", path("root.png")}));
    ASSERT_TRUE(p->waitForFinished(30000)) << "the start waits on the FIFO";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(path("root.png")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("lng.txt")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A language file with one line of 2 MB is refused like any malformed file,
// without first spending minutes on it: the start ends well within the
// deadline, and the window keeps its own texts.
TEST_F(ConfigExe, ALanguageFileWithAHugeLineIsRefusedAtOnce) {
    const ExeResult written = run({"--write-language-file", path("template.txt")});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    QList<QByteArray> lines = bytes("template.txt").split('\n');
    ASSERT_GT(lines.size(), 354);
    lines[20] = "Controller\r"; // the root node's caption, when the file is taken
    lines[354] = QByteArray(2 << 20, 'x') + '\r';
    {
        QFile f(path("lng.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join('\n'));
    }
    std::unique_ptr<QProcess> p(start({"--write-language-file", path("after.txt")}));
    ASSERT_TRUE(p->waitForFinished(30000)) << "the 2 MB line holds the start";
    ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    // The texts are the window's own, as without a language file.
    EXPECT_EQ(bytes("after.txt"), bytes("template.txt"));
}

// Before the window exists, and while the second start shows "Программа уже
// запущена", a termination signal ends the program at once (the default
// action): nothing is open that a close would have to save.
TEST_F(ConfigExe, ASignalEndsTheAlreadyRunningBox) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    std::unique_ptr<QProcess> first(start({}));
    const QString lock = QDir(runtimeDir()).filePath("rzn460-config.lock");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 20000));

    QDir(dir.path()).mkdir("screen");
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-br", "-screen", "0", "640x480x24",
                        "-fbdir", path("screen")});
    ASSERT_TRUE(server.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.canReadLine(); }, 20000));
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();
    std::unique_ptr<QProcess> second(start({}, display));
    // The black root window is all zero bytes past the image header: the box
    // is on screen once any other byte is there.
    const auto painted = [&] {
        QFile f(path("screen/Xvfb_screen0"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray screen = f.readAll();
        for (qsizetype i = 4096; i < screen.size(); ++i)
            if (screen.at(i) != 0)
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(painted, 30000)) << second->readAllStandardError().toStdString();
    ASSERT_EQ(second->state(), QProcess::Running);
    ::kill(pid_t(second->processId()), SIGTERM);
    EXPECT_TRUE(second->waitForFinished(10000)) << "the box outlives SIGTERM";
    EXPECT_EQ(second->exitStatus(), QProcess::CrashExit);
    server.terminate();
    server.waitForFinished(20000);

    // The first instance was left alone and still closes normally.
    EXPECT_EQ(first->state(), QProcess::Running);
    ASSERT_TRUE(QTest::qWaitFor([&] { return catches(first->processId(), SIGTERM); }, 20000));
    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(first->waitForFinished(30000));
    EXPECT_EQ(first->exitCode(), 0);
}

// SIGTERM, SIGINT and SIGHUP close the window as its close button does: the
// program ends normally and "default.cnt" and the settings file are written.
TEST_F(ConfigExe, TerminationSignalsCloseLikeTheCloseButton) {
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        QFile::remove(path("default.cnt"));
        QFile::remove(path("RZNConfig.cfg"));
        std::unique_ptr<QProcess> p(start({}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return catches(p->processId(), signalNumber); }, 20000))
            << signalNumber;
        ::kill(pid_t(p->processId()), signalNumber);
        ASSERT_TRUE(p->waitForFinished(30000)) << signalNumber;
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(p->exitCode(), 0) << signalNumber;
        ConfigImage written, standard;
        SetAllDefaults(standard);
        SetAllDefaults(written);
        written.setU8(100, written.u8(100) ^ 0xFF);
        EXPECT_EQ(ReadConfigFile(written, path("default.cnt")), FileOk) << signalNumber;
        EXPECT_TRUE(written == standard) << signalNumber;
        EXPECT_TRUE(QFile::exists(path("RZNConfig.cfg"))) << signalNumber;
    }
}

// The port given with --port is for that run only: at close the settings file
// keeps the port it held and the user's settings get no port, whether the name
// fits the file or not.
TEST_F(ConfigExe, ThePortOfTheCommandLineIsNotKept) {
    const QByteArray kept = QByteArray("[RZNProgCfg]") + QByteArray("COM7\0\0\0\0", 8) +
                            QByteArray("\x86\x42\xB8\x20", 4);
    for (const char* port : {"ttyS9", "/dev/pts/4242"}) {
        {
            QFile f(path("RZNConfig.cfg"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(kept), kept.size());
        }
        const ExeResult r = run({"--port", port, "--screenshot", path("shot.png")});
        ASSERT_EQ(r.exitCode, 0) << port << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(path("shot.png"))) << port;
        EXPECT_EQ(bytes("RZNConfig.cfg"), kept) << port;
        QFile settings(dir.filePath("config/rzn460/rzn460-config.ini"));
        if (settings.open(QIODevice::ReadOnly)) {
            const QByteArray text = settings.readAll();
            EXPECT_FALSE(text.contains("pts")) << port << text.toStdString();
            EXPECT_FALSE(text.contains("ttyS9")) << port << text.toStdString();
        }
    }
}

// A usage error is one line and a hint, with the exit status all three
// programs give bad arguments; nothing starts.
TEST_F(ConfigExe, BadOptionsAreRefused) {
    for (const QStringList& args :
         {QStringList{"--page", "56"}, QStringList{"--page=x"}, QStringList{"--bogus"},
          QStringList{"--port"}, QStringList{"--wait-ms", "-1"}, QStringList{"--screenshot="},
          QStringList{"a.cnt", "b.cnt"}}) {
        const ExeResult r = run(args);
        const QStringList lines = QString::fromLocal8Bit(r.err).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(r.exitCode, 4) << args.join(' ').toStdString();
        ASSERT_EQ(lines.size(), 2) << r.err.toStdString();
        EXPECT_TRUE(lines.at(0).startsWith("rzn460-config: ")) << lines.at(0).toStdString();
        EXPECT_EQ(lines.at(1), "Try 'rzn460-config --help' for more information.");
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFile::exists(path("default.cnt"))) << args.join(' ').toStdString();
    }
}

// --help and --version answer where no window could open: no display and no
// platform chosen. The simulator does the same, and refuses bad arguments
// with the same status.
TEST_F(ConfigExe, HelpAndVersionNeedNoDisplay) {
    unset = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    const struct {
        const char* program;
        const char* name;
    } programs[] = {{RZN_CONFIG_EXE, "rzn460-config"}, {RZN_SIM_EXE, "rzn460-sim"}};
    for (const auto& p : programs) {
        program = QString::fromLocal8Bit(p.program);
        const ExeResult version = run({"--version"});
        EXPECT_EQ(version.exitCode, 0) << p.name << version.err.toStdString();
        EXPECT_EQ(version.out, QByteArray(p.name) + " " RZN_VERSION "\n") << p.name;
        const ExeResult help = run({"--help"});
        EXPECT_EQ(help.exitCode, 0) << p.name << help.err.toStdString();
        EXPECT_TRUE(help.out.startsWith("Usage: ")) << p.name;
        EXPECT_TRUE(help.out.contains("--version")) << p.name;
        EXPECT_TRUE(help.out.contains("Exit status")) << p.name;
        const ExeResult bad = run({"--bogus"});
        EXPECT_EQ(bad.exitCode, 4) << p.name;
        EXPECT_TRUE(bad.err.contains("Try '" + QByteArray(p.name) + " --help'")) << p.name;
    }
    program = QStringLiteral(RZN_SIM_EXE);
    EXPECT_EQ(run({"--baud=fast"}).exitCode, 4);
    EXPECT_EQ(run({"--input", "99 on"}).exitCode, 4);
}

// "rzn460-config FILE.cnt" opens the file at start as the "Файл" menu would:
// the working configuration closed into "default.cnt" is the file's, and the
// file is among the recent ones. Options take "--name=value" too.
TEST_F(ConfigExe, AFileGivenOnTheCommandLineIsOpenedAtStart) {
    ConfigImage image;
    SetAllDefaults(image);
    image.setU8(400, 0x5A);
    image.setTextPadded(2945, 20, QStringLiteral("internet.example"));
    ASSERT_EQ(WriteConfigFile(image, path("site.cnt")), FileOk);
    const ExeResult r = run({"site.cnt", "--page=15", "--screenshot=" + path("site.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(path("site.png")));
    EXPECT_EQ(bodyWithoutPassword(bytes("default.cnt")), bodyWithoutPassword(bytes("site.cnt")));
    QFile settings(dir.filePath("config/rzn460/rzn460-config.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains(QFile::encodeName(path("site.cnt"))));
}

// Without a display nobody could answer a message box: the reason a file
// cannot be used goes to standard error, and the window starts on what it had.
TEST_F(ConfigExe, AFileThatCannotBeUsedIsReportedOnStandardError) {
    ConfigImage image;
    SetAllDefaults(image);
    ASSERT_EQ(WriteConfigFile(image, path("old.cnt")), FileOk);
    QByteArray old = bytes("old.cnt");
    old.replace(29, 5, "01.00");
    {
        QFile f(path("old.cnt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"old.cnt", "Несоответствие версий! Файл не может быть использован для "
                    "конфигурирования этого устройства."},
        {"missing.cnt", "Невозможно открыть файл"},
    };
    for (const auto& c : cases) {
        QFile::remove(path("default.cnt"));
        const ExeResult r = run({c.file, "--screenshot", path("shot.png")});
        EXPECT_EQ(r.exitCode, 0) << c.file << r.err.toStdString();
        EXPECT_TRUE(QString::fromLocal8Bit(r.err).contains(QString::fromUtf8(c.text)))
            << c.file << ": " << r.err.toStdString();
        ConfigImage written;
        SetAllDefaults(written);
        ASSERT_EQ(ReadConfigFile(written, path("default.cnt")), FileOk) << c.file;
        EXPECT_TRUE(written == image) << c.file;
    }
}

// Losing the display (the X server dies) makes Qt end the program with exit(1)
// from inside its event loop, without a close: the working file and the
// settings file are written all the same.
TEST_F(ConfigExe, LosingTheDisplaySavesAsACloseWould) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    // The server picks a free display and says which; its screen is kept in a
    // file, so the test sees when the window has been painted.
    QDir(dir.path()).mkdir("screen");
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-br", "-screen", "0", "1024x768x24",
                        "-fbdir", path("screen")});
    ASSERT_TRUE(server.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.canReadLine(); }, 20000));
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();

    // A working file whose password bytes are set: the program writes it
    // back without them, so a rewritten file shows.
    ConfigImage image;
    SetAllDefaults(image);
    writeWorkingFileWithPassword(image, "4321");
    if (HasFatalFailure())
        return;
    const QByteArray crafted = bytes("default.cnt");

    std::unique_ptr<QProcess> p(start({"--page", "2"}, display));
    const auto painted = [&] {
        QFile f(path("screen/Xvfb_screen0"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray screen = f.readAll();
        // Past the image header, the black root window has only zero bytes.
        return screen.size() > 4096 && screen.indexOf(QByteArray(1, '\xff'), 4096) >= 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(painted, 30000)) << p->readAllStandardError().toStdString();
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(20000));

    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    const QByteArray after = bytes("default.cnt");
    ASSERT_EQ(after.size(), 5328);
    EXPECT_EQ(after.mid(35 + 20, 9), QByteArray(9, '\0'));
    EXPECT_EQ(bodyWithoutPassword(after), bodyWithoutPassword(crafted));
    EXPECT_TRUE(QFile::exists(path("RZNConfig.cfg")));
}
