#pragma once
// A drop-down list the user can only choose from. It may also show no
// selection: selecting a value that has no item leaves it empty, and the empty
// list reports index -1. Like every control that holds a value, it takes the
// wheel only when it has the focus (see wheel_focus.h).
#include <QComboBox>

class SelectList : public QComboBox {
    Q_OBJECT
public:
    explicit SelectList(QWidget* parent = nullptr);
    explicit SelectList(const QStringList& items, QWidget* parent = nullptr);

    // Replaces the items; the first item becomes selected. A list set to
    // AdjustToContents keeps the width of its longest item; any other one
    // gets room for that many characters (within limits).
    void setItems(const QStringList& items);
    // Selects item `index`, or nothing when the list has no such item.
    void selectIndex(int index);

    // The drop-down is wide enough for the longest item.
    void showPopup() override;

    // For a list that cannot be as wide as its longest item: the closed box
    // shows the current item on up to two lines instead of cutting it, and is
    // two lines high whatever it holds, so that a choice moves nothing.
    void setTwoLines(bool on);
    bool twoLines() const { return twoLines_; }
    // The room the closed box gives its text.
    QRect textRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize withTwoLines(QSize size) const;

    bool twoLines_ = false;
};
