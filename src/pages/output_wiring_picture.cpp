#include "pages/output_wiring_picture.h"
#include "pages/terminal_strip.h"

#include <QPainter>
#include <algorithm>

namespace {

// The strip, left to right: relay terminals come in pairs (the two ends of
// the relay's contact), the outputs one each.
struct Terminal {
    const char* name;
    int relay; // 1 or 2 for a relay's contact end, 0 for an output
};
constexpr Terminal kTerminals[] = {
    {"R1", 1}, {"R1", 1}, {"R2", 2}, {"R2", 2}, {"O1", 0},
    {"O2", 0}, {"O3", 0}, {"O4", 0}, {"O5", 0}, {"ARMOut", 0},
};
constexpr int kCount = int(std::size(kTerminals));
constexpr int kPitch = 40; // preferred; narrower when the page is
constexpr int kMinPitch = 30;
constexpr int kMargin = 12;
constexpr int kHeight = 150;

// The first terminal of each relay's pair.
bool pairStarts(int k) {
    return kTerminals[k].relay != 0 && (k == 0 || kTerminals[k - 1].relay != kTerminals[k].relay);
}

} // namespace

OutputWiringPicture::OutputWiringPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumSize(2 * kMargin + kCount * kMinPitch, kHeight);
}

QSize OutputWiringPicture::sizeHint() const {
    return {2 * kMargin + kCount * kPitch, kHeight};
}

QStringList OutputWiringPicture::terminalNames() {
    QStringList names;
    for (int k = 0; k < kCount; ++k)
        if (kTerminals[k].relay == 0 || pairStarts(k))
            names << QString::fromLatin1(kTerminals[k].name);
    return names;
}

void OutputWiringPicture::paintEvent(QPaintEvent*) {
    namespace ts = terminal_strip;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ts::Placement at = ts::place(width(), kCount, kMargin, kPitch, kMinPitch);
    ts::drawBoard(p, at, kCount, tr("RZN460-KL+T407  —  выходы"));
    const QColor wire(60, 60, 60);
    const QColor text = palette().color(QPalette::WindowText);
    for (int k = 0; k < kCount; ++k) {
        ts::drawScrew(p, at, k);
        const int middle = at.middle(k);
        if (kTerminals[k].relay != 0) {
            if (!pairStarts(k))
                continue;
            // The relay's contact, drawn open, between the two ends of the
            // pair, and its name under it.
            const int other = middle + at.pitch;
            const QPoint a(middle, 86), b(other, 86);
            p.setPen(QPen(wire, 2));
            p.drawLine(middle, ts::kStripBottom, a.x(), a.y());
            p.drawLine(other, ts::kStripBottom, b.x(), b.y());
            p.drawLine(a, QPoint(other - 6, 76));
            p.setBrush(wire);
            p.drawEllipse(a, 2, 2);
            p.drawEllipse(b, 2, 2);
            p.setPen(text);
            p.drawText(QRect(middle, 94, at.pitch, 16), Qt::AlignCenter,
                       QString::fromLatin1(kTerminals[k].name));
            continue;
        }
        // An output: its wire down to its name.
        p.setPen(QPen(wire, 2));
        p.drawLine(middle, ts::kStripBottom, middle, 92);
        p.setPen(text);
        ts::drawNameDown(p, at, k, QString::fromLatin1(kTerminals[k].name));
    }
}
