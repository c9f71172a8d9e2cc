#pragma once
// The control-scenario grid "StringGrid2": one row per scenario, the fixed
// first column naming it, and the header row above the other columns, where
// the waveform of the current row is drawn. Cells are addressed as the
// scenario rules number them: row 1..14, column 0..19.
#include "page_rules/scenario_rules.h"
#include "widgets/editing_table.h"

#include <QLineEdit>

class GridModel;
class QLabel;
struct UiTexts;

class ScenarioGrid : public EditingTable {
    Q_OBJECT
public:
    explicit ScenarioGrid(const UiTexts& texts, QWidget* parent = nullptr);

    // The 20 cells of row `row` (1..14).
    QStringList rowCells(int row) const;
    void setRowCells(int row, const QStringList& cells);
    // Grid column of the current cell (1..19) and its row (1..14).
    int currentGridColumn() const { return currentColumn() + 1; }
    int currentGridRow() const { return currentRow() + 1; }
    void setCurrentGridCell(int column, int row);
    // The first scrolling column on screen (1 when not scrolled): the one
    // under the left edge of the scrolling part, even when partly hidden.
    int firstVisibleColumn() const;
    // How far the first visible column's left edge lies right of the
    // header's left edge (negative when it is partly hidden): the waveform,
    // computed as if it started there, is drawn shifted by it.
    int firstVisibleColumnOffset() const;
    // The geometry the waveform is computed from.
    scenario::GridGeometry geometry() const;
    // The waveform of the current row as it is drawn now.
    scenario::Waveform currentWaveform() const;
    // Sets the corner text (cell 0, 0).
    void setCornerText(const QString& text);
    // Redraws the waveform.
    void redrawWaveform();
    // Why a typed text does not fit a cell of `column` (1..19): the allowed
    // range in the words of the field; empty when it fits.
    static QString refusalText(int column, const QString& text);

protected:
    // While an editor is open the waveform reads the text being typed (when
    // the cell would take it) in place of the cell's.
    QWidget* createCellEditor(QWidget* parent, const QModelIndex& index) override;
    QString refusal(const QModelIndex& index, const QString& text) const override;
    // A typed text went into a cell: the row's rules follow.
    void textTaken(const QModelIndex& index) override;
    bool isTabStop(const QModelIndex& index) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;

private:
    // A double-click on a cell: the cycle and start-level toggles.
    void toggleCell(int row, int column);
    // The columns scrolled: the current cell stays on screen, the waveform
    // is redrawn from the first visible column.
    void followScroll();
    // A typed text went into row `row`: the row's rules, then the redraw.
    void applyRowRules(int row);

    const UiTexts& texts_;
    GridModel* model_;
    QLabel* corner_ = nullptr;
};
