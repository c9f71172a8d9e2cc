#pragma once
// Input queued as the window system queues it: the events wait in Qt's
// window-system queue until an event loop takes them, and a loop that holds
// user input back (a modal wait) leaves them there. Tests of what happens to
// input given while the program is busy need exactly this path; QTest's
// helpers deliver at once.
#include <QPoint>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace wsinput {

using Async = QWindowSystemInterface::AsynchronousDelivery;

inline void queueKeyClick(QWindow* window, Qt::Key key,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindowSystemInterface::handleKeyEvent<Async>(window, QEvent::KeyPress, key, modifiers);
    QWindowSystemInterface::handleKeyEvent<Async>(window, QEvent::KeyRelease, key, modifiers);
}

// A left click at `local` (window coordinates).
inline void queueClick(QWindow* window, QPoint local) {
    const QPoint global = window->mapToGlobal(local);
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::LeftButton,
                                                    Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::NoButton,
                                                    Qt::LeftButton, QEvent::MouseButtonRelease);
}

// The pointer moved to `local` (window coordinates) with no button held, as
// when the user rests it on a control.
inline void queueMouseMove(QWindow* window, QPoint local) {
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, window->mapToGlobal(local),
                                                    Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
}

// The window manager's close button.
inline void queueClose(QWindow* window) {
    QWindowSystemInterface::handleCloseEvent<Async>(window);
}

} // namespace wsinput
