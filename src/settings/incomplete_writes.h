#pragma once
// The controllers on which a write of the settings began and did not complete,
// kept in the user's settings (which the window and rzn460-cli share) from
// the moment the write begins until a write to the same controller completes.
// A run that fails, is ended by a signal or loses its display mid-write thus
// leaves the fact for the next start, which warns again. A controller is
// named by its unique identifier.
#include <QList>
#include <QString>

namespace incomplete_writes {

struct Entry {
    QString controller; // the controller's unique identifier
    QString operation;  // the operation that wrote, as its messages are captioned
};

// A write of `operation` to `controller` begins.
void begin(const QString& controller, const QString& operation);
// The write to `controller` completed: its settings are whole again.
void complete(const QString& controller);
// The controllers whose last write did not complete, in no particular order.
QList<Entry> pending();

} // namespace incomplete_writes
