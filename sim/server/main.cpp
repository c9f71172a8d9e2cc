// rzn460-sim: a simulated RZN460 controller on a pseudo-terminal. Prints the
// terminal's path on the first line of stdout, then serves the configuration
// tool on it; console commands on stdin set faults and make events happen.
#include "model/sim_commands.h"
#include "model/sim_device.h"
#include "server/pty_server.h"

#include "rzn_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// One command-line option that expands into a console command run at start.
struct Shortcut {
    // Option name as written after "--".
    const char* name;
    // Value placeholder shown in --help.
    const char* valueName;
    const char* help;
    // The console command the option stands for; %1 is its value.
    const char* command;
};

// Options that are spelled-out console commands.
const Shortcut kShortcuts[] = {
    {"name", "TEXT", "Device name (default RZN460).", "identity name=%1"},
    {"modification", "TEXT", "Firmware edition (default KL+T407).", "identity mod=%1"},
    {"hw", "VER", "Hardware version, e.g. 12.02 (default 14.01).", "identity hw=%1"},
    {"fw", "VER", "Firmware version, e.g. 01.03 (default 01.02).", "identity fw=%1"},
    {"bl", "VER", "Boot loader version (default 01.05).", "identity bl=%1"},
    {"date", "TEXT", "Firmware date text (default \"Mar 15 2016\").", "identity date=%1"},
    {"country", "TEXT", "Country code text (default RUS).", "identity country=%1"},
    {"imei", "DIGITS", "GSM module IMEI.", "identity imei=%1"},
    {"unique-id", "A,B,C,D", "The controller's unique identifier: four 32-bit numbers.",
     "identity id=%1"},
    {"bound-id", "A,B,C,D", "The identifier the controller is bound to (default all 0).",
     "identity bound=%1"},
    {"password", "TEXT", "The controller's administrative password (default none).", "password %1"},
    {"key", "HEX16[ SECONDS]",
     "Present a touch key at start, held SECONDS (default 5), e.g. --key \"01A2B3C4D5E6F708 60\".",
     "key %1"},
};

// The exit status of bad arguments, as for the configurator and rzn460-cli.
constexpr int kUsageError = 4;

// Prints the error and a pointer to --help on stderr; callers then return kUsageError.
void usageError(const QString& error) {
    std::fprintf(stderr, "rzn460-sim: %s\nTry 'rzn460-sim --help' for more information.\n",
                 qPrintable(error));
}

} // namespace

// Reads options, turns them into startup console commands, runs them on a fresh SimDevice, then
// opens the pseudo-terminal, prints its path and serves until run returns.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rzn460-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RZN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated RZN460 controller on a pseudo-terminal. The first line of stdout is the\n"
        "terminal's path: give it to the configurator as its port (--port PATH). Console\n"
        "commands are read from stdin, one a line; each answers \"ok\" or \"error: ...\"."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The default is given as text, so parser.value(baud) returns "19200" when the option is
    // absent and the number check below still applies.
    const QCommandLineOption baud(
        QStringLiteral("baud"),
        QStringLiteral("Pace replies like a line of this speed, 10 bits a "
                       "byte (default 19200; 0 = no pacing)."),
        QStringLiteral("N"), QStringLiteral("19200"));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Also make a symbolic link PATH to the terminal."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Write every received frame (RX), mode switch "
                                                "(MODE), reply (TX), bad frame (BAD), stray bytes "
                                                "(JUNK) and note (NOTE) to FILE, one a line."),
                                 QStringLiteral("FILE"));
    // Repeatable: parser.values(cmd) returns every occurrence in the order given.
    const QCommandLineOption cmd(
        QStringLiteral("cmd"),
        QStringLiteral("Run a console command at start (repeatable), e.g. "
                       "--cmd \"noreply 5\" --cmd \"key 01A2B3C4D5E6F708\"."),
        QStringLiteral("COMMAND"));
    const QCommandLineOption foreignTag(
        QStringLiteral("foreign-tag"),
        QStringLiteral("The settings in memory carry a configuration tag the tool does not know."));
    const QCommandLineOption silent(
        QStringLiteral("silent"),
        QStringLiteral("Start silent (no answers until \"silent off\")."));
    const QCommandLineOption armDelay(
        QStringLiteral("arm-delay-ms"),
        QStringLiteral("Time an armed perimeter shows \"changing mode\" "
                       "(default 0)."),
        QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption restartMs(QStringLiteral("restart-ms"),
                                       QStringLiteral("How long a restart keeps the controller "
                                                      "silent (default 1500)."),
                                       QStringLiteral("MS"), QStringLiteral("1500"));
    const QCommandLineOption exitOnEof(
        QStringLiteral("exit-on-eof"),
        QStringLiteral("Stop when stdin closes, so a simulator started by a test or script ends "
                       "with it. Without it the simulator keeps serving with no console."));
    const QCommandLineOption input(
        QStringLiteral("input"),
        QStringLiteral("Set an input at start (repeatable): \"N SETTING\" as after the console "
                       "command input, e.g. --input \"3 hold 2048\" --input \"3 type analog\"."),
        QStringLiteral("N SETTING"));
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Every input's value sweeps at its own pace."));
    parser.addOptions(
        {baud, link, log, cmd, foreignTag, silent, armDelay, restartMs, exitOnEof, input, demo});
    // The options are kept in the same order as kShortcuts, so index i links an option back to its
    // command template below.
    std::vector<QCommandLineOption> shortcuts;
    for (const Shortcut& s : kShortcuts) {
        shortcuts.emplace_back(QString::fromLatin1(s.name), QString::fromUtf8(s.help),
                               QString::fromLatin1(s.valueName));
        parser.addOption(shortcuts.back());
    }
    const QString commandsHelp =
        QStringLiteral("\nConsole commands (stdin or --cmd):\n") + SimCommandHelp() +
        QStringLiteral("  quit                              stop the simulator\n") +
        QStringLiteral("\nExit status: 0 after quit, 1 the terminal could not be opened or "
                       "served,\n4 bad arguments.\n");
    // --help and -h are found on the raw arguments before parsing, so the console command list is
    // appended to the option help and printed even when other arguments would not parse.
    if (app.arguments().contains(QStringLiteral("--help")) ||
        app.arguments().contains(QStringLiteral("-h"))) {
        std::fputs(qPrintable(parser.helpText() + commandsHelp), stdout);
        return 0;
    }
    // An unknown option or a missing value ends with exit status 4 and the parser's message.
    if (!parser.parse(app.arguments())) {
        usageError(parser.errorText());
        return kUsageError;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("rzn460-sim %s\n", RZN_VERSION);
        return 0;
    }

    SimDevice device;
    device.setKeepLog(false);
    QStringList startup;
    // Each given shortcut fills its template: "--hw 12.02" becomes "identity hw=12.02". The line
    // is split on spaces later, so --key "01A2B3C4D5E6F708 60" becomes a key with a 60-second
    // hold.
    for (std::size_t i = 0; i < shortcuts.size(); ++i)
        if (parser.isSet(shortcuts[i]))
            startup << QString::fromLatin1(kShortcuts[i].command).arg(parser.value(shortcuts[i]));
    if (parser.isSet(foreignTag))
        startup << QStringLiteral("foreign-tag");
    if (parser.isSet(silent))
        startup << QStringLiteral("silent on");
    for (const QString& setting : parser.values(input))
        startup << QStringLiteral("input ") + setting;
    if (parser.isSet(demo))
        startup << QStringLiteral("demo inputs");
    // --cmd lines are queued last, after the shortcuts, flags and inputs, so they can override
    // those settings.
    startup << parser.values(cmd);

    bool ok1 = false, ok2 = false, ok3 = false;
    const int baudRate = parser.value(baud).toInt(&ok1);
    const qint64 armMs = parser.value(armDelay).toLongLong(&ok2);
    const qint64 restart = parser.value(restartMs).toLongLong(&ok3);
    // All three must be non-negative integers; "--baud fast" or "--restart-ms -1" end with status
    // 4.
    if (!ok1 || baudRate < 0 || !ok2 || armMs < 0 || !ok3 || restart < 0) {
        usageError(QStringLiteral("--baud, --arm-delay-ms and --restart-ms take numbers"));
        return kUsageError;
    }
    // Timing settings are applied before the startup commands, so a "restart" given with --cmd
    // already uses --restart-ms.
    device.with([&](DeviceModel& m, FaultSet&) {
        m.armDelayMs = armMs;
        m.restartMs = restart;
    });
    // Startup commands run in queue order; the first failure stops the program with status 4
    // before the terminal is opened, showing the failing line and its message.
    for (const QString& line : startup) {
        const SimCommandResult r = RunSimCommand(device, line);
        if (!r.ok) {
            usageError(line + QStringLiteral(": ") + r.output);
            return kUsageError;
        }
    }

    // Passes the pacing rate, link path, log file and whether the end of stdin stops serving; the
    // link and log values are empty strings when those options are absent.
    PtyServer server(device,
                     {baudRate, parser.value(link), parser.value(log), parser.isSet(exitOnEof)});
    QString error;
    if (!server.open(&error)) {
        std::fprintf(stderr, "rzn460-sim: %s\n", qPrintable(error));
        return 1;
    }
    // The path is printed and stdout flushed before run, because a script reads this first line to
    // find the port and stdout to a pipe is buffered.
    std::printf("%s\n", qPrintable(server.path()));
    std::fflush(stdout);
    // run's return value becomes the exit status; the help text lists 0 after quit and 1 when the
    // terminal cannot be served.
    return server.run();
}
