/*
 * Reads the exported text form line by line: the identifier is looked up, repeats and empty values
 * are rejected, escapes are undone, and the surviving lines are stored into the image in two
 * passes. Errors from both passes are merged and ordered by line.
 */
#include "config/schema/text_import.h"

#include "config/schema/parse.h"
#include "config/schema/schema.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace schema {
namespace {

struct Line {
    int number;
    FieldAt at;
    QString value;
};

// The value part of a line after its identifier: the caption, as export
// prints it, is skipped when it is there.
QString valueAfterCaption(QString rest, const Field& f) {
    rest = rest.trimmed();
    // The caption is compared in its escaped form, as it stands on the line before unescaping, and
    // is skipped only when whitespace or the end of the line follows it.
    const QString caption = escapeControls(QString::fromUtf8(f.caption));
    if (!caption.isEmpty() && rest.startsWith(caption) &&
        (rest.size() == caption.size() || rest.at(caption.size()).isSpace()))
        rest = rest.mid(caption.size()).trimmed();
    return rest;
}

} // namespace

std::vector<ImportError> importText(const QString& text, ConfigImage& image) {
    std::vector<ImportError> errors;
    std::vector<Line> lines;
    QHash<QString, int> seen; // identifier -> its line
    const QStringList all = text.split(QLatin1Char('\n'));
    for (int i = 0; i < all.size(); ++i) {
        const int number = i + 1;
        const QString line = all.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The identifier ends at the first whitespace of any kind, so a tab separates it as a
        // blank does.
        const qsizetype blank = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString id = blank < 0 ? line : line.left(blank);
        const FieldAt at = find(id);
        if (!at.field) {
            errors.push_back({number, QStringLiteral("unknown field identifier: %1").arg(id)});
            continue;
        }
        // Only the first line for an identifier is used; any later one is reported, even if its
        // value is the same.
        if (const auto first = seen.constFind(id); first != seen.constEnd()) {
            errors.push_back(
                {number, QStringLiteral("%1 was given on line %2 already").arg(id).arg(*first)});
            continue;
        }
        // The identifier is recorded before its value is checked, so a first line with no value
        // still makes later lines count as repeats.
        seen.insert(id, number);
        const QString shown = valueAfterCaption(blank < 0 ? QString() : line.mid(blank), *at.field);
        if (shown.isEmpty()) {
            errors.push_back({number, QStringLiteral("%1 has no value").arg(id)});
            continue;
        }
        QString value;
        if (!unescapeControls(shown, value)) {
            errors.push_back({number, QStringLiteral("a backslash escape that is not \\\\, \\n, "
                                                     "\\r, \\t or \\xHH: %1")
                                          .arg(shown)});
            continue;
        }
        lines.push_back({number, at, value});
    }
    // A server address reads by its address type: the types go first,
    // wherever the text puts them.
    for (const bool dependent : {false, true})
        for (const Line& l : lines) {
            // The first pass stores every field without ipv4Unless and the second every field with
            // it, so each address-type field is already in the image when the address that depends
            // on it is parsed.
            if ((l.at.field->ipv4Unless != nullptr) != dependent)
                continue;
            if (const QString why = parseInto(image, l.at, l.value); !why.isEmpty())
                errors.push_back({l.number, l.at.id() + QStringLiteral(": ") + why});
        }
    // The stable sort orders errors by line while keeping the errors of one line in the order they
    // were found.
    std::stable_sort(errors.begin(), errors.end(),
                     [](const ImportError& a, const ImportError& b) { return a.line < b.line; });
    return errors;
}

} // namespace schema
