/*
 * A spin box that takes the wheel only while it has the focus, gets a minimum height from the
 * style's own frame around the edit field, and can take a typed number above the maximum as the
 * maximum. The constructor measures the style once; validate() intercepts input only after
 * limitTypedValues() has given a non-empty range text.
 */
#include "widgets/spin_box.h"

#include "widgets/wheel_focus.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {
    wheelfocus::prepare(this);
    // Tall enough that the style leaves the edit field the height its text
    // needs (some styles give it less at the box's own minimum).
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // A probe rectangle of 100 by 100: what the style takes from it around the field is its frame,
    // which is added to the height the inner line edit needs. If the field is 94 high, 6 is added
    // to that height.
    option.rect = QRect(0, 0, 100, 100);
    const QRect field =
        style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    setMinimumHeight(lineEdit()->minimumSizeHint().height() + option.rect.height() -
                     field.height());
}

SpinBox::SpinBox(int minimum, int maximum, QWidget* parent) : SpinBox(parent) {
    setRange(minimum, maximum);
}

void SpinBox::limitTypedValues(const QString& rangeText) {
    rangeText_ = rangeText;
}

QValidator::State SpinBox::validate(QString& input, int& pos) const {
    // With a prefix or suffix the input is more than a number, so parsing it whole would fail;
    // such boxes keep the stock checks.
    if (!rangeText_.isEmpty() && prefix().isEmpty() && suffix().isEmpty()) {
        bool number = false;
        const qlonglong typed = input.trimmed().toLongLong(&number);
        // Typed "300" with maximum 255 becomes "255" with the cursor at its end. A number below
        // the minimum, a non-number, or digits too long for qlonglong fall through to QSpinBox.
        if (number && typed > maximum()) {
            input = locale().toString(maximum());
            pos = int(input.size());
            QToolTip::showText(mapToGlobal(QPoint(0, height())), rangeText_, lineEdit());
            return QValidator::Acceptable;
        }
    }
    return QSpinBox::validate(input, pos);
}

void SpinBox::wheelEvent(QWheelEvent* event) {
    if (wheelfocus::takes(this, event))
        QSpinBox::wheelEvent(event);
}
