#pragma once
// The language file "lng.txt": 413 lines of code page 1251 text, one text per
// fixed line position, the first line a marker. Lines end with CR LF or with
// LF alone; a final line break does not begin another line. Anything else
// about the lines is taken as it is: no trimming, an empty line is an empty
// text, a lone CR stays part of its line.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace language_file {

constexpr int kLineCount = 413;
// The longest line a file may hold, in bytes (its line break not counted):
// well above the longest text a line replaces (a few hundred characters), so
// any real translation fits, and a file with a longer line is refused whole
// before a control is given a text that would take ages to lay out.
constexpr qsizetype kMaxLineBytes = 4096;

QString fileName(); // "lng.txt"
QString marker();   // line 0: "// RZN Language file - do not change this line!"

// The lines of `bytes` (decoded from cp1251) when they are a valid language
// file: exactly kLineCount lines of at most kMaxLineBytes each, line 0 the
// marker. Nothing otherwise. Linear in the size of `bytes`.
std::optional<QStringList> parse(const QByteArray& bytes);

// The bytes of a file holding `lines` (cp1251, CR LF after every line).
// Line 0 is always written as the marker; missing lines are written empty
// and lines beyond kLineCount are dropped, so the result always parses.
// A line break inside a text would begin another line: CR and LF are
// written as spaces.
QByteArray build(const QStringList& lines);

// The lines of the file at `path`, or nothing when it is missing, unreadable,
// not a regular file (a FIFO is never opened, so nothing waits for a writer)
// or not a valid language file.
std::optional<QStringList> read(const QString& path);
// Writes build(lines) to `path`; false when it cannot be written.
bool write(const QString& path, const QStringList& lines);

} // namespace language_file
