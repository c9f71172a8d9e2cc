/*
 * Runs the file-only commands: export, diff and import here, and report by handing it to
 * RunReportCommand. The file commands load each file over the default configuration through
 * loadFile and walk the schema's field elements. They then lay the results out either as aligned
 * text columns through printTable or as an indented JSON array. Errors name the file, and a line
 * for import, on `err`, and each runner returns a cli_exit status. PrintFieldDifferences is the
 * text layout of diff, shared with callers outside this file.
 */
#include "cli/field_report.h"

#include "cli/report_command.h"

#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/differences.h"
#include "config/schema/parse.h"
#include "config/schema/text_import.h"
#include "config/schema/values.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <vector>

namespace {

using Row = std::vector<QString>;

// Columns wider than this are not padded to: one long caption must not push
// every value of the listing off the screen.
constexpr int kMaxColumnWidth = 40;

// A cell on one terminal line: control characters (a text field may hold any
// byte) and backslashes become escapes, which import reads back.
QString printable(const QString& s) {
    return schema::escapeControls(s);
}

// Rows as aligned columns, two blanks apart; the last column is not padded.
void printTable(QTextStream& out, const std::vector<Row>& rows) {
    // No rows print nothing, not even an empty line.
    if (rows.empty())
        return;
    // Cells are indexed by the first row's count, so every row must have at least that many cells.
    const std::size_t columns = rows.front().size();
    std::vector<int> width(columns, 0);
    // Widths come from every column but the last and are capped: a 55-character caption gives
    // width 40, so shorter captions are padded to 40 and that one cell runs over, shifting only
    // its own row.
    for (const Row& row : rows)
        for (std::size_t c = 0; c + 1 < columns; ++c)
            width[c] = std::max(width[c], std::min<int>(int(row[c].size()), kMaxColumnWidth));
    for (const Row& row : rows) {
        QString line;
        for (std::size_t c = 0; c < columns; ++c) {
            // leftJustified pads but does not truncate, so a cell longer than its column width is
            // printed whole.
            if (c + 1 < columns)
                line += row[c].leftJustified(width[c]) + QLatin1String("  ");
            else
                line += row[c];
        }
        // A row whose last cell is empty would end in the padding of the column before it; the
        // trim also removes blanks that end the last cell's own text.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1); // an empty last cell leaves no trailing padding
        out << line << '\n';
    }
    out.flush();
}

QString caption(const schema::FieldAt& at) {
    return QString::fromUtf8(at.field->caption);
}

// Whether the element's value is a stored number (scripts get it as "stored").
bool hasStoredNumber(const schema::Field& f) {
    using schema::Codec;
    // Numeric codecs of size 4 or less give a raw value that fits the qint64 written as "stored";
    // Reserved and Cleared do only when not whole bytes, and every other codec never does.
    switch (f.codec) {
    case Codec::Unsigned:
    case Codec::Signed:
    case Codec::Bit:
    case Codec::BitSet:
    case Codec::List:
        return f.size <= 4;
    case Codec::Reserved:
    case Codec::Cleared:
        return !f.isWholeBytes();
    default:
        return false;
    }
}

// Reads `path` over the default configuration; false, with the file's error
// text on `err`, when it cannot be used.
bool loadFile(const QString& path, ConfigImage& image, QTextStream& err) {
    // The image starts from the default configuration before the file is read into it; any code
    // other than FileOk is turned into text by ConfigFileOpenErrorText.
    SetAllDefaults(image);
    const int rc = ReadConfigFile(image, path);
    if (rc == FileOk)
        return true;
    err << path << ": " << ConfigFileOpenErrorText(rc) << '\n';
    err.flush();
    return false;
}

void printJson(QTextStream& out, const QJsonArray& array) {
    out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    out.flush();
}

int runExport(const CliOptions& o, QTextStream& out, QTextStream& err) {
    ConfigImage image;
    if (!loadFile(o.file, image, err))
        return cli_exit::BadInput;
    const auto& elements = schema::elementsInImageOrder();
    if (o.json) {
        QJsonArray array;
        for (const schema::FieldAt& at : elements) {
            QJsonObject item{{"id", at.id()},
                             {"caption", caption(at)},
                             {"value", schema::displayText(image, at)}};
            // "stored" appears only where hasStoredNumber allows, so scripts must treat it as
            // optional.
            if (hasStoredNumber(*at.field))
                item.insert(QLatin1String("stored"), qint64(schema::raw(image, at)));
            array.append(item);
        }
        printJson(out, array);
        return cli_exit::Ok;
    }
    std::vector<Row> rows;
    rows.reserve(elements.size());
    // Three columns, identifier, caption and value, with the last two escaped so that import can
    // read the listing back.
    for (const schema::FieldAt& at : elements)
        rows.push_back(
            {at.id(), printable(caption(at)), printable(schema::displayText(image, at))});
    printTable(out, rows);
    return cli_exit::Ok;
}

int runDiff(const CliOptions& o, QTextStream& out, QTextStream& err) {
    ConfigImage a, b;
    // Both files are checked, so one run names every file that cannot be used.
    const bool aOk = loadFile(o.file, a, err);
    const bool bOk = loadFile(o.otherFile, b, err);
    if (!aOk || !bOk)
        return cli_exit::BadInput;
    // The text path counts differences through PrintFieldDifferences: a non-zero count is Differs.
    if (!o.json)
        return PrintFieldDifferences(out, a, b, o.file, o.otherFile) ? cli_exit::Differs
                                                                     : cli_exit::Ok;
    // Unlike the text path, the JSON path always prints, an empty array "[]" when the files are
    // equal.
    const auto diffs = schema::differences(a, b);
    QJsonArray array;
    for (const schema::FieldDifference& d : diffs)
        array.append(
            QJsonObject{{"id", d.at.id()}, {"caption", caption(d.at)}, {"a", d.a}, {"b", d.b}});
    printJson(out, array);
    return diffs.empty() ? cli_exit::Ok : cli_exit::Differs;
}

// The text of `path`, UTF-8; "-" reads standard input.
bool readText(const QString& path, QString& text, QTextStream& err) {
    QFile file(path);
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : file.open(QIODevice::ReadOnly);
    if (!opened) {
        err << path << ": cannot be read\n";
        err.flush();
        return false;
    }
    // The whole input is read and decoded as UTF-8.
    text = QString::fromUtf8(file.readAll());
    return true;
}

int runImport(const CliOptions& o, QTextStream& err) {
    // Without --base the fields the text leaves out keep the standard configuration; with it,
    // loadFile resets to the defaults and reads the base over them.
    ConfigImage image = DefaultImage();
    if (!o.base.isEmpty() && !loadFile(o.base, image, err))
        return cli_exit::BadInput;
    QString text;
    if (!readText(o.file, text, err))
        return cli_exit::BadInput;
    // importText changes `image` line by line and collects every line it cannot use, so all of
    // them are reported in one run as "file:line: message".
    const auto errors = schema::importText(text, image);
    if (!errors.empty()) {
        for (const schema::ImportError& e : errors)
            err << o.file << ':' << e.line << ": " << e.message << '\n';
        // No write happens while any error stands, so the output file keeps whatever it held
        // before.
        err << o.otherFile << ": not written\n";
        err.flush();
        return cli_exit::BadInput;
    }
    if (WriteConfigFile(image, o.otherFile) != FileOk) {
        err << o.otherFile << ": " << ConfigFileSaveErrorText() << '\n';
        err.flush();
        return cli_exit::BadInput;
    }
    return cli_exit::Ok;
}

} // namespace

// Lists the same four commands that parse treats as file commands, for which no password is read;
// the two lists must stay in step.
bool IsFieldReport(CliCommand command) {
    return command == CliCommand::Export || command == CliCommand::Diff ||
           command == CliCommand::Import || command == CliCommand::Report;
}

int RunFieldReport(const CliOptions& options, QTextStream& out, QTextStream& err) {
    switch (options.command) {
    case CliCommand::Export:
        return runExport(options, out, err);
    case CliCommand::Diff:
        return runDiff(options, out, err);
    case CliCommand::Import:
        return runImport(options, err);
    case CliCommand::Report:
        return RunReportCommand(options, err);
    // Not reached for any command IsFieldReport accepts; anything else ends as BadInput.
    default:
        return cli_exit::BadInput;
    }
}

int PrintFieldDifferences(QTextStream& out, const ConfigImage& a, const ConfigImage& b,
                          const QString& labelA, const QString& labelB) {
    // When the settings are equal nothing is printed and 0 is returned; with two differing fields,
    // three rows are printed (heading included) and 2 is returned.
    const auto diffs = schema::differences(a, b);
    if (diffs.empty())
        return 0;
    std::vector<Row> rows;
    rows.reserve(diffs.size() + 1);
    // The labels, the file names for diff, head the two value columns.
    rows.push_back({QStringLiteral("field"), QStringLiteral("caption"), labelA, labelB});
    for (const schema::FieldDifference& d : diffs)
        rows.push_back({d.at.id(), printable(caption(d.at)), printable(d.a), printable(d.b)});
    printTable(out, rows);
    return int(diffs.size());
}
