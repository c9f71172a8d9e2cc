#pragma once
// Comparing two renderings pixel by pixel.
#include <QImage>
#include <cstdlib>

// Pixels where a colour channel differs by more than `tolerance` levels; -1
// when the sizes differ.
inline int differingPixels(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) > tolerance ||
                 std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                 std::abs(qBlue(p) - qBlue(q)) > tolerance ||
                 std::abs(qAlpha(p) - qAlpha(q)) > tolerance;
        }
    return n;
}
