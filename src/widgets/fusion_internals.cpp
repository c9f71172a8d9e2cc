/*
 * Reads Fusion's group-frame image once, checks that it has the nine-part shape, and records its
 * four corners and the colour of each edge line so the frame can be redrawn at any size.
 * readGroupFrame does the checking and sampling, and groupFrame caches its result. groupFrameRect
 * places the frame below a group box's caption, and drawGroupFrame paints it from four corner
 * copies and plain fills. Every fill and pixmap copy goes through fillInBands or
 * drawPixmapInBands, which split it into runs of at most kRowsPerBand rows.
 */
#include "widgets/fusion_internals.h"

#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace fusion {
namespace {

constexpr int kCorner = GroupFrame::kCorner;
// Fusion's room between the caption's line and the frame.
constexpr int kGroupBoxTopMargin = 3;

// The image is premultiplied and QColor expects straight alpha, so without unpremultiplying, a
// half-transparent pixel's colour would come out darkened.
QColor colourAt(const QImage& image, int x, int y) {
    return QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
}

// Every pixel of an edge line the same along the line, as stretching needs.
bool uniformRow(const QImage& image, int y) {
    // Only the part between the two corners is checked, against its first pixel at x = kCorner:
    // for width 20 that compares x 7..13 with x 6.
    for (int x = kCorner + 1; x < image.width() - kCorner; ++x)
        if (image.pixel(x, y) != image.pixel(kCorner, y))
            return false;
    return true;
}

// Same check down a column: y from kCorner + 1 up to the bottom corner, against the pixel at y =
// kCorner.
bool uniformColumn(const QImage& image, int x) {
    for (int y = kCorner + 1; y < image.height() - kCorner; ++y)
        if (image.pixel(x, y) != image.pixel(x, kCorner))
            return false;
    return true;
}

} // namespace

QString groupFrameResource() {
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

GroupFrame readGroupFrame(const QImage& source) {
    GroupFrame f;
    // Converting once means pixel() comparisons and the later drawImage calls all work on the same
    // premultiplied format.
    f.image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = f.image.width(), h = f.image.height();
    // Each side needs room for both corners plus two middle pixels (14 px for kCorner 6). A
    // smaller or null image, such as a missing resource, returns with usable still false and empty
    // edge vectors.
    if (w < 2 * kCorner + 2 || h < 2 * kCorner + 2)
        return f;
    // Edge colours are sampled at the middle row and column: 10 and 10 for a 20 x 20 image.
    const int mx = w / 2, my = h / 2;
    bool uniform = true;
    // Line i runs from the outside in. Once uniform turns false, the && skips the remaining
    // checks, but colours are still sampled, so each vector ends up with exactly kCorner entries.
    for (int i = 0; i < kCorner; ++i) {
        uniform = uniform && uniformRow(f.image, i) && uniformRow(f.image, h - kCorner + i) &&
                  uniformColumn(f.image, i) && uniformColumn(f.image, w - kCorner + i);
        f.top.push_back(colourAt(f.image, mx, i));
        f.bottom.push_back(colourAt(f.image, mx, h - kCorner + i));
        f.left.push_back(colourAt(f.image, i, my));
        f.right.push_back(colourAt(f.image, w - kCorner + i, my));
    }
    // Every centre row must be uniform and match the centre pixel. The loop stops at the first row
    // that fails.
    for (int y = kCorner; y < h - kCorner && uniform; ++y)
        uniform = uniformRow(f.image, y) && f.image.pixel(kCorner, y) == f.image.pixel(mx, my);
    f.centre = colourAt(f.image, mx, my);
    f.usable = uniform;
    return f;
}

const GroupFrame& groupFrame() {
    // The function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const GroupFrame frame = readGroupFrame(QPixmap(groupFrameResource()).toImage());
    return frame;
}

QRect groupFrameRect(const QStyle* style, const QStyleOption* option, const QWidget* widget) {
    // The frame starts below the caption (or a little below the top without one).
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    // A non-checkable box without a title has no caption line, so it gets only the margin.
    // Otherwise the caption takes the larger of the indicator and font heights: with font height
    // 17 and indicator 14, the top margin is 17 + 3 = 20.
    const int topMargin = box && !box->isCheckable() && box->title().isEmpty()
                              ? kGroupBoxTopMargin
                              : qMax(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                                     option->fontMetrics.height()) +
                                    kGroupBoxTopMargin;
    // Only the top edge moves down. The left, right and bottom edges stay those of the option's
    // rect.
    return option->rect.adjusted(0, topMargin, 0, 0);
}

void fillInBands(QPainter* p, const QRect& r, const QColor& c) {
    // A transparent colour paints nothing, and an invalid rect is skipped. That includes a zero or
    // negative inner width or height from drawGroupFrame.
    if (c.alpha() == 0 || !r.isValid())
        return;
    // Rows 0..69 become bands 0..31, 32..63 and 64..69. The last band's height is bottom - top + 1
    // = 6.
    for (int top = r.top(); top <= r.bottom(); top += kRowsPerBand)
        p->fillRect(QRect(r.left(), top, r.width(), qMin(kRowsPerBand, r.bottom() - top + 1)), c);
}

void drawPixmapInBands(QPainter* p, const QPoint& at, const QPixmap& pixmap) {
    // Each band copies source rows y onwards to the same offset below `at`: 70 rows give copies of
    // 32, 32 and 6 rows.
    for (int y = 0; y < pixmap.height(); y += kRowsPerBand)
        p->drawPixmap(QPoint(at.x(), at.y() + y), pixmap,
                      QRect(0, y, pixmap.width(), qMin(kRowsPerBand, pixmap.height() - y)));
}

void drawGroupFrame(QPainter* p, const QRect& r, const GroupFrame& f) {
    const int w = f.image.width(), h = f.image.height();
    // Corners are not uniform, so they are copied pixel for pixel. The right-hand corners start at
    // right() - kCorner + 1 because QRect::right() is left + width - 1.
    p->drawImage(QPoint(r.left(), r.top()), f.image, QRect(0, 0, kCorner, kCorner));
    p->drawImage(QPoint(r.right() - kCorner + 1, r.top()), f.image,
                 QRect(w - kCorner, 0, kCorner, kCorner));
    p->drawImage(QPoint(r.left(), r.bottom() - kCorner + 1), f.image,
                 QRect(0, h - kCorner, kCorner, kCorner));
    p->drawImage(QPoint(r.right() - kCorner + 1, r.bottom() - kCorner + 1), f.image,
                 QRect(w - kCorner, h - kCorner, kCorner, kCorner));
    // These are the lengths of the edge strips between the corners, and the size of the centre.
    const int innerW = r.width() - 2 * kCorner, innerH = r.height() - 2 * kCorner;
    // Each edge line is a one-pixel strip filled with its sampled colour. Because readGroupFrame
    // found every edge line uniform, a fill gives the same pixels as stretching.
    for (int i = 0; i < kCorner; ++i) {
        fillInBands(p, QRect(r.left() + kCorner, r.top() + i, innerW, 1), f.top[i]);
        fillInBands(p, QRect(r.left() + kCorner, r.bottom() - kCorner + 1 + i, innerW, 1),
                    f.bottom[i]);
        fillInBands(p, QRect(r.left() + i, r.top() + kCorner, 1, innerH), f.left[i]);
        fillInBands(p, QRect(r.right() - kCorner + 1 + i, r.top() + kCorner, 1, innerH),
                    f.right[i]);
    }
    // The centre is filled last, over the interior only. A fully transparent centre is skipped by
    // fillInBands.
    fillInBands(p, QRect(r.left() + kCorner, r.top() + kCorner, innerW, innerH), f.centre);
}

} // namespace fusion
