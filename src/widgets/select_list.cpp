#include "widgets/select_list.h"

#include "widgets/wheel_focus.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace {
constexpr int kMinChars = 4;
constexpr int kMaxChars = 22;
} // namespace

SelectList::SelectList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    wheelfocus::prepare(this);
    // Long items must not widen the page: the list is as wide as the layout
    // gives it, and the drop-down shows the full texts.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kMinChars);
}

SelectList::SelectList(const QStringList& items, QWidget* parent) : SelectList(parent) {
    setItems(items);
}

void SelectList::setItems(const QStringList& items) {
    clear();
    addItems(items);
    // A list that adjusts to its contents measures its items themselves.
    if (sizeAdjustPolicy() == QComboBox::AdjustToContents) {
        setCurrentIndex(items.isEmpty() ? -1 : 0);
        return;
    }
    // Short items are shown whole; long ones take the width the layout gives.
    qsizetype longest = 0;
    for (const QString& item : items)
        longest = std::max(longest, item.size());
    setMinimumContentsLength(int(std::clamp<qsizetype>(longest, kMinChars, kMaxChars)));
    setCurrentIndex(items.isEmpty() ? -1 : 0);
}

void SelectList::selectIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void SelectList::showPopup() {
    QAbstractItemView* v = view();
    v->setMinimumWidth(v->sizeHintForColumn(0) + v->verticalScrollBar()->sizeHint().width() +
                       2 * v->frameWidth());
    QComboBox::showPopup();
}

void SelectList::wheelEvent(QWheelEvent* event) {
    if (wheelfocus::takes(this, event))
        QComboBox::wheelEvent(event);
}

void SelectList::setTwoLines(bool on) {
    if (twoLines_ == on)
        return;
    twoLines_ = on;
    updateGeometry();
    update();
}

QSize SelectList::withTwoLines(QSize size) const {
    if (twoLines_)
        size.rheight() += fontMetrics().lineSpacing();
    return size;
}

QSize SelectList::sizeHint() const {
    return withTwoLines(QComboBox::sizeHint());
}

QSize SelectList::minimumSizeHint() const {
    return withTwoLines(QComboBox::minimumSizeHint());
}

QRect SelectList::textRect() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style sets its label one pixel in from the field on either side.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

void SelectList::paintEvent(QPaintEvent* event) {
    if (!twoLines_) {
        QComboBox::paintEvent(event);
        return;
    }
    // The frame and arrow as the style draws them, then the current item
    // wrapped in the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QString text = opt.currentText;
    opt.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    style()->drawItemText(&painter, textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                          opt.palette, isEnabled(), text, QPalette::ButtonText);
}
