/*
 * Centres the frame in the area but clamps it to the area's top-left: a 1200-wide frame in a
 * 1000-wide area at x 0 gets x 0, not -100.
 */
#include "app/window_placement.h"

#include <algorithm>

QPoint CentredTopLeft(QSize frame, const QRect& available) {
    const int x = available.x() + (available.width() - frame.width()) / 2;
    const int y = available.y() + (available.height() - frame.height()) / 2;
    return {std::max(x, available.x()), std::max(y, available.y())};
}
