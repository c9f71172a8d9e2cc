#pragma once
// The wiring picture of page 20: the terminal strip of the controller's
// sixteen inputs with the sensor power port, drawn rather than stored.
#include <QWidget>

class InputWiringPicture : public QWidget {
public:
    explicit InputWiringPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
