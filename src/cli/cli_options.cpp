/*
 * Turns the argument list into a CliOptions, or into nullopt with one line in `error`, and
 * supplies the usage and version texts. parse runs QCommandLineParser over the declared options
 * and copies their flags and values. It then looks the first positional argument up in kCommands
 * to learn how many file arguments must follow. Next it checks every option against the command it
 * belongs to. Only commands that talk to a controller gather a password, from --password,
 * --password-file or RZN460_PASSWORD in that order, and its length is checked last, whatever its
 * source.
 */
#include "cli/cli_options.h"

#include "rzn_version.h"

#include <QCommandLineParser>
#include <QFile>

namespace {

// One row of the command table; `files` is an exact count, since parse refuses both more and fewer
// file arguments than it gives.
struct CommandName {
    const char* name;
    CliCommand command;
    int files; // configuration files the command takes
};

// parse finds a command here by an exact, case-sensitive match of the first positional argument,
// so a command without a row is reported as unknown.
const CommandName kCommands[] = {
    {"identify", CliCommand::Identify, 0}, {"status", CliCommand::Status, 0},
    {"read", CliCommand::Read, 1},         {"program", CliCommand::Program, 1},
    {"compare", CliCommand::Compare, 1},   {"restart", CliCommand::Restart, 0},
    {"imei", CliCommand::Imei, 0},         {"export", CliCommand::Export, 1},
    {"diff", CliCommand::Diff, 2},         {"import", CliCommand::Import, 2},
    {"report", CliCommand::Report, 1},
};

// The log-in field holds at most 8 characters.
constexpr int kMaxPasswordChars = 8;

// The first line of a password file ("-": standard input), without its line
// break; nullopt when it cannot be read.
std::optional<QString> readPasswordFile(const QString& path) {
    // Left without a name because standard input is opened through its FILE*; the comma expression
    // names the file only for a real path, just before opening it.
    QFile file;
    const bool opened = path == QLatin1String("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    // A missing or unreadable file gives nullopt, which passwordFromSources turns into an error
    // naming the path.
    if (!opened)
        return std::nullopt;
    // Only the first line is read, bounded in length, so a large file is not loaded whole; a line
    // cut at the bound is still far above eight characters and parse refuses it.
    QByteArray line = file.readLine(4096);
    // A read error is told apart from an empty file: an empty file gives an empty line with
    // NoError, so an empty password counts as given.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // Strips LF as well as CRLF endings, and any run of them: "secret\r\n" gives "secret". Blanks
    // inside or around the text are kept.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// Where the password comes from: --password, then --password-file, then the
// environment. Empty `error` and false: none given.
bool passwordFromSources(const QCommandLineParser& parser, const QCommandLineOption& password,
                         const QCommandLineOption& passwordFile, QString& out, QString& error) {
    // Only the two options exclude each other; RZN460_PASSWORD is not checked against them and is
    // simply passed over when either is set.
    if (parser.isSet(password) && parser.isSet(passwordFile)) {
        error = QStringLiteral("--password and --password-file exclude each other");
        return false;
    }
    // Taken verbatim: "--password=" gives an empty password that still counts as given, so a
    // refused log-in will not prompt on the terminal.
    if (parser.isSet(password)) {
        out = parser.value(password);
        return true;
    }
    // Reached only without --password; a file that cannot be read is an error, not a fall-through
    // to the environment.
    if (parser.isSet(passwordFile)) {
        const QString path = parser.value(passwordFile);
        const std::optional<QString> line = readPasswordFile(path);
        if (!line) {
            error = QStringLiteral("--password-file: %1 cannot be read").arg(path);
            return false;
        }
        out = *line;
        return true;
    }
    // A variable that is set but empty also counts as given, with an empty password.
    if (qEnvironmentVariableIsSet(kPasswordVariable)) {
        out = qEnvironmentVariable(kPasswordVariable);
        return true;
    }
    // None of the sources gave one: `error` stays empty, which parse reads as "no password given"
    // rather than as a failure.
    return false;
}

} // namespace

std::optional<CliOptions> CliOptions::parse(const QStringList& args, QString& error) {
    QCommandLineParser parser;
    // With this mode a single dash starts a long option, so "-port COM3" means "--port COM3" and
    // not the letters p, o, r and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version(QStringLiteral("version"), {});
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("NAME"));
    const QCommandLineOption password(QStringLiteral("password"), {}, QStringLiteral("PW"));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"), {},
                                          QStringLiteral("FILE"));
    const QCommandLineOption clearModes(QStringLiteral("clear-modes"), {});
    const QCommandLineOption noRestart(QStringLiteral("no-restart"), {});
    const QCommandLineOption each(QStringLiteral("each"), {});
    const QCommandLineOption base(QStringLiteral("base"), {}, QStringLiteral("FILE"));
    const QCommandLineOption backup(QStringLiteral("backup"), {}, QStringLiteral("DIR"));
    const QCommandLineOption json(QStringLiteral("json"), {});
    const QCommandLineOption pdf(QStringLiteral("pdf"), {}, QStringLiteral("FILE"));
    const QCommandLineOption html(QStringLiteral("html"), {}, QStringLiteral("FILE"));
    const QCommandLineOption all(QStringLiteral("all"), {});
    parser.addOptions({help, version, port, password, passwordFile, clearModes, noRestart, each,
                       base, backup, json, pdf, html, all});
    // The parser expects the program name first.
    if (!parser.parse(QStringList{QStringLiteral("rzn460-cli")} + args)) {
        error = parser.errorText();
        return std::nullopt;
    }

    CliOptions o;
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    // Help and version end the checks here, so "--help" with any command, or with none, still
    // succeeds; the command keeps its default and no password is read.
    if (o.help || o.version)
        return o;
    // Options that name something take a non-empty value.
    for (const QCommandLineOption* named : {&port, &passwordFile, &base, &backup, &pdf, &html})
        if (parser.isSet(*named) && parser.value(*named).isEmpty()) {
            // Each listed option has a single name, its long one, so this gives, for example,
            // "--backup needs a value".
            error = QStringLiteral("--%1 needs a value").arg(named->names().constFirst());
            return std::nullopt;
        }
    // value() of an option that is not set is an empty string, so unset options leave these fields
    // empty, and empty is what later checks test for.
    o.port = parser.value(port);
    o.base = parser.value(base);
    o.backupDir = parser.value(backup);
    o.clearModes = parser.isSet(clearModes);
    o.noRestart = parser.isSet(noRestart);
    o.each = parser.isSet(each);
    o.json = parser.isSet(json);
    o.pdfOut = parser.value(pdf);
    o.htmlOut = parser.value(html);
    o.everything = parser.isSet(all);

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        error = QStringLiteral("no command given");
        return std::nullopt;
    }
    const CommandName* command = nullptr;
    // The loop does not stop at a match; with distinct names at most one row can match.
    for (const CommandName& c : kCommands)
        if (positional.constFirst() == QLatin1String(c.name))
            command = &c;
    if (!command) {
        error = QStringLiteral("unknown command: %1").arg(positional.constFirst());
        return std::nullopt;
    }
    o.command = command->command;
    const QStringList files = positional.mid(1);
    // For "diff a.cnt b.cnt c.cnt", files has 3 entries against 2 expected, and files.at(2),
    // "c.cnt", the first surplus argument, is named.
    if (files.size() > command->files) {
        error = QStringLiteral("unexpected argument: %1").arg(files.at(command->files));
        return std::nullopt;
    }
    // The table counts are 0, 1 and 2, and a zero-file command can never come up short, so two
    // message forms cover every case.
    if (files.size() < command->files) {
        error = command->files == 1
                    ? QStringLiteral("%1 needs a configuration file").arg(command->name)
                    : QStringLiteral("%1 needs two configuration files").arg(command->name);
        return std::nullopt;
    }
    // value() gives an empty string past the end, so commands with fewer files leave these empty
    // instead of failing.
    o.file = files.value(0);
    o.otherFile = files.value(1);

    const bool programming = o.command == CliCommand::Program;
    // Each option-to-command check returns on its own, so only the first mismatch in this order is
    // reported.
    if (!programming && (o.clearModes || o.noRestart || o.each || !o.backupDir.isEmpty())) {
        error =
            QStringLiteral("--clear-modes, --no-restart, --each and --backup go with program only");
        return std::nullopt;
    }
    if (!o.base.isEmpty() && o.command != CliCommand::Import) {
        error = QStringLiteral("--base goes with import only");
        return std::nullopt;
    }
    if (o.json && o.command != CliCommand::Export && o.command != CliCommand::Diff &&
        o.command != CliCommand::Identify && o.command != CliCommand::Status) {
        error = QStringLiteral("--json goes with identify, status, export and diff only");
        return std::nullopt;
    }
    const bool report = o.command == CliCommand::Report;
    if (!report && (!o.pdfOut.isEmpty() || !o.htmlOut.isEmpty() || o.everything)) {
        error = QStringLiteral("--pdf, --html and --all go with report only");
        return std::nullopt;
    }
    // Exactly one output is required: with neither given or both given, the two emptiness tests
    // are equal and the command is refused.
    if (report && o.pdfOut.isEmpty() == o.htmlOut.isEmpty()) {
        error = QStringLiteral("report needs either --pdf FILE or --html FILE");
        return std::nullopt;
    }
    // The commands on files log in nowhere: their standard input stays theirs.
    const bool onFiles = o.command == CliCommand::Export || o.command == CliCommand::Diff ||
                         o.command == CliCommand::Import || report;
    // The file commands skip the password sources altogether, so "--password-file -" cannot take
    // the standard input that import may read, and password options given to them are ignored
    // without an error.
    if (!onFiles)
        o.passwordGiven = passwordFromSources(parser, password, passwordFile, o.password, error);
    // Every earlier failure has already returned, so a non-empty `error` here can only come from
    // passwordFromSources.
    if (!error.isEmpty())
        return std::nullopt;
    // Checked for every source, the environment included; an empty password passes. size() counts
    // UTF-16 units, so "abcdefghi" (9) is refused.
    if (o.password.size() > kMaxPasswordChars) {
        error = QStringLiteral("the password has at most %1 characters").arg(kMaxPasswordChars);
        return std::nullopt;
    }
    return o;
}

QString CliOptions::versionLine() {
    // RZN_VERSION must expand to a string literal, since it is joined to "rzn460-cli " at compile
    // time.
    return QStringLiteral("rzn460-cli " RZN_VERSION);
}

QString CliOptions::usage() {
    // The option-to-command pairings described here are the ones parse enforces, and the exit
    // statuses are those in cli_exit; changing either side means changing this text.
    return QStringLiteral(
        "Usage: rzn460-cli [--port NAME] [password source] COMMAND ...\n"
        "       rzn460-cli --help | --version\n"
        "\n"
        "Commands:\n"
        "  identify                  the controller's identification, one field per line,\n"
        "                            and whether device and version are supported\n"
        "  status                    one status block: clock, inputs, outputs, perimeters,\n"
        "                            supply, battery, temperature, GSM, balance\n"
        "      --json                either of them as a JSON object, for scripts\n"
        "  read FILE.cnt             read the controller's configuration into FILE.cnt\n"
        "  program FILE.cnt          program FILE.cnt into the controller and restart it\n"
        "      --clear-modes         also clear the controller's memory of modes\n"
        "      --no-restart          apply without a restart\n"
        "      --each                program one controller after another, until interrupted:\n"
        "                            after each one, wait for a different controller\n"
        "      --backup DIR          first read the controller's configuration into DIR as\n"
        "                            UNIQUEID_YYYYMMDD-HHMMSS.cnt; nothing is programmed\n"
        "                            when it cannot be read or saved\n"
        "  compare FILE.cnt          compare FILE.cnt with the controller's configuration\n"
        "  restart                   restart the controller\n"
        "  imei                      print the controller's IMEI\n"
        "\n"
        "Commands on files, without a port or controller:\n"
        "  export FILE.cnt           every field of FILE.cnt, one per line: identifier,\n"
        "                            caption and the value as the pages show it\n"
        "  diff A.cnt B.cnt          the fields that differ between A.cnt and B.cnt,\n"
        "                            with both values; nothing when they are equal\n"
        "      --json                either of them as a JSON array, for scripts\n"
        "  import TEXT FILE.cnt      the text that export writes (\"-\": standard input) into\n"
        "                            FILE.cnt; a line may be left out or given alone. A line\n"
        "                            that cannot be used is named and nothing is written\n"
        "      --base BASE.cnt       fields the text leaves out come from BASE.cnt\n"
        "                            (default: the standard configuration)\n"
        "  report FILE.cnt           a readable document of FILE.cnt, page by page:\n"
        "      --pdf OUT.pdf         as an A4 PDF, or\n"
        "      --html OUT.html       as one self-contained HTML file\n"
        "      --all                 every field (default: only those that differ from\n"
        "                            the standard configuration)\n"
        "\n"
        "Options (also written --option=value):\n"
        "  --port NAME               serial port: ttyUSB0, /dev/serial/by-id/..., COM3\n"
        "                            (default: the port the window keeps in this folder,\n"
        "                            else COM1)\n"
        "  --password-file FILE      the administrative password: the first line of FILE\n"
        "                            (\"-\": standard input)\n"
        "  --password PW             the same on the command line, where other local users\n"
        "                            can read it: prefer the file or RZN460_PASSWORD\n"
        "  --version                 print the version\n"
        "\n"
        "The administrative password (files never carry it) comes from --password,\n"
        "--password-file or the environment variable RZN460_PASSWORD, in that order.\n"
        "read, program, restart and imei log in with it; with none of them given, an\n"
        "empty password is sent and, when the controller refuses it and standard input\n"
        "is a terminal, the password is asked for once, without echo.\n"
        "\n"
        "Status texts and progress go to standard error, results to standard output.\n"
        "Colours appear only on a terminal and never when NO_COLOR is set.\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  compare, diff: the configurations differ\n"
        "  2  link or device failure (no answer, failed transfer, refused password);\n"
        "     program --clear-modes: the settings were written but the mode memory was\n"
        "     not cleared; stopped by a second interrupt\n"
        "  3  unsupported device or firmware version\n"
        "  4  bad file or arguments, a port that cannot be opened, a configuration\n"
        "     that does not fit the controller's hardware, a text that import cannot\n"
        "     use, or a backup that cannot be saved\n"
        "  5  read: the controller holds settings of another format; a new file gets\n"
        "     the standard configuration, an existing one is left as it was.\n"
        "     program --backup: the same, and nothing is programmed\n"
        "  --each ends on interruption with 0 when every controller was programmed, else 2.\n"
        "  A first interrupt (Ctrl+C, SIGTERM, SIGHUP) lets the current operation finish and\n"
        "  the status is its own; a second one stops at once with status 2 and a warning\n"
        "  that a write under way leaves the controller incomplete. export, diff,\n"
        "  report and import stop at once: import writes its file whole or not at all.\n");
}
