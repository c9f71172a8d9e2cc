// The control-scenario rules on their own: records into cells and back, the
// cells a user may type into, the toggles, and the waveform of a row.
#include "config/defaults.h"
#include "page_rules/scenario_rules.h"
#include "support/connection_pages_support.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace scenario;

const UiTexts kTexts = UiTexts::russian();

// Byte offset of word w (0..16) of scenario record j (from 1): records are 17 little 16-bit words,
// 34 bytes each, from byte 2196. For example, j 3 and w 0 give 2196 + 68 = 2264.
std::size_t word(int j, int w) {
    return 2196 + 34 * std::size_t(j - 1) + 2 * std::size_t(w);
}

// Reads all 17 words of record j, including any words behind the end word, so tests can check what
// was left untouched.
std::vector<std::uint16_t> words(const ConfigImage& image, int j) {
    std::vector<std::uint16_t> v;
    for (int w = 0; w < 17; ++w)
        v.push_back(image.u16(word(j, w)));
    return v;
}

// Writes only as many words as v holds, from word 0 of record j; later words keep what lay there.
void setWords(ConfigImage& image, int j, const std::vector<std::uint16_t>& v) {
    for (std::size_t w = 0; w < v.size(); ++w)
        image.setU16(word(j, int(w)), v[w]);
}

// Cells of a row: cycle word, count, level, then durations.
QStringList row(const QString& cycle, const QString& count, const QString& level,
                const QStringList& durations) {
    // Cells not set here stay empty strings, which the rules read as "no value" for the cycle,
    // count and level cells and as "no segment" for durations.
    QStringList cells(kColumns);
    // The name cell is the same whatever record the row is stored into.
    cells[0] = "Сценарий № 1";
    cells[1] = cycle;
    cells[2] = count;
    cells[3] = level;
    for (int i = 0; i < durations.size(); ++i)
        cells[4 + i] = durations[i];
    return cells;
}

// Word 0 holds the repeat count: 1 for a plain row, the count cell for a cyclic one, with 0
// meaning endless. Each segment word carries the duration in bits 0-14 and the level in bit 15,
// and levels alternate from the start level. The end word has duration 0; it takes the level after
// the last segment for a plain row and repeats the last level for a cyclic one.
TEST(ScenarioStore, EndWordsAlternationAndCyclicRows) {
    const std::uint16_t F = 0xEEEE; // what lay behind: kept
    struct Case {
        const char* what;
        QStringList cells;
        std::vector<std::uint16_t> expected; // words 0.. as far as given
    };
    const Case cases[] = {
        {"plain, ends low after a high third segment",
         row("", "", "ВЫС", {"10", "20", "30"}),
         {0x0001, 0x800A, 0x0014, 0x801E, 0x0000, F}},
        {"cyclic, endless: end word keeps the last level",
         row("ЦИКЛ", "0", "ВЫС", {"10", "20", "30"}),
         {0x0000, 0x800A, 0x0014, 0x801E, 0x8000, F}},
        {"cyclic, five times, starting low",
         row("ЦИКЛ", "5", "НИЗ", {"3", "4"}),
         {0x0005, 0x0003, 0x8004, 0x8000, F}},
        {"no segments, plain: end word at the start level",
         row("", "", "НИЗ", {}),
         {0x0001, 0x0000, F}},
        {"no segments, cyclic: end word opposite the start",
         row("ЦИКЛ", "0", "НИЗ", {}),
         {0x0000, 0x8000, F}},
        {"a zero in the middle ends the scenario there",
         row("", "", "ВЫС", {"7", "0", "9"}),
         {0x0001, 0x8007, 0x0000, F}},
        {"anything but the high word starts low",
         row("", "", "", {"1"}),
         {0x0001, 0x0001, 0x8000, F}},
        {"a duration above 15 bits is kept at the largest one",
         row("", "", "ВЫС", {"32768", "99999"}),
         {0x0001, 0xFFFF, 0x7FFF, 0x8000, F}},
        {"a count above 16 bits is kept at the largest one",
         row("ЦИКЛ", "99999", "ВЫС", {"1"}),
         {0xFFFF, 0x8001, 0x8000, F}},
        {"any other cycle cell is not cyclic; its count is ignored",
         row("X", "7", "ВЫС", {"2"}),
         {0x0001, 0x8002, 0x0000, F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigImage image = pagetest::defaultImage();
        // Filling the record with F first makes any word the store did not write show up as F.
        setWords(image, 3, std::vector<std::uint16_t>(17, F));
        storeRow(image, 3, c.cells, kTexts);
        const std::vector<std::uint16_t> got = words(image, 3);
        for (std::size_t w = 0; w < c.expected.size(); ++w)
            EXPECT_EQ(got[w], c.expected[w]) << "word " << w;
        for (std::size_t w = c.expected.size(); w < 17; ++w)
            EXPECT_EQ(got[w], F) << "word " << w << " behind the end";
        // Word 16 of record 2 and word 0 of record 4 are the bytes just before and just after
        // record 3, so a store that overruns either way is caught.
        EXPECT_EQ(image.u16(word(2, 16)), pagetest::defaultImage().u16(word(2, 16)));
        EXPECT_EQ(image.u16(word(4, 0)), pagetest::defaultImage().u16(word(4, 0)));
    }
}

// With all 16 segments used there is no room for an end word, and word 17 would be word 0 of
// record 5.
TEST(ScenarioStore, SixteenSegmentsWriteNoEndWordAndLevelsAlternate) {
    ConfigImage image = pagetest::defaultImage();
    const std::uint16_t next = image.u16(word(5, 0));
    QStringList durations;
    for (int i = 1; i <= 16; ++i)
        durations << QString::number(i);
    storeRow(image, 4, row("ЦИКЛ", "2", "НИЗ", durations), kTexts);
    const std::vector<std::uint16_t> got = words(image, 4);
    EXPECT_EQ(got[0], 2);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(got[std::size_t(i)], std::uint16_t(i | (i % 2 == 0 ? 0x8000 : 0)));
    EXPECT_EQ(image.u16(word(5, 0)), next); // the next record is untouched
}

TEST(ScenarioLoad, RecordsIntoCells) {
    ConfigImage image = pagetest::defaultImage();
    struct Case {
        std::vector<std::uint16_t> words;
        QStringList cells; // columns 1..
    };
    const Case cases[] = {
        // Levels behind the first are not shown: they follow from alternation.
        {{0x0001, 0x800A, 0x8014, 0x001E, 0x0000}, {"", "", "ВЫС", "10", "20", "30"}},
        {{0x0000, 0x0001, 0x8001}, {"ЦИКЛ", "0", "НИЗ", "1", "1"}},
        {{0xFFFF, 0x7FFF, 0x0000}, {"ЦИКЛ", "65535", "НИЗ", "32767"}},
        // Count 1 is not cyclic; an end word of 0x8000 leaves the row empty.
        {{0x0001, 0x8000, 0x8005}, {"", "", ""}},
        {{0x0000, 0x8000}, {"ЦИКЛ", "0", ""}},
    };
    for (const Case& c : cases) {
        // The record is zeroed before each case so that the shorter cases do not read words left
        // by a longer one.
        setWords(image, 14, std::vector<std::uint16_t>(17, 0));
        setWords(image, 14, c.words);
        const QStringList cells = loadRow(image, 14, kTexts);
        // Whatever the record, the row has kColumns cells, and column 0 names the record by its
        // number.
        ASSERT_EQ(cells.size(), kColumns);
        EXPECT_EQ(cells[0], QStringLiteral("Сценарий № 14"));
        for (int col = 1; col < kColumns; ++col)
            EXPECT_EQ(cells[col], c.cells.value(col - 1)) << "column " << col;
    }
    // Sixteen segments, no end word.
    std::vector<std::uint16_t> full(17, 0x8003);
    // Word 0 = 1 makes the row plain. All 16 words are segments of duration 3, so column 19, the
    // sixteenth duration, must read "3".
    full[0] = 1;
    setWords(image, 1, full);
    EXPECT_EQ(loadRow(image, 1, kTexts)[19], QStringLiteral("3"));
}

// Fourteen records of 34 bytes fill bytes 2196..2671. Loading every default record and storing it
// back must leave each of those bytes as it was.
TEST(ScenarioLoad, DefaultsStoreBackUnchanged) {
    ConfigImage image = pagetest::defaultImage();
    const ConfigImage before = image;
    for (int j = 1; j <= kScenarios; ++j)
        storeRow(image, j, loadRow(image, j, kTexts), kTexts);
    for (std::size_t i = 2196; i < 2672; ++i)
        ASSERT_EQ(image.u8(i), before.u8(i)) << "byte " << i;
}

TEST(ScenarioEditing, WhichCellsTakeTypingAndWhatTheyAccept) {
    const QStringList plain = row("", "", "ВЫС", {"1"});
    const QStringList cyclic = row("ЦИКЛ", "0", "ВЫС", {"1"});
    // The cycle cell (1) and the level cell (3) change only by toggling. The count cell (2) takes
    // typing only in a cyclic row. Duration cells 4..19 always take typing.
    EXPECT_FALSE(editable(plain, 1, kTexts));
    EXPECT_FALSE(editable(plain, 2, kTexts));
    EXPECT_TRUE(editable(cyclic, 2, kTexts));
    EXPECT_FALSE(editable(cyclic, 3, kTexts));
    EXPECT_TRUE(editable(plain, 4, kTexts));
    EXPECT_TRUE(editable(plain, 19, kTexts));

    struct Case {
        int column;
        const char* text;
        bool accepted;
    };
    // Durations accept empty or 1..32767, since they must fit 15 bits and 0 would end the
    // scenario. Counts accept empty or 0..65535. Columns 1 and 3 accept no text.
    const Case cases[] = {
        {4, "", true},       {4, "1", true},  {4, "32767", true}, {4, "32768", false},
        {4, "99999", false}, {4, "0", false}, {4, "12a", false},  {4, "-5", false},
        {19, "600", true},   {2, "0", true},  {2, "65535", true}, {2, "65536", false},
        {2, "99999", false}, {2, "", true},   {1, "5", false},    {3, "5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acceptsText(c.column, QString::fromUtf8(c.text)), c.accepted)
            << "column " << c.column << " text " << c.text;
}

TEST(ScenarioEditing, DoubleClickTogglesAndEditsKeepPlainRowsPlain) {
    QStringList cells = row("", "", "", {"5"});
    // Making a row cyclic also sets the count to "0" (endless), and making it plain again clears
    // the count.
    EXPECT_TRUE(toggle(cells, 1, kTexts));
    EXPECT_EQ(cells[1], QStringLiteral("ЦИКЛ"));
    EXPECT_EQ(cells[2], QStringLiteral("0"));
    EXPECT_TRUE(toggle(cells, 1, kTexts));
    EXPECT_EQ(cells[1], QString());
    EXPECT_EQ(cells[2], QString());
    // An empty level cell toggles to the high word first, then the level alternates between high
    // and low.
    EXPECT_TRUE(toggle(cells, 3, kTexts));
    EXPECT_EQ(cells[3], QStringLiteral("ВЫС"));
    EXPECT_TRUE(toggle(cells, 3, kTexts));
    EXPECT_EQ(cells[3], QStringLiteral("НИЗ"));
    EXPECT_TRUE(toggle(cells, 3, kTexts));
    EXPECT_EQ(cells[3], QStringLiteral("ВЫС"));
    const QStringList before = cells;
    // Toggling a column that is not a toggle returns false and leaves the cells as they were.
    EXPECT_FALSE(toggle(cells, 5, kTexts));
    EXPECT_EQ(cells, before);

    QStringList stray = row("", "7", "ВЫС", {"5"});
    // A count in a plain row has no meaning, so afterEdit clears it. A cyclic row keeps its count.
    afterEdit(stray, kTexts);
    EXPECT_EQ(stray[2], QString());
    QStringList cyclic = row("ЦИКЛ", "7", "ВЫС", {"5"});
    afterEdit(cyclic, kTexts);
    EXPECT_EQ(cyclic[2], QStringLiteral("7"));
}

// The waveform on a grid of the designed widths: column 0 110 px, the others
// 46 px, one pixel of grid line between columns, header row 28 px.
GridGeometry designed() {
    // Each column is 46 px plus a 1 px grid line, so one segment column spans 47 px, the step used
    // in the expected points below.
    GridGeometry g;
    g.widths.fill(46);
    g.widths[0] = 110;
    g.headerHeight = 28;
    g.gridLine = 1;
    return g;
}

// kHi and kLo are the y coordinates of the high and low levels. The arrow back runs at y 14,
// halfway between them.
constexpr int kHi = 6;
constexpr int kLo = 22;

TEST(ScenarioWaveform, TableOfRowsScrollPositionsAndWidths) {
    const GridGeometry g = designed();
    // Start of the line when not scrolled: after columns 0..3.
    const int x0 = 110 + 3 * 47;
    // The line lists the points of the level polyline, the shaft is the arrow back of a cyclic row
    // (empty when not cyclic), and the head is the closed triangle at the arrow's left end.
    struct Case {
        const char* what;
        QStringList cells;
        int first;
        GridGeometry geometry;
        std::vector<QPoint> line;
        QLine shaft;
        std::vector<QPoint> head;
    };
    // Without grid lines and with column 5 narrowed to 20 px, the line starts at 110 + 3·46 = 248.
    // Segment 1 ends at 248 + 46 = 294, and segment 2 ends at 294 + 20 = 314.
    GridGeometry narrow = g;
    narrow.widths[5] = 20;
    narrow.gridLine = 0;
    // first is the first visible segment column. The level of a partly scrolled row still comes
    // from alternation through the hidden segments, so with first 6 segment 3 starts at the start
    // level. The arrow's head is drawn only when the first segment's column is visible.
    const Case cases[] = {
        {"plain row: levels, edges, final edge to the level after",
         row("", "", "ВЫС", {"10", "20"}),
         1,
         g,
         {{x0, kHi}, {x0 + 47, kHi}, {x0 + 47, kLo}, {x0 + 94, kLo}, {x0 + 94, kHi}},
         {},
         {}},
        {"starting low",
         row("", "", "НИЗ", {"1"}),
         1,
         g,
         {{x0, kLo}, {x0 + 47, kLo}, {x0 + 47, kHi}},
         {},
         {}},
        {"cyclic: no final edge, the arrow back with its head",
         row("ЦИКЛ", "0", "ВЫС", {"10", "20"}),
         1,
         g,
         {{x0, kHi}, {x0 + 47, kHi}, {x0 + 47, kLo}, {x0 + 94, kLo}},
         QLine(x0 + 94, 14, x0, 14),
         {{x0, 14}, {x0 + 12, 17}, {x0 + 12, 11}, {x0, 14}}},
        {"scrolled by two: only column 3 is left of the line",
         row("", "", "ВЫС", {"10"}),
         3,
         g,
         {{110 + 47, kHi}, {110 + 94, kHi}, {110 + 94, kLo}},
         {},
         {}},
        {"first visible column 6 (odd column 5 gone): starts at segment 3, start level",
         row("", "", "ВЫС", {"1", "2", "3", "4"}),
         6,
         g,
         {{110, kHi}, {110 + 47, kHi}, {110 + 47, kLo}, {110 + 94, kLo}, {110 + 94, kHi}},
         {},
         {}},
        {"first visible column 5: segment 2, the opposite level; arrow without head",
         row("ЦИКЛ", "3", "ВЫС", {"1", "2"}),
         5,
         g,
         {{110, kLo}, {110 + 47, kLo}},
         QLine(110 + 47, 14, 110, 14),
         {}},
        {"scrolled past all segments: nothing", row("", "", "ВЫС", {"1", "2"}), 6, g, {}, {}, {}},
        {"a gap among the scrolled-out segments: nothing",
         row("", "", "ВЫС", {"1", "", "3", "4"}),
         7,
         g,
         {},
         {},
         {}},
        {"no segments: nothing, not even the arrow", row("ЦИКЛ", "0", "ВЫС", {}), 1, g, {}, {}, {}},
        {"a zero ends the line",
         row("", "", "НИЗ", {"4", "0", "9"}),
         1,
         g,
         {{x0, kLo}, {x0 + 47, kLo}, {x0 + 47, kHi}},
         {},
         {}},
        {"widths of their own and no grid line",
         row("", "", "ВЫС", {"1", "2"}),
         1,
         narrow,
         {{110 + 138, kHi}, {110 + 184, kHi}, {110 + 184, kLo}, {110 + 204, kLo}, {110 + 204, kHi}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The waveform is built from the cells alone, so a row with no segments or a gap before
        // the visible part yields no line and no arrow.
        const Waveform w = waveform(c.cells, c.first, c.geometry, kTexts);
        EXPECT_EQ(w.levelLine, c.line);
        EXPECT_EQ(w.arrowShaft, c.shaft);
        EXPECT_EQ(w.arrowHead, c.head);
    }
}

TEST(ScenarioWaveform, SixteenSegmentsRunToTheLastColumn) {
    QStringList durations;
    for (int i = 0; i < 16; ++i)
        durations << "1";
    const Waveform w = waveform(row("", "", "ВЫС", durations), 1, designed(), kTexts);
    // The start point, a level and an edge per segment.
    ASSERT_EQ(w.levelLine.size(), 1u + 2 * 16);
    // The sixteenth segment is low, so the final edge rises to kHi at x0 + 16·47, which equals 110
    // + 19·47.
    EXPECT_EQ(w.levelLine.back(), QPoint(110 + 19 * 47, kHi));
    // Scrolled to the end: the last visible segment has no level change after it.
    const Waveform end = waveform(row("", "", "ВЫС", durations), 19, designed(), kTexts);
    ASSERT_EQ(end.levelLine.size(), 3u);
    EXPECT_EQ(end.levelLine[0], QPoint(110, kLo));
    EXPECT_EQ(end.levelLine[1], QPoint(110 + 47, kLo));
    EXPECT_EQ(end.levelLine[2], QPoint(110 + 47, kLo));
}

} // namespace
