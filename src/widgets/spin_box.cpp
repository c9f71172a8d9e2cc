#include "widgets/spin_box.h"

#include "widgets/wheel_focus.h"

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {
    wheelfocus::prepare(this);
}

SpinBox::SpinBox(int minimum, int maximum, QWidget* parent) : SpinBox(parent) {
    setRange(minimum, maximum);
}

void SpinBox::wheelEvent(QWheelEvent* event) {
    if (wheelfocus::takes(this, event))
        QSpinBox::wheelEvent(event);
}
