// rzn460-cli in scripts and on a terminal, against the simulator: the
// password sources and the prompt, --json parsed back, colours, the command
// line itself, and ports the user may not open or that only the user's
// settings remember.
#include "config/config_file.h"
#include "config/defaults.h"
#include "link/frame.h"
#include "link/transaction_kind.h"
#include "rzn_version.h"
#include "settings/port_memory.h"
#include "settings/settings_file.h"
#include "support/cli_run.h"
#include "support/qt_print.h"
#include "support/sim_process.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::uint8_t kPasswordCommand = 17;

// A pseudo-terminal standing in for the user's terminal: the tool gets its
// slave side, the test reads and types on the master.
class Terminal {
public:
    Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            slave_ = QString::fromLocal8Bit(ptsname(master_));
    }
    ~Terminal() {
        if (master_ >= 0)
            ::close(master_);
    }
    QString slave() const { return slave_; }
    void type(const QByteArray& keys) const {
        ASSERT_EQ(::write(master_, keys.constData(), size_t(keys.size())), keys.size());
    }
    // What the terminal shows (what the tool wrote, and the echo of what was typed).
    QByteArray screen(int waitMs = 200) {
        pollfd p{master_, POLLIN, 0};
        while (::poll(&p, 1, waitMs) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            shown_.append(buffer, n);
        }
        return shown_;
    }

private:
    int master_ = -1;
    QString slave_;
    QByteArray shown_;
};

QProcessEnvironment cleanEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("RZN460_PASSWORD"));
    env.remove(QStringLiteral("NO_COLOR"));
    return env;
}

class CliScripts : public ::testing::Test {
protected:
    void SetUp() override { startSim(); }

    void startSim(const QStringList& options = {}) {
        QString error;
        ASSERT_TRUE(sim.start(QStringList{"--baud", "0"} + options, &error)) << error.toStdString();
    }

    // Runs the tool in the work folder with `env` added to a clean environment.
    CliRun run(const QStringList& args, const QMap<QString, QString>& env = {}) {
        QProcessEnvironment e = cleanEnvironment();
        for (auto it = env.begin(); it != env.end(); ++it)
            e.insert(it.key(), it.value());
        return RunCli(dir.path(), QStringList{"--port", sim.path()} + args, e);
    }

    // Starts the tool on `terminal` against a controller that wants the
    // password 4321 and waits for its question; what it said so far in `err`.
    void startAskingCli(QProcess& cli, Terminal& terminal, const QStringList& args,
                        QByteArray& err) {
        sim.stop();
        startSim({"--password", "4321"});
        ASSERT_FALSE(terminal.slave().isEmpty());
        cli.setProcessEnvironment(cleanEnvironment());
        cli.setStandardInputFile(terminal.slave());
        cli.start(QStringLiteral(RZN_CLI_EXE), QStringList{"--port", sim.path()} + args);
        ASSERT_TRUE(cli.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                cli.waitForReadyRead(50);
                err += cli.readAllStandardError();
                return err.contains("Administrative password for the controller on");
            },
            20000))
            << err.toStdString();
    }

    // The payloads of the password frames received, in order.
    QList<QByteArray> passwordsSent() {
        QList<QByteArray> sent;
        for (const QByteArray& f : sim.receivedFrames())
            if (std::uint8_t(f.at(1)) == kPasswordCommand)
                sent << f.mid(4, 9);
        return sent;
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    void writeText(const QString& name, const QByteArray& text) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    SimProcess sim;
    QTemporaryDir dir;
};

const QByteArray k4321("4321\0\0\0\0\0", 9);

} // namespace

// The sources in their order: --password, then --password-file, then
// RZN460_PASSWORD. Without a terminal a refusal asks nobody and ends with 2.
TEST_F(CliScripts, PasswordFromTheEnvironmentOrAFile) {
    sim.stop();
    startSim({"--password", "4321"});
    writeText("good.txt", "4321\n");
    writeText("crlf.txt", "4321\r\nthe second line does not count\n");
    writeText("bare.txt", "4321");
    writeText("wrong.txt", "1111\n");
    const struct {
        const char* name;
        QMap<QString, QString> env;
        QStringList options;
        int exitCode;
    } cases[] = {
        {"environment", {{"RZN460_PASSWORD", "4321"}}, {}, 0},
        {"file", {}, {"--password-file", path("good.txt")}, 0},
        {"file with CR LF and more lines", {}, {"--password-file=" + path("crlf.txt")}, 0},
        {"file without a line break", {}, {"--password-file", path("bare.txt")}, 0},
        {"file before environment",
         {{"RZN460_PASSWORD", "1111"}},
         {"--password-file", path("good.txt")},
         0},
        {"option before environment", {{"RZN460_PASSWORD", "4321"}}, {"--password", "1111"}, 2},
        {"wrong file", {}, {"--password-file", path("wrong.txt")}, 2},
        {"none, no terminal", {}, {}, 2},
    };
    for (const auto& c : cases) {
        sim.clearLog();
        const QString out = path(QStringLiteral("%1.cnt").arg(c.exitCode == 0 ? "read" : "none"));
        QFile::remove(out);
        const CliRun r = run(c.options + QStringList{"read", out}, c.env);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.err.toStdString();
        EXPECT_EQ(QFile::exists(out), c.exitCode == 0) << c.name;
        const QList<QByteArray> sent = passwordsSent();
        ASSERT_EQ(sent.size(), 1) << c.name; // one log-in, never a second try
        if (c.exitCode == 0)
            EXPECT_EQ(sent.front(), k4321) << c.name;
        else
            EXPECT_NE(sent.front(), k4321) << c.name;
    }

    // A password file that cannot be read is a usage error before any frame.
    sim.clearLog();
    const CliRun r = run({"--password-file", path("missing.txt"), "read", path("x.cnt")});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_TRUE(r.err.contains("missing.txt cannot be read")) << r.err;
    EXPECT_TRUE(sim.receivedFrames().empty());
}

// With no password given and a terminal on standard input, a refused log-in
// asks once, without echo, and tries the typed password.
TEST_F(CliScripts, ARefusedLogInAsksOnTheTerminalWithoutEcho) {
    Terminal terminal;
    QProcess cli;
    QByteArray err;
    startAskingCli(cli, terminal, {"read", path("asked.cnt")}, err);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(err.contains("Взаимодействие запрещено без указания пароля")) << err.toStdString();
    terminal.type("4321\n");
    ASSERT_TRUE(cli.waitForFinished(30000));
    err += cli.readAllStandardError();
    EXPECT_EQ(cli.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(QFile::exists(path("asked.cnt")));
    // The line break shows, the password does not.
    const QByteArray screen = terminal.screen();
    EXPECT_FALSE(screen.contains("4321")) << screen.toStdString();
    const QList<QByteArray> sent = passwordsSent();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0), QByteArray(9, '\0'));
    EXPECT_EQ(sent.at(1), k4321);
}

TEST_F(CliScripts, IdentifyAndStatusAsJson) {
    CliRun r = run({"identify", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    QJsonParseError error{};
    const QJsonObject id = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
    const QStringList keys{
        "device",   "modification", "hardware",        "firmware",        "loader",
        "date",     "dateText",     "country",         "boundId",         "imei",
        "uniqueId", "version",      "deviceSupported", "versionSupported"};
    const QStringList present = id.keys();
    EXPECT_EQ(QSet<QString>(present.begin(), present.end()),
              QSet<QString>(keys.begin(), keys.end()));
    EXPECT_EQ(id["device"].toString(), "RZN460");
    EXPECT_EQ(id["firmware"].toString(), "01.02");
    EXPECT_EQ(id["dateText"].toString(), "Mar 15 2016");
    EXPECT_EQ(id["date"].toString(), "2016-03-15");
    EXPECT_EQ(id["deviceSupported"], QJsonValue(true));
    EXPECT_EQ(id["imei"].toString().size(), 15);

    ASSERT_TRUE(sim.command("output 1 on"));
    r = run({"status", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QJsonObject s = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
    // The simulator's clock runs with this machine's.
    const QDateTime clock = QDateTime::fromString(s["clock"].toString(), Qt::ISODate);
    ASSERT_TRUE(clock.isValid()) << r.out;
    EXPECT_LT(std::abs(clock.secsTo(QDateTime::currentDateTime())), 24 * 3600);
    const QJsonArray inputs = s["inputs"].toArray();
    ASSERT_EQ(inputs.size(), 16);
    EXPECT_EQ(inputs.at(15)["number"].toInt(), 16);
    EXPECT_TRUE(inputs.at(0)["value"].isDouble());
    const QJsonArray outputs = s["outputs"].toArray();
    ASSERT_EQ(outputs.size(), 7);
    EXPECT_EQ(outputs.at(0)["id"].toString(), "relay1");
    EXPECT_EQ(outputs.at(0)["on"], QJsonValue(true));
    EXPECT_EQ(outputs.at(1)["on"], QJsonValue(false));
    EXPECT_EQ(outputs.at(6)["id"].toString(), "output5");
    const QJsonArray perimeters = s["perimeters"].toArray();
    ASSERT_EQ(perimeters.size(), 4);
    EXPECT_EQ(perimeters.at(3)["mode"].toString(), "observation");
    EXPECT_EQ(s["gsm"]["text"].toString(), "Зарегистрирован в домашней сети");
    EXPECT_TRUE(s["signal"].isDouble());
    EXPECT_TRUE(s["supplyVolts"].isDouble());
    EXPECT_EQ(s["battery"]["state"].toString(), "connected");

    // --json is for reports: a command that only transfers refuses it.
    r = run({"read", path("x.cnt"), "--json"});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_TRUE(r.err.contains("--json goes with")) << r.err;
}

// Status lines are coloured on a terminal only, and never with NO_COLOR.
TEST_F(CliScripts, ColoursOnlyOnATerminalAndNeverWithNoColor) {
    const struct {
        const char* name;
        bool terminal;
        const char* noColor; // nullptr: not set
        bool coloured;
    } cases[] = {
        {"terminal", true, nullptr, true},
        {"terminal, NO_COLOR", true, "1", false},
        {"pipe", false, nullptr, false},
    };
    for (const auto& c : cases) {
        Terminal terminal;
        QProcess cli;
        QProcessEnvironment env = cleanEnvironment();
        if (c.noColor)
            env.insert(QStringLiteral("NO_COLOR"), QString::fromLatin1(c.noColor));
        cli.setProcessEnvironment(env);
        if (c.terminal)
            cli.setStandardErrorFile(terminal.slave());
        cli.start(QStringLiteral(RZN_CLI_EXE), {"--port", sim.path(), "identify"});
        ASSERT_TRUE(cli.waitForFinished(30000)) << c.name;
        EXPECT_EQ(cli.exitCode(), 0) << c.name;
        const QByteArray err = c.terminal ? terminal.screen() : cli.readAllStandardError();
        EXPECT_TRUE(err.contains("Версия устройства считана")) << c.name << err.toStdString();
        EXPECT_EQ(err.contains("\x1b["), c.coloured) << c.name << err.toStdString();
        // Results on standard output are never coloured.
        EXPECT_FALSE(cli.readAllStandardOutput().contains("\x1b[")) << c.name;
    }
}

TEST(CliCommandLine, VersionAndOneLineUsageErrors) {
    QTemporaryDir dir;
    CliRun r = RunCli(dir.path(), {"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("rzn460-cli " RZN_VERSION "\n"));

    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--frobnicate", "identify"}, "Unknown option 'frobnicate'"},
        {{"identify", "--port"}, "Missing value after '--port'"},
        {{"--port=", "identify"}, "--port needs a value"},
        {{"identify", "extra"}, "unexpected argument: extra"},
        {{"--password", "123456789", "identify"}, "at most 8 characters"},
        {{"--password", "1", "--password-file", "f", "identify"}, "exclude each other"},
        {{}, "no command given"},
    };
    for (const auto& c : cases) {
        r = RunCli(dir.path(), c.args);
        EXPECT_EQ(r.exitCode, 4) << c.args.join(' ');
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << r.err;
        EXPECT_TRUE(lines[0].startsWith("rzn460-cli: ")) << lines[0];
        EXPECT_TRUE(lines[0].contains(c.message)) << lines[0];
        EXPECT_EQ(lines[1], "Try 'rzn460-cli --help' for more information.");
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// A port whose device the user may not open: the tool, run as another user
// than root (root opens anything), names the group to join.
TEST(CliPorts, APortTheUserMayNotOpenNamesTheDialoutGroup) {
    const passwd* nobody = ::getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (!nobody || nobody->pw_uid == ::getuid() || setpriv.isEmpty())
        GTEST_SKIP() << "needs the user nobody and setpriv to run the tool as another user";
    SimProcess sim;
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "0"}, &error)) << error.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(sim.path()).constData(), 0), 0);
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);

    const auto runAs = [&](bool asNobody) {
        QProcess p;
        p.setProcessEnvironment(cleanEnvironment());
        p.setWorkingDirectory(dir.path());
        const QStringList tool{RZN_CLI_EXE, "--port", sim.path(), "identify"};
        if (asNobody)
            p.start(setpriv, QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                         QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                         "--clear-groups"} +
                                 tool);
        else
            p.start(tool.front(), tool.mid(1));
        EXPECT_TRUE(p.waitForFinished(30000));
        CliRun r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    };
    const CliRun denied = runAs(true);
    EXPECT_EQ(denied.exitCode, 4) << denied.err;
    EXPECT_TRUE(denied.err.contains(QStringLiteral("cannot open the port %1: permission denied: "
                                                   "add yourself to the dialout group")
                                        .arg(sim.path())))
        << denied.err;
    EXPECT_TRUE(denied.err.contains("log in again")) << denied.err;
    EXPECT_TRUE(sim.receivedFrames().empty());
    // The same port is there and answers: only the permission was missing.
    const CliRun root = runAs(false);
    EXPECT_EQ(root.exitCode, 0) << root.err;
}

// A port name too long for RZNConfig.cfg (a link of the simulator's terminal
// in a temporary folder) is the tool's default port all the same, from the
// user's settings; a short one goes back to the file.
TEST(CliPorts, ALongPortNameIsRememberedInTheUsersSettings) {
    QTemporaryDir dir;
    const QString link = dir.filePath("controller-on-a-long-path");
    SimProcess sim;
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "0", "--link", link}, &error)) << error.toStdString();
    const QString settings = dir.filePath(settings_file::fileName());

    ASSERT_EQ(port_memory::write(settings, link), 0);
    EXPECT_FALSE(QFile::exists(settings)); // the file keeps 7 characters at most
    const auto identify = [&] {
        QProcess p;
        p.setProcessEnvironment(cleanEnvironment());
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(RZN_CLI_EXE), {"identify"});
        EXPECT_TRUE(p.waitForFinished(30000));
        return CliRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                      QString::fromUtf8(p.readAllStandardError())};
    };
    CliRun r = identify();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.contains("device: RZN460")) << r.out;

    ASSERT_EQ(port_memory::write(settings, "ttyQ97"), 0);
    QString stored;
    ASSERT_EQ(settings_file::read(settings, stored), 0);
    EXPECT_EQ(stored, "ttyQ97");
    r = identify();
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_TRUE(r.err.contains("cannot open the port ttyQ97: no such port")) << r.err;
}

// A first interrupt lets the operation under way finish, whatever the
// command: a read still writes its file, a compare still answers; the status
// is the operation's own.
TEST(CliInterrupt, TheOperationUnderWayFinishesForEveryCommand) {
    QTemporaryDir dir;
    ConfigImage image = DefaultImage();
    ASSERT_EQ(WriteConfigFile(image, dir.filePath("default.cnt")), FileOk);
    const struct {
        QStringList args;
        int exitCode;
        const char* result; // a file written, or nothing
    } cases[] = {
        {{"read", dir.filePath("read.cnt")}, 0, "read.cnt"},
        {{"compare", dir.filePath("default.cnt")}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SimProcess paced; // at line speed, so the interrupt comes mid-transfer
        QString error;
        ASSERT_TRUE(paced.start({"--baud", "19200"}, &error)) << error.toStdString();
        QProcess cli;
        cli.setProcessEnvironment(cleanEnvironment());
        cli.start(QStringLiteral(RZN_CLI_EXE), QStringList{"--port", paced.path()} + c.args);
        ASSERT_TRUE(cli.waitForStarted());
        const auto reading = [&] {
            for (const QByteArray& f : paced.receivedFrames())
                if (std::uint8_t(f.at(1)) == *flashReadCommand(FlashArea::Settings))
                    return true;
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor(reading, 20000)) << c.args.join(' ');
        ::kill(pid_t(cli.processId()), SIGINT);
        ASSERT_TRUE(cli.waitForFinished(60000));
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        EXPECT_EQ(cli.exitCode(), c.exitCode) << err;
        EXPECT_TRUE(err.contains("the current operation finishes first")) << err;
        // All 21 blocks of the settings were read.
        int blocks = 0;
        for (const QByteArray& f : paced.receivedFrames())
            blocks += std::uint8_t(f.at(1)) == *flashReadCommand(FlashArea::Settings);
        EXPECT_EQ(blocks, 21) << c.args.join(' ');
        if (c.result) {
            EXPECT_TRUE(QFile::exists(dir.filePath(c.result)));
        }
    }
}

// An interrupt at the password prompt gives the prompt up: nothing more is
// sent, the status is that of the refusal, and the terminal echoes again.
TEST_F(CliScripts, AnInterruptAtThePromptGivesItUpAndRestoresTheEcho) {
    Terminal terminal;
    QProcess cli;
    QByteArray err;
    startAskingCli(cli, terminal, {"restart"}, err);
    if (HasFatalFailure())
        return;
    ::kill(pid_t(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(30000));
    err += cli.readAllStandardError();
    EXPECT_EQ(cli.exitCode(), 2) << err.toStdString();
    EXPECT_EQ(passwordsSent().size(), 1);
    const int fd = ::open(QFile::encodeName(terminal.slave()).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    ::close(fd);
    EXPECT_NE(t.c_lflag & ECHO, 0u);
}
