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
inline void turnWheel(QWidget* over, int notches) {
    QWidget* window = over->window();
    const QPoint centre = over->rect().center();
    QWheelEvent wheel(QPointF(over->mapTo(window, centre)), QPointF(over->mapToGlobal(centre)),
                      QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify() keeps the spontaneous flag that sendEvent() would clear.
    QApplication::instance()->notify(window->windowHandle(), &wheel);
}
