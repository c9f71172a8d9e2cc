#pragma once
// A check box or radio button whose caption wraps onto further lines when the
// layout gives it less than the caption's width, as a long caption does in a
// narrow column. The indicator sits beside the first line; a click anywhere on
// the caption acts on the button.
#include "widgets/height_memo.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace wrap_button {

// What differs between the two kinds: the style's names for them.
template <class Base> struct Kind;
template <> struct Kind<QCheckBox> {
    static constexpr QSizePolicy::ControlType control = QSizePolicy::CheckBox;
    static constexpr QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
    static constexpr QStyle::ControlElement indicator = QStyle::CE_CheckBox;
};
template <> struct Kind<QRadioButton> {
    static constexpr QSizePolicy::ControlType control = QSizePolicy::RadioButton;
    static constexpr QStyle::SubElement contents = QStyle::SE_RadioButtonContents;
    static constexpr QStyle::ControlElement indicator = QStyle::CE_RadioButton;
};

inline constexpr int kCaptionFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace wrap_button

template <class Base> class WrapButton : public Base {
    using Kind = wrap_button::Kind<Base>;
    static constexpr int kCaptionFlags = wrap_button::kCaptionFlags;

public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr) : Base(text, parent) {
        // The stock button keeps its one-line width and height; this one may
        // get narrower and then takes the height its lines need.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, Kind::control);
        policy.setHeightForWidth(true);
        this->setSizePolicy(policy);
    }

    QSize sizeHint() const override { return Base::sizeHint(); } // the caption on one line

    QSize minimumSizeHint() const override {
        // Room for the longest word; the rest of the caption wraps.
        const QFontMetrics fm(this->font());
        int word = 0;
        for (const QString& w : this->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            word = std::max(word, fm.horizontalAdvance(w));
        return {textLeft() + word + 2, lineHeight()};
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override {
        return memo_.height(width, this->text(), this->font(), [this](int w) {
            const int room = std::max(1, w - textLeft());
            const QFontMetrics fm(this->font());
            const QRect text =
                fm.boundingRect(QRect(0, 0, room, 100000), kCaptionFlags, this->text());
            return std::max(lineHeight(), text.height() + lineHeight() - fm.height());
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        // The indicator as a one-line button without caption, beside the
        // first line.
        QStyleOptionButton indicator = opt;
        indicator.rect = QRect(0, 0, this->width(), lineHeight());
        indicator.text.clear();
        indicator.state &= ~QStyle::State_HasFocus;
        painter.drawControl(Kind::indicator, indicator);
        // The caption, wrapped in the rest of the width.
        const int top = (lineHeight() - this->fontMetrics().height()) / 2;
        const QRect area(textLeft(), top, this->width() - textLeft(), this->height() - top);
        this->style()->drawItemText(&painter, area, kCaptionFlags, opt.palette, this->isEnabled(),
                                    this->text(), QPalette::WindowText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = this->fontMetrics()
                             .boundingRect(area, kCaptionFlags, this->text())
                             .adjusted(-2, 0, 2, 0);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    int lineHeight() const { return Base::sizeHint().height(); } // of a one-line button
    int textLeft() const {                                       // where the caption starts
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        opt.rect = QRect(QPoint(0, 0), Base::sizeHint());
        return this->style()->subElementRect(Kind::contents, &opt, this).left();
    }
    HeightMemo memo_;
};

using WrapCheckBox = WrapButton<QCheckBox>;
using WrapRadioButton = WrapButton<QRadioButton>;
