/*
 * Builds the "Различия" dialog: a summary label over a read-only four-column table with one row
 * per difference, and a close button. The constructor fills every row at once. The first cell of
 * each row also stores that row's page index under kPageRole. A double-click reads the index back
 * from that cell and emits pageRequested only when the index is not negative, so rows for bytes
 * that no page edits do nothing.
 */
#include "app/differences_dialog.h"

#include "config/schema/field_page.h"
#include "config/schema/shown_text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The page index is kept in the first cell, so the double-click handler reads it back instead of
// working it out again from the difference.
constexpr int kPageRole = Qt::UserRole + 1;

// Setting the flags replaces the defaults: ItemIsEditable is left out, so a cell can be selected
// but never edited.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text); // long captions and texts are cut in the cell
    return item;
}

} // namespace

// Delegates to schema::firstPageOf; the dialog uses whatever index it returns, with -1 meaning no
// page.
int DifferencesDialog::pageOf(const schema::FieldAt& at) {
    return schema::firstPageOf(at);
}

DifferencesDialog::DifferencesDialog(const std::vector<schema::FieldDifference>& differences,
                                     const QStringList& pageCaptions, const QString& firstLabel,
                                     const QString& secondLabel, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormDifferences"));
    setWindowTitle(tr("Различия"));
    resize(860, 480);

    auto* summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("LabelDifferences"));
    summary->setText(differences.empty()
                         ? tr("Различий нет")
                         : tr("Различающихся параметров: %1").arg(differences.size()));

    // The row count is fixed from the differences before the loop, and the loop fills each row.
    auto* grid = new QTableWidget(int(differences.size()), 4, this);
    grid->setObjectName(QStringLiteral("StringGridDifferences"));
    grid->setHorizontalHeaderLabels({tr("Страница"), tr("Параметр"), firstLabel, secondLabel});
    grid->verticalHeader()->hide();
    // Rows are as tall as one line of the dialog's font plus 6 pixels, because word wrap is off
    // below.
    grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < int(differences.size()); ++row) {
        const schema::FieldDifference& d = differences[std::size_t(row)];
        const int page = pageOf(d.at);
        // An index with no caption shows a dash: -1 does, and so does 3 when only 3 captions
        // (indices 0 to 2) are given.
        const QString pageText =
            page >= 0 && page < pageCaptions.size() ? pageCaptions.at(page) : QStringLiteral("—");
        // Bytes no page edits are named by their identifier.
        const QString caption =
            *d.at.field->caption ? schema::shownCaption(*d.at.field) : d.at.id();
        // Values in the window's language; a text field's value is the
        // configuration's own and is shown as stored.
        const bool ownText = d.at.field->codec == schema::Codec::Text;
        // The page cell stores the index even when it is -1, so the double-click handler can check
        // it and skip such rows.
        QTableWidgetItem* first = cell(pageText);
        first->setData(kPageRole, page);
        grid->setItem(row, 0, first);
        grid->setItem(row, 1, cell(caption));
        grid->setItem(row, 2, cell(ownText ? d.a : schema::shown(d.a)));
        grid->setItem(row, 3, cell(ownText ? d.b : schema::shown(d.b)));
    }
    grid->setColumnWidth(0, 230);
    grid->setColumnWidth(1, 290);
    grid->setColumnWidth(2, 150);
    // Only the row is taken from the signal. Every row got its column 0 item in the loop, so
    // item(row, 0) is never null here.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row) {
        const int page = grid->item(row, 0)->data(kPageRole).toInt();
        if (page >= 0)
            emit pageRequested(page);
    });

    auto* close = new QPushButton(tr("Закрыть"), this);
    close->setObjectName(QStringLiteral("ButtonClose"));
    // The button does not become the default when it takes focus.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(grid);
    layout->addLayout(buttons);
}
