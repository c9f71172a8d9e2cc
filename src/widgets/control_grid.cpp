#include "widgets/control_grid.h"

#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// The list over a list cell while it is edited. It never takes the wheel
// (the grid scrolls instead), and it remembers that its drop-down has just
// closed: a choice that follows came from the drop-down.
class GridListEditor final : public SelectList {
public:
    explicit GridListEditor(QWidget* parent) : SelectList(parent) {
        setSizeAdjustPolicy(QComboBox::AdjustToContents);
        setMinimumContentsLength(0);
    }
    bool droppedDownChoice() const { return closedDropDown_; }
    void showPopup() override {
        closedDropDown_ = false;
        SelectList::showPopup();
    }
    void hidePopup() override {
        SelectList::hidePopup();
        closedDropDown_ = true;
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)
            closedDropDown_ = false;
        return SelectList::event(e);
    }
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }

private:
    bool closedDropDown_ = false;
};

} // namespace

ControlGrid::ControlGrid(std::vector<Column> columns, int rows, int rowHeight, QWidget* parent)
    : EditingTable(parent), columns_(std::move(columns)), checks_(columns_.size()),
      setups_(columns_.size()), alignments_(columns_.size(), Qt::AlignLeft | Qt::AlignVCenter),
      rowHeight_(rowHeight) {
    std::vector<GridModel::Column> declared;
    for (const Column& c : columns_)
        declared.push_back({c.header, c.cell, c.items});
    model_ = new GridModel(std::move(declared), rows, this);
    setModel(model_);

    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // A column may be narrower than the style's least section (a tick).
    header->setMinimumSectionSize(1);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // The headers carry their own leading blanks, which place them over
    // their cells: the texts start at the left.
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Every column as wide as its designed width, its header, and its ticks
    // or items need.
    widths_.resize(columns_.size());
    fitHeaders();
    const int line = showGrid() ? 1 : 0;
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c].cell == Cell::Check)
            widths_[c] = std::max(widths_[c], indicatorWidth + 2 + line);
        // The numbers show whole, the last one too.
        if (columns_[c].cell == Cell::Number)
            widths_[c] = std::max(widths_[c], textWidth(QStringLiteral(" %1").arg(rows), font()) +
                                                  textMargins() + line);
        if (columns_[c].cell == Cell::List)
            fitListColumn(int(c), {columns_[c].items});
    }
    // Every row as high as a tick and a text with its editor need.
    rowHeight_ =
        std::max({rowHeight_, indicatorHeight + 2 + line, fontMetrics().height() + 3 + line});
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    applyWidths();
}

void ControlGrid::applyWidths() {
    for (std::size_t c = 0; c < widths_.size(); ++c)
        setColumnWidth(int(c), widths_[c]);
}

int ControlGrid::textWidth(const QString& text, const QFont& font) {
    // Whole pixels enough for the characters' fractions too: the view cuts
    // a text that is a fraction wider than its room.
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

int ControlGrid::textMargins() const {
    // The item delegate keeps the focus frame's margin and one pixel on
    // either side of a cell's text.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}

int ControlGrid::arrowRoom() const {
    return fontMetrics().height();
}

void ControlGrid::fitHeaders() {
    // A header needs its text and the style's margins on either side.
    const int margins =
        2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const QString text = model_->headerData(int(c), Qt::Horizontal).toString();
        widths_[c] = std::max(
            {widths_[c], columns_[c].width, textWidth(text, horizontalHeader()->font()) + margins});
    }
    applyWidths();
}

bool ControlGrid::isChecked(int row, int column) const {
    return model_->isChecked(row, column);
}

void ControlGrid::setChecked(int row, int column, bool checked) {
    model_->setChecked(row, column, checked);
}

QStringList ControlGrid::listItems(int row, int column) const {
    return model_->items(row, column);
}

void ControlGrid::setListItems(int row, int column, const QStringList& items) {
    model_->setItems(row, column, items);
}

void ControlGrid::renameListItems(int row, int column, const QStringList& items) {
    const int choice = model_->choice(row, column);
    model_->setItems(row, column, items);
    model_->setChoice(row, column, choice);
}

int ControlGrid::listIndex(int row, int column) const {
    return model_->choice(row, column);
}

void ControlGrid::setListIndex(int row, int column, int index) {
    model_->setChoice(row, column, index);
}

bool ControlGrid::isListShown(int row, int column) const {
    return model_->isShown(row, column);
}

void ControlGrid::setListShown(int row, int column, bool shown) {
    // A list edited when it goes out of sight closes first.
    const QModelIndex edited = editedIndex();
    if (!shown && edited.isValid() && edited.row() == row && edited.column() == column)
        takeEdit();
    model_->setShown(row, column, shown);
}

MaskEdit* ControlGrid::editor(int row, int column) const {
    const QModelIndex index = editedIndex();
    if (!index.isValid() || index.row() != row || index.column() != column)
        return nullptr;
    return qobject_cast<MaskEdit*>(openEditorWidget());
}

SelectList* ControlGrid::listEditor(int row, int column) const {
    const QModelIndex index = editedIndex();
    if (!index.isValid() || index.row() != row || index.column() != column)
        return nullptr;
    return qobject_cast<SelectList*>(openEditorWidget());
}

bool ControlGrid::isEditingRow(int row) const {
    const QModelIndex index = editedIndex();
    return index.isValid() && index.row() == row;
}

QString ControlGrid::cellText(int row, int column) const {
    return model_->text(row, column);
}

void ControlGrid::setCellText(int row, int column, const QString& text) {
    model_->setText(row, column, text);
}

void ControlGrid::setTextCheck(int column, TextCheck check) {
    checks_.at(std::size_t(column)) = std::move(check);
}

void ControlGrid::setEditorSetup(int column, EditorSetup setup) {
    setups_.at(std::size_t(column)) = std::move(setup);
}

void ControlGrid::setColumnAlignment(int column, Qt::Alignment alignment) {
    alignments_.at(std::size_t(column)) = alignment;
    model_->setAlignment(column, alignment);
}

void ControlGrid::setHeaderToolTip(int column, const QString& tip) {
    model_->setHeaderData(column, Qt::Horizontal, tip, Qt::ToolTipRole);
}

QWidget* ControlGrid::createCellEditor(QWidget* parent, const QModelIndex& index) {
    const std::size_t c = std::size_t(index.column());
    if (columns_.at(c).cell == Cell::List) {
        auto* list = new GridListEditor(parent);
        list->setObjectName(QStringLiteral("%1List").arg(objectName()));
        const QPersistentModelIndex cell(index);
        connect(list, &QComboBox::activated, this, [this, list, cell](int choice) {
            if (cell.isValid())
                chooseFromList(cell, choice, list->droppedDownChoice());
        });
        return list;
    }
    auto* editor = new MaskEdit(columns_.at(c).editMask, parent);
    editor->setObjectName(QStringLiteral("%1Editor").arg(objectName()));
    editor->setFrame(false);
    editor->setAlignment(alignments_.at(c));
    if (const EditorSetup& setup = setups_.at(c))
        setup(editor);
    return editor;
}

void ControlGrid::fillEditor(QWidget* editor, const QModelIndex& index) {
    if (auto* list = qobject_cast<SelectList*>(editor)) {
        list->setItems(model_->items(index.row(), index.column()));
        list->selectIndex(model_->choice(index.row(), index.column()));
        return;
    }
    auto* masked = static_cast<MaskEdit*>(editor);
    masked->setMaskedText(index.data(Qt::EditRole).toString());
    masked->selectAll();
    masked->setModified(false);
}

void ControlGrid::chooseFromList(const QModelIndex& index, int choice, bool fromDropDown) {
    // A choice is taken as it is made; the one from the drop-down ends the
    // edit.
    model_->setChoice(index.row(), index.column(), choice);
    emit listActivated(index.row(), index.column(), choice);
    if (fromDropDown)
        takeEdit();
}

QString ControlGrid::editorText(const QLineEdit* editor) const {
    const auto* masked = qobject_cast<const MaskEdit*>(editor);
    return masked ? masked->maskedText() : EditingTable::editorText(editor);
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
    case Cell::Check:
        return true;
    case Cell::List:
        return model_->isShown(index.row(), index.column());
    default:
        return false;
    }
}

bool ControlGrid::paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyle* s = style();
    switch (columns_.at(std::size_t(index.column())).cell) {
    case Cell::Check: {
        // The tick in the middle of its cell, on the cell's colour.
        QStyleOptionViewItem panel = option;
        panel.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        s->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, this);
        QStyleOptionViewItem box = option;
        const QSize size(s->pixelMetric(QStyle::PM_IndicatorWidth, &option, this),
                         s->pixelMetric(QStyle::PM_IndicatorHeight, &option, this));
        box.rect = QRect(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
        box.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
        box.state |=
            model_->isChecked(index.row(), index.column()) ? QStyle::State_On : QStyle::State_Off;
        s->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, this);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = option.rect.adjusted(1, 1, -1, -1);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor = option.palette.color(
                (option.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Base);
            s->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
        }
        return true;
    }
    case Cell::List: {
        if (!model_->isShown(index.row(), index.column()))
            return false;
        // The chosen item, and an arrow at the right that marks a list.
        QStyleOptionViewItem text = option;
        text.rect.setRight(option.rect.right() - arrowRoom());
        QStyleOptionViewItem panel = option;
        panel.text.clear();
        s->drawControl(QStyle::CE_ItemViewItem, &panel, painter, this);
        text.state &= ~QStyle::State_HasFocus;
        s->drawControl(QStyle::CE_ItemViewItem, &text, painter, this);
        QStyleOption arrow = option;
        const int room = arrowRoom();
        arrow.rect = QRect(option.rect.right() - room + 2, option.rect.top(), room - 4,
                           option.rect.height());
        s->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, this);
        return true;
    }
    default:
        return false;
    }
}

bool ControlGrid::cellEvent(QEvent* event, const QStyleOptionViewItem& option,
                            const QModelIndex& index) {
    if (!index.isValid() || columns_.at(std::size_t(index.column())).cell != Cell::Check)
        return false;
    // A tick toggles on a click anywhere in its cell, and on Space. The
    // second click of a double-click toggles it again, as it does a check
    // box (the view does not count its release as a click).
    bool toggle = false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* m = static_cast<QMouseEvent*>(event);
        toggle = m->button() == Qt::LeftButton && option.rect.contains(m->position().toPoint());
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        toggle = true;
        break;
    }
    default:
        return false;
    }
    if (toggle) {
        const bool checked = !model_->isChecked(index.row(), index.column());
        model_->setChecked(index.row(), index.column(), checked);
        emit checkToggled(index.row(), index.column(), checked);
    }
    return true;
}

void ControlGrid::fitListColumn(int column, const std::vector<QStringList>& itemSets) {
    const int line = showGrid() ? 1 : 0;
    int& width = widths_.at(std::size_t(column));
    for (const QStringList& items : itemSets)
        for (const QString& item : items)
            width = std::max(width, textWidth(item, font()) + textMargins() + arrowRoom() + line);
    applyWidths();
}

void ControlGrid::fitTextColumn(int column, int characters) {
    // Any of the hexadecimal digits may stand in every place of a code or a
    // time: the text of the widest of them, as long as the column holds, must
    // show whole (a text measures its characters' fractions of a pixel too).
    int widest = 0;
    for (QChar c : QStringLiteral("0123456789ABCDEF"))
        widest = std::max(widest, textWidth(QString(characters, c), font()));
    const int line = showGrid() ? 1 : 0;
    int& width = widths_.at(std::size_t(column));
    // The cell's margins; the frameless editor keeps less (two pixels either
    // side and one for the cursor).
    width = std::max(width, widest + textMargins() + line);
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
    model_->moveRowContents(from, to);
    emit rowMoved(from, to);
}

bool ControlGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // A text cut to its cell shows whole in a tooltip.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data().toString();
        if (index.isValid() && textWidth(text, font()) + textMargins() > visualRect(index).width())
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A list opens on the release of a press on its cell.
        const auto* e = static_cast<QMouseEvent*>(event);
        const QModelIndex index = indexAt(e->position().toPoint());
        listPress_ = e->button() == Qt::LeftButton && index.isValid() &&
                             columns_.at(std::size_t(index.column())).cell == Cell::List
                         ? index
                         : QModelIndex();
    }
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

void ControlGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex pressed = listPress_;
    listPress_ = QModelIndex();
    const QModelIndex index = indexAt(event->position().toPoint());
    EditingTable::mouseReleaseEvent(event);
    // A click on a shown list opens it with its items dropped down.
    if (!pressed.isValid() || index != pressed || openEditorWidget() ||
        !(model_->flags(index) & Qt::ItemIsEditable))
        return;
    setCurrentIndex(index);
    if (currentIndex() != index || !edit(index, AllEditTriggers, nullptr))
        return;
    if (SelectList* list = listEditor(index.row(), index.column()))
        list->showPopup();
}
