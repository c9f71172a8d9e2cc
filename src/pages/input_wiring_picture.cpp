#include "pages/input_wiring_picture.h"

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
    const int input = k < 9 ? k : k - 1;
    return QStringLiteral("IN%1").arg(input);
}
} // namespace

InputWiringPicture::InputWiringPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumSize(2 * kMargin + kTerminals * kMinPitch, 150);
}

QSize InputWiringPicture::sizeHint() const {
    return {2 * kMargin + kTerminals * kPitch, 150};
}

void InputWiringPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int pitch = std::clamp((width() - 2 * kMargin) / kTerminals, kMinPitch, kPitch);
    const int left = std::max(kMargin, (width() - kTerminals * pitch) / 2);
    const QRect board(left - 6, 8, kTerminals * pitch + 12, 60);
    p.setPen(QPen(QColor(40, 80, 40), 1.5));
    p.setBrush(QColor(60, 130, 70));
    p.drawRoundedRect(board, 6, 6);
    p.setPen(Qt::white);
    p.drawText(board.adjusted(8, 4, -8, -36), Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("InputWiringPicture", "RZN460-KL+T407  —  входы"));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    p.setFont(small);
    for (int k = 0; k < kTerminals; ++k) {
        const int x = left + k * pitch;
        const QRect screw(x + 4, 40, pitch - 8, 22);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(230, 230, 225));
        p.drawRect(screw);
        p.drawEllipse(screw.center(), 6, 6);
        p.drawLine(screw.center() + QPoint(-4, 0), screw.center() + QPoint(4, 0));
        // The wire of each terminal down to its name.
        p.setPen(QPen(k == 0 || k == kTerminals - 1 ? QColor(200, 40, 40) : QColor(60, 60, 60), 2));
        p.drawLine(x + pitch / 2, 62, x + pitch / 2, 92);
        p.setPen(palette().color(QPalette::WindowText));
        p.save();
        p.translate(x + pitch / 2 + 4, 96);
        p.rotate(90);
        p.drawText(QRect(0, -12, 50, 16), Qt::AlignLeft | Qt::AlignVCenter, terminalName(k));
        p.restore();
    }
}
