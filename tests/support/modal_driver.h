#pragma once
// Drives modal dialogs from tests: a handler runs on the next modal dialog of
// the expected type and owner that appears while the code under test waits in
// its exec(). A dialog answered once is not offered again until it has
// finished, so a handler armed for the next dialog never sees a box that an
// earlier handler already answered but that has not gone yet.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace modal_driver_detail {

inline const char* answeredProperty() {
    return "modalDriverAnswered";
}

// Marks `w` as answered until it finishes (a reused dialog may come again).
inline void markAnswered(QWidget* w) {
    w->setProperty(answeredProperty(), true);
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        QPointer<QDialog> guard(dialog);
        QObject::connect(
            dialog, &QDialog::finished, dialog,
            [guard] {
                if (guard)
                    guard->setProperty(answeredProperty(), false);
            },
            Qt::SingleShotConnection);
    }
}

} // namespace modal_driver_detail

// Runs `handle` on the next visible modal widget of type T whose parent is
// `owner` (any parent when null) and that no handler answered yet. Gives up
// after `timeoutMs` of real time. The returned timer is the pending handler:
// stop it when the dialog may not come, so it cannot outlive its test.
template <typename T>
QPointer<QTimer> onNextDialog(std::function<void(T*)> handle, const QWidget* owner = nullptr,
                              int timeoutMs = 5000) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, handle, owner, clock, timeoutMs] {
        QWidget* w = QApplication::activeModalWidget();
        T* dialog = qobject_cast<T*>(w);
        const bool expected = dialog && w->isVisible() &&
                              !w->property(modal_driver_detail::answeredProperty()).toBool() &&
                              (!owner || w->parentWidget() == owner);
        if (expected) {
            timer->stop();
            timer->deleteLater();
            modal_driver_detail::markAnswered(w);
            handle(dialog);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
    return timer;
}

// Runs `handle` on the next visible top-level window of type T, modal or not,
// that no handler answered yet (the factory reset's countdown is a window
// that blocks no other). Gives up after `timeoutMs` of real time.
template <typename T>
QPointer<QTimer> onNextWindow(std::function<void(T*)> handle, int timeoutMs = 5000) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, handle, clock, timeoutMs] {
        T* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w);
                t && w->isVisible() &&
                !w->property(modal_driver_detail::answeredProperty()).toBool())
                found = t;
        if (found) {
            timer->stop();
            timer->deleteLater();
            modal_driver_detail::markAnswered(found);
            handle(found);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
    return timer;
}

// Stops a pending handler that is no longer wanted.
inline void cancelPending(const QPointer<QTimer>& pending) {
    if (pending) {
        pending->stop();
        pending->deleteLater();
    }
}

// The same for any kind of modal widget.
inline QPointer<QTimer> onNextModal(std::function<void(QWidget*)> handle, int timeoutMs = 5000) {
    return onNextDialog<QWidget>(std::move(handle), nullptr, timeoutMs);
}
