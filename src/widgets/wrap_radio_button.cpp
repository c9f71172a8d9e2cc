#include "widgets/wrap_radio_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

constexpr int kCaptionFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

WrapRadioButton::WrapRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    // A radio button keeps its one-line width and height; this one may get
    // narrower and then takes the height its lines need.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::RadioButton);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapRadioButton::lineHeight() const {
    return QRadioButton::sizeHint().height();
}

int WrapRadioButton::textLeft() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.rect = QRect(QPoint(0, 0), QRadioButton::sizeHint());
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this).left();
}

QSize WrapRadioButton::sizeHint() const {
    return QRadioButton::sizeHint(); // the caption on one line
}

QSize WrapRadioButton::minimumSizeHint() const {
    // Room for the longest word; the rest of the caption wraps.
    const QFontMetrics fm(font());
    int word = 0;
    for (const QString& w : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, fm.horizontalAdvance(w));
    return {textLeft() + word + 2, lineHeight()};
}

int WrapRadioButton::heightForWidth(int width) const {
    return memo_.height(width, text(), font(), [this](int w) {
        const int room = std::max(1, w - textLeft());
        const QFontMetrics fm(font());
        const QRect text = fm.boundingRect(QRect(0, 0, room, 100000), kCaptionFlags, this->text());
        return std::max(lineHeight(), text.height() + lineHeight() - fm.height());
    });
}

void WrapRadioButton::paintEvent(QPaintEvent* event) {
    (void)event;
    QStylePainter painter(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The button as a one-line radio button without caption, beside the
    // first line.
    QStyleOptionButton button = opt;
    button.rect = QRect(0, 0, width(), lineHeight());
    button.text.clear();
    button.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_RadioButton, button);
    // The caption, wrapped in the rest of the width.
    const int top = (lineHeight() - fontMetrics().height()) / 2;
    const QRect area(textLeft(), top, width() - textLeft(), height() - top);
    style()->drawItemText(&painter, area, kCaptionFlags, opt.palette, isEnabled(), text(),
                          QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(area, kCaptionFlags, text()).adjusted(-2, 0, 2, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
