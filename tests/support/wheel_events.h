#pragma once
// Real wheel turns for widget tests.
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// One notch of the wheel over the centre of `over` (positive: away from the
// user), delivered as the window system does: a spontaneous event to the
// window, which Qt hands to the widget under the pointer, then to its parents
// while they ignore it.
// The same over the point `at` of `over` (a cell of a grid's viewport).
inline void turnWheelAt(QWidget* over, QPoint at, int notches) {
    QWidget* window = over->window();
    QWheelEvent wheel(QPointF(over->mapTo(window, at)), QPointF(over->mapToGlobal(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify() keeps the spontaneous flag that sendEvent() would clear.
    QApplication::instance()->notify(window->windowHandle(), &wheel);
}

inline void turnWheel(QWidget* over, int notches) {
    turnWheelAt(over, over->rect().center(), notches);
}
