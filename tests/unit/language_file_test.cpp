// The reader and writer of the language file: line counting, line ends,
// the marker line and code page 1251.
#include "config/cp1251.h"
#include "config/language_file.h"

#include <gtest/gtest.h>

namespace {

// A file of `count` lines "line N" after the marker, each ended by `end`.
QByteArray file(int count, const QByteArray& end = "\r\n") {
    QByteArray out = language_file::marker().toLatin1() + end;
    for (int i = 1; i < count; ++i)
        out += "line " + QByteArray::number(i) + end;
    return out;
}

} // namespace

// A file is valid only with exactly 413 lines, the marker first. An LF or a CR LF ends a line, and
// the last line may lack its break. Any line longer than kMaxLineBytes spoils the whole file. In
// the mixed case, mid(48) drops the second file's marker line, leaving 200 + 213 = 413 lines.
TEST(LanguageFileParse, TakesExactly413LinesAfterTheMarker) {
    const struct {
        const char* what;
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {"413 lines, CR LF", file(413), true},
        {"413 lines, LF", file(413, "\n"), true},
        {"413 lines, the last without a line break", file(413).chopped(2), true},
        {"413 lines, LF and CR LF mixed", file(200) + file(214, "\n").mid(48), true},
        {"412 lines", file(412), false},
        {"414 lines", file(414), false},
        {"413 lines and an empty 414th", file(413) + "\r\n", false},
        {"no file content", QByteArray(), false},
        {"marker differing in its last character", file(413).replace("this line!", "this line?"),
         false},
        {"marker with a trailing blank", file(413).replace("line!\r\n", "line! \r\n"), false},
        {"lines ended by CR alone", file(413, "\r"), false},
        {"a line of the longest length taken",
         file(413).replace("line 7\r\n", QByteArray(language_file::kMaxLineBytes, 'x') + "\r\n"),
         true},
        {"a line one byte longer",
         file(413).replace("line 7\r\n",
                           QByteArray(language_file::kMaxLineBytes + 1, 'x') + "\r\n"),
         false},
        {"the last line too long, without a line break",
         file(413).chopped(2) + QByteArray(language_file::kMaxLineBytes, 'x'), false},
        {"a line of 2 MB", file(413).replace("line 354\r\n", QByteArray(2 << 20, 'x') + "\r\n"),
         false},
    };
    // Only validity is checked here; the line contents are checked below.
    for (const auto& c : cases)
        EXPECT_EQ(language_file::parse(c.bytes).has_value(), c.valid) << c.what;
}

TEST(LanguageFileParse, KeepsEachLineAsItIs) {
    QByteArray bytes = file(413);
    // Blanks at both ends, an empty line, a lone CR and Cyrillic in cp1251.
    bytes.replace("line 5\r\n", "  five  \r\n");
    bytes.replace("line 6\r\n", "\r\n");
    // A CR not followed by LF does not end a line, so this stays one line and reads back as
    // "a\rb".
    bytes.replace("line 7\r\n", "a\rb\r\n");
    // Bytes are decoded as code page 1251, so the encoded Cyrillic comes back as the same QString.
    bytes.replace("line 8\r\n", cp1251::encode(QStringLiteral("Реле 1")) + "\r\n");
    const auto lines = language_file::parse(bytes);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 413);
    EXPECT_EQ(lines->at(4), "line 4");
    EXPECT_EQ(lines->at(5), "  five  ");
    EXPECT_EQ(lines->at(6), "");
    EXPECT_EQ(lines->at(7), "a\rb");
    EXPECT_EQ(lines->at(8), QStringLiteral("Реле 1"));
    EXPECT_EQ(lines->at(412), "line 412");
}

TEST(LanguageFileBuild, WritesAFileThatReadsBackLineForLine) {
    // These are 413 empty strings; only the three that are set are checked after reading back.
    QStringList lines(413);
    lines[1] = QStringLiteral("Конфигуратор");
    lines[20] = QStringLiteral(" GSM controller ");
    lines[354] = QStringLiteral("two\nlines");
    const QByteArray bytes = language_file::build(lines);
    EXPECT_TRUE(bytes.startsWith(language_file::marker().toLatin1() + "\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every one of the 413 lines, the last included, is ended by CR LF.
    EXPECT_EQ(bytes.count("\r\n"), 413);
    const auto read = language_file::parse(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->at(0), language_file::marker()); // whatever line 0 held
    EXPECT_EQ(read->at(1), lines[1]);
    EXPECT_EQ(read->at(20), lines[20]);
    EXPECT_EQ(read->at(354), QStringLiteral("two lines")); // a break would make a new line
    // Too few or too many lines still give a valid file.
    EXPECT_TRUE(language_file::parse(language_file::build({})).has_value());
    EXPECT_TRUE(language_file::parse(language_file::build(QStringList(500))).has_value());
}
