#include "widgets/control_grid.h"

#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

// A list that reports the width of its longest item as the least it needs,
// so a cell narrower than an item is seen as too narrow (and no wider: no
// room is kept for a number of characters).
void fitToLongestItem(SelectList* list) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumContentsLength(0);
}

} // namespace

ControlGrid::ControlGrid(std::vector<Column> columns, int rows, int rowHeight, QWidget* parent)
    : QTableWidget(rows, int(columns.size()), parent), columns_(std::move(columns)),
      checks_(columns_.size()), kept_(std::size_t(rows) * columns_.size()),
      controls_(std::size_t(rows) * columns_.size()), rowHeight_(rowHeight) {
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    verticalHeader()->hide();
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // The headers carry their own leading blanks, which place them over
    // their cells: the texts start at the left.
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const int count = columnCount();
    for (int c = 0; c < count; ++c) {
        const Column& col = columns_[std::size_t(c)];
        setHorizontalHeaderItem(c, new QTableWidgetItem(col.header));
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < count; ++c) {
            const Column& col = columns_[std::size_t(c)];
            switch (col.cell) {
            case Cell::Number: {
                auto* item = new QTableWidgetItem(QStringLiteral(" %1").arg(r + 1));
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
                item->setForeground(palette().buttonText());
                setItem(r, c, item);
                break;
            }
            case Cell::Text: {
                auto* item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled);
                setItem(r, c, item);
                break;
            }
            case Cell::Check: {
                // The box sits in the middle of its cell, on the grid's colour.
                auto* box = new QCheckBox;
                place(r, c, box, Qt::AlignCenter, 0);
                break;
            }
            case Cell::List: {
                auto* list = new SelectList(col.items);
                fitToLongestItem(list);
                connect(list, &QComboBox::activated, this,
                        [this, r, c](int index) { emit listActivated(r, c, index); });
                place(r, c, list, {}, 1);
                break;
            }
            case Cell::Masked: {
                auto* edit = new MaskEdit(col.editMask);
                edit->setFrame(false);
                connect(edit, &LineEdit::exited, this, [this, r, c] { leaveEdit(r, c); });
                connect(edit, &QLineEdit::returnPressed, this, [this, r, c] { leaveEdit(r, c); });
                kept_[std::size_t(r) * columns_.size() + std::size_t(c)] = edit->maskedText();
                place(r, c, edit, {}, 0);
                break;
            }
            }
        }
    }

    // Every row as high as its tallest control needs, every column as wide.
    widths_.resize(columns_.size());
    // A header needs its text and the style's margins on either side.
    const QFontMetrics headerFont(header->font());
    const int headerMargins =
        2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    for (int c = 0; c < count; ++c) {
        const Column& col = columns_[std::size_t(c)];
        widths_[std::size_t(c)] =
            std::max(col.width, headerFont.horizontalAdvance(col.header) + headerMargins);
    }
    // A cell shows its control in the column's width less the grid line.
    const int line = showGrid() ? 1 : 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < count; ++c)
            if (QWidget* w = cellWidget(r, c)) {
                const QSize least = w->minimumSizeHint();
                rowHeight_ = std::max(rowHeight_, least.height() + line);
                widths_[std::size_t(c)] = std::max(widths_[std::size_t(c)], least.width() + line);
            }
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    applyWidths();
}

void ControlGrid::applyWidths() {
    for (std::size_t c = 0; c < widths_.size(); ++c)
        setColumnWidth(int(c), widths_[c]);
}

void ControlGrid::place(int row, int column, QWidget* control, Qt::Alignment alignment,
                        int margin) {
    // The view shows every cell widget it places, so the control lies in a
    // holder of its own: hiding the control (a list a row does not use) then
    // lasts.
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(control, 0, alignment);
    controls_[std::size_t(row) * columns_.size() + std::size_t(column)] = control;
    setCellWidget(row, column, holder);
}

QWidget* ControlGrid::cellControl(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return controls_[std::size_t(row) * columns_.size() + std::size_t(column)];
}

QCheckBox* ControlGrid::checkBox(int row, int column) const {
    return qobject_cast<QCheckBox*>(cellControl(row, column));
}

SelectList* ControlGrid::list(int row, int column) const {
    return qobject_cast<SelectList*>(cellControl(row, column));
}

MaskEdit* ControlGrid::edit(int row, int column) const {
    return qobject_cast<MaskEdit*>(cellControl(row, column));
}

QString ControlGrid::cellText(int row, int column) const {
    if (columns_.at(std::size_t(column)).cell == Cell::Masked)
        return kept_.at(std::size_t(row) * columns_.size() + std::size_t(column));
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void ControlGrid::setCellText(int row, int column, const QString& text) {
    if (MaskEdit* e = edit(row, column)) {
        e->setMaskedText(text);
        kept_.at(std::size_t(row) * columns_.size() + std::size_t(column)) = e->maskedText();
    } else if (QTableWidgetItem* it = item(row, column)) {
        it->setText(text);
    }
}

void ControlGrid::setTextCheck(int column, TextCheck check) {
    checks_.at(std::size_t(column)) = std::move(check);
}

void ControlGrid::commitEdits() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (edit(r, c))
                leaveEdit(r, c);
}

void ControlGrid::leaveEdit(int row, int column) {
    MaskEdit* e = edit(row, column);
    QString& kept = kept_.at(std::size_t(row) * columns_.size() + std::size_t(column));
    const QString text = e->maskedText();
    if (text == kept)
        return;
    const TextCheck& check = checks_.at(std::size_t(column));
    if (!check || check(text)) {
        kept = text;
        emit textKept(row, column);
        return;
    }
    e->setMaskedText(kept);
    emit textRefused(row, column, text);
}

void ControlGrid::fitListColumn(int column, const std::vector<QStringList>& itemSets) {
    // A list of the same style and font, measured with each set in turn.
    SelectList probe(this);
    probe.hide();
    fitToLongestItem(&probe);
    int& width = widths_.at(std::size_t(column));
    const int line = showGrid() ? 1 : 0;
    for (const QStringList& items : itemSets) {
        probe.setItems(items);
        width = std::max(width, probe.minimumSizeHint().width() + 2 + line);
    }
    applyWidths();
}

void ControlGrid::showAllRows() {
    // The header is one line: as high as its own size hint (its minimum,
    // that of a scroll area, would count scroll bars it never shows).
    horizontalHeader()->setFixedHeight(horizontalHeader()->sizeHint().height());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c)
        width += columnWidth(c);
    const int height =
        2 * frameWidth() + horizontalHeader()->sizeHint().height() + rowCount() * rowHeight_;
    setFixedSize(width, height);
}

std::vector<QWidget*> ControlGrid::controls() const {
    std::vector<QWidget*> out;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            if (QWidget* w = cellControl(r, c))
                out.push_back(w);
        }
    return out;
}

struct ControlGrid::RowContents {
    std::vector<QString> texts; // item texts and kept texts, by column
    std::vector<QString> shown; // what a masked cell shows (may be half typed)
    std::vector<Qt::CheckState> checks;
    std::vector<QStringList> items;
    std::vector<int> choices;
};

ControlGrid::RowContents ControlGrid::takeRow(int row) const {
    RowContents c;
    const std::size_t n = columns_.size();
    c.texts.resize(n);
    c.shown.resize(n);
    c.checks.resize(n, Qt::Unchecked);
    c.items.resize(n);
    c.choices.resize(n, -1);
    for (std::size_t col = 0; col < n; ++col) {
        const int column = int(col);
        switch (columns_[col].cell) {
        case Cell::Number:
            break;
        case Cell::Text:
            c.texts[col] = cellText(row, column);
            break;
        case Cell::Masked:
            c.texts[col] = cellText(row, column);
            c.shown[col] = edit(row, column)->maskedText();
            break;
        case Cell::Check:
            c.checks[col] = checkBox(row, column)->checkState();
            break;
        case Cell::List: {
            const SelectList* l = list(row, column);
            for (int i = 0; i < l->count(); ++i)
                c.items[col] << l->itemText(i);
            c.choices[col] = l->currentIndex();
            c.checks[col] = l->isHidden() ? Qt::Unchecked : Qt::Checked; // shown or not
            break;
        }
        }
    }
    return c;
}

void ControlGrid::putRow(int row, const RowContents& c) {
    for (std::size_t col = 0; col < columns_.size(); ++col) {
        const int column = int(col);
        switch (columns_[col].cell) {
        case Cell::Number:
            break;
        case Cell::Text:
            setCellText(row, column, c.texts[col]);
            break;
        case Cell::Masked:
            setCellText(row, column, c.texts[col]);
            edit(row, column)->setMaskedText(c.shown[col]);
            break;
        case Cell::Check:
            checkBox(row, column)->setCheckState(c.checks[col]);
            break;
        case Cell::List: {
            SelectList* l = list(row, column);
            l->setItems(c.items[col]);
            l->selectIndex(c.choices[col]);
            l->setHidden(c.checks[col] == Qt::Unchecked);
            break;
        }
        }
    }
}

void ControlGrid::setRowsMovable(bool movable) {
    rowsMovable_ = movable;
    dragFrom_ = -1;
}

void ControlGrid::moveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    const RowContents moving = takeRow(from);
    const int step = to > from ? 1 : -1;
    for (int r = from; r != to; r += step)
        putRow(r, takeRow(r + step));
    putRow(to, moving);
    emit rowMoved(from, to);
}

bool ControlGrid::viewportEvent(QEvent* event) {
    // Dragging by the number cell: the press picks the row, the release
    // over another row moves it there.
    if (rowsMovable_) {
        const auto numberRowAt = [this](const QPoint& pos, bool numberCellOnly) {
            const QModelIndex index = indexAt(pos);
            if (!index.isValid())
                return -1;
            if (numberCellOnly && columns_.at(std::size_t(index.column())).cell != Cell::Number)
                return -1;
            return index.row();
        };
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                dragFrom_ = numberRowAt(e->position().toPoint(), true);
                if (dragFrom_ >= 0) {
                    viewport()->setCursor(Qt::SizeVerCursor);
                    return true;
                }
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            if (dragFrom_ < 0)
                break;
            const auto* e = static_cast<QMouseEvent*>(event);
            const int from = dragFrom_;
            dragFrom_ = -1;
            viewport()->unsetCursor();
            const int to = numberRowAt(e->position().toPoint(), false);
            if (to >= 0)
                moveRow(from, to);
            return true;
        }
        default:
            break;
        }
    }
    return QTableWidget::viewportEvent(event);
}
