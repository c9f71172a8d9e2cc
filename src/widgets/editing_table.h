#pragma once
// A table view whose cells are edited the way well-kept table views edit
// them: an editor exists only while a cell is edited; F2, a double-click or
// typing starts it, a text editor with the cell's whole text selected, so
// typing replaces the text wherever the click landed; Enter takes the edit,
// Escape drops it. Tab and Shift+Tab move from stop to stop (the cells a
// subclass names) and leave the table at its ends.
//
// A text the cell refuses is never written and never silently dropped: the
// editor stays open with the text, marked, its reason in a tooltip at the
// cell and in editRefused(); moving to another cell, Tab and Enter are held
// until the text is corrected or Escape drops it.
//
// The data is the model a subclass sets (see GridModel); what its cells look
// like and how they answer clicks and keys besides, the subclass may say.
#include "widgets/pending_edit.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTableView>

class QLineEdit;

class EditingTable : public QTableView, public PendingEdit {
    Q_OBJECT
public:
    explicit EditingTable(QWidget* parent = nullptr);
    ~EditingTable() override;

    std::optional<EditRefusal> commitPendingEdit() override;

    int rowCount() const;
    int columnCount() const;
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    // Makes a cell the current one.
    void setCurrentCell(int row, int column);
    QModelIndex cellIndex(int row, int column) const;
    // Where a cell lies on the viewport (empty when scrolled out of it).
    QRect cellRect(int row, int column) const { return visualRect(cellIndex(row, column)); }
    void scrollToCell(int row, int column) { scrollTo(cellIndex(row, column)); }

    // The open editor and its cell; nullptr and an invalid index when none.
    QWidget* openEditorWidget() const { return editor_; }
    // The open editor when it is a text editor.
    QLineEdit* openEditor() const;
    QModelIndex editedIndex() const { return editor_ ? QModelIndex(editedIndex_) : QModelIndex(); }
    // The reason the open editor's text was refused, empty while it is not.
    QString refusedReason() const { return refusedReason_; }

    // Takes the open editor's text (when the user changed it) and closes the
    // editor; false, the editor open and marked, when the text is refused.
    bool takeEdit();
    // Closes the open editor without taking its text.
    void cancelEdit();

signals:
    void editRefused(const QString& reason);
    // The editor closed, its text taken or dropped.
    void editClosed();

protected:
    // The editor of a cell, made when an edit starts (by default a text editor).
    virtual QWidget* createCellEditor(QWidget* parent, const QModelIndex& index);
    // Shows the cell's value in a new editor.
    virtual void fillEditor(QWidget* editor, const QModelIndex& index);
    // A text editor's text as the cell would take it.
    virtual QString editorText(const QLineEdit* editor) const;
    // Why `text` may not go into `index`; empty when it may.
    virtual QString refusal(const QModelIndex& index, const QString& text) const;
    // A text went into a cell.
    virtual void textTaken(const QModelIndex& index) { (void)index; }
    // A text was refused; the editor holds it, marked.
    virtual void textRefusedAt(const QModelIndex& index, const QString& text,
                               const QString& reason) {
        (void)index;
        (void)text;
        (void)reason;
    }
    // Whether Tab stops at a cell (default: the cells that can be edited).
    virtual bool isTabStop(const QModelIndex& index) const;
    // Moves to a stop: by default it becomes the current cell of the table,
    // which takes the focus.
    virtual void enterStop(const QModelIndex& index, Qt::FocusReason reason);
    // The cell Tab continues from; by default the current one.
    virtual QModelIndex tabOrigin() const { return currentIndex(); }
    // Paints a cell in a way of the subclass's own; false leaves it to the
    // standard look.
    virtual bool paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
        (void)painter;
        (void)option;
        (void)index;
        return false;
    }
    // A click or key on a cell that opens no editor (a tick to toggle);
    // true when it was used.
    virtual bool cellEvent(QEvent* event, const QStyleOptionViewItem& option,
                           const QModelIndex& index) {
        (void)event;
        (void)option;
        (void)index;
        return false;
    }

    // Tab moves to the next stop after `from`, or out of the table.
    void moveTab(const QModelIndex& from, bool next);
    // Takes the focus for the table itself, without entering a stop.
    void focusTable(Qt::FocusReason reason);

    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class CellEditDelegate;
    void editorOpened(QWidget* editor, const QModelIndex& index);
    void writeEditor(QWidget* editor, const QModelIndex& index);
    void markRefused(const QString& reason);
    void clearMark();
    // Handles the editor's keys and focus; true when the event was used.
    bool editorEvent(QWidget* editor, QEvent* event);

    QPointer<QWidget> editor_;
    QPersistentModelIndex editedIndex_;
    QString refusedReason_;
    QPalette editorPalette_;
    bool leaving_ = false;   // the focus is on its way out of the table
    bool pressHeld_ = false; // a press held by a refused edit: its release is too
};
