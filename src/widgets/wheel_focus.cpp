#include "widgets/wheel_focus.h"

#include <QEvent>
#include <QWheelEvent>
#include <QWidget>

namespace wheelfocus {

namespace {
// Holds back the wheel from its parent control while that control has no
// focus. The event is left ignored, so Qt offers it to the parents next.
class WheelGuard final : public QObject {
public:
    explicit WheelGuard(QWidget* control) : QObject(control), control_(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Wheel)
            return !takes(control_, static_cast<QWheelEvent*>(event));
        return false;
    }

private:
    QWidget* control_;
};
} // namespace

void prepare(QWidget* control) {
    control->setFocusPolicy(Qt::StrongFocus);
}

bool takes(const QWidget* control, QWheelEvent* event) {
    if (control->hasFocus())
        return true;
    event->ignore();
    return false;
}

void guard(QWidget* control) {
    prepare(control);
    control->installEventFilter(new WheelGuard(control));
}

} // namespace wheelfocus
