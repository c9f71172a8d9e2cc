// rzn460-cli program --backup against the simulator: what the controller
// held is kept before it is overwritten, and nothing is programmed when it
// cannot be kept.
#include "config/config_file.h"
#include "config/defaults.h"
#include "link/frame.h"
#include "link/transaction_kind.h"
#include "support/cli_run.h"
#include "support/qt_print.h"
#include "support/sim_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The identifier given to the simulator as "1,2,3,4", as backup file names carry it: each part ten
// digits wide, joined by underscores.
const QString kUniqueId = QStringLiteral("0000000001_0000000002_0000000003_0000000004");

class CliBackup : public ::testing::Test {
protected:
    // Each test starts with the controller holding A and an empty frame log, so only the test's
    // own writes are counted.
    void SetUp() override {
        QString error;
        ASSERT_TRUE(sim.start(
            {"--baud", "0", "--restart-ms", "100", "--link", link(), "--unique-id", "1,2,3,4"},
            &error))
            << error.toStdString();
        // The controller holds configuration A; B is to be programmed.
        ConfigImage a = DefaultImage();
        // A and B each differ from the defaults at one byte, so their files, and any backup of
        // either, can be told apart by content.
        a.setU8(1000, 0xAA);
        ConfigImage b = DefaultImage();
        b.setU8(2000, 0xBB);
        ASSERT_EQ(WriteConfigFile(a, path("a.cnt")), FileOk);
        ASSERT_EQ(WriteConfigFile(b, path("b.cnt")), FileOk);
        const CliRun r = run({"program", path("a.cnt"), "--no-restart"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        sim.clearLog();
    }

    QString link() const { return dir.filePath("controller"); }
    QString path(const QString& name) const { return dir.filePath(name); }
    CliRun run(const QStringList& args) {
        return RunCli(dir.path(), QStringList{"--port", link()} + args);
    }
    // Counts received frames whose second byte is the settings-area flash write command; each true
    // comparison adds one.
    int settingsWrites() {
        int n = 0;
        for (const QByteArray& f : sim.receivedFrames())
            n += std::uint8_t(f.at(1)) == *flashWriteCommand(FlashArea::Settings);
        return n;
    }
    static QByteArray bytes(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        return f.readAll();
    }
    // The one backup in `folder`, named by the unique identifier and the time.
    QString onlyBackup(const QString& folder) {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(' ');
        // The empty path returned on a wrong count makes a following bytes() call fail its open
        // expectation.
        if (files.size() != 1)
            return {};
        const QRegularExpression name(QRegularExpression::anchoredPattern(
            kUniqueId + QStringLiteral("_\\d{8}-\\d{6}\\.cnt")));
        EXPECT_TRUE(name.match(files.front()).hasMatch()) << files.front();
        return QDir(folder).filePath(files.front());
    }

    SimProcess sim;
    QTemporaryDir dir;
};

TEST_F(CliBackup, KeepsWhatTheControllerHeldBeforeTheWrite) {
    const QString folder = path("backups/site 1"); // made when missing
    const CliRun r = run({"program", path("b.cnt"), "--backup", folder});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(settingsWrites(), 21);
    const QString kept = onlyBackup(folder);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Backup: ") + QDir::toNativeSeparators(kept)))
        << r.err;
    // The backup equals A byte for byte, so it was read before B was written.
    EXPECT_EQ(bytes(kept), bytes(path("a.cnt")));
    // The controller now holds B.
    QThread::msleep(300);
    EXPECT_EQ(run({"compare", path("b.cnt")}).exitCode, 0);

    // A second backup in the same second does not replace the first.
    const CliRun again = run({"program", path("a.cnt"), "--backup", folder, "--no-restart"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    QStringList contents;
    for (const QString& f : files)
        contents << QString::fromLatin1(bytes(QDir(folder).filePath(f)).toHex());
    // The first backup holds A, the second, taken while the controller held B, holds B; both
    // exist, so the second got its own name within the same second.
    EXPECT_TRUE(contents.contains(QString::fromLatin1(bytes(path("a.cnt")).toHex())));
    EXPECT_TRUE(contents.contains(QString::fromLatin1(bytes(path("b.cnt")).toHex())));
}

TEST_F(CliBackup, ABackupThatCannotBeKeptProgramsNothing) {
    // A folder that cannot be made: its parent is a file (root writes anywhere else).
    QFile blocker(path("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The parent of the backup folder is a file, so the folder cannot be made; exit code 4 with no
    // settings write shows the tool stops before writing.
    CliRun r = run({"program", path("b.cnt"), "--backup", path("file/backups")});
    EXPECT_EQ(r.exitCode, 4) << r.err;
    EXPECT_TRUE(r.err.contains("nothing is programmed")) << r.err;
    EXPECT_EQ(settingsWrites(), 0);

    // The controller stops answering halfway through the read.
    ASSERT_TRUE(sim.command("noreply read after=5"));
    // Cleared after the command, so the count covers only this run, whose read fails partway with
    // exit code 2.
    sim.clearLog();
    r = run({"program", path("b.cnt"), "--backup", path("backups")});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_TRUE(r.err.contains("could not be read")) << r.err;
    EXPECT_EQ(settingsWrites(), 0);
    // No partial backup is left; a folder never made also lists nothing.
    EXPECT_TRUE(QDir(path("backups")).entryList(QDir::Files).isEmpty());

    ASSERT_TRUE(sim.command("clear"));
    // Both failed runs left the controller holding A.
    EXPECT_EQ(run({"compare", path("a.cnt")}).exitCode, 0);
}

TEST_F(CliBackup, EachControllerIsKeptBeforeItIsProgrammed) {
    QProcess cli;
    cli.start(QStringLiteral(RZN_CLI_EXE),
              {"--port", link(), "program", path("b.cnt"), "--each", "--backup", path("backups")});
    ASSERT_TRUE(cli.waitForStarted());
    QByteArray out;
    // Waits for the first output line, for at most 600 waits of 100 ms.
    for (int i = 0; i < 600 && !out.contains('\n'); ++i) {
        cli.waitForReadyRead(100);
        out += cli.readAllStandardOutput();
    }
    cli.terminate(); // as Ctrl+C: ends after the current step
    ASSERT_TRUE(cli.waitForFinished(30000));
    // The line holds the identifier parts separated by blanks, then a tab, and ends with "ok".
    EXPECT_TRUE(out.startsWith("0000000001 0000000002 0000000003 0000000004\t")) << out.data();
    EXPECT_TRUE(out.trimmed().endsWith("\tok")) << out.data();
    EXPECT_EQ(settingsWrites(), 21);
    EXPECT_EQ(bytes(onlyBackup(path("backups"))), bytes(path("a.cnt")));
}

} // namespace
