#pragma once
// A track bar: a position within a range, moved by dragging the thumb, the
// keys, and the wheel once the control has the focus.
#include <QSlider>

class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    TrackBar(Qt::Orientation orientation, int minimum, int maximum, QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
