#pragma once
// What the program's style (app_style.h) relies on of Qt's own workings rather
// than of its documented interface, all in this one file. As of Qt 6.4:
//
// - Fusion draws a framed group's frame by stretching a private nine-part
//   image from Qt's resources over the frame rectangle, starting the frame 3 px
//   below the caption's line. The style draws the same frame from that image's
//   corners and edge colours, which is far cheaper than the stretch.
// - The raster paint engine hands a blended fill of 96 spans (about one span
//   a row) or more to its thread pool and waits for it: for the thin, small
//   fills of a page that hand-over costs far more than the fill. The style
//   fills and copies in bands of fewer rows.
//
// A Qt upgrade that changes either shows in the tests of this file
// (widgets_fusion_internals_test): the resource gone or reshaped, the frame
// no longer Fusion's, or the engine's threshold moved.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class QPixmap;
class QStyle;
class QStyleOption;
class QWidget;

namespace fusion {

// Where Fusion keeps its group frame image among Qt's resources.
QString groupFrameResource();

// Fusion's group frame: a nine-part image, its corners kCorner px square, its
// edges and centre the same along their length.
struct GroupFrame {
    static constexpr int kCorner = 6;
    QImage image; // premultiplied
    // False when the image is missing or not of that shape: the style then
    // leaves the frame to Fusion.
    bool usable = false;
    // Colours of the edge lines, outside in, and of the centre.
    std::vector<QColor> top, bottom, left, right;
    QColor centre;
};
// The frame read from `image` (Fusion's own by default).
GroupFrame readGroupFrame(const QImage& image);
// Fusion's frame, read once.
const GroupFrame& groupFrame();

// The rectangle Fusion stretches its frame over for a group box's frame
// primitive (PE_FrameGroupBox) drawn by `style` with `option` for `widget`.
QRect groupFrameRect(const QStyle* style, const QStyleOption* option, const QWidget* widget);
// Draws `frame` over `rect` as Fusion's stretch would, to within one colour
// level where the stretch blends an edge column with its neighbour. `rect`
// must be at least 2 * kCorner square.
void drawGroupFrame(QPainter* painter, const QRect& rect, const GroupFrame& frame);

// The fewest spans the raster engine hands to its thread pool.
inline constexpr int kThreadedFillSpans = 96;
// Rows per band of the style's fills and copies: well below that.
inline constexpr int kRowsPerBand = 32;
static_assert(kRowsPerBand < kThreadedFillSpans);

// `rect` filled with `colour` in bands of rows; nothing when either is empty.
void fillInBands(QPainter* painter, const QRect& rect, const QColor& colour);
// `pixmap` drawn with its top left corner at `at`, in bands of rows.
void drawPixmapInBands(QPainter* painter, const QPoint& at, const QPixmap& pixmap);

} // namespace fusion
