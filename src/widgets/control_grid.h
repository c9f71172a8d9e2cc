#pragma once
// A grid of fixed rows under a row of column headers, declared column by
// column over a GridModel: ticks, choices from a list, masked texts, row
// numbers and plain texts. Column 0 may number the rows (" 1", " 2", ...).
//
// No control sits in a cell: every cell is drawn from the model, and an
// editor exists only while a cell is edited (see EditingTable).
//   Check   a click anywhere in the cell or Space on the current cell toggles
//           the tick.
//   List    the cell shows the chosen item; a click opens a list over the
//           cell with its items dropped down, F2 or typing opens it closed
//           (Up, Down and letters choose, Alt+Down drops it down). A choice
//           is taken when it is made (listActivated); a choice from the
//           drop-down also closes the list. A wheel turn never chooses.
//   Masked  F2, a double-click or typing edits the text with the whole text
//           selected, whatever place was clicked; Enter takes the text,
//           Escape drops it; the column's check may refuse a text, which
//           then stays in its marked editor with the reason. A cell's text is
//           what the program set or the user's taken edit, never passed
//           through the mask: the mask governs only what a person types.
//
// Tab and Shift+Tab run through the masked, tick and shown list cells row by
// row, left to right, and leave the grid at either end.
#include "widgets/editing_table.h"
#include "widgets/grid_model.h"

#include <QStringList>
#include <functional>
#include <vector>

class MaskEdit;
class SelectList;

class ControlGrid : public EditingTable {
    Q_OBJECT
public:
    using Cell = GridModel::Kind;
    struct Column {
        QString header;
        int width; // designed width; widened when its contents need more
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
    GridModel* gridModel() const { return model_; }

    // Tick cells.
    bool isChecked(int row, int column) const;
    void setChecked(int row, int column, bool checked);
    // List cells: the items, the item chosen (-1: none), whether it shows.
    QStringList listItems(int row, int column) const;
    // New items, the first chosen.
    void setListItems(int row, int column, const QStringList& items);
    // The same number of items under new texts; the choice stays.
    void renameListItems(int row, int column, const QStringList& items);
    int listIndex(int row, int column) const;
    // Chooses item `index`, or none when there is no such item.
    void setListIndex(int row, int column, int index);
    bool isListShown(int row, int column) const;
    void setListShown(int row, int column, bool shown);

    // The editor open on a masked cell; nullptr while the cell is not edited.
    MaskEdit* editor(int row, int column) const;
    // The list open on a list cell; nullptr while the cell is not edited.
    SelectList* listEditor(int row, int column) const;
    // Whether a cell of `row` is being edited.
    bool isEditingRow(int row) const;

    // The text of a masked or text cell: as set, or as the user's edit left it.
    QString cellText(int row, int column) const;
    // Shows `text` as it is (no mask, no check: values loaded by the program).
    void setCellText(int row, int column, const QString& text);
    // The check of the masked cells of `column`; without one every text is taken.
    void setTextCheck(int column, TextCheck check);
    void setEditorSetup(int column, EditorSetup setup);
    // The alignment of a column's texts, in its cells and in its editors.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // A header cut to its column shows itself whole in its tooltip.
    void setHeaderToolTip(int column, const QString& tip);

    // Widens `column` so that its cells show every item of each set whole.
    void fitListColumn(int column, const std::vector<QStringList>& itemSets);
    // Widens a masked column to show `characters` hexadecimal digits whole,
    // however wide the widest of them is in the grid's font, in a cell and
    // in its editor.
    void fitTextColumn(int column, int characters);
    // Widens each column to show its header whole.
    void fitHeaders();
    // The grid is as high as all its rows and as wide as all its columns, so
    // it never scrolls (the task grid); a grid with more rows than fit keeps
    // its vertical scroll bar instead.
    void showAllRows();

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
    // The user chose item `index` of a list (also the item it showed), with
    // the mouse or the keys. Changes made by code are not reported.
    void listActivated(int row, int column, int index);
    // The user toggled a tick.
    void checkToggled(int row, int column, bool checked);
    // A masked cell took the user's edit.
    void textKept(int row, int column);
    // A masked cell refused the user's edit, which stays in its editor.
    void textRefused(int row, int column, const QString& refused, const QString& reason);
    // The contents of row `from` moved to row `to` (by a drag or moveRow).
    void rowMoved(int from, int to);

protected:
    QWidget* createCellEditor(QWidget* parent, const QModelIndex& index) override;
    void fillEditor(QWidget* editor, const QModelIndex& index) override;
    QString editorText(const QLineEdit* editor) const override;
    QString refusal(const QModelIndex& index, const QString& text) const override;
    void textTaken(const QModelIndex& index) override;
    void textRefusedAt(const QModelIndex& index, const QString& text,
                       const QString& reason) override;
    bool isTabStop(const QModelIndex& index) const override;
    bool paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const override;
    bool cellEvent(QEvent* event, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    bool viewportEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyWidths();
    void chooseFromList(const QModelIndex& index, int choice, bool fromDropDown);
    // The room a list cell keeps right of its text for its arrow.
    int arrowRoom() const;
    // The room the view keeps around a cell's text.
    int textMargins() const;
    static int textWidth(const QString& text, const QFont& font);

    std::vector<Column> columns_;
    GridModel* model_;
    std::vector<int> widths_;
    std::vector<TextCheck> checks_;
    std::vector<EditorSetup> setups_;
    std::vector<Qt::Alignment> alignments_;
    int rowHeight_;
    bool rowsMovable_ = false;
    int dragFrom_ = -1;       // the row whose number cell was pressed, while dragging
    QModelIndex listPress_{}; // the list cell a press landed on
};
