#pragma once
// While the window is busy (a device operation or a direct command runs),
// user input addressed to it is dropped as it arrives: keys, clicks, the wheel
// and shortcuts. Held back instead, it would run once the window is free (F5
// pressed during a compare would program the controller afterwards). Dialogs
// an operation opens itself are windows of their own and keep their input.
#include <QKeySequence>
#include <QObject>

class QWidget;

class BusyInputGuard : public QObject {
public:
    explicit BusyInputGuard(QWidget* window);
    ~BusyInputGuard() override;

    void setActive(bool active);
    bool isActive() const { return active_; }
    // Keys of `keys` pass even while active (the window decides what they do
    // while busy).
    void letThrough(const QKeySequence& keys) { passing_ = keys; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool addressedToWindow(QObject* receiver) const;

    bool passes(const QEvent* event) const;

    QWidget* window_;
    bool active_ = false;
    QKeySequence passing_;
};
