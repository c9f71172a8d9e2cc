#pragma once
// A caption that wraps onto further lines when its column is narrow. It
// answers a layout's height-for-width questions from memory while its text
// and font are unchanged.
#include "widgets/height_memo.h"

#include <QLabel>

class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);
    int heightForWidth(int width) const override;

private:
    HeightMemo memo_;
};
