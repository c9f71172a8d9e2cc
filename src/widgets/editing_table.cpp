#include "widgets/editing_table.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QToolTip>

// The delegate hands every step of an edit to its table: which editor, what
// it shows, what the cell takes, and what the editor's keys and focus do.
class CellEditDelegate : public QStyledItemDelegate {
public:
    explicit CellEditDelegate(EditingTable* table) : QStyledItemDelegate(table), table_(table) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        QLineEdit* editor = table_->createCellEditor(parent, index);
        table_->editorOpened(editor, index);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        table_->fillEditor(static_cast<QLineEdit*>(editor), index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        table_->writeEditor(static_cast<QLineEdit*>(editor), index);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        editor->setGeometry(option.rect);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && editor == table_->editor_)
            return table_->editorEvent(editor, event);
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    EditingTable* table_;
};

EditingTable::EditingTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {
    setItemDelegate(new CellEditDelegate(this));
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

QLineEdit* EditingTable::createCellEditor(QWidget* parent, const QModelIndex&) {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    return editor;
}

QString EditingTable::editorText(const QLineEdit* editor) const {
    return editor->text();
}

void EditingTable::fillEditor(QLineEdit* editor, const QModelIndex& index) {
    editor->setText(index.data(Qt::EditRole).toString());
    editor->selectAll();
    editor->setModified(false);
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
    leaving_ = true;
    QWidget::focusNextPrevChild(next);
    leaving_ = false;
}

bool EditingTable::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    if (!leaving_ && focus && (focus == this || isAncestorOf(focus))) {
        moveTab(tabOrigin(), next);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void EditingTable::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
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
    return QTableWidget::edit(index, trigger, event);
}

void EditingTable::mousePressEvent(QMouseEvent* event) {
    if (editor_ && !takeEdit()) {
        editor_->setFocus();
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void EditingTable::mouseDoubleClickEvent(QMouseEvent* event) {
    if (editor_ && !takeEdit()) {
        editor_->setFocus();
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

void EditingTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The view would take the open editor's text without asking and close it.
    if (editor_ && current != editedIndex_ && !takeEdit()) {
        viewport()->update();
        return;
    }
    QTableWidget::currentChanged(current, previous);
}

void EditingTable::editorOpened(QLineEdit* editor, const QModelIndex& index) {
    editor_ = editor;
    editedIndex_ = index;
    refusedReason_.clear();
    editorPalette_ = editor->palette();
    connect(editor, &QLineEdit::textEdited, this, &EditingTable::clearMark);
}

void EditingTable::writeEditor(QLineEdit* editor, const QModelIndex& index) {
    if (!editor->isModified() || !index.isValid())
        return;
    const QString text = editorText(editor);
    if (!refusal(index, text).isEmpty())
        return;
    editor->setModified(false);
    model()->setData(index, text, Qt::EditRole);
    textTaken(index);
}

bool EditingTable::takeEdit() {
    QPointer<QLineEdit> editor = editor_;
    if (!editor)
        return true;
    const QModelIndex index = editedIndex_;
    if (editor->isModified() && index.isValid()) {
        const QString text = editorText(editor);
        const QString reason = refusal(index, text);
        if (!reason.isEmpty()) {
            markRefused(reason);
            textRefusedAt(index, text, reason);
            return false;
        }
    }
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
    QPointer<QLineEdit> editor = editor_;
    if (!editor)
        return;
    editor_ = nullptr;
    editor->disconnect(this);
    refusedReason_.clear();
    QToolTip::hideText();
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    emit editClosed();
}

std::optional<EditRefusal> EditingTable::commitPendingEdit() {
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
    QToolTip::showText(editor_->mapToGlobal(QPoint(0, editor_->height())), reason, editor_);
    emit editRefused(reason);
}

void EditingTable::clearMark() {
    if (!editor_ || refusedReason_.isEmpty())
        return;
    refusedReason_.clear();
    editor_->setPalette(editorPalette_);
    editor_->setToolTip(QString());
    QToolTip::hideText();
}

bool EditingTable::editorEvent(QLineEdit* editor, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape belongs to the editor, not to a shortcut of the window.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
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
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            const QModelIndex from = editedIndex_;
            if (takeEdit())
                moveTab(from, next);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            takeEdit();
            return true;
        default:
            return false;
        }
    }
    case QEvent::FocusOut: {
        // Focus inside the editor, or a window that lost the focus (a
        // message box, another program): the edit goes on.
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == editor)
                return false;
        if (!editor->isActiveWindow())
            return false;
        takeEdit();
        return false;
    }
    default:
        return false;
    }
}
