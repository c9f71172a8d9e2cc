#include "pages/status_colour.h"

#include <QApplication>
#include <QLabel>
#include <cmath>

namespace {

// Status texts are short single lines; 3:1 is the contrast such text needs
// to be read at a glance, and the design's red on a light grey has it.
constexpr double kMinContrast = 3.0;

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

// `colour` moved towards white on a dark background, towards black on a light
// one, in small steps until it can be read on `background`.
QColor readableOn(const QColor& colour, const QColor& background) {
    const QColor from = colour.toRgb();
    const QColor to = luminance(background) < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    QColor mixed = from;
    for (int step = 1; step <= 20 && contrastRatio(mixed, background) < kMinContrast; ++step) {
        const float t = float(step) / 20.0f;
        mixed = QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                 from.greenF() + (to.greenF() - from.greenF()) * t,
                                 from.blueF() + (to.blueF() - from.blueF()) * t);
    }
    return mixed;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor statusColour(StatusColour colour, const QPalette& palette) {
    const QColor background = palette.color(QPalette::Window);
    switch (colour) {
    case StatusColour::Success:
        return readableOn(palette.color(QPalette::Link), background);
    case StatusColour::Error:
        return readableOn(QColor(Qt::red), background);
    case StatusColour::Progress:
        break;
    }
    return palette.color(QPalette::WindowText);
}

void showStatusText(QLabel* label, const QString& text, StatusColour colour) {
    if (!label)
        return;
    // The label's own palette carries the previous status colour: start from
    // the one it inherits.
    const QWidget* parent = label->parentWidget();
    const QPalette inherited = parent ? parent->palette() : QApplication::palette(label);
    QPalette pal = inherited;
    pal.setColor(QPalette::WindowText, statusColour(colour, inherited));
    label->setPalette(pal);
    label->setText(text);
    label->repaint();
}
