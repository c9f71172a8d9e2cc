#pragma once
// The navigation tree: 56 nodes built from tab-indented text. A node's
// PageIndex is its absolute position in depth-first order (its line number).
#include "config/schema/page_numbers.h"
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace navigation {

constexpr int kPageCount = pages::kCount;

// The tree text: one line per node, leading tabs give the depth, CR LF ends a
// line; `captions` are the node captions by PageIndex (UiTexts::PageCaptions).
QString treeText(const QStringList& captions);

// Fills `tree` from `text` and captions node 0 "GSM контроллер RZN460".
void buildTree(QTreeWidget* tree, const QString& text);

// Absolute index of `item` in depth-first order, -1 for none.
int pageIndexOf(const QTreeWidgetItem* item);
// The node with absolute index `pageIndex`, or nullptr.
QTreeWidgetItem* itemAt(QTreeWidget* tree, int pageIndex);

} // namespace navigation
