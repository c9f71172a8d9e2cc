/*
 * Decides whether a tree node's caption is cut by measuring its text against the styled text
 * rectangle and the viewport, and answers tooltip requests from that.
 */
#include "app/caption_tip_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace navigation {

bool CaptionTipDelegate::captionCut(const QAbstractItemView* view,
                                    const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget ? opt.widget : view;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // The style leaves a margin on both sides of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, widget) + 1;
    const int needed = opt.fontMetrics.horizontalAdvance(opt.text) + 2 * margin;
    const QRect visible = view->viewport()->rect();
    // A caption is cut when text plus margins is wider than its rectangle, starts left of the
    // viewport or ends past its right edge. For example, a 95-pixel caption with 3-pixel margins
    // needs 101 pixels, so it is cut in a 100-pixel rectangle.
    return needed > text.width() || text.left() < visible.left() ||
           text.left() + needed > visible.right() + 1;
}

bool CaptionTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (captionCut(view, option, index))
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(),
                           view->viewport(), option.rect);
    else
        QToolTip::hideText();
    // Returning true in both branches keeps the base delegate from showing a tooltip of its own.
    return true;
}

} // namespace navigation
