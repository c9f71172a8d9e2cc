#pragma once
// A radio button whose caption wraps onto further lines when the layout gives
// it less than the caption's width, as a long caption does in a narrow
// column. The button sits beside the first line; a click anywhere on the
// caption selects it.
#include "widgets/height_memo.h"

#include <QRadioButton>

class WrapRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit WrapRadioButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int lineHeight() const; // of a one-line radio button
    int textLeft() const;   // where the caption starts
    HeightMemo memo_;
};
