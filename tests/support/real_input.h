#pragma once
// Keys and clicks handed to Qt as the window system hands them over: a key
// goes to the control with the focus (the window's shortcuts first), a click
// to whatever lies under it, a second click soon after on the same place is
// a double-click. For tests of what a user's typing and clicking does.
#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace realinput {

using Sync = QWindowSystemInterface::SynchronousDelivery;

// Time stamps far apart, so that two clicks are a double-click only when
// asked for.
inline ulong nextTime(ulong step) {
    static ulong now = 100000;
    now += step;
    return now;
}

// The key code a keyboard reports for a character.
inline int keyOf(QChar c) {
    const QChar upper = c.toUpper();
    if (upper == QLatin1Char(' '))
        return Qt::Key_Space;
    return int(upper.unicode());
}

inline void key(QWidget* inWindow, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = QString()) {
    QWindow* window = inWindow->window()->windowHandle();
    const ulong t = nextTime(50);
    QWindowSystemInterface::handleKeyEvent<Sync>(window, t, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Sync>(window, t + 5, QEvent::KeyRelease, key, modifiers,
                                                 text);
}

// Types `text` one key per character, Cyrillic included.
inline void type(QWidget* inWindow, const QString& text) {
    for (QChar c : text)
        key(inWindow, keyOf(c), Qt::NoModifier, QString(c));
}

inline void press(QWidget* w, QPoint local, ulong t) {
    QWindow* window = w->window()->windowHandle();
    QWindowSystemInterface::handleMouseEvent<Sync>(window, t, QPointF(w->mapTo(w->window(), local)),
                                                   QPointF(w->mapToGlobal(local)), Qt::LeftButton,
                                                   Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Sync>(
        window, t + 5, QPointF(w->mapTo(w->window(), local)), QPointF(w->mapToGlobal(local)),
        Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// A left click at `local` (coordinates of `w`).
inline void click(QWidget* w, QPoint local) {
    press(w, local, nextTime(5000));
}

inline void doubleClick(QWidget* w, QPoint local) {
    const ulong t = nextTime(5000);
    press(w, local, t);
    press(w, local, t + 20);
}

// A point of a cell: `across` 0..1 from its left edge to its right, at half
// its height (viewport coordinates).
inline QPoint cellPoint(const QAbstractItemView* view, int row, int column, double across) {
    const QRect r = view->visualRect(view->model()->index(row, column));
    return {r.left() + 1 + int(across * (r.width() - 3)), r.center().y()};
}

inline void clickCell(QAbstractItemView* view, int row, int column, double across = 0.5) {
    click(view->viewport(), cellPoint(view, row, column, across));
}

inline void doubleClickCell(QAbstractItemView* view, int row, int column, double across = 0.5) {
    doubleClick(view->viewport(), cellPoint(view, row, column, across));
}

} // namespace realinput
