#include "widgets/spin_box.h"

#include "widgets/wheel_focus.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {
    wheelfocus::prepare(this);
    // Tall enough that the style leaves the edit field the height its text
    // needs (some styles give it less at the box's own minimum).
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 100, 100);
    const QRect field =
        style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    setMinimumHeight(lineEdit()->minimumSizeHint().height() + option.rect.height() -
                     field.height());
}

SpinBox::SpinBox(int minimum, int maximum, QWidget* parent) : SpinBox(parent) {
    setRange(minimum, maximum);
}

void SpinBox::wheelEvent(QWheelEvent* event) {
    if (wheelfocus::takes(this, event))
        QSpinBox::wheelEvent(event);
}
