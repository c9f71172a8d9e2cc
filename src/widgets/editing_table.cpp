/*
 * Implements EditingTable and the delegate that hands each step of an edit to it. The table keeps
 * at most one open editor (editor_, editedIndex_). createEditor records it through editorOpened,
 * fillEditor fills it, and takeEdit checks its text with refusal() before writeEditor stores it in
 * the model and textTaken reports it. While a text stays refused, takeEdit returns false, and new
 * edits, clicks and moves to another cell are held by edit, the mouse handlers and currentChanged.
 * Tab runs through moveTab, and leaving_ marks focus moves that must not enter a stop.
 */
#include "widgets/editing_table.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QToolTip>

// The delegate hands every step of an edit to its table: which editor, what
// it shows, what the cell takes, what the editor's keys and focus do, and
// how a cell looks and answers a click or key that opens no editor.
class CellEditDelegate : public QStyledItemDelegate {
public:
    // The delegate is a child of the table and is deleted with it; table_ is not owned.
    explicit CellEditDelegate(EditingTable* table) : QStyledItemDelegate(table), table_(table) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        QWidget* editor = table_->createCellEditor(parent, index);
        // Recording the editor here, as soon as it is made, lets eventFilter recognise it as
        // editor_ and route its keys and focus to editorEvent.
        table_->editorOpened(editor, index);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        table_->fillEditor(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        // writeEditor stores only a modified text that refusal() accepts, so the view's own commit
        // can never write a refused text.
        table_->writeEditor(editor, index);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        // The editor covers the whole cell rectangle, with no margins.
        editor->setGeometry(option.rect);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // paintCell gets the option already filled with the cell's data; the fallback takes the
        // raw option, because the base paint fills it itself.
        if (!table_->paintCell(painter, opt, index))
            QStyledItemDelegate::paint(painter, option, index);
    }
    // Only the table says what a click or key on a cell does besides
    // editing (the standard look of a tick is not its own).
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        // The base editorEvent, which toggles check states, never runs; a cell with no answer from
        // cellEvent does nothing.
        return table_->cellEvent(event, option, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        // Events of any other widget go to the default filter.
        if (editor && editor == table_->editor_)
            return table_->editorEvent(editor, event);
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    EditingTable* table_;
};

EditingTable::EditingTable(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new CellEditDelegate(this));
    // SelectedClicked is left out, so a single click on the current cell does not open an editor.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    // Tab is ours: from stop to stop and out at the ends.
    setTabKeyNavigation(false);
}

EditingTable::~EditingTable() {
    // An open editor is deleted with the table's children, after this class
    // is gone: its signals must no longer reach it.
    if (editor_)
        editor_->disconnect(this);
}

int EditingTable::rowCount() const {
    // With no model the counts are 0, and moveTab's loop then finds no cell.
    return model() ? model()->rowCount() : 0;
}

int EditingTable::columnCount() const {
    return model() ? model()->columnCount() : 0;
}

QModelIndex EditingTable::cellIndex(int row, int column) const {
    return model() ? model()->index(row, column) : QModelIndex();
}

void EditingTable::setCurrentCell(int row, int column) {
    setCurrentIndex(cellIndex(row, column));
}

QLineEdit* EditingTable::openEditor() const {
    return qobject_cast<QLineEdit*>(editor_.data());
}

QWidget* EditingTable::createCellEditor(QWidget* parent, const QModelIndex&) {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    return editor;
}

QString EditingTable::editorText(const QLineEdit* editor) const {
    return editor->text();
}

void EditingTable::fillEditor(QWidget* editor, const QModelIndex& index) {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
        line->selectAll();
        line->setModified(false);
    }
}

QString EditingTable::refusal(const QModelIndex&, const QString&) const {
    return {};
}

bool EditingTable::isTabStop(const QModelIndex& index) const {
    return index.isValid() && (index.flags() & Qt::ItemIsEditable) &&
           !isColumnHidden(index.column()) && !isRowHidden(index.row());
}

void EditingTable::focusTable(Qt::FocusReason reason) {
    const bool was = leaving_;
    leaving_ = true;
    setFocus(reason);
    leaving_ = was;
}

void EditingTable::enterStop(const QModelIndex& index, Qt::FocusReason reason) {
    setCurrentIndex(index);
    scrollTo(index);
    focusTable(reason);
}

void EditingTable::moveTab(const QModelIndex& from, bool next) {
    const int columns = columnCount();
    const int cells = rowCount() * columns;
    const int step = next ? 1 : -1;
    // Cells are numbered row by row. With 3 columns, cell (1,2) is 5, and Tab tries 6, which is
    // (2,0). An invalid `from` starts just before the first cell or just after the last.
    int pos = from.isValid() ? from.row() * columns + from.column() : (next ? -1 : cells);
    for (pos += step; pos >= 0 && pos < cells; pos += step) {
        const QModelIndex index = model()->index(pos / columns, pos % columns);
        if (isTabStop(index)) {
            enterStop(index, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
    // Past the last stop: on to the control after the table (or before it).
    focusTable(Qt::OtherFocusReason);
    // leaving_ stays set during the move so that this class's focusNextPrevChild passes it to the
    // default chain instead of looping back into moveTab.
    leaving_ = true;
    QWidget::focusNextPrevChild(next);
    leaving_ = false;
}

bool EditingTable::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    // Only a Tab met by the table or its open editor moves between stops.
    if (!leaving_ && focus && (focus == this || isAncestorOf(focus))) {
        moveTab(tabOrigin(), next);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void EditingTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // A focus that arrives on its way out, or during enterStop, must not start a new Tab walk.
    if (leaving_)
        return;
    // Tab from the control before the table enters its first stop, Shift+Tab
    // from the one after it its last.
    if (event->reason() == Qt::TabFocusReason)
        moveTab(QModelIndex(), true);
    else if (event->reason() == Qt::BacktabFocusReason)
        moveTab(QModelIndex(), false);
}

bool EditingTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Another cell's edit starts only once the open one is taken.
    if (editor_ && index != editedIndex_ && trigger != NoEditTriggers && !takeEdit())
        return false;
    return QTableView::edit(index, trigger, event);
}

void EditingTable::mousePressEvent(QMouseEvent* event) {
    // When no editor is open, or the open one is taken, the press goes on as usual. A refused edit
    // holds the press and keeps the focus in its editor.
    pressHeld_ = editor_ && !takeEdit();
    if (pressHeld_) {
        editor_->setFocus();
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void EditingTable::mouseDoubleClickEvent(QMouseEvent* event) {
    pressHeld_ = editor_ && !takeEdit();
    if (pressHeld_) {
        editor_->setFocus();
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void EditingTable::mouseReleaseEvent(QMouseEvent* event) {
    // A click held by a refused edit toggles and opens nothing either.
    if (pressHeld_) {
        // The held release is swallowed too, so the click neither toggles a tick nor opens a list.
        pressHeld_ = false;
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void EditingTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The view would take the open editor's text without asking and close it.
    if (editor_ && current != editedIndex_ && !takeEdit()) {
        // The base handling, which would repaint, is skipped; the view still needs repainting.
        viewport()->update();
        return;
    }
    QTableView::currentChanged(current, previous);
}

void EditingTable::editorOpened(QWidget* editor, const QModelIndex& index) {
    editor_ = editor;
    editedIndex_ = index;
    refusedReason_.clear();
    // The editor's own palette is kept so that clearMark can restore it after a refusal.
    editorPalette_ = editor->palette();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        connect(line, &QLineEdit::textEdited, this, &EditingTable::clearMark);
}

void EditingTable::writeEditor(QWidget* editor, const QModelIndex& index) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // An unmodified text is never written, so only closing the editor leaves the cell as it was.
    if (!line || !line->isModified() || !index.isValid())
        return;
    const QString text = editorText(line);
    if (!refusal(index, text).isEmpty())
        return;
    // The flag is cleared before setData, so a second call for the same editor writes nothing.
    line->setModified(false);
    model()->setData(index, text, Qt::EditRole);
    textTaken(index);
}

bool EditingTable::takeEdit() {
    // The guarded pointer becomes null if the editor is deleted by what the calls below set off;
    // closeEditor runs only if it still exists.
    QPointer<QWidget> editor = editor_;
    if (!editor)
        return true;
    const QModelIndex index = editedIndex_;
    auto* line = qobject_cast<QLineEdit*>(editor.data());
    if (line && line->isModified() && index.isValid()) {
        const QString text = editorText(line);
        const QString reason = refusal(index, text);
        if (!reason.isEmpty()) {
            markRefused(reason);
            textRefusedAt(index, text, reason);
            return false;
        }
    }
    // Forgetting and disconnecting the editor before it is written means a focus change or signal
    // during textTaken finds no open edit and cannot take it twice.
    editor_ = nullptr;
    editor->disconnect(this);
    if (index.isValid())
        writeEditor(editor, index);
    refusedReason_.clear();
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit editClosed();
    return true;
}

void EditingTable::cancelEdit() {
    QPointer<QWidget> editor = editor_;
    if (!editor)
        return;
    editor_ = nullptr;
    editor->disconnect(this);
    refusedReason_.clear();
    QToolTip::hideText();
    // RevertModelCache closes the editor without any write; the model keeps its value.
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    emit editClosed();
}

std::optional<EditRefusal> EditingTable::commitPendingEdit() {
    // nullopt when nothing is open or the text was taken. Otherwise the refused editor is brought
    // into view and focused, and is returned with its reason.
    if (!editor_ || takeEdit())
        return std::nullopt;
    scrollTo(editedIndex_);
    editor_->setFocus();
    return EditRefusal{editor_.data(), refusedReason_};
}

void EditingTable::markRefused(const QString& reason) {
    refusedReason_ = reason;
    QPalette marked = editorPalette_;
    marked.setColor(QPalette::Base, QColor(255, 200, 200));
    editor_->setPalette(marked);
    editor_->setToolTip(reason);
    // The tooltip shows just below the editor's bottom-left corner.
    QToolTip::showText(editor_->mapToGlobal(QPoint(0, editor_->height())), reason, editor_);
    emit editRefused(reason);
}

void EditingTable::clearMark() {
    // Clears nothing while the editor is unmarked.
    if (!editor_ || refusedReason_.isEmpty())
        return;
    refusedReason_.clear();
    editor_->setPalette(editorPalette_);
    editor_->setToolTip(QString());
    QToolTip::hideText();
}

bool EditingTable::editorEvent(QWidget* editor, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape belongs to the editor, not to a shortcut of the window.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            // Accepting the override makes Escape arrive as a KeyPress to the editor.
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cancel)) {
            cancelEdit();
            return true;
        }
        // Ctrl and Alt combinations stay with the editor (Alt+Down drops a list down).
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            // Backtab, or Tab with Shift, moves backwards.
            const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            // Tab continues from the edited cell. On a refusal it moves nowhere and the editor
            // keeps the focus.
            const QModelIndex from = editedIndex_;
            if (takeEdit())
                moveTab(from, next);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // On a refusal the editor stays open and marked; the key is used either way.
            takeEdit();
            return true;
        default:
            return false;
        }
    }
    case QEvent::FocusOut: {
        // Focus inside the editor (a list's drop-down), or a window that lost
        // the focus (a message box, another program): the edit goes on.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            return false;
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == editor)
                return false;
        if (!editor->isActiveWindow())
            return false;
        takeEdit();
        // false lets the editor still handle its own focus-out.
        return false;
    }
    default:
        return false;
    }
}
