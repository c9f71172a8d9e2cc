#pragma once
// A grid of fixed rows whose cells carry controls: check boxes, select-only
// lists and masked edits, declared column by column, under a row of column
// headers. Column 0 may number the rows (" 1", " 2", ...). The controls sit in
// their cells and move with them when the grid scrolls; the grid itself takes
// no focus, so Tab runs through its controls row by row, left to right.
//
// A masked cell keeps the last text it accepted: when the user leaves an
// edited cell, its column's check decides whether the new text is kept or
// the cell goes back to the text it had. cellText() always returns a kept
// text, so a half-typed value is never read.
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <vector>

class MaskEdit;
class QCheckBox;
class SelectList;

class ControlGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class Cell : std::uint8_t {
        Number, // the row number after a blank, shown like a header
        Check,  // a check box
        List,   // a select-only list
        Masked, // a masked edit
        Text,   // text the grid shows, not edited
    };
    struct Column {
        QString header;
        int width; // designed width; widened when its controls need more
        Cell cell = Cell::Text;
        QStringList items{}; // List: the items each list starts with
        QString editMask{};  // Masked: the edit mask ("!99:99;1;-")
    };
    // Whether an edited masked text may be kept.
    using TextCheck = std::function<bool(const QString& maskedText)>;

    ControlGrid(std::vector<Column> columns, int rows, int rowHeight, QWidget* parent = nullptr);

    int rows() const { return rowCount(); }
    const Column& spec(int column) const { return columns_.at(std::size_t(column)); }

    // The control of a cell; nullptr when the column carries another kind.
    QCheckBox* checkBox(int row, int column) const;
    SelectList* list(int row, int column) const;
    MaskEdit* edit(int row, int column) const;

    // The kept text of a masked cell, or the text of a Text cell.
    QString cellText(int row, int column) const;
    // Shows and keeps `text` (no check: values loaded by the program).
    void setCellText(int row, int column, const QString& text);
    // The check of the masked cells of `column`; without one every text is kept.
    void setTextCheck(int column, TextCheck check);
    // Decides every masked cell as if the user left it now: a text that
    // passes its check is kept, any other goes back. Run before reading the
    // cells while the user may be typing in one.
    void commitEdits();

    // Widens `column` so that its lists show every item of each set whole.
    void fitListColumn(int column, const std::vector<QStringList>& itemSets);
    // The grid is as high as all its rows and as wide as all its columns, so
    // it never scrolls (the task grid); a grid with more rows than fit keeps
    // its vertical scroll bar instead.
    void showAllRows();

    // The controls in the order Tab reaches them: row by row, left to right.
    std::vector<QWidget*> controls() const;

    // Row moving: with it on, the user drags a row by its number cell and
    // drops it on another row. The dragged row's contents (texts, kept
    // texts, ticks, list items and choices; not the number cell) go to the
    // row it was dropped on and the rows between shift by one towards the
    // place it left. Off by default.
    void setRowsMovable(bool movable);
    bool rowsMovable() const { return rowsMovable_; }
    // Moves the contents of row `from` to row `to` as a drag does, and
    // reports it with rowMoved (nothing happens when they are the same).
    void moveRow(int from, int to);

signals:
    // The user chose item `index` of a list (also the item it showed):
    // with the mouse, the keys or the wheel of the focused list. Changes
    // made by code are not reported.
    void listActivated(int row, int column, int index);
    // The user left an edited masked cell: its text was kept, or refused and
    // the cell shows its kept text again.
    void textKept(int row, int column);
    void textRefused(int row, int column, const QString& refused);
    // The contents of row `from` moved to row `to` (by a drag or moveRow).
    void rowMoved(int from, int to);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    QWidget* cellControl(int row, int column) const;
    void place(int row, int column, QWidget* control, Qt::Alignment alignment, int margin);
    void leaveEdit(int row, int column);
    void applyWidths();
    // Copies the contents of row `from` over row `to` (not the number cells).
    struct RowContents;
    RowContents takeRow(int row) const;
    void putRow(int row, const RowContents& contents);

    std::vector<Column> columns_;
    std::vector<int> widths_;
    std::vector<TextCheck> checks_;
    std::vector<QString> kept_;      // row * columns + column
    std::vector<QWidget*> controls_; // the control of each cell, or nullptr
    int rowHeight_;
    bool rowsMovable_ = false;
    int dragFrom_ = -1; // the row whose number cell was pressed, while dragging
};
