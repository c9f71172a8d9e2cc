#pragma once
// An up-down control: a number within a range, changed by typing, the arrow
// buttons and keys, and the wheel once the control has the focus.
#include <QSpinBox>

class SpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent = nullptr);
    SpinBox(int minimum, int maximum, QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
