/*
 * Filters events application-wide while active: an input event is swallowed when its receiver
 * belongs to the guarded window and it is not the combination set to pass. The filter sits on the
 * application object only while active, and the destructor removes it, so an inactive guard adds
 * no per-event work.
 */
#include "app/busy_input_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Keyboard, mouse, wheel, touch, tablet, drag-and-drop, context-menu and input-method events;
// others, such as paint or timer events, still reach the window.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

BusyInputGuard::BusyInputGuard(QWidget* window) : QObject(window), window_(window) {}

BusyInputGuard::~BusyInputGuard() {
    setActive(false);
}

void BusyInputGuard::setActive(bool active) {
    // Keeps the filter from being installed twice or removed when it is not there.
    if (active == active_)
        return;
    active_ = active;
    if (active)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool BusyInputGuard::addressedToWindow(QObject* receiver) const {
    if (auto* w = qobject_cast<QWindow*>(receiver))
        return w == window_->windowHandle();
    // A widget by its window; an action or shortcut by the widget that owns
    // it, so a dialog's own shortcuts stay with the dialog.
    for (QObject* o = receiver; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<QWidget*>(o)->window() == window_;
    return false;
}

bool BusyInputGuard::passes(const QEvent* event) const {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // The key is compared as a one-key sequence, so only a single combination set by
        // letThrough can match; with nothing set, no key passes.
        return !passing_.isEmpty() &&
               QKeySequence(static_cast<const QKeyEvent*>(event)->keyCombination()) == passing_;
    case QEvent::Shortcut:
        return !passing_.isEmpty() && static_cast<const QShortcutEvent*>(event)->key() == passing_;
    default:
        return false;
    }
}

bool BusyInputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (active_ && isUserInput(event->type()) && !passes(event) && addressedToWindow(watched)) {
        // Accepting and returning true stops delivery, so the event is lost rather than queued.
        event->accept();
        return true;
    }
    return false;
}
