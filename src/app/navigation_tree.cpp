/*
 * Builds and queries the page navigation tree. treeText writes one tab-indented caption line per
 * page, and buildTree parses such text into QTreeWidget items. Each item is tagged under a private
 * data role with its line position among non-empty lines. pageIndexOf and itemAt map between items
 * and that position, so itemAt scans the whole tree depth-first.
 */
#include "app/navigation_tree.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTreeWidget>

namespace navigation {
namespace {

constexpr int kIndexRole = Qt::UserRole + 1;

} // namespace

QString treeText(const QStringList& captions) {
    QStringList lines;
    for (int p = 0; p < kPageCount; ++p)
        lines << QString(pages::treeDepth(p), QLatin1Char('\t')) + captions.value(p);
    return lines.join("\r\n") + "\r\n";
}

void buildTree(QTreeWidget* tree, const QString& text) {
    tree->clear();
    // parents[d] is the latest node of depth d; a line of depth d hangs under parents[d-1].
    QList<QTreeWidgetItem*> parents;
    int index = 0;
    for (const QString& raw : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        int depth = 0;
        while (depth < raw.size() && raw.at(depth) == QLatin1Char('\t'))
            ++depth;
        // A line indented more than one level past the previous one is clamped: two tabs right
        // after a depth-0 line give min(2, 1) = 1.
        depth = std::min<int>(depth, static_cast<int>(parents.size()));
        QTreeWidgetItem* item =
            depth == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.at(depth - 1));
        item->setText(0, raw.mid(depth));
        item->setData(0, kIndexRole, index++);
        // Dropping deeper entries keeps a later sibling from hanging under an earlier sibling's
        // children.
        parents.resize(depth);
        parents.append(item);
    }
    if (QTreeWidgetItem* root = tree->topLevelItem(0))
        root->setText(0, QCoreApplication::translate("navigation", "GSM контроллер ") +
                             QStringLiteral("RZN460"));
}

int pageIndexOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kIndexRole).toInt() : -1;
}

QTreeWidgetItem* itemAt(QTreeWidget* tree, int pageIndex) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (pageIndexOf(*it) == pageIndex)
            return *it;
    return nullptr;
}

} // namespace navigation
