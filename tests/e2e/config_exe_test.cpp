// The rzn460-config executable as a user starts it: screenshots of every page,
// the working file rewritten at close, the single-instance guard, bad options.
#include "config/config_file.h"
#include "config/defaults.h"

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
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(RZN_CONFIG_EXE), args);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    ExeResult run(const QStringList& args) {
        std::unique_ptr<QProcess> p(start(args));
        ExeResult r;
        EXPECT_TRUE(p->waitForFinished(30000));
        r.exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        r.err = p->readAllStandardError();
        return r;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString runtimeDir() const { return dir.filePath("runtime"); }
    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// The file body (settings block) without the password bytes and the check byte.
QByteArray bodyWithoutPassword(QByteArray file) {
    file = file.mid(35, 5292);
    file.replace(20, 9, QByteArray(9, '\0'));
    return file;
}

} // namespace

TEST_F(ConfigExe, EveryPageRendersAndCloseKeepsTheWorkingFile) {
    ConfigImage image;
    SetAllDefaults(image);
    image.setTextPadded(20, 9, QStringLiteral("4321"));
    // Under the default strategy ("always connected") the GPRS page stores the
    // connection duration as 30, not the 3 of the default image.
    image.setBits(2937, 0, 4, 30);
    ASSERT_EQ(WriteConfigFile(image, path("original.cnt")), FileOk);
    const QByteArray original = bytes("original.cnt");
    for (int page = 0; page < 56; ++page) {
        QFile::remove(path("default.cnt"));
        ASSERT_TRUE(QFile::copy(path("original.cnt"), path("default.cnt")));
        const QString shot = path(QStringLiteral("page%1.png").arg(page));
        const ExeResult r = run({"--page", QString::number(page), "--screenshot", shot});
        ASSERT_EQ(r.exitCode, 0) << "page " << page << ": " << r.err.toStdString();
        const QImage img(shot);
        ASSERT_FALSE(img.isNull()) << "page " << page;
        EXPECT_EQ(img.width(), 925) << "page " << page;
        EXPECT_GT(img.height(), 554) << "page " << page;
        ASSERT_EQ(bytes("default.cnt").size(), 5328) << "page " << page;
        EXPECT_EQ(bodyWithoutPassword(bytes("default.cnt")), bodyWithoutPassword(original))
            << "page " << page;
    }
}

TEST_F(ConfigExe, CloseRewritesAnyWorkingFileByteExactExceptThePassword) {
    ConfigImage image;
    SetAllDefaults(image);
    // Arbitrary settings bytes, with a valid tag so the file is this version's.
    auto* rng = QRandomGenerator::global();
    for (std::size_t i = 9; i < 5292; ++i)
        image.setU8(i, static_cast<std::uint8_t>(rng->bounded(256)));
    image.setTextPadded(20, 9, QStringLiteral("87654321"));
    ASSERT_EQ(WriteConfigFile(image, path("default.cnt")), FileOk);
    // WriteConfigFile already left the password out; put it back in the file.
    QByteArray crafted = bytes("default.cnt");
    crafted.replace(35 + 20, 8, "87654321");
    std::uint8_t x = 0;
    for (int i = 0; i < 5292; ++i)
        x ^= static_cast<std::uint8_t>(crafted.at(35 + i));
    crafted[5327] = static_cast<char>(static_cast<std::uint8_t>(256 - x));
    {
        QFile f(path("default.cnt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(crafted);
    }
    const ExeResult r = run({"--screenshot", path("root.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray after = bytes("default.cnt");
    ASSERT_EQ(after.size(), 5328);
    EXPECT_EQ(after.left(35), crafted.left(35));
    EXPECT_EQ(after.mid(35 + 20, 9), QByteArray(9, '\0'));
    EXPECT_EQ(bodyWithoutPassword(after), bodyWithoutPassword(crafted));
}

TEST_F(ConfigExe, SecondInstanceSaysSoAndLeaves) {
    std::unique_ptr<QProcess> first(
        start({"--wait-ms", "8000", "--screenshot", path("first.png")}));
    // The first instance holds its lock in the runtime directory, not in /tmp.
    const QString lock = QDir(runtimeDir()).filePath("rzn460-config.lock");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 20000));
    const ExeResult second = run({"--screenshot", path("second.png")});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(QString::fromLocal8Bit(second.err).contains("Программа уже запущена"))
        << second.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("second.png")));
    ASSERT_TRUE(first->waitForFinished(30000));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(QFile::exists(path("first.png")));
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

TEST_F(ConfigExe, BadOptionsAreRefused) {
    for (const QStringList& args :
         {QStringList{"--page", "56"}, QStringList{"--page", "x"}, QStringList{"--bogus"},
          QStringList{"--port"}, QStringList{"--wait-ms", "-1"}}) {
        const ExeResult r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Usage")) << args.join(' ').toStdString();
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
    ASSERT_EQ(WriteConfigFile(image, path("default.cnt")), FileOk);
    QByteArray crafted = bytes("default.cnt");
    crafted.replace(35 + 20, 4, "4321");
    std::uint8_t x = 0;
    for (int i = 0; i < 5292; ++i)
        x ^= static_cast<std::uint8_t>(crafted.at(35 + i));
    crafted[5327] = static_cast<char>(static_cast<std::uint8_t>(256 - x));
    {
        QFile f(path("default.cnt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(crafted);
    }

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
