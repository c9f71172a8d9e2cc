/*
 * Fixed RGB colours for the indicators; the button face follows the application palette.
 */
#include "monitor/status_format.h"

#include <QApplication>
#include <QPalette>

QColor ActiveColour() {
    return QColor(0, 255, 0);
}

QColor InactiveColour() {
    return QColor(0, 128, 0);
}

QColor WarningColour() {
    return QColor(255, 0, 0);
}

QColor ButtonFaceColour() {
    return QApplication::palette().color(QPalette::Button);
}
