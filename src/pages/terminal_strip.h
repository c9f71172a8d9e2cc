#pragma once
// Drawing of the controller's terminal strips in the wiring pictures: the
// board with its caption, the screw terminals on it and the names written
// downwards under them.
#include <QString>

class QPainter;

namespace terminal_strip {

// Where `count` terminals stand in a picture `width` wide: each `pitch` wide
// (the preferred pitch, down to `minPitch` when the picture is narrower),
// the strip centred with at least `margin` on either side.
struct Placement {
    int left;
    int pitch;
    int middle(int k) const { return left + k * pitch + pitch / 2; }
};
Placement place(int width, int count, int margin, int pitch, int minPitch);

// The board behind the strip with its caption; the painter's font is then a
// smaller one for the terminal names.
void drawBoard(QPainter& p, const Placement& at, int count, const QString& caption);
// The screw of terminal k.
void drawScrew(QPainter& p, const Placement& at, int k);
// A name written downwards under terminal k.
void drawNameDown(QPainter& p, const Placement& at, int k, const QString& name);

// Where the wires leave the strip and where the names begin.
constexpr int kStripBottom = 62;
constexpr int kNamesTop = 96;

} // namespace terminal_strip
