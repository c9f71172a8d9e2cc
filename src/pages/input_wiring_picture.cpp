/*
 * Paints the input terminal strip with the terminal_strip helpers. Each of the twenty screws gets
 * a wire down and a name below it. The screws are spaced at the preferred pitch, or closer down to
 * the minimum when the widget is narrower.
 */
#include "pages/input_wiring_picture.h"
#include "pages/terminal_strip.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int kTerminals = 20; // 10VS, IN1..IN8, GND, IN9..IN16, GND, 10VS
constexpr int kPitch = 32;     // preferred; narrower when the page is
constexpr int kMinPitch = 26;
constexpr int kMargin = 12;

QString terminalName(int k) {
    if (k == 0 || k == kTerminals - 1)
        return QStringLiteral("10VS");
    if (k == 9 || k == kTerminals - 2)
        return QStringLiteral("GND");
    // Indexes past the first GND shift down by one, so k = 1..8 name IN1..IN8 and k = 10..17 name
    // IN9..IN16.
    const int input = k < 9 ? k : k - 1;
    return QStringLiteral("IN%1").arg(input);
}
} // namespace

InputWiringPicture::InputWiringPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The minimum width is 2 * 12 + 20 * 26 = 544 pixels, against a hint of 664 at the preferred
    // pitch. The height is fixed at 150.
    setMinimumSize(2 * kMargin + kTerminals * kMinPitch, 150);
}

QSize InputWiringPicture::sizeHint() const {
    return {2 * kMargin + kTerminals * kPitch, 150};
}

void InputWiringPicture::paintEvent(QPaintEvent*) {
    namespace ts = terminal_strip;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ts::Placement at = ts::place(width(), kTerminals, kMargin, kPitch, kMinPitch);
    ts::drawBoard(p, at, kTerminals,
                  QCoreApplication::translate("InputWiringPicture", "RZN460-KL+T407  —  входы"));
    for (int k = 0; k < kTerminals; ++k) {
        ts::drawScrew(p, at, k);
        // The wire of each terminal down to its name; the supply ends in red.
        const bool supply = k == 0 || k == kTerminals - 1;
        p.setPen(QPen(supply ? QColor(200, 40, 40) : QColor(60, 60, 60), 2));
        p.drawLine(at.middle(k), ts::kStripBottom, at.middle(k), 92);
        p.setPen(palette().color(QPalette::WindowText));
        ts::drawNameDown(p, at, k, terminalName(k));
    }
}
