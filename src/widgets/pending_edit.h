#pragma once
// A control that may hold an edit not yet taken into its value: a grid whose
// cell editor is open. Before anything reads the controls into the image,
// the edit is taken when its text is acceptable; otherwise the control keeps
// the edit open and marked, and says why.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

struct EditRefusal {
    QPointer<QWidget> where; // the editor that holds the refused text
    QString reason;          // in the words of the field, with its limits
};

class PendingEdit {
public:
    virtual ~PendingEdit() = default;
    // Takes an open edit into the control's value when it is acceptable
    // (nothing open: nothing to do); a refused edit stays open and marked.
    virtual std::optional<EditRefusal> commitPendingEdit() = 0;
};
