#pragma once
// The wiring picture of page 37: the terminal strip of the controller's
// relays and outputs, drawn rather than stored. Each relay is a contact
// across two terminals; outputs 1..5 and ARMOut (which shows the mode of
// perimeter 1) have a terminal each.
#include <QWidget>

class OutputWiringPicture : public QWidget {
    Q_OBJECT
public:
    explicit OutputWiringPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override;

    // The names under the terminals, left to right; a relay's name stands
    // once under its pair.
    static QStringList terminalNames();

protected:
    void paintEvent(QPaintEvent* event) override;
};
