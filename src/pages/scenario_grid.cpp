/*
 * Shows the control scenarios as a table whose vertical header holds each scenario's name (grid
 * column 0) and whose scrolling columns hold its other cells, translating between the model's
 * 0-based indices and the 1-based rows and columns the scenario rules use. The rules decide which
 * cells open an editor, what a double-click toggles and what a row becomes after a typed value
 * goes in; the view reads a row with rowCells and writes it back with setRowCells. The horizontal
 * header is a WaveHeader that paints the current row's waveform, which currentWaveform builds from
 * the row's cells, an open editor's typed text, the first visible column and the geometry. A
 * change of current cell, a scroll, each keystroke in an editor and the closing of an editor all
 * ask for that repaint.
 */
#include "pages/scenario_grid.h"

#include "texts/ui_texts.h"
#include "widgets/grid_model.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

namespace {

// Pixel sizes of the fixed first column (the vertical header), of each scrolling column, of the
// header row the waveform is drawn in, and the least height of a row.
constexpr int kFirstColumnWidth = 110;
constexpr int kColumnWidth = 46;
constexpr int kHeaderHeight = 28;
constexpr int kRowHeight = 16;

// The header row: empty sections with the grid's waveform drawn over them.
class WaveHeader : public QHeaderView {
public:
    explicit WaveHeader(ScenarioGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        const scenario::Waveform wave = grid_->currentWaveform();
        // With no level line the header shows only what the base class painted.
        if (wave.levelLine.empty())
            return;
        QPainter p(viewport());
        p.setRenderHint(QPainter::Antialiasing, false);
        // The waveform is in grid coordinates, whose x = W(0) is this
        // header's left edge, with the first visible column starting there.
        p.translate(-grid_->geometry().widths[0] + grid_->firstVisibleColumnOffset(), 0);
        // The level line is drawn blue and 2 pixels wide, the arrow dark red and 1 pixel wide.
        p.setPen(QPen(QColor(0, 0, 255), 2, Qt::SolidLine));
        p.drawPolyline(wave.levelLine.data(), int(wave.levelLine.size()));
        // The arrow is drawn only when it has a shaft, and its head only when the head has points.
        if (!wave.arrowShaft.isNull()) {
            p.setPen(QPen(QColor(128, 0, 0), 1));
            p.drawLine(wave.arrowShaft);
            if (!wave.arrowHead.empty())
                p.drawPolyline(wave.arrowHead.data(), int(wave.arrowHead.size()));
        }
    }

private:
    ScenarioGrid* grid_;
};

} // namespace

// The model has kColumns - 1 columns because grid column 0 is the vertical header, not a model
// column; every column starts with an empty title and the Masked kind.
ScenarioGrid::ScenarioGrid(const UiTexts& texts, QWidget* parent)
    : EditingTable(parent), texts_(texts),
      model_(new GridModel(std::vector<GridModel::Column>(scenario::kColumns - 1,
                                                          {QString(), GridModel::Kind::Masked}),
                           scenario::kScenarios, this)) {
    setObjectName(QStringLiteral("StringGrid2"));
    setModel(model_);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // The header is replaced before it is configured, so the size and resize settings below apply
    // to the WaveHeader.
    setHorizontalHeader(new WaveHeader(this));
    horizontalHeader()->setFixedHeight(kHeaderHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    // The font was made bold above, so these metrics are the bold font's: a row is kRowHeight
    // pixels high, or more when that font needs it.
    verticalHeader()->setDefaultSectionSize(std::max(kRowHeight, fontMetrics().height() + 2));
    verticalHeader()->setFixedWidth(kFirstColumnWidth);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
    // Scrolling goes by whole columns, so the section under the header's left edge is normally a
    // whole visible column; with every row on screen there is no vertical scroll bar.
    setHorizontalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(SingleSelection);
    for (int c = 0; c < model_->columnCount(); ++c)
        model_->setAlignment(c, Qt::AlignCenter);
    corner_ = new QLabel(this);
    corner_->setObjectName(QStringLiteral("StringGrid2Corner"));
    corner_->setFont(bold);
    corner_->setAlignment(Qt::AlignCenter);

    // The model index is turned into the 1-based row and column the rules use.
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { toggleCell(index.row() + 1, index.column() + 1); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ScenarioGrid::followScroll);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ScenarioGrid::redrawWaveform);
    // Once the editor closes the waveform reads the cell again.
    connect(this, &EditingTable::editClosed, this, &ScenarioGrid::redrawWaveform);
    // The grid is as wide as the page lets it be; its height is its rows.
    setMinimumWidth(kFirstColumnWidth + 6 * kColumnWidth);
    // Header, all rows, the scroll bar and the frame on both sides add up to the fixed height; the
    // minimum width is 110 + 6 · 46 = 386 pixels, the first column and six scrolling ones.
    const int height = kHeaderHeight + rowCount() * verticalHeader()->defaultSectionSize() +
                       horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
    setFixedHeight(height);
}

// Entry 0 is the scenario's name from the vertical header, entries 1.. are the cells; `row` is not
// range-checked.
QStringList ScenarioGrid::rowCells(int row) const {
    QStringList cells;
    cells << model_->headerData(row - 1, Qt::Vertical).toString();
    for (int c = 0; c < model_->columnCount(); ++c)
        cells << model_->text(row - 1, c);
    return cells;
}

// QStringList::value gives an empty string past the list's end, so a shorter list blanks the
// remaining cells.
void ScenarioGrid::setRowCells(int row, const QStringList& cells) {
    model_->setHeaderData(row - 1, Qt::Vertical, cells.value(0));
    for (int c = 0; c < model_->columnCount(); ++c)
        model_->setText(row - 1, c, cells.value(c + 1));
    redrawWaveform();
}

// The arguments come as column, row while setCurrentCell takes row, column; both are shifted from
// 1-based to 0-based.
void ScenarioGrid::setCurrentGridCell(int column, int row) {
    setCurrentCell(row - 1, column - 1);
}

int ScenarioGrid::firstVisibleColumn() const {
    // logicalIndexAt gives -1 when no section lies under x = 0, which is clamped to column 1;
    // scrolled by three columns it gives 3, so column 4 is returned.
    return std::max(0, horizontalHeader()->logicalIndexAt(0)) + 1;
}

int ScenarioGrid::firstVisibleColumnOffset() const {
    return horizontalHeader()->sectionViewportPosition(firstVisibleColumn() - 1);
}

scenario::GridGeometry ScenarioGrid::geometry() const {
    scenario::GridGeometry g;
    // widths[0] is the vertical header's width, widths[c] the width of grid column c.
    g.widths[0] = verticalHeader()->width();
    for (int c = 1; c < scenario::kColumns; ++c)
        g.widths[std::size_t(c)] = columnWidth(c - 1);
    g.headerHeight = horizontalHeader()->height();
    // A section's width includes the line drawn at its right.
    g.gridLine = 0;
    return g;
}

scenario::Waveform ScenarioGrid::currentWaveform() const {
    // With no current row the waveform is that of row 1.
    const int row = currentRow() < 0 ? 1 : currentGridRow();
    QStringList cells = rowCells(row);
    const QModelIndex edited = editedIndex();
    // The typed text replaces the stored one only while the editor is visible in this very row and
    // the rules would take the text, so a half-typed number out of range leaves the waveform as
    // stored.
    if (edited.isValid() && openEditor()->isVisible() && edited.row() == row - 1) {
        const int column = edited.column() + 1;
        if (scenario::acceptsText(column, openEditor()->text()))
            cells[column] = openEditor()->text();
    }
    return scenario::waveform(cells, firstVisibleColumn(), geometry(), texts_);
}

QWidget* ScenarioGrid::createCellEditor(QWidget* parent, const QModelIndex& index) {
    // The base class's editor is used as a QLineEdit and only given a name, a validator and a
    // repaint on each change.
    auto* edit = static_cast<QLineEdit*>(EditingTable::createCellEditor(parent, index));
    edit->setObjectName(QStringLiteral("StringGrid2Editor"));
    // Digits only, at most five; whether the number fits is the refusal's
    // to say, so a number out of range stays visible with its reason.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edit));
    // Each keystroke repaints the waveform, which reads the editor's text through currentWaveform.
    connect(edit, &QLineEdit::textChanged, this, &ScenarioGrid::redrawWaveform);
    return edit;
}

// Any column other than the count column gets the pulse-time range in its message.
QString ScenarioGrid::refusalText(int column, const QString& text) {
    if (scenario::acceptsText(column, text))
        return {};
    if (column == scenario::kCountColumn)
        return tr("Количество повторений: от 0 до %1").arg(scenario::kMaxCount);
    return tr("Время импульса: от 1 до %1").arg(scenario::kMaxDuration);
}

QString ScenarioGrid::refusal(const QModelIndex& index, const QString& text) const {
    return refusalText(index.column() + 1, text);
}

// Tab stops on the cells the rules would open for the row as it stands now.
bool ScenarioGrid::isTabStop(const QModelIndex& index) const {
    return index.isValid() &&
           scenario::editable(rowCells(index.row() + 1), index.column() + 1, texts_);
}

void ScenarioGrid::setCornerText(const QString& text) {
    corner_->setText(text);
}

void ScenarioGrid::redrawWaveform() {
    horizontalHeader()->viewport()->update();
}

bool ScenarioGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Only the cells the rules open take an editor; an open editor is never
    // closed by them.
    if (trigger != NoEditTriggers && trigger != CurrentChanged && index.isValid() &&
        !scenario::editable(rowCells(index.row() + 1), index.column() + 1, texts_))
        return false;
    return EditingTable::edit(index, trigger, event);
}

void ScenarioGrid::updateGeometries() {
    EditingTable::updateGeometries();
    if (!corner_)
        return; // during construction
    // The label takes the place of the view's own corner button.
    for (QAbstractButton* b : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        b->hide();
    const int f = frameWidth();
    // The label covers the corner where the two headers meet, just inside the frame.
    corner_->setGeometry(f, f, verticalHeader()->width(), horizontalHeader()->height());
}

void ScenarioGrid::toggleCell(int row, int column) {
    QStringList cells = rowCells(row);
    // scenario::toggle reports whether it changed the cells; only then is the row written back and
    // redrawn.
    if (scenario::toggle(cells, column, texts_))
        setRowCells(row, cells);
}

void ScenarioGrid::followScroll() {
    const int first = firstVisibleColumn();
    // A current cell scrolled out on the left moves to the first visible column of its row, so it
    // stays on screen.
    if (currentRow() >= 0 && currentGridColumn() < first)
        setCurrentGridCell(first, currentGridRow());
    redrawWaveform();
}

void ScenarioGrid::textTaken(const QModelIndex& index) {
    applyRowRules(index.row() + 1);
}

void ScenarioGrid::applyRowRules(int row) {
    QStringList cells = rowCells(row);
    scenario::afterEdit(cells, texts_);
    // The row is written back only when the rules changed it; followScroll repaints the waveform
    // either way.
    if (cells != rowCells(row))
        setRowCells(row, cells);
    followScroll();
}
