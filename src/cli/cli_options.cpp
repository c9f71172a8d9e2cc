#include "cli/cli_options.h"

namespace {

struct CommandName {
    const char* name;
    CliCommand command;
    int files; // configuration files the command takes
};

const CommandName kCommands[] = {
    {"identify", CliCommand::Identify, 0}, {"status", CliCommand::Status, 0},
    {"read", CliCommand::Read, 1},         {"program", CliCommand::Program, 1},
    {"compare", CliCommand::Compare, 1},   {"restart", CliCommand::Restart, 0},
    {"imei", CliCommand::Imei, 0},         {"export", CliCommand::Export, 1},
    {"diff", CliCommand::Diff, 2},         {"import", CliCommand::Import, 2},
};

} // namespace

std::optional<CliOptions> CliOptions::parse(const QStringList& args, QString& error) {
    CliOptions o;
    const CommandName* command = nullptr;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const auto value = [&](QString& out) {
            if (i + 1 >= args.size() || args.at(i + 1).isEmpty()) {
                error = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            out = args.at(++i);
            return true;
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--port")) {
            if (!value(o.port))
                return std::nullopt;
        } else if (a == QLatin1String("--password")) {
            if (!value(o.password))
                return std::nullopt;
            if (o.password.size() > 8) {
                error = QStringLiteral("--password: at most 8 characters");
                return std::nullopt;
            }
        } else if (a == QLatin1String("--clear-modes")) {
            o.clearModes = true;
        } else if (a == QLatin1String("--no-restart")) {
            o.noRestart = true;
        } else if (a == QLatin1String("--each")) {
            o.each = true;
        } else if (a == QLatin1String("--base")) {
            if (!value(o.base))
                return std::nullopt;
        } else if (a == QLatin1String("--backup")) {
            if (!value(o.backupDir))
                return std::nullopt;
        } else if (a == QLatin1String("--json")) {
            o.json = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option: %1").arg(a);
            return std::nullopt;
        } else if (!command) {
            for (const CommandName& c : kCommands)
                if (a == QLatin1String(c.name))
                    command = &c;
            if (!command) {
                error = QStringLiteral("unknown command: %1").arg(a);
                return std::nullopt;
            }
            o.command = command->command;
        } else if (command->files >= 1 && o.file.isEmpty()) {
            o.file = a;
        } else if (command->files >= 2 && o.otherFile.isEmpty()) {
            o.otherFile = a;
        } else {
            error = QStringLiteral("unexpected argument: %1").arg(a);
            return std::nullopt;
        }
    }
    if (o.help)
        return o;
    if (!command) {
        error = QStringLiteral("no command given");
        return std::nullopt;
    }
    if (command->files == 1 && o.file.isEmpty()) {
        error = QStringLiteral("%1 needs a configuration file").arg(command->name);
        return std::nullopt;
    }
    if (command->files == 2 && o.otherFile.isEmpty()) {
        error = QStringLiteral("%1 needs two configuration files").arg(command->name);
        return std::nullopt;
    }
    const bool programming = o.command == CliCommand::Program;
    if (!programming && (o.clearModes || o.noRestart || o.each || !o.backupDir.isEmpty())) {
        error =
            QStringLiteral("--clear-modes, --no-restart, --each and --backup go with program only");
        return std::nullopt;
    }
    if (!o.base.isEmpty() && o.command != CliCommand::Import) {
        error = QStringLiteral("--base goes with import only");
        return std::nullopt;
    }
    if (o.json && o.command != CliCommand::Export && o.command != CliCommand::Diff) {
        error = QStringLiteral("--json goes with export and diff only");
        return std::nullopt;
    }
    return o;
}

QString CliOptions::usage() {
    return QStringLiteral(
        "Usage: rzn460-cli [--port NAME] [--password PW] COMMAND ...\n"
        "\n"
        "Commands:\n"
        "  identify                  the controller's identification, one field per line,\n"
        "                            and whether device and version are supported\n"
        "  status                    one status block: clock, inputs, outputs, perimeters,\n"
        "                            supply, battery, temperature, GSM, balance\n"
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
        "\n"
        "Options:\n"
        "  --port NAME               serial port (default: the one in RZNConfig.cfg, else COM1)\n"
        "  --password PW             the administrative password (files never carry it)\n"
        "\n"
        "Status texts and progress go to standard error, results to standard output.\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  compare, diff: the configurations differ\n"
        "  2  link or device failure (no answer, failed transfer, refused password)\n"
        "  3  unsupported device or firmware version\n"
        "  4  bad file or arguments, a port that cannot be opened, a configuration\n"
        "     that does not fit the controller's hardware, a text that import cannot\n"
        "     use, or a backup that cannot be saved\n"
        "  5  read: the controller holds settings of another format; the file gets\n"
        "     the standard configuration. program --backup: the same, and nothing\n"
        "     is programmed\n"
        "  --each ends on interruption with 0 when every controller was programmed, else 2.\n"
        "  A first interrupt (Ctrl+C, SIGTERM) lets the current operation finish and\n"
        "  the status is its own; a second one stops at once with status 2 and a warning\n"
        "  that a write under way leaves the controller incomplete.\n");
}
