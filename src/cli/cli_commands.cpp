#include "cli/cli_commands.h"

#include "cli/field_report.h"
#include "cli/identity_report.h"
#include "cli/status_report.h"
#include "cli/terminal_host.h"
#include "config/admin_password.h"
#include "config/config_file.h"
#include "config/regular_file.h"
#include "link/identification.h"
#include "ops/configuration_transfers.h"
#include "ops/transfer_steps.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QThread>
#include <atomic>

namespace {

std::atomic<bool> g_stop{false};

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

void error(const QString& text) {
    QTextStream err(stderr);
    err << text << '\n';
}

using ops::Outcome;

// The exit status of an operation's outcome.
int exitStatus(Outcome outcome) {
    switch (outcome) {
    case Outcome::Done:
        return cli_exit::Ok;
    case Outcome::DataDiffer:
        return cli_exit::Differs;
    case Outcome::DeviceNotSupported:
    case Outcome::VersionNotSupported:
        return cli_exit::Unsupported;
    case Outcome::HardwareMisfit:
        return cli_exit::BadInput;
    case Outcome::ForeignConfiguration:
        return cli_exit::ForeignConfiguration;
    case Outcome::NoController:
    case Outcome::PasswordRefused:
    case Outcome::TransferFailed:
    case Outcome::Cancelled: // the tool offers no factory reset
        break;
    }
    return cli_exit::LinkFailure;
}

// The identification shown on one line: blanks and line breaks folded.
QString oneLine(const QString& text) {
    return text.simplified();
}

IdentifyResult identify(TerminalHost& host) {
    return ops::Identify(host, {}, true);
}

void printJson(const QJsonObject& object) {
    out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    out().flush();
}

void printLines(const QStringList& lines) {
    for (const QString& line : lines)
        out() << line << '\n';
    out().flush();
}

int runIdentify(TerminalHost& host, bool json) {
    const IdentifyResult r = identify(host);
    if (r.outcome == IdentifyOutcome::NoIdentification)
        return exitStatus(ops::OutcomeOf(r.outcome));
    if (json)
        printJson(IdentityJson(r.identity));
    else
        printLines(IdentityLines(r.identity));
    return exitStatus(ops::OutcomeOf(r.outcome));
}

int runStatus(TerminalHost& host, bool json) {
    const IdentifyResult r = identify(host);
    if (!r.supported())
        return exitStatus(ops::OutcomeOf(r.outcome));
    StatusBlock block;
    if (const LinkOutcome read = ReadStatusBlock(host, block); read != LinkOutcome::Success)
        return exitStatus(ops::OutcomeOf(read));
    if (json)
        printJson(StatusJson(block));
    else
        printLines(StatusLines(block));
    return cli_exit::Ok;
}

// Loads `file` as the configuration to send; false (and a message) when it
// cannot be used.
bool loadFile(TerminalHost& host, const QString& file) {
    const int rc = ReadConfigFile(host.image(), file);
    if (rc != FileOk) {
        error(QStringLiteral("%1: %2").arg(file, ConfigFileOpenErrorText(rc)));
        return false;
    }
    return true;
}

// Settings of another format are replaced by the standard configuration, as
// the window does: a new file gets that, and the status tells the difference.
// An existing file is never replaced by it: it may be the only copy of a
// configuration, and the standard one is no reading of the controller.
int runRead(TerminalHost& host, const QString& file) {
    // The file is checked before the controller is read: a read takes seconds.
    const QFileInfo target(file);
    const QFileInfo folder(target.absolutePath());
    if (!regular_file::replaceable(file) || !folder.isDir() || !folder.isWritable()) {
        error(QStringLiteral("%1: %2").arg(file, ConfigFileSaveErrorText()));
        return cli_exit::BadInput;
    }
    const Outcome outcome = ops::ReadConfiguration(host).outcome;
    if (outcome != Outcome::Done && outcome != Outcome::ForeignConfiguration)
        return exitStatus(outcome);
    const QString shown = QDir::toNativeSeparators(file);
    if (outcome == Outcome::ForeignConfiguration && QFileInfo::exists(file)) {
        error(QStringLiteral("%1: left as it was: the controller holds settings of another "
                             "format, which no configuration file keeps")
                  .arg(shown));
        return exitStatus(outcome);
    }
    if (WriteConfigFile(host.image(), file) != FileOk) {
        error(QStringLiteral("%1: %2").arg(file, ConfigFileSaveErrorText()));
        return cli_exit::BadInput;
    }
    if (outcome == Outcome::ForeignConfiguration)
        error(QStringLiteral("%1: written with the standard configuration: the controller holds "
                             "settings of another format")
                  .arg(shown));
    return exitStatus(outcome);
}

// The backup's file name: the controller's unique identifier, with what a
// file name cannot hold replaced, and the local time; "-2", "-3"... when a
// file of that name is there already.
QString backupPath(const QString& dir, const QString& uniqueId) {
    QString id = oneLine(uniqueId);
    for (QChar& c : id)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-') &&
            c != QLatin1Char('.'))
            c = QLatin1Char('_');
    if (id.isEmpty())
        id = QStringLiteral("unknown");
    const QString stem = id + QLatin1Char('_') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(dir).filePath(stem + QStringLiteral(".cnt"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).filePath(stem + QStringLiteral("-%1.cnt").arg(n));
    return path;
}

// Puts `configuration` back as the image to send, with the run's password
// (which a log-in may have asked for since the image was kept).
void restoreImage(TerminalHost& host, const ConfigImage& configuration) {
    host.image() = configuration;
    SetAdminPassword(host.image(), host.password());
}

// Reads the controller's configuration and keeps it in `dir` before it is
// overwritten; the image to program is left as it was. Returns Ok, or the
// status to end with when the backup cannot be read or saved, with the
// reason in `failure` (then nothing must be programmed).
int backUp(TerminalHost& host, const QString& dir, QString& failure) {
    const ConfigImage configuration = host.image();
    const Outcome outcome = ops::ReadConfiguration(host).outcome;
    ConfigImage controller = host.image();
    restoreImage(host, configuration);
    if (outcome == Outcome::ForeignConfiguration) {
        failure = QStringLiteral("backup: the controller holds settings of another format, "
                                 "which no configuration file keeps");
        return cli_exit::ForeignConfiguration;
    }
    if (outcome != Outcome::Done) {
        failure = QStringLiteral("backup: the controller's configuration could not be read (%1)")
                      .arg(oneLine(host.lastStatus()));
        return exitStatus(outcome);
    }
    const QString path = backupPath(dir, host.identity().uniqueId);
    if (!QDir().mkpath(dir) || WriteConfigFile(controller, path) != FileOk) {
        failure = QStringLiteral("backup: %1: %2")
                      .arg(QDir::toNativeSeparators(path), ConfigFileSaveErrorText());
        return cli_exit::BadInput;
    }
    error(QStringLiteral("Backup: %1").arg(QDir::toNativeSeparators(path)));
    return cli_exit::Ok;
}

ops::Result programOnce(TerminalHost& host, const CliOptions& o) {
    // The captions the window gives these operations' warnings.
    host.setWriteCaption(o.noRestart ? QStringLiteral("Реконфигурирование")
                                     : QStringLiteral("Программирование"));
    return o.noRestart ? ops::Reconfigure(host) : ops::ProgramConfiguration(host);
}

// Programs once; with --backup only after the controller's configuration was
// kept. Returns the exit status.
// kept. Returns the exit status; `failure` names a backup that failed.
int backUpAndProgram(TerminalHost& host, const CliOptions& o, QString& failure) {
    failure.clear();
    if (!o.backupDir.isEmpty())
        if (const int kept = backUp(host, o.backupDir, failure); kept != cli_exit::Ok) {
            error(failure + QStringLiteral("; nothing is programmed"));
            return kept;
        }
    const ops::Result result = programOnce(host, o);
    if (result.writeIncomplete) {
        // The status line said why; this says what it leaves behind.
        error(QStringLiteral("Warning: the write did not complete. The controller may hold a mix "
                             "of new and old settings, which takes effect at its next restart: "
                             "program it again."));
        return cli_exit::LinkFailure;
    }
    if (result.modesNotCleared) {
        // The settings are whole: a script must not take this for a cut write,
        // nor for modes that were cleared.
        error(QStringLiteral("Warning: the settings were written and verified, but the mode "
                             "memory was not cleared%1: program it again with --clear-modes.")
                  .arg(o.noRestart ? QString()
                                   : QStringLiteral(" and the controller was not restarted")));
        return cli_exit::LinkFailure;
    }
    return exitStatus(result.outcome);
}

// Waits, silently, until a controller answers whose unique identifier is not
// `skip` (any controller when `skip` is empty). False when asked to stop.
bool waitForController(TerminalHost& host, const QString& skip) {
    host.setQuiet(true);
    while (!g_stop.load()) {
        host.clearRecord();
        const IdentifyResult r = identify(host);
        if (r.outcome != IdentifyOutcome::NoIdentification && r.identity.uniqueId != skip) {
            host.setQuiet(false);
            return true;
        }
        QThread::msleep(300);
    }
    host.setQuiet(false);
    return false;
}

// Waits until no controller answers. False when asked to stop.
bool waitUntilGone(TerminalHost& host) {
    host.setQuiet(true);
    while (!g_stop.load()) {
        host.clearRecord();
        if (identify(host).outcome == IdentifyOutcome::NoIdentification) {
            host.setQuiet(false);
            return true;
        }
        QThread::msleep(300);
    }
    host.setQuiet(false);
    return false;
}

int runProgramEach(TerminalHost& host, const CliOptions& o) {
    const ConfigImage configuration = host.image();
    bool allOk = true;
    QString last; // the unique identifier of the controller programmed last
    error(QStringLiteral("Waiting for a controller on %1 (Ctrl+C ends)...").arg(host.portName()));
    while (waitForController(host, last)) {
        // The controller as it answered; after a restart only dashes are shown.
        const DeviceIdentity id = host.identity();
        restoreImage(host, configuration);
        host.clearRecord();
        QString failure;
        const bool ok = backUpAndProgram(host, o, failure) == cli_exit::Ok;
        const QString result =
            ok ? QStringLiteral("ok") : (failure.isEmpty() ? oneLine(host.lastStatus()) : failure);
        out() << oneLine(id.uniqueId) << '\t' << id.imei << '\t' << result << '\n';
        out().flush();
        allOk = allOk && ok;
        if (ok) {
            last = id.uniqueId;
        } else {
            // A controller that failed may be tried again once it was unplugged.
            last.clear();
            if (!waitUntilGone(host))
                break;
        }
    }
    return allOk ? cli_exit::Ok : cli_exit::LinkFailure;
}

} // namespace

void RequestCliStop() {
    g_stop.store(true);
}

bool CliStopRequested() {
    return g_stop.load();
}

int RunCliCommand(const CliOptions& o, TerminalHost& host) {
    // The log-in sends the password from the image; files never carry it.
    SetAdminPassword(host.image(), host.password());
    switch (o.command) {
    case CliCommand::Identify:
        return runIdentify(host, o.json);
    case CliCommand::Status:
        return runStatus(host, o.json);
    case CliCommand::Read:
        return runRead(host, o.file);
    case CliCommand::Program: {
        if (!loadFile(host, o.file))
            return cli_exit::BadInput;
        SetAdminPassword(host.image(), host.password());
        if (o.each)
            return runProgramEach(host, o);
        QString failure;
        return backUpAndProgram(host, o, failure);
    }
    case CliCommand::Compare: {
        if (!loadFile(host, o.file))
            return cli_exit::BadInput;
        SetAdminPassword(host.image(), host.password());
        // The compare reads the controller's whole settings block: keep it to
        // say which fields differ, without a second read.
        ConfigImage controller = host.image();
        const ops::Result r = ops::CompareConfiguration(host, &controller);
        if (r.outcome == ops::Outcome::DataDiffer)
            PrintFieldDifferences(out(), controller, host.image(), QStringLiteral("controller"),
                                  QStringLiteral("file"));
        return exitStatus(r.outcome);
    }
    case CliCommand::Restart:
        return exitStatus(ops::RestartController(host).outcome);
    case CliCommand::Imei: {
        const ops::Result r = ops::CopyImei(host);
        if (r) {
            out() << host.identity().imei << '\n';
            out().flush();
        }
        return exitStatus(r.outcome);
    }
    default: // the file reports run without a host
        break;
    }
    return cli_exit::BadInput;
}
