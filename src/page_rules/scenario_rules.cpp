/*
 * Converts between the 20 text cells of a grid row and a scenario record of 16-bit words. Word 0
 * is the repetition count. Words 1..16 are segments: bit 15 holds the level, the low 15 bits the
 * duration, and a zero duration ends the scenario. `loadRow` and `storeRow` do the conversion,
 * while `editable`, `acceptsText`, `toggle` and `afterEdit` keep the cells consistent during
 * editing. `waveform` turns a row into drawing points for the current horizontal scroll. Cycle and
 * level words are recognised by exact equality with the `UiTexts` strings.
 */
#include "page_rules/scenario_rules.h"

#include "config/schema/fields_scenarios.h"
#include "page_rules/field_text.h"
#include "texts/ui_texts.h"

#include <algorithm>

namespace scenario {
namespace {

namespace sc = schema::scenarios;

constexpr std::uint16_t kHigh = 0x8000;
constexpr std::uint16_t kDuration = 0x7FFF;

// Scenario j is 1-based and each word is 2 bytes: j=1, w=3 gives `start(0)+6`.
std::size_t wordAt(int j, int w) {
    return sc::scenario.start(j - 1) + 2 * std::size_t(w);
}

QString cell(const QStringList& cells, int column) {
    // Columns past the row, and cells missing from the list, read as empty.
    return column < kColumns ? cells.value(column) : QString();
}

bool cyclic(const QStringList& cells, const UiTexts& texts) {
    return cells.value(kCycleColumn) == texts.CycleText;
}

} // namespace

unsigned cellNumber(const QString& text) {
    return fieldtext::leadingNumber(text);
}

QStringList loadRow(const ConfigImage& image, int j, const UiTexts& texts) {
    QStringList cells(kColumns);
    cells[0] = texts.ScenarioNumberText + " " + QString::number(j);
    const std::uint16_t count = image.u16(wordAt(j, 0));
    // Only a count of exactly 1 means a row without a cycle. Any other count, 0 included, shows as
    // cyclic with that number.
    if (count != 1) {
        cells[kCycleColumn] = texts.CycleText;
        cells[kCountColumn] = QString::number(count);
    }
    for (int m = 0; m < kSegments; ++m) {
        const std::uint16_t word = image.u16(wordAt(j, 1 + m));
        // The level cell is set only from the first segment, so a scenario without segments leaves
        // it empty.
        if ((word & kDuration) == 0)
            break;
        if (m == 0)
            cells[kLevelColumn] = (word & kHigh) ? texts.HighText : texts.LowText;
        cells[kFirstSegmentColumn + m] = QString::number(word & kDuration);
    }
    return cells;
}

void storeRow(ConfigImage& image, int j, const QStringList& cells, const UiTexts& texts) {
    // Only the exact high text gives a high start; anything else, empty included, starts low.
    std::uint16_t level = cells.value(kLevelColumn) == texts.HighText ? kHigh : 0;
    int end = -1; // the segment whose word became the end word
    for (int k = 0; k < kSegments; ++k) {
        // A duration is at most 15 bits: a larger number is kept at the
        // largest duration rather than cut to its low bits, which could be
        // 0 and end the scenario there.
        const unsigned v =
            std::min<unsigned>(cellNumber(cells.value(kFirstSegmentColumn + k)), kMaxDuration);
        // An empty or zero cell writes the end word (duration 0, current level). If all 16 cells
        // are non-zero there is no end word and `end` stays -1.
        if (v == 0) {
            image.setU16(wordAt(j, 1 + k), level);
            end = k;
            break;
        }
        image.setU16(wordAt(j, 1 + k), std::uint16_t(v | level));
        // Starting high with cells 5, 3, empty gives 0x8005, 0x0003 and then the end word 0x8000.
        level ^= kHigh;
    }
    if (cyclic(cells, texts)) {
        // The end word keeps the last segment's level, so that it runs
        // straight into the repetition.
        if (end >= 0)
            image.setU16(wordAt(j, 1 + end), std::uint16_t(level ^ kHigh));
        // An empty count cell stores 0, and counts above 65535 are held at 65535.
        image.setU16(wordAt(j, 0), std::uint16_t(std::min<unsigned>(
                                       cellNumber(cells.value(kCountColumn)), kMaxCount)));
    } else {
        // A count of 1 is exactly what `loadRow` reads back as a row without a cycle.
        image.setU16(wordAt(j, 0), 1);
    }
}

bool editable(const QStringList& cells, int column, const UiTexts& texts) {
    if (column == kCountColumn)
        return cyclic(cells, texts);
    // Columns 0, 1 and 3 are never typed into; 1 and 3 change only through `toggle`.
    return column >= kFirstSegmentColumn && column < kColumns;
}

bool acceptsText(int column, const QString& text) {
    if (text.isEmpty())
        return true;
    // Five digits at most keeps `toInt` within range.
    if (text.size() > 5 ||
        std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isDigit(); }))
        return false;
    const int v = text.toInt();
    if (column == kCountColumn)
        return v <= kMaxCount;
    // Segment cells need 1..32767, and the count cell also takes 0. A non-empty text is refused in
    // columns 0, 1 and 3.
    return column >= kFirstSegmentColumn && v >= 1 && v <= kMaxDuration;
}

bool toggle(QStringList& cells, int column, const UiTexts& texts) {
    if (column == kCycleColumn) {
        if (cyclic(cells, texts)) {
            cells[kCycleColumn].clear();
            cells[kCountColumn].clear();
        } else {
            cells[kCycleColumn] = texts.CycleText;
            // Turning the cycle on starts the count at "0", which `storeRow` writes as 0.
            cells[kCountColumn] = QStringLiteral("0");
        }
        return true;
    }
    if (column == kLevelColumn) {
        cells[kLevelColumn] =
            cells[kLevelColumn] == texts.HighText ? texts.LowText : texts.HighText;
        return true;
    }
    return false;
}

void afterEdit(QStringList& cells, const UiTexts& texts) {
    // An empty count reads as 0, so a row without a cycle has both cells cleared. The size check
    // guards the index writes.
    if (cellNumber(cells.value(kCountColumn)) != 1 && !cyclic(cells, texts) &&
        cells.size() > kCountColumn) {
        cells[kCountColumn].clear();
        cells[kCycleColumn].clear();
    }
}

Waveform waveform(const QStringList& cells, int firstColumn, const GridGeometry& g,
                  const UiTexts& texts) {
    Waveform wave;
    const int L = firstColumn;
    const auto W = [&](int c) { return c >= 0 && c < kColumns ? g.widths[std::size_t(c)] : 0; };
    const auto nonZero = [&](int c) { return c < kColumns && cellNumber(cell(cells, c)) != 0; };

    // Column 0 is always shown; columns 1..3 add their width only when scrolled into view.
    // `xStart` is the left edge of the first visible segment column.
    int x = W(0);
    for (int c = 1; c <= 3; ++c)
        if (c >= L)
            x += W(c) + g.gridLine;
    const int xStart = x;

    // Segments scrolled out to the left: the line can only be placed when
    // all of them are there.
    for (int c = kFirstSegmentColumn; c < L; ++c)
        if (!nonZero(c))
            return wave;

    const bool startHigh = cells.value(kLevelColumn) == texts.HighText;
    const auto yOf = [&](bool same) { return startHigh == same ? 6 : g.headerHeight - 6; };
    // An odd L shows an odd-numbered segment first (L=5 is segment 2), whose level is opposite the
    // start. Level high is drawn at y=6, low at `headerHeight-6`.
    bool same = !(L >= kFirstSegmentColumn && L % 2 == 1);
    int y = yOf(same);
    same = !same;
    std::vector<QPoint> line{QPoint(x, y)};

    // When columns 1..3 are visible, `c+off` maps drawing positions onto segment cells: L=1 gives
    // off=3, so c=1 reads column 4.
    const int off = L < kFirstSegmentColumn ? kFirstSegmentColumn - L : 0;
    const bool isCyclic = cyclic(cells, texts);
    for (int c = L; c < kColumns && nonZero(c + off); ++c) {
        x += W(c + off) + g.gridLine;
        line.emplace_back(x, y);
        // The last column has no next segment, so the level does not flip after it.
        if (c != kColumns - 1) {
            y = yOf(same);
            same = !same;
        }
        // The edge into the next segment, or to the level after the last
        // one; a cyclic row runs into its repetition without one.
        if (nonZero(c + off + 1) || !isCyclic)
            line.emplace_back(x, y);
    }
    // A first visible segment that is empty leaves only the start point, and nothing is drawn.
    if (line.size() == 1)
        return wave;
    wave.levelLine = std::move(line);
    if (isCyclic) {
        const int ymid = g.headerHeight / 2;
        wave.arrowShaft = QLine(x, ymid, xStart, ymid);
        // The arrow head, 12 px long and ±3 px wide, is drawn only while the first segment column
        // is visible.
        if (L <= kFirstSegmentColumn)
            wave.arrowHead = {QPoint(xStart, ymid), QPoint(xStart + 12, ymid + 3),
                              QPoint(xStart + 12, ymid - 3), QPoint(xStart, ymid)};
    }
    return wave;
}

} // namespace scenario
