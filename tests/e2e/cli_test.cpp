// rzn460-cli against the simulator on a pseudo-terminal: each command's
// frames and exit status.
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/differences.h"
#include "link/frame.h"
#include "link/transaction_kind.h"
#include "settings/incomplete_writes.h"
#include "settings/settings_file.h"
#include "support/cli_run.h"
#include "support/qt_print.h"
#include "support/sim_process.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

constexpr std::uint8_t kIdentify = 5, kPassword = 17, kRestart = 16, kApply = 15, kStatus = 12;

class Cli : public ::testing::Test {
protected:
    void SetUp() override { startSim(); }

    // A restarted controller is silent for a moment.
    static constexpr int kRestartMs = 200;

    void startSim(const QStringList& options = {}) {
        QString error;
        ASSERT_TRUE(sim.start(
            QStringList{"--baud", "0", "--restart-ms", QString::number(kRestartMs)} + options,
            &error))
            << error.toStdString();
    }

    CliRun run(const QStringList& args, bool withPort = true) {
        return RunCli(dir.path(),
                      (withPort ? QStringList{"--port", sim.path()} : QStringList{}) + args);
    }

    // Received frames as command bytes, in order.
    std::vector<int> commands() {
        std::vector<int> out;
        for (const QByteArray& f : sim.receivedFrames())
            out.push_back(static_cast<std::uint8_t>(f.at(1)));
        return out;
    }
    std::map<int, int> commandCounts() {
        std::map<int, int> n;
        for (int c : commands())
            ++n[c];
        return n;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    SimProcess sim;
    QTemporaryDir dir;
};

int settingsWrite() {
    return *flashWriteCommand(FlashArea::Settings);
}
int settingsRead() {
    return *flashReadCommand(FlashArea::Settings);
}

} // namespace

TEST_F(Cli, IdentifyPrintsTheFieldsAndSendsOnlyTheIdentification) {
    const CliRun r = run({"identify"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.contains("device: RZN460\n")) << r.out;
    EXPECT_TRUE(r.out.contains("firmware: 01.02\n")) << r.out;
    EXPECT_TRUE(r.out.contains("device-supported: yes\nversion-supported: yes\n")) << r.out;
    EXPECT_EQ(commands(), std::vector<int>{kIdentify});
}

TEST_F(Cli, UnsupportedVersionEndsWithStatusThreeAndSendsNothingMore) {
    sim.stop();
    startSim({"--fw", "07.77"});
    CliRun r = run({"identify"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_TRUE(r.out.contains("version-supported: no")) << r.out;

    ConfigImage image;
    SetAllDefaults(image);
    ASSERT_EQ(WriteConfigFile(image, path("a.cnt")), FileOk);
    sim.clearLog();
    r = run({"program", path("a.cnt")});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(commands(), std::vector<int>{kIdentify});
}

TEST_F(Cli, ReadThenCompareIsEqualAndAChangeDiffers) {
    CliRun r = run({"read", path("read.cnt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ConfigImage image;
    ASSERT_EQ(ReadConfigFile(image, path("read.cnt")), FileOk);
    auto counts = commandCounts();
    EXPECT_EQ(counts[kIdentify], 1);
    EXPECT_EQ(counts[kPassword], 1);
    EXPECT_EQ(counts[settingsRead()], 21);
    EXPECT_EQ(counts[settingsWrite()], 0);

    sim.clearLog();
    r = run({"compare", path("read.cnt")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    counts = commandCounts();
    EXPECT_EQ(counts[kPassword], 0); // compare needs no password
    EXPECT_EQ(counts[settingsRead()], 21);

    const ConfigImage controller = image;
    image.setU8(1000, static_cast<std::uint8_t>(image.u8(1000) ^ 0x01));
    ASSERT_EQ(WriteConfigFile(image, path("changed.cnt")), FileOk);
    sim.clearLog();
    r = run({"compare", path("changed.cnt")});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_TRUE(r.err.contains("Данные в памяти контроллера отличаются от текущих")) << r.err;
    // The differing field is named, from the same single read of the settings.
    EXPECT_EQ(commandCounts()[settingsRead()], 21);
    const std::vector<schema::FieldDifference> expected = schema::differences(controller, image);
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_TRUE(r.out.contains(expected[0].at.id())) << r.out;
    EXPECT_TRUE(r.out.contains(expected[0].a)) << r.out;
    EXPECT_TRUE(r.out.contains(expected[0].b)) << r.out;
}

TEST_F(Cli, ProgramThenCompareIsEqual) {
    ConfigImage image;
    SetAllDefaults(image);
    image.setU8(1000, 0x5A);
    image.setU8(5291, 0xA5);
    ASSERT_EQ(WriteConfigFile(image, path("site.cnt")), FileOk);
    CliRun r = run({"program", path("site.cnt"), "--clear-modes"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<int> c = commands();
    ASSERT_GE(c.size(), 4u);
    EXPECT_EQ(c[0], kIdentify);
    EXPECT_EQ(c[1], kPassword);
    EXPECT_EQ(c.back(), kRestart);
    auto counts = commandCounts();
    EXPECT_EQ(counts[settingsWrite()], 21);
    EXPECT_EQ(counts[*flashWriteCommand(FlashArea::ModesMemory)], 1);

    QThread::msleep(2 * kRestartMs);
    sim.clearLog();
    r = run({"compare", path("site.cnt")});
    EXPECT_EQ(r.exitCode, 0) << r.err;

    // Without a restart the controller is told to apply instead.
    sim.clearLog();
    r = run({"program", path("site.cnt"), "--no-restart"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    counts = commandCounts();
    EXPECT_EQ(counts[kRestart], 0);
    EXPECT_EQ(counts[kApply], 1);

    // An apply or a restart the controller does not answer leaves it on its old
    // settings: the program failed.
    ASSERT_TRUE(sim.command("noreply apply"));
    r = run({"program", path("site.cnt"), "--no-restart"});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    ASSERT_TRUE(sim.command("clear"));
    ASSERT_TRUE(sim.command("noreply restart"));
    r = run({"program", path("site.cnt")});
    EXPECT_EQ(r.exitCode, 2) << r.err;
}

TEST_F(Cli, PasswordComesFromTheOptionAndARefusalWritesNothing) {
    sim.stop();
    startSim({"--password", "4321"});
    ConfigImage image;
    SetAllDefaults(image);
    ASSERT_EQ(WriteConfigFile(image, path("a.cnt")), FileOk);
    CliRun r = run({"--password", "1111", "program", path("a.cnt")});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_EQ(commandCounts()[settingsWrite()], 0);

    sim.clearLog();
    r = run({"--password", "4321", "program", path("a.cnt")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(commandCounts()[settingsWrite()], 21);
    // The password frame carries the option's text.
    for (const QByteArray& f : sim.receivedFrames())
        if (static_cast<std::uint8_t>(f.at(1)) == kPassword) {
            EXPECT_EQ(f.mid(4, 9), QByteArray("4321\0\0\0\0\0", 9));
        }
}

TEST_F(Cli, ForeignConfigurationIsNotALinkFailure) {
    sim.stop();
    startSim({"--foreign-tag"});
    const CliRun r = run({"read", path("x.cnt")});
    EXPECT_EQ(r.exitCode, 5) << r.err;
    EXPECT_TRUE(r.err.contains("Контроллер не содержит достоверную конфигурацию.")) << r.err;
    // A new file gets the standard configuration, as the window takes it, and
    // the tool says so.
    EXPECT_TRUE(r.err.contains(path("x.cnt") + ": written with the standard configuration"))
        << r.err;
    ConfigImage read;
    ASSERT_EQ(ReadConfigFile(read, path("x.cnt")), FileOk);
    EXPECT_TRUE(std::equal(read.data(), read.data() + 5292, DefaultImage().data()));

    // An existing file is not replaced by it: it keeps its bytes, and the tool
    // says that it was left.
    ConfigImage site;
    SetAllDefaults(site);
    site.setU8(1000, 0x5A);
    ASSERT_EQ(WriteConfigFile(site, path("site.cnt")), FileOk);
    QFile before(path("site.cnt"));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    const CliRun again = run({"read", path("site.cnt")});
    EXPECT_EQ(again.exitCode, 5) << again.err;
    EXPECT_TRUE(again.err.contains(path("site.cnt") + ": left as it was")) << again.err;
    QFile after(path("site.cnt"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), kept);
}

// Every outcome of an operation the tool can meet, and the exit status it gives.
TEST_F(Cli, ExitStatusFollowsTheOutcome) {
    ConfigImage image;
    SetAllDefaults(image);
    ASSERT_EQ(WriteConfigFile(image, path("plain.cnt")), FileOk);
    image.setU8(1000, static_cast<std::uint8_t>(image.u8(1000) ^ 0x01));
    ASSERT_EQ(WriteConfigFile(image, path("changed.cnt")), FileOk);
    SetAllDefaults(image);
    image.setBits(88, 0, 1, 1); // connection 1 makes CSD data calls
    ASSERT_EQ(WriteConfigFile(image, path("csd.cnt")), FileOk);

    const struct {
        const char* outcome;
        QStringList simOptions;
        QStringList args;
        int exitCode;
        const char* text; // on standard error
    } cases[] = {
        {"done", {}, {"read", path("done.cnt")}, 0, "Данные считаны"},
        {"no controller", {"--silent"}, {"read", path("none.cnt")}, 2, "Нет ответа от устройства"},
        {"password refused",
         {"--password", "4321"},
         {"--password", "1111", "read", path("refused.cnt")},
         2,
         "Взаимодействие запрещено без указания пароля"},
        {"transfer failed",
         {"--cmd", "writes ignore"},
         {"program", path("changed.cnt")},
         2,
         "Ошибка, найдены несоответствия в данных"},
        {"write incomplete",
         {"--cmd", "writes ignore"},
         {"program", "--no-restart", path("changed.cnt")},
         2,
         "Warning: the write did not complete"},
        {"data differ",
         {},
         {"compare", path("changed.cnt")},
         1,
         "Данные в памяти контроллера отличаются от текущих"},
        {"device not supported",
         {"--name", "RZN999"},
         {"read", path("other.cnt")},
         3,
         "Устройство RZN999 не поддерживается"},
        {"version not supported",
         {"--fw", "07.77"},
         {"compare", path("plain.cnt")},
         3,
         "Версия KL+T407.07.77 не поддерживается"},
        {"hardware misfit",
         {"--hw", "12.02"},
         {"program", path("csd.cnt")},
         4,
         "не поддерживает функцию передачи данных CSD"},
        {"foreign configuration",
         {"--foreign-tag"},
         {"read", path("foreign.cnt")},
         5,
         "Контроллер не содержит достоверную конфигурацию."},
    };
    for (const auto& c : cases) {
        sim.stop();
        startSim(c.simOptions);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.outcome << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.text))) << c.outcome << "\n"
                                                               << r.err.toStdString();
    }
    // Files are written only for what was read.
    EXPECT_TRUE(QFile::exists(path("done.cnt")));
    EXPECT_FALSE(QFile::exists(path("none.cnt")));
    EXPECT_FALSE(QFile::exists(path("refused.cnt")));
    EXPECT_FALSE(QFile::exists(path("other.cnt")));
}

TEST_F(Cli, StatusAndImeiAndRestart) {
    CliRun r = run({"status"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.contains("gsm: Зарегистрирован в домашней сети")) << r.out;
    EXPECT_TRUE(r.out.contains("perimeter 4: НАБЛЮДЕНИЕ")) << r.out;
    EXPECT_TRUE(r.out.contains("input 16: value")) << r.out;
    EXPECT_EQ(commands(), (std::vector<int>{kIdentify, kStatus}));

    ASSERT_TRUE(sim.command("output 1 on"));
    r = run({"status"});
    EXPECT_TRUE(r.out.contains("Реле 1: on\nРеле 2: off")) << r.out;

    sim.clearLog();
    r = run({"imei"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.trimmed().size(), 15) << r.out;

    sim.clearLog();
    r = run({"restart"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(commands(), (std::vector<int>{kIdentify, kPassword, kRestart}));
}

TEST_F(Cli, SilenceIsALinkFailure) {
    ASSERT_TRUE(sim.command("silent on"));
    const CliRun r = run({"identify"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Нет ответа от устройства")) << r.err;
}

TEST_F(Cli, BadInputNeverTouchesTheController) {
    QFile bad(path("bad.cnt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("[RZNControllerConfiguration_v01.02]short");
    bad.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.cnt")).constData(), 0600), 0);
    const struct {
        QStringList args;
        bool withPort;
        const char* message;
    } cases[] = {
        {{"program"}, true, "needs a configuration file"},
        {{"frobnicate"}, true, "unknown command"},
        {{"identify", "--each"}, true, "go with program only"},
        {{"program", path("missing.cnt")}, true, "Невозможно открыть файл"},
        {{"program", path("bad.cnt")}, true, "Неизвестный формат файла"},
        {{"compare", path("bad.cnt")}, true, "Неизвестный формат файла"},
        {{"program", path("fifo.cnt")}, true, "Невозможно открыть файл"},
        // A read checks where it will write before it spends seconds reading.
        {{"read", path("no/such/folder/out.cnt")}, true, "Невозможно сохранить файл"},
        {{"read", path("fifo.cnt")}, true, "Невозможно сохранить файл"},
        {{"read", dir.path()}, true, "Невозможно сохранить файл"},
        {{"--port", path("no-such-port"), "identify"}, false, "cannot open the port"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args, c.withPort);
        EXPECT_EQ(r.exitCode, 4) << c.args.join(' ');
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err;
    }
    EXPECT_TRUE(sim.receivedFrames().empty());
    EXPECT_EQ(sim.modeSwitches(), 0);
}

TEST_F(Cli, EachProgramsOneControllerAfterAnother) {
    sim.stop();
    const QString link = path("controller");
    startSim({"--link", link, "--unique-id", "1,2,3,4"});
    ConfigImage image;
    SetAllDefaults(image);
    image.setU8(777, 0x77);
    ASSERT_EQ(WriteConfigFile(image, path("batch.cnt")), FileOk);

    QProcess cli;
    cli.start(QStringLiteral(RZN_CLI_EXE),
              {"--port", link, "program", path("batch.cnt"), "--each"});
    ASSERT_TRUE(cli.waitForStarted());
    const auto waitLines = [&cli](int n) {
        QByteArray out;
        for (int i = 0; i < 600 && out.count('\n') < n; ++i) {
            cli.waitForReadyRead(100);
            out += cli.readAllStandardOutput();
        }
        return out;
    };
    QByteArray out = waitLines(1);
    ASSERT_EQ(out.count('\n'), 1) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(commandCounts()[settingsWrite()], 21);

    // The first controller comes back after its restart: it is not programmed again.
    QThread::msleep(1500);
    EXPECT_EQ(commandCounts()[settingsWrite()], 21);

    // Swap in another controller on the same port.
    sim.stop();
    startSim({"--link", link, "--unique-id", "5,6,7,8"});
    out += waitLines(1);
    cli.terminate(); // as Ctrl+C: ends after the current step
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("0000000001 0000000002 0000000003 0000000004\t")) << lines[0];
    EXPECT_TRUE(lines[0].endsWith("\tok")) << lines[0];
    EXPECT_TRUE(lines[1].startsWith("0000000005 0000000006 0000000007 0000000008\t")) << lines[1];
    EXPECT_TRUE(lines[1].endsWith("\tok")) << lines[1];
    EXPECT_EQ(commandCounts()[settingsWrite()], 21);
}

TEST_F(Cli, PortComesFromTheSettingsFileWhenNotGiven) {
    // The window keeps its port in RZNConfig.cfg of the working directory;
    // a port that is not there proves which name was taken.
    ASSERT_EQ(settings_file::write(path(settings_file::fileName()), "ttyQ97"), 0);
    CliRun r = run({"identify"}, false);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_TRUE(r.err.contains("cannot open the port ttyQ97")) << r.err;
    // Without a settings file the port is COM1.
    QFile::remove(path(settings_file::fileName()));
    r = run({"identify"}, false);
    EXPECT_TRUE(r.err.contains("cannot open the port COM1")) << r.err;
    EXPECT_TRUE(sim.receivedFrames().empty());
}

// An interrupt during "program" on a controller at line speed: the first one
// says that the operation finishes first, and it does (the restart is sent,
// the status is the operation's own); a second one stops at once with status
// 2 and the warning that the configuration may be incomplete.
TEST_F(Cli, InterruptLetsTheOperationFinishAndASecondStopsWithAWarning) {
    ConfigImage image;
    SetAllDefaults(image);
    image.setU8(1000, static_cast<std::uint8_t>(image.u8(1000) ^ 0x01));
    ASSERT_EQ(WriteConfigFile(image, path("changed.cnt")), FileOk);
    for (const int interrupts : {1, 2}) {
        SimProcess paced;
        QString error;
        ASSERT_TRUE(paced.start({"--baud", "19200", "--restart-ms", "100"}, &error))
            << error.toStdString();
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        cli.start(QStringLiteral(RZN_CLI_EXE),
                  {"--port", paced.path(), "program", path("changed.cnt")});
        ASSERT_TRUE(cli.waitForStarted());
        // Once the settings are being written.
        const std::uint8_t write = *flashWriteCommand(FlashArea::Settings);
        const auto writing = [&] {
            for (const QByteArray& f : paced.receivedFrames())
                if (std::uint8_t(f.at(1)) == write)
                    return true;
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor(writing, 20000)) << interrupts;
        ::kill(pid_t(cli.processId()), SIGINT);
        if (interrupts == 2) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return cli.readAllStandardError().contains("interrupted") ||
                           cli.state() == QProcess::NotRunning;
                },
                5000));
            ::kill(pid_t(cli.processId()), SIGINT);
        }
        ASSERT_TRUE(cli.waitForFinished(60000));
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        std::vector<int> sent;
        for (const QByteArray& f : paced.receivedFrames())
            sent.push_back(std::uint8_t(f.at(1)));
        const bool restarted = std::count(sent.begin(), sent.end(), int(kRestart)) > 0;
        if (interrupts == 1) {
            EXPECT_EQ(cli.exitCode(), 0) << err;
            EXPECT_TRUE(err.contains("the current operation finishes first")) << err;
            EXPECT_TRUE(restarted);
        } else {
            EXPECT_EQ(cli.exitCode(), 2) << err;
            EXPECT_TRUE(err.contains("program it again")) << err;
            EXPECT_FALSE(restarted);
        }
    }
}

// A closed terminal (SIGHUP) is taken like an interrupt: the write under way
// finishes with its message and the restart. A reader of the messages that
// went away (SIGPIPE on the next message) ends nothing: every block is
// written and the controller restarted, the messages are just not read.
TEST_F(Cli, HangupAndALostReaderLetTheProgramFinish) {
    ConfigImage image;
    SetAllDefaults(image);
    image.setU8(1000, static_cast<std::uint8_t>(image.u8(1000) ^ 0x01));
    ASSERT_EQ(WriteConfigFile(image, path("changed.cnt")), FileOk);
    const std::uint8_t write = *flashWriteCommand(FlashArea::Settings);
    for (const char* fault : {"SIGHUP", "SIGPIPE"}) {
        const bool hangup = QByteArray(fault) == "SIGHUP";
        SimProcess paced;
        QString error;
        ASSERT_TRUE(paced.start({"--baud", "19200", "--restart-ms", "100"}, &error))
            << error.toStdString();
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        const QStringList args{"--port", paced.path(), "program", path("changed.cnt")};
        if (hangup) {
            cli.start(QStringLiteral(RZN_CLI_EXE), args);
        } else {
            // `program ... 2>&1 | head -c 0`: the reader is gone before the
            // first message, so every message written raises SIGPIPE. The
            // pipeline's status is the tool's (a death by SIGPIPE is 141).
            cli.start(QStringLiteral("/bin/bash"),
                      QStringList{"-c", "set -o pipefail; \"$0\" \"$@\" 2>&1 | head -c 0",
                                  QStringLiteral(RZN_CLI_EXE)} +
                          args);
        }
        ASSERT_TRUE(cli.waitForStarted()) << fault;
        const auto writes = [&] {
            int n = 0;
            for (const QByteArray& f : paced.receivedFrames())
                n += std::uint8_t(f.at(1)) == write;
            return n;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return writes() > 0; }, 20000)) << fault;
        if (hangup)
            ::kill(pid_t(cli.processId()), SIGHUP);
        ASSERT_TRUE(cli.waitForFinished(60000)) << fault;
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << fault;
        EXPECT_EQ(cli.exitCode(), 0) << fault;
        if (hangup) {
            const QString err = QString::fromUtf8(cli.readAllStandardError());
            EXPECT_TRUE(err.contains("the current operation finishes first")) << err;
        }
        EXPECT_EQ(writes(), 21) << fault;
        int restarts = 0;
        for (const QByteArray& f : paced.receivedFrames())
            restarts += std::uint8_t(f.at(1)) == kRestart;
        EXPECT_GT(restarts, 0) << fault;
    }
}

// A mode-memory write that gets no answer after the settings were written and
// verified: the tool says exactly that and fails, with or without the
// restart, and never claims an incomplete write of the settings (which the
// controller holds whole).
TEST_F(Cli, AModeMemoryThatWasNotClearedIsReportedAsSuch) {
    ConfigImage image;
    SetAllDefaults(image);
    image.setU8(1000, 0x5A);
    ASSERT_EQ(WriteConfigFile(image, path("site.cnt")), FileOk);
    const int modesWrite = *flashWriteCommand(FlashArea::ModesMemory);
    const struct {
        QStringList args;
        bool restartAsked;
    } cases[] = {
        {{"program", "--clear-modes", "--no-restart", path("site.cnt")}, false},
        {{"program", "--clear-modes", path("site.cnt")}, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(sim.command("clear"));
        ASSERT_TRUE(sim.command(QStringLiteral("noreply %1").arg(modesWrite)));
        sim.clearLog();
        const CliRun r = run(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, 2) << what << "\n" << r.err;
        EXPECT_TRUE(r.err.contains("the settings were written and verified, but the mode memory "
                                   "was not cleared"))
            << what << "\n"
            << r.err;
        EXPECT_FALSE(r.err.contains("the write did not complete")) << what << "\n" << r.err;
        EXPECT_EQ(r.err.contains("the controller was not restarted"), c.restartAsked)
            << what << "\n"
            << r.err;
        auto counts = commandCounts();
        EXPECT_EQ(counts[settingsWrite()], 21) << what;
        EXPECT_GE(counts[modesWrite], 1) << what;
        // As before: the apply still goes, a restart does not.
        EXPECT_EQ(counts[kApply], c.restartAsked ? 0 : 1) << what;
        EXPECT_EQ(counts[kRestart], 0) << what;
        // The settings are the file's.
        ASSERT_TRUE(sim.command("clear"));
        EXPECT_EQ(run({"compare", path("site.cnt")}).exitCode, 0) << what;
    }
}

// A program whose write does not complete leaves the controller marked
// half-written in the user's settings, which the window reads at its start
// and warns of; a program to that controller that completes takes the mark
// away.
TEST_F(Cli, AWriteThatDidNotCompleteIsKeptForTheWindowUntilOneCompletes) {
    for (const incomplete_writes::Entry& e : incomplete_writes::pending())
        incomplete_writes::complete(e.controller);
    ConfigImage image;
    SetAllDefaults(image);
    image.setU8(1000, image.u8(1000) ^ 0x10); // not what the controller holds
    ASSERT_EQ(WriteConfigFile(image, path("site.cnt")), FileOk);
    ASSERT_TRUE(sim.command("writes ignore"));
    CliRun r = run({"program", path("site.cnt"), "--no-restart"});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    const QList<incomplete_writes::Entry> kept = incomplete_writes::pending();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().operation, QStringLiteral("Реконфигурирование"));

    ASSERT_TRUE(sim.command("writes normal"));
    r = run({"program", path("site.cnt"), "--no-restart"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(incomplete_writes::pending().isEmpty());
}
