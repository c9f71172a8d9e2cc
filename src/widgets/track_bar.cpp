/*
 * A slider that takes the focus only by Tab or click, and whose wheel turns go on to its parent
 * while it lacks the focus.
 */
#include "widgets/track_bar.h"

#include "widgets/wheel_focus.h"

TrackBar::TrackBar(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    wheelfocus::prepare(this);
}

TrackBar::TrackBar(Qt::Orientation orientation, int minimum, int maximum, QWidget* parent)
    : TrackBar(orientation, parent) {
    setRange(minimum, maximum);
}

void TrackBar::wheelEvent(QWheelEvent* event) {
    if (wheelfocus::takes(this, event))
        QSlider::wheelEvent(event);
}
