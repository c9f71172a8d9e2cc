#include "widgets/wheel_focus.h"

#include <QWheelEvent>
#include <QWidget>

namespace wheelfocus {

void prepare(QWidget* control) {
    control->setFocusPolicy(Qt::StrongFocus);
}

bool takes(const QWidget* control, QWheelEvent* event) {
    if (control->hasFocus())
        return true;
    event->ignore();
    return false;
}

} // namespace wheelfocus
