#include "widgets/control_grid.h"

#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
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

const char* const kRowProperty = "gridRow";
const char* const kColumnProperty = "gridColumn";

// The room a frameless line edit keeps around its text, and for its cursor.
constexpr int kEditorMargins = 8;

} // namespace

ControlGrid::ControlGrid(std::vector<Column> columns, int rows, int rowHeight, QWidget* parent)
    : EditingTable(rows, int(columns.size()), parent), columns_(std::move(columns)),
      checks_(columns_.size()), setups_(columns_.size()),
      controls_(std::size_t(rows) * columns_.size()), rowHeight_(rowHeight) {
    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // The headers carry their own leading blanks, which place them over
    // their cells: the texts start at the left.
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const int count = columnCount();
    for (int c = 0; c < count; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(columns_[std::size_t(c)].header));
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
            case Cell::Masked: {
                auto* item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                setItem(r, c, item);
                break;
            }
            case Cell::Check: {
                // The box sits in the middle of its cell, on the grid's colour,
                // no wider than its indicator (it has no caption).
                auto* box = new QCheckBox;
                box->setFixedSize(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) + 2,
                                  style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box) +
                                      2);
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
    // A masked cell's editor, without a frame, needs its text's height.
    for (const Column& col : columns_)
        if (col.cell == Cell::Masked)
            rowHeight_ = std::max(rowHeight_, fontMetrics().height() + 3 + line);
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
    // lasts. Tab reaches it through the grid, not the window's focus chain.
    auto* holder = new QWidget;
    holder->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(control, 0, alignment);
    control->setFocusPolicy(Qt::ClickFocus);
    control->setProperty(kRowProperty, row);
    control->setProperty(kColumnProperty, column);
    control->installEventFilter(this);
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

MaskEdit* ControlGrid::editor(int row, int column) const {
    const QModelIndex index = editedIndex();
    if (!index.isValid() || index.row() != row || index.column() != column)
        return nullptr;
    return qobject_cast<MaskEdit*>(openEditor());
}

bool ControlGrid::isEditingRow(int row) const {
    const QModelIndex index = editedIndex();
    return index.isValid() && index.row() == row;
}

QString ControlGrid::cellText(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void ControlGrid::setCellText(int row, int column, const QString& text) {
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
}

void ControlGrid::setTextCheck(int column, TextCheck check) {
    checks_.at(std::size_t(column)) = std::move(check);
}

void ControlGrid::setEditorSetup(int column, EditorSetup setup) {
    setups_.at(std::size_t(column)) = std::move(setup);
}

QLineEdit* ControlGrid::createCellEditor(QWidget* parent, const QModelIndex& index) {
    auto* editor = new MaskEdit(columns_.at(std::size_t(index.column())).editMask, parent);
    editor->setObjectName(QStringLiteral("%1Editor").arg(objectName()));
    editor->setFrame(false);
    if (const EditorSetup& setup = setups_.at(std::size_t(index.column())))
        setup(editor);
    return editor;
}

QString ControlGrid::editorText(const QLineEdit* editor) const {
    const auto* masked = qobject_cast<const MaskEdit*>(editor);
    return masked ? masked->maskedText() : editor->text();
}

void ControlGrid::fillEditor(QLineEdit* editor, const QModelIndex& index) {
    auto* masked = static_cast<MaskEdit*>(editor);
    masked->setMaskedText(index.data(Qt::EditRole).toString());
    masked->selectAll();
    masked->setModified(false);
}

QString ControlGrid::refusal(const QModelIndex& index, const QString& text) const {
    const TextCheck& check = checks_.at(std::size_t(index.column()));
    return check ? check(text) : QString();
}

void ControlGrid::textTaken(const QModelIndex& index) {
    emit textKept(index.row(), index.column());
}

void ControlGrid::textRefusedAt(const QModelIndex& index, const QString& text,
                                const QString& reason) {
    emit textRefused(index.row(), index.column(), text, reason);
}

bool ControlGrid::isTabStop(const QModelIndex& index) const {
    if (!index.isValid())
        return false;
    switch (columns_.at(std::size_t(index.column())).cell) {
    case Cell::Masked:
        return true;
    case Cell::Check:
    case Cell::List: {
        const QWidget* control = cellControl(index.row(), index.column());
        return control && control->isVisibleTo(this) && control->isEnabled();
    }
    default:
        return false;
    }
}

void ControlGrid::enterStop(const QModelIndex& index, Qt::FocusReason reason) {
    if (QWidget* control = cellControl(index.row(), index.column())) {
        setCurrentIndex(index);
        scrollTo(index);
        control->setFocus(reason);
        return;
    }
    EditingTable::enterStop(index, reason);
}

QModelIndex ControlGrid::tabOrigin() const {
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus->property(kRowProperty).isValid())
        return model()->index(focus->property(kRowProperty).toInt(),
                              focus->property(kColumnProperty).toInt());
    return currentIndex();
}

bool ControlGrid::eventFilter(QObject* watched, QEvent* event) {
    // A control that takes the focus makes its cell the current one, so that
    // Tab goes on from there.
    if (event->type() == QEvent::FocusIn) {
        const QVariant row = watched->property(kRowProperty);
        if (row.isValid()) {
            const QModelIndex index =
                model()->index(row.toInt(), watched->property(kColumnProperty).toInt());
            if (currentIndex() != index)
                setCurrentIndex(index);
        }
    }
    return EditingTable::eventFilter(watched, event);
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

void ControlGrid::fitTextColumn(int column, int characters) {
    // The hexadecimal digits in turn stand for the characters of a code or
    // a time; names take what the page gives them besides.
    const QString digits = QStringLiteral("0123456789ABCDEF");
    QString sample;
    while (sample.size() < characters)
        sample += digits;
    sample.truncate(characters);
    const int line = showGrid() ? 1 : 0;
    int& width = widths_.at(std::size_t(column));
    width = std::max(width, fontMetrics().horizontalAdvance(sample) + kEditorMargins + line);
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
    std::vector<QString> texts; // item texts, by column
    std::vector<Qt::CheckState> checks;
    std::vector<QStringList> items;
    std::vector<int> choices;
};

ControlGrid::RowContents ControlGrid::takeRow(int row) const {
    RowContents c;
    const std::size_t n = columns_.size();
    c.texts.resize(n);
    c.checks.resize(n, Qt::Unchecked);
    c.items.resize(n);
    c.choices.resize(n, -1);
    for (std::size_t col = 0; col < n; ++col) {
        const int column = int(col);
        switch (columns_[col].cell) {
        case Cell::Number:
            break;
        case Cell::Text:
        case Cell::Masked:
            c.texts[col] = cellText(row, column);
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
        case Cell::Masked:
            setCellText(row, column, c.texts[col]);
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
    // The edit goes with its row only once it is a cell's text.
    if (!takeEdit())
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
    return EditingTable::viewportEvent(event);
}
