/*
 * Builds lamp-like panels whose state is their colour, kept in the palette's Window role.
 * setIndicatorColour writes the same colour to the active and inactive groups and a blend towards
 * the button face to the disabled group. indicatorColour reads the active one back.
 */
#include "monitor/indicator.h"

#include "monitor/status_format.h"

Indicator::Indicator(const QString& name, QSize size, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    if (size.isValid())
        setFixedSize(size);
}

namespace {

// A third of `colour` over two thirds of the button face.
QColor washedOut(const QColor& colour) {
    const QColor face = ButtonFaceColour();
    // A weighted integer mean, one part colour to two parts face: red 255 over a face red of 240
    // gives (255 + 480) / 3 = 245.
    const auto mix = [](int c, int f) { return (c + 2 * f) / 3; };
    return QColor(mix(colour.red(), face.red()), mix(colour.green(), face.green()),
                  mix(colour.blue(), face.blue()));
}

} // namespace

void setIndicatorColour(QLabel* panel, const QColor& colour) {
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Active, QPalette::Window, colour);
    pal.setColor(QPalette::Inactive, QPalette::Window, colour);
    pal.setColor(QPalette::Disabled, QPalette::Window, washedOut(colour));
    panel->setPalette(pal);
}

QColor indicatorColour(const QLabel* panel) {
    return panel->palette().color(QPalette::Active, QPalette::Window);
}
