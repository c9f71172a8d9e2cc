#pragma once
// The rows of a grid as data, column by declared column: texts, ticks and
// choices from a list. A page loads its records into it and stores them from
// it; a view (EditingTable) shows it and edits it through its delegate.
//
//   Number  the row number, shown like a header, not edited
//   Check   a tick (Qt::CheckStateRole), toggled by the user
//   List    a choice from the cell's own items (Qt::EditRole: the item
//           index, -1 for none); the cell shows the chosen item, and a list
//           that is not shown holds its choice without showing or editing it
//   Masked  a text edited through a masked editor
//   Text    a text the grid shows, not edited
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind : std::uint8_t { Number, Check, List, Masked, Text };
    struct Column {
        QString header;
        Kind kind = Kind::Text;
        QStringList items{}; // List: the items each cell starts with
    };
    // The items of a list cell (QStringList) and whether it shows (bool).
    static constexpr int ItemsRole = Qt::UserRole + 1;
    static constexpr int ShownRole = Qt::UserRole + 2;

    GridModel(std::vector<Column> columns, int rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

    Kind kind(int column) const { return columns_.at(std::size_t(column)).kind; }

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    bool isChecked(int row, int column) const;
    void setChecked(int row, int column, bool checked);
    QStringList items(int row, int column) const;
    // New items; the first is chosen (none when there are none).
    void setItems(int row, int column, const QStringList& items);
    // The item index chosen, -1 for none.
    int choice(int row, int column) const;
    // Chooses item `index`, or none when the cell has no such item.
    void setChoice(int row, int column, int index);
    bool isShown(int row, int column) const;
    void setShown(int row, int column, bool shown);
    // The alignment of a column's texts.
    void setAlignment(int column, Qt::Alignment alignment);

    // Moves the contents of row `from` (every cell but the row numbers) to
    // row `to`; the rows between shift by one towards the place it left.
    void moveRowContents(int from, int to);

private:
    struct CellData {
        QString text;
        bool checked = false;
        QStringList items;
        int choice = -1;
        bool shown = true;
    };
    CellData& cell(int row, int column);
    const CellData& cell(int row, int column) const;
    void changed(int row, int column);

    std::vector<Column> columns_;
    std::vector<QString> headerTips_;
    std::vector<Qt::Alignment> alignments_;
    std::vector<QString> rowHeaders_;
    std::vector<CellData> cells_; // row by row
    int rows_;
};
