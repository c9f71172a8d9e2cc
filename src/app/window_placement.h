#pragma once
// Where a window of a given size opens on a screen.
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner that centres `frame` in `available`. A frame larger
// than the screen keeps its top-left corner on it, so the title bar stays
// within reach.
QPoint CentredTopLeft(QSize frame, const QRect& available);
