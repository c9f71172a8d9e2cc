#pragma once
// An up-down control: a number within a range, changed by typing, the arrow
// buttons and keys, and the wheel once the control has the focus.
#include <QSpinBox>

class SpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent = nullptr);
    SpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    // For a value the field limits: a typed number above the maximum is
    // taken as the maximum (not refused digit by digit, which would leave
    // 30 of a typed 300), and `rangeText` tells the user so at the box.
    void limitTypedValues(const QString& rangeText);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString rangeText_; // empty: typed numbers are not limited
};
