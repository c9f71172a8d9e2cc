#pragma once
// BusyState: whether a device operation or a direct command holds the port.
// The device and file actions, the root page's commands, a dropped file and
// the close all read it; changed() tells whoever follows it.
#include <QObject>

class BusyState : public QObject {
    Q_OBJECT
public:
    explicit BusyState(QObject* parent = nullptr) : QObject(parent) {}

    bool isBusy() const { return busy_; }
    // Emits changed() only when the state changes.
    void setBusy(bool busy);

signals:
    void changed(bool busy);

private:
    bool busy_ = false;
};
