#pragma once
// A grid of fixed rows under a row of column headers, declared column by
// column: text cells edited through a masked editor that exists only while
// the cell is edited, check boxes and select-only lists that sit in their
// cells, row numbers and plain texts. Column 0 may number the rows (" 1",
// " 2", ...).
//
// Editing a masked cell (see EditingTable): F2, a double-click or typing
// starts it with the whole text selected, whatever place was clicked; Enter
// takes the text, Escape drops it; the column's check may refuse a text,
// which then stays in its marked editor with the reason. A cell's text is
// what the program set or the user's taken edit, never passed through the
// mask: the mask governs only what a person types.
//
// Tab and Shift+Tab run through the masked cells and the shown controls row
// by row, left to right, and leave the grid at either end.
#include "widgets/editing_table.h"

#include <QStringList>
#include <functional>
#include <vector>

class MaskEdit;
class QCheckBox;
class SelectList;

class ControlGrid : public EditingTable {
    Q_OBJECT
public:
    enum class Cell : std::uint8_t {
        Number, // the row number after a blank, shown like a header
        Check,  // a check box
        List,   // a select-only list
        Masked, // text edited with a masked editor
        Text,   // text the grid shows, not edited
    };
    struct Column {
        QString header;
        int width; // designed width; widened when its controls need more
        Cell cell = Cell::Text;
        QStringList items{}; // List: the items each list starts with
        QString editMask{};  // Masked: the edit mask ("!99:99;1;-")
    };
    // Why an edited masked text may not be taken, in the words of its field
    // with the allowed range; empty when it may.
    using TextCheck = std::function<QString(const QString& maskedText)>;
    // Prepares each editor of a column as it is made (a narrower input mask).
    using EditorSetup = std::function<void(MaskEdit* editor)>;

    ControlGrid(std::vector<Column> columns, int rows, int rowHeight, QWidget* parent = nullptr);

    int rows() const { return rowCount(); }
    const Column& spec(int column) const { return columns_.at(std::size_t(column)); }

    // The control of a cell; nullptr when the column carries another kind.
    QCheckBox* checkBox(int row, int column) const;
    SelectList* list(int row, int column) const;
    // The editor open on a cell; nullptr while the cell is not edited.
    MaskEdit* editor(int row, int column) const;
    // Whether a cell of `row` is being edited.
    bool isEditingRow(int row) const;

    // The text of a masked or text cell: as set, or as the user's edit left it.
    QString cellText(int row, int column) const;
    // Shows `text` as it is (no mask, no check: values loaded by the program).
    void setCellText(int row, int column, const QString& text);
    // The check of the masked cells of `column`; without one every text is taken.
    void setTextCheck(int column, TextCheck check);
    void setEditorSetup(int column, EditorSetup setup);

    // Widens `column` so that its lists show every item of each set whole.
    void fitListColumn(int column, const std::vector<QStringList>& itemSets);
    // Widens a masked column to show `characters` of its editor's font whole.
    void fitTextColumn(int column, int characters);
    // The grid is as high as all its rows and as wide as all its columns, so
    // it never scrolls (the task grid); a grid with more rows than fit keeps
    // its vertical scroll bar instead.
    void showAllRows();

    // The cell controls, row by row, left to right.
    std::vector<QWidget*> controls() const;

    // Row moving: with it on, the user drags a row by its number cell and
    // drops it on another row. The dragged row's contents (texts, ticks,
    // list items and choices; not the number cell) go to the row it was
    // dropped on and the rows between shift by one towards the place it
    // left. Off by default.
    void setRowsMovable(bool movable);
    bool rowsMovable() const { return rowsMovable_; }
    // Moves the contents of row `from` to row `to` as a drag does, and
    // reports it with rowMoved (nothing happens when they are the same, or
    // while an edit that cannot be taken is open).
    void moveRow(int from, int to);

signals:
    // The user chose item `index` of a list (also the item it showed):
    // with the mouse, the keys or the wheel of the focused list. Changes
    // made by code are not reported.
    void listActivated(int row, int column, int index);
    // A masked cell took the user's edit.
    void textKept(int row, int column);
    // A masked cell refused the user's edit, which stays in its editor.
    void textRefused(int row, int column, const QString& refused, const QString& reason);
    // The contents of row `from` moved to row `to` (by a drag or moveRow).
    void rowMoved(int from, int to);

protected:
    QLineEdit* createCellEditor(QWidget* parent, const QModelIndex& index) override;
    QString editorText(const QLineEdit* editor) const override;
    void fillEditor(QLineEdit* editor, const QModelIndex& index) override;
    QString refusal(const QModelIndex& index, const QString& text) const override;
    void textTaken(const QModelIndex& index) override;
    void textRefusedAt(const QModelIndex& index, const QString& text,
                       const QString& reason) override;
    bool isTabStop(const QModelIndex& index) const override;
    void enterStop(const QModelIndex& index, Qt::FocusReason reason) override;
    QModelIndex tabOrigin() const override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* cellControl(int row, int column) const;
    void place(int row, int column, QWidget* control, Qt::Alignment alignment, int margin);
    void applyWidths();
    struct RowContents;
    RowContents takeRow(int row) const;
    void putRow(int row, const RowContents& contents);

    std::vector<Column> columns_;
    std::vector<int> widths_;
    std::vector<TextCheck> checks_;
    std::vector<EditorSetup> setups_;
    std::vector<QWidget*> controls_; // the control of each cell, or nullptr
    int rowHeight_;
    bool rowsMovable_ = false;
    int dragFrom_ = -1; // the row whose number cell was pressed, while dragging
};
