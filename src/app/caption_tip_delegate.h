#pragma once
// The navigation tree is fixed in width, so a long caption is cut at its
// right edge (or at the left once the tree is scrolled sideways). This
// delegate shows such a caption whole as the node's tooltip, and no tooltip
// for a caption that can be read in full.
#include <QStyledItemDelegate>

namespace navigation {

class CaptionTipDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the caption of `index` is not wholly visible in `view`.
    bool captionCut(const QAbstractItemView* view, const QStyleOptionViewItem& option,
                    const QModelIndex& index) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace navigation
