/*
 * Parses the configurator's arguments with a QCommandLineParser built from a table of the window's
 * own options. Qt's platform options are added too, accepted but hidden from --help. parse checks
 * each value in turn, stops at the first bad one and leaves one line in `error`. usage,
 * versionText and hint build the texts for --help, --version and a usage error, each naming the
 * program by a fixed name rather than argv[0].
 */
#include "app/command_line.h"

#include "rzn_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

const char* const kProgram = "rzn460-config";

// One row of the option table: a null valueName makes the option a flag, and a null shortName
// leaves it only its long name.
struct OptionSpec {
    const char* name;
    const char* shortName; // nullptr: none
    const char* valueName; // nullptr: a flag
    const char* help;
};

// The window's own options, in the order --help lists them.
const OptionSpec kOptions[] = {
    {"port", nullptr, "NAME", "Serial port for this run (COM3, ttyUSB0, /dev/pts/7 ...)."},
    {"page", nullptr, "N", "Select page N (0..55) after start-up."},
    {"screenshot", nullptr, "FILE", "After start-up save the window as PNG and close it normally."},
    {"wait-ms", nullptr, "MS", "With --screenshot: wait MS milliseconds first."},
    {"write-language-file", nullptr, "FILE",
     "Write the program's texts as a language file (the template of a translation; copy it as "
     "lng.txt into the working directory) and leave."},
    {"help", "h", nullptr, "Show these options and leave."},
    {"version", "v", nullptr, "Show the program's version and leave."},
};

// Qt's own options, which the application object takes out of the
// arguments later: accepted here so that they keep working, and not listed.
const char* const kQtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
// Qt's options that take no value.
const char* const kQtFlags[] = {"reverse", "widgetcount"};

struct Parser {
    QCommandLineParser parser;
    Parser() {
        // "-platform offscreen" as Qt spells its options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("The configuration window of the RZN460 GSM security controller."));
        for (const OptionSpec& s : kOptions) {
            QStringList names;
            // The short name goes first, so help shows "-h, --help".
            if (s.shortName)
                names << QString::fromLatin1(s.shortName);
            names << QString::fromLatin1(s.name);
            parser.addOption(
                QCommandLineOption(names, QString::fromUtf8(s.help),
                                   s.valueName ? QString::fromLatin1(s.valueName) : QString()));
        }
        for (const char* name : kQtValueOptions) {
            QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("VALUE"));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
        for (const char* name : kQtFlags) {
            QCommandLineOption o(QString::fromLatin1(name), QString());
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
        parser.addPositionalArgument(
            QStringLiteral("FILE.cnt"),
            QStringLiteral("A configuration file to open at start, as \"Открыть файл "
                           "конфигурации...\" opens one."),
            QStringLiteral("[FILE.cnt]"));
    }
};

// An absent option succeeds and leaves `out` unchanged, so defaults survive. A value that is not
// an integer or lies outside min..max fails; for example, --page 60 sets the error "--page: 60 is
// not a number from 0 to 55".
bool takeInt(const QCommandLineParser& p, const char* name, int min, int max, int& out,
             QString& error) {
    const QString option = QString::fromLatin1(name);
    if (!p.isSet(option))
        return true;
    const QString v = p.value(option);
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok || n < min || n > max) {
        error = QStringLiteral("--%1: %2 is not a number from %3 to %4")
                    .arg(option, v)
                    .arg(min)
                    .arg(max);
        return false;
    }
    out = n;
    return true;
}

// An absent option succeeds with `out` untouched; an option given an empty value fails.
bool takeText(const QCommandLineParser& p, const char* name, QString& out, QString& error) {
    const QString option = QString::fromLatin1(name);
    if (!p.isSet(option))
        return true;
    out = p.value(option);
    if (out.isEmpty()) {
        error = QStringLiteral("--%1 needs a non-empty value").arg(option);
        return false;
    }
    return true;
}

} // namespace

std::optional<CommandLine> CommandLine::parse(const QStringList& args, QString& error) {
    Parser p;
    // The parser takes the first element as the program name, so the fixed name is put in front of
    // the arguments.
    if (!p.parser.parse(QStringList{QString::fromLatin1(kProgram)} + args)) {
        error = p.parser.errorText();
        return std::nullopt;
    }
    CommandLine cl;
    cl.help = p.parser.isSet(QStringLiteral("help"));
    cl.version = p.parser.isSet(QStringLiteral("version"));
    // When several values are bad, the order of these checks decides which error is reported. The
    // wait is limited to 3600000 ms, one hour.
    if (!takeText(p.parser, "port", cl.port, error) ||
        !takeInt(p.parser, "page", 0, 55, cl.page, error) ||
        !takeText(p.parser, "screenshot", cl.screenshot, error) ||
        !takeInt(p.parser, "wait-ms", 0, 3600000, cl.waitMs, error) ||
        !takeText(p.parser, "write-language-file", cl.writeLanguageFile, error))
        return std::nullopt;
    const QStringList files = p.parser.positionalArguments();
    // More than one positional argument is refused, and so is a single empty one such as "".
    if (files.size() > 1) {
        error = QStringLiteral("one configuration file at a time, not %1").arg(files.size());
        return std::nullopt;
    }
    if (!files.isEmpty()) {
        cl.file = files.constFirst();
        if (cl.file.isEmpty()) {
            error = QStringLiteral("the configuration file's name is empty");
            return std::nullopt;
        }
    }
    return cl;
}

QString CommandLine::usage() {
    Parser p;
    // Qt's text names the program only when an application object exists.
    const QString options = p.parser.helpText().section(QLatin1Char('\n'), 1);
    return QStringLiteral("Usage: %1 [options] [FILE.cnt]\n").arg(QString::fromLatin1(kProgram)) +
           options +
           QStringLiteral("\nExit status: 0 normal end, 1 the screenshot could not be written,\n"
                          "4 bad arguments.\n");
}

QString CommandLine::versionText() {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(kProgram), QStringLiteral(RZN_VERSION));
}

QString CommandLine::hint() {
    return QStringLiteral("Try '%1 --help' for more information.")
        .arg(QString::fromLatin1(kProgram));
}

QStringList CommandLine::arguments(int argc, char** argv) {
    QStringList args;
    // argv[0] is skipped, and each argument is decoded from the local 8-bit encoding.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}
