/*
 * Paints terminal strips with QPainter in a fixed vertical layout. place computes the left edge
 * and pitch, and the draw functions use that Placement to put the board, each screw and each name
 * at fixed y offsets. drawBoard must run before the names, because it leaves the painter with the
 * smaller font.
 */
#include "pages/terminal_strip.h"

#include <QPainter>
#include <algorithm>

namespace terminal_strip {

// Example: width 400, count 8, margin 20, pitch 40 and minPitch 30 give 360/8 = 45, clamped to 40,
// and left = max(20, 80/2) = 40. When the pitch is raised to minPitch, the strip may be wider than
// the picture, and it then starts at margin.
Placement place(int width, int count, int margin, int pitch, int minPitch) {
    const int p = std::clamp((width - 2 * margin) / count, minPitch, pitch);
    return {std::max(margin, (width - count * p) / 2), p};
}

void drawBoard(QPainter& p, const Placement& at, int count, const QString& caption) {
    // The board reaches 6 px past the first and last terminals and spans y 8..68.
    const QRect board(at.left - 6, 8, count * at.pitch + 12, 60);
    p.setPen(QPen(QColor(40, 80, 40), 1.5));
    p.setBrush(QColor(60, 130, 70));
    p.drawRoundedRect(board, 6, 6);
    p.setPen(Qt::white);
    p.drawText(board.adjusted(8, 4, -8, -36), Qt::AlignLeft | Qt::AlignTop, caption);
    QFont small = p.font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    p.setFont(small);
}

void drawScrew(QPainter& p, const Placement& at, int k) {
    // Each screw is inset 4 px from its pitch cell, and its bottom at y 62 is kStripBottom.
    const QRect screw(at.left + k * at.pitch + 4, 40, at.pitch - 8, 22);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 230, 225));
    p.drawRect(screw);
    p.drawEllipse(screw.center(), 6, 6);
    p.drawLine(screw.center() + QPoint(-4, 0), screw.center() + QPoint(4, 0));
}

void drawNameDown(QPainter& p, const Placement& at, int k, const QString& name) {
    p.save();
    // After the 90° rotation the text runs downward from kNamesTop, 4 px right of the terminal's
    // middle. save/restore keeps the transform from leaking into the next call.
    p.translate(at.middle(k) + 4, kNamesTop);
    p.rotate(90);
    p.drawText(QRect(0, -12, 50, 16), Qt::AlignLeft | Qt::AlignVCenter, name);
    p.restore();
}

} // namespace terminal_strip
