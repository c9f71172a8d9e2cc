/*
 * Keeps a table of fixed size: one row-major vector of CellData plus per-column vectors for tips
 * and alignments, sized to the column list. data, setData and flags read each cell according to
 * its column's Kind. The typed setters write a cell and, apart from setItems, emit dataChanged
 * only when the value really changes, so views repaint just that cell. No rows are inserted or
 * removed: moveRowContents rearranges contents among the fixed rows.
 */
#include "widgets/grid_model.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

// headerTips_ and alignments_ are sized from columns_ after it has been moved in. That works only
// because columns_ is declared, and so initialised, before them.
GridModel::GridModel(std::vector<Column> columns, int rows, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), headerTips_(columns_.size()),
      alignments_(columns_.size(), Qt::AlignLeft | Qt::AlignVCenter),
      rowHeaders_(std::size_t(rows)), cells_(std::size_t(rows) * columns_.size()), rows_(rows) {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < int(columns_.size()); ++c) {
            CellData& d = cell(r, c);
            const Column& col = columns_[std::size_t(c)];
            // Number cells hold the 1-based row number after a space: row 0 gets " 1".
            if (col.kind == Kind::Number)
                d.text = QStringLiteral(" %1").arg(r + 1);
            // Each List cell starts with its own copy of the column's items, with the first
            // chosen, or -1 when there are none.
            if (col.kind == Kind::List) {
                d.items = col.items;
                d.choice = d.items.isEmpty() ? -1 : 0;
            }
        }
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: an index with a valid parent has no children.
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

GridModel::CellData& GridModel::cell(int row, int column) {
    // at() throws std::out_of_range for an index past the end. With 3 columns, row 2 column 1 is
    // element 7.
    return cells_.at(std::size_t(row) * columns_.size() + std::size_t(column));
}

const GridModel::CellData& GridModel::cell(int row, int column) const {
    return cells_.at(std::size_t(row) * columns_.size() + std::size_t(column));
}

void GridModel::changed(int row, int column) {
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const CellData& d = cell(index.row(), index.column());
    const Kind k = kind(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A Check cell shows only its tick, through CheckStateRole, with no text.
        if (k == Kind::Check)
            return {};
        // A hidden list, or one with nothing chosen, shows an empty string. value() also gives an
        // empty string for an index out of range.
        if (k == Kind::List)
            return d.shown && d.choice >= 0 ? d.items.value(d.choice) : QString();
        return d.text;
    case Qt::EditRole:
        // EditRole gives the item index for lists, a bool for ticks and the text otherwise.
        if (k == Kind::List)
            return d.choice;
        if (k == Kind::Check)
            return d.checked;
        return d.text;
    case Qt::CheckStateRole:
        if (k == Kind::Check)
            return d.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case ItemsRole:
        return k == Kind::List ? QVariant(d.items) : QVariant();
    // Every kind answers ShownRole, but flags uses the shown flag only for List cells.
    case ShownRole:
        return d.shown;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignments_.at(std::size_t(index.column())));
    case Qt::BackgroundRole:
        // Number cells take the palette's button colours, so they look like the header.
        if (k == Kind::Number)
            return QGuiApplication::palette().button();
        return {};
    case Qt::ForegroundRole:
        if (k == Kind::Number)
            return QGuiApplication::palette().buttonText();
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid())
        return false;
    const int r = index.row(), c = index.column();
    // Writes go through the typed setters, so they follow the same change-notification rules.
    switch (kind(c)) {
    case Kind::Check:
        if (role != Qt::CheckStateRole && role != Qt::EditRole)
            return false;
        // CheckStateRole carries a Qt::CheckState, of which only Qt::Checked counts as ticked;
        // EditRole carries a bool.
        setChecked(r, c,
                   role == Qt::CheckStateRole ? value.value<Qt::CheckState>() == Qt::Checked
                                              : value.toBool());
        return true;
    case Kind::List:
        if (role != Qt::EditRole)
            return false;
        // An out-of-range index becomes -1 inside setChoice.
        setChoice(r, c, value.toInt());
        return true;
    default:
        // Number, Masked and Text cells all take text here, even though flags marks only Masked as
        // editable.
        if (role != Qt::EditRole && role != Qt::DisplayRole)
            return false;
        setText(r, c, value.toString());
        return true;
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (kind(index.column())) {
    case Kind::Number:
    case Kind::Text:
        // Only enabled: the view can neither select nor edit these cells.
        return Qt::ItemIsEnabled;
    case Kind::Check:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    case Kind::List:
        // A list that is not shown is no cell to edit.
        if (!cell(index.row(), index.column()).shown)
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    case Kind::Masked:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
    // Reached only for a value outside the enum.
    return Qt::NoItemFlags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // Row headers are whatever setHeaderData stored, starting out empty.
        if (role == Qt::DisplayRole && section >= 0 && section < rows_)
            return rowHeaders_[std::size_t(section)];
        return {};
    }
    if (section < 0 || section >= int(columns_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return columns_[std::size_t(section)].header;
    // An empty tip gives an invalid variant, so no tooltip shows.
    if (role == Qt::ToolTipRole && !headerTips_[std::size_t(section)].isEmpty())
        return headerTips_[std::size_t(section)];
    return {};
}

bool GridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                              int role) {
    if (orientation == Qt::Vertical) {
        // Row headers take a text through DisplayRole or EditRole, and nothing else.
        if (section < 0 || section >= rows_ || (role != Qt::DisplayRole && role != Qt::EditRole))
            return false;
        rowHeaders_[std::size_t(section)] = value.toString();
    } else {
        if (section < 0 || section >= int(columns_.size()))
            return false;
        // DisplayRole and EditRole both rename the column, while ToolTipRole sets its tip.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            columns_[std::size_t(section)].header = value.toString();
        else if (role == Qt::ToolTipRole)
            headerTips_[std::size_t(section)] = value.toString();
        else
            return false;
    }
    emit headerDataChanged(orientation, section, section);
    return true;
}

QString GridModel::text(int row, int column) const {
    return cell(row, column).text;
}

void GridModel::setText(int row, int column, const QString& text) {
    CellData& d = cell(row, column);
    // Setting the same text emits nothing.
    if (d.text == text)
        return;
    d.text = text;
    changed(row, column);
}

bool GridModel::isChecked(int row, int column) const {
    return cell(row, column).checked;
}

void GridModel::setChecked(int row, int column, bool checked) {
    CellData& d = cell(row, column);
    if (d.checked == checked)
        return;
    d.checked = checked;
    changed(row, column);
}

QStringList GridModel::items(int row, int column) const {
    return cell(row, column).items;
}

// Unlike the other setters, this always emits and always resets the choice, even when the items
// are unchanged.
void GridModel::setItems(int row, int column, const QStringList& items) {
    CellData& d = cell(row, column);
    d.items = items;
    d.choice = items.isEmpty() ? -1 : 0;
    changed(row, column);
}

int GridModel::choice(int row, int column) const {
    return cell(row, column).choice;
}

void GridModel::setChoice(int row, int column, int index) {
    CellData& d = cell(row, column);
    // Out-of-range indices become none: with 3 items, both 3 and -5 become -1.
    const int choice = index >= 0 && index < d.items.size() ? index : -1;
    if (d.choice == choice)
        return;
    d.choice = choice;
    changed(row, column);
}

bool GridModel::isShown(int row, int column) const {
    return cell(row, column).shown;
}

void GridModel::setShown(int row, int column, bool shown) {
    CellData& d = cell(row, column);
    if (d.shown == shown)
        return;
    d.shown = shown;
    changed(row, column);
}

void GridModel::setAlignment(int column, Qt::Alignment alignment) {
    alignments_.at(std::size_t(column)) = alignment;
    // With no rows, index(-1, column) would be invalid, so no signal is sent.
    if (rows_ > 0)
        emit dataChanged(index(0, column), index(rows_ - 1, column));
}

void GridModel::moveRowContents(int from, int to) {
    // Equal or out-of-range rows leave the table untouched.
    if (from == to || from < 0 || to < 0 || from >= rows_ || to >= rows_)
        return;
    const int columns = int(columns_.size());
    // The row numbers stay where they are.
    const auto take = [&](int row) {
        // Copies every cell of the row, including its number.
        std::vector<CellData> out;
        for (int c = 0; c < columns; ++c)
            out.push_back(cell(row, c));
        return out;
    };
    // Skipping Number columns leaves each row's own number text in place.
    const auto put = [&](int row, const std::vector<CellData>& contents) {
        for (int c = 0; c < columns; ++c)
            if (kind(c) != Kind::Number)
                cell(row, c) = contents[std::size_t(c)];
    };
    // Row `from` is saved first because the loop overwrites it.
    const std::vector<CellData> moving = take(from);
    // Moving from 1 to 3: row 1 takes row 2, row 2 takes row 3, then row 3 takes the saved row 1.
    // Moving from 3 to 1 shifts rows downward the same way.
    const int step = to > from ? 1 : -1;
    for (int r = from; r != to; r += step)
        put(r, take(r + step));
    put(to, moving);
    // One signal covers every row between the two and every column.
    emit dataChanged(index(std::min(from, to), 0), index(std::max(from, to), columns - 1));
}
