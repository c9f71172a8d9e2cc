/*
 * Reads, checks and writes the fixed-position language file. read opens only a regular file, caps
 * its size and hands the bytes to parse, which splits lines, decodes each from cp1251 and accepts
 * the file only with exactly kLineCount lines, the first being the marker. write turns the lines
 * into bytes with build and saves them through QSaveFile, so the old file is replaced only by a
 * completely written new one.
 */
#include "config/language_file.h"

#include "config/cp1251.h"
#include "config/regular_file.h"

#include <QFile>
#include <QSaveFile>

namespace language_file {

QString fileName() {
    return QStringLiteral("lng.txt");
}

QString marker() {
    return QStringLiteral("// RZN Language file - do not change this line!");
}

std::optional<QStringList> parse(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size(); // the last line without a line break
        qsizetype textEnd = end;
        // Only a line that ends in LF loses a CR before it. The unterminated last line keeps its
        // trailing CR, and an empty line (textEnd == start) is never shortened.
        if (end < bytes.size() && textEnd > start && bytes.at(textEnd - 1) == '\r')
            --textEnd; // CR LF
        if (textEnd - start > kMaxLineBytes)
            return std::nullopt;
        lines << cp1251::decode(bytes.constData() + start, textEnd - start);
        // Checked inside the loop, so a file with far too many lines is refused without decoding
        // the rest of it.
        if (lines.size() > kLineCount)
            return std::nullopt;
        start = end + 1;
    }
    if (lines.size() != kLineCount || lines.first() != marker())
        return std::nullopt;
    return lines;
}

QByteArray build(const QStringList& lines) {
    QByteArray out;
    for (int i = 0; i < kLineCount; ++i) {
        QString text = i == 0 ? marker() : lines.value(i);
        text.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        out += cp1251::encode(text);
        out += "\r\n";
    }
    return out;
}

std::optional<QStringList> read(const QString& path) {
    QFile file;
    if (!regular_file::openForReading(file, path))
        return std::nullopt;
    // A valid file is a few tens of kilobytes; a huge one is not a language file.
    constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
    // Reading one byte past the limit is what tells an oversized file apart from one exactly at
    // the limit.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes)
        return std::nullopt;
    return parse(bytes);
}

bool write(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = build(lines);
    // commit runs only after a full write. An uncommitted QSaveFile discards its temporary file,
    // so the target stays untouched.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace language_file
