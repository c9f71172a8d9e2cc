#pragma once
// The control-scenario grid as text cells, and the rules between those cells
// and the fourteen scenario records: load, store, the cells a user may type
// into, the double-click toggles and the waveform drawn above the rows.
// Row j (1..14) of the grid is scenario j; its 20 cells are:
//   0  "Сценарий № j"        1  the cycle word or empty
//   2  repetition count      3  start level word, empty without segments
//   4..19 durations of segments 1..16 in 100 ms steps, empty after the last
#include "config/config_image.h"

#include <QLine>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct UiTexts;

namespace scenario {

constexpr int kScenarios = 14;
constexpr int kColumns = 20;
constexpr int kCycleColumn = 1;
constexpr int kCountColumn = 2;
constexpr int kLevelColumn = 3;
constexpr int kFirstSegmentColumn = 4;
constexpr int kSegments = 16;
// What a duration cell and the count cell accept: a duration has 15 bits and
// 0 would end the scenario; a count is a 16-bit word.
constexpr int kMaxDuration = 32767;
constexpr int kMaxCount = 65535;

// The value of a cell: the decimal digits it starts with (after blanks), 0
// for none.
unsigned cellNumber(const QString& text);

// The 20 cells of scenario j (1..14) as the records hold it.
QStringList loadRow(const ConfigImage& image, int j, const UiTexts& texts);
// Writes scenario j from its cells: levels strictly alternating from the
// start level, the end word after the last segment, the words behind it kept.
void storeRow(ConfigImage& image, int j, const QStringList& cells, const UiTexts& texts);

// Whether the user may type into `column` of a row with these cells.
bool editable(const QStringList& cells, int column, const UiTexts& texts);
// Whether `text` may be written into `column` by typing: an empty text, or a
// number within the column's range.
bool acceptsText(int column, const QString& text);
// The double-click toggles of columns 1 (cycle) and 3 (start level); other
// columns are left alone. Returns whether a cell changed.
bool toggle(QStringList& cells, int column, const UiTexts& texts);
// After a cell was edited: a row that is not cyclic keeps columns 1 and 2
// empty.
void afterEdit(QStringList& cells, const UiTexts& texts);

// The waveform of one row, in the grid's client coordinates over the header
// row: the level line (blue, 2 px) and, for a cyclic row, the repeat arrow
// (dark red, 1 px) back to where the line starts.
struct Waveform {
    std::vector<QPoint> levelLine; // a polyline; empty when nothing is drawn
    QLine arrowShaft;              // null when there is no arrow
    std::vector<QPoint> arrowHead; // a closed polyline, empty without a head

    bool operator==(const Waveform&) const = default;
};

struct GridGeometry {
    std::array<int, kColumns> widths{}; // W(c)
    int headerHeight = 28;              // H0
    int gridLine = 1;                   // pixels between two columns
};

// The waveform of the row with `cells` when `firstColumn` (1..19) is the
// first visible scrolling column.
Waveform waveform(const QStringList& cells, int firstColumn, const GridGeometry& geometry,
                  const UiTexts& texts);

} // namespace scenario
