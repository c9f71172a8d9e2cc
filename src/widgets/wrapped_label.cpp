#include "widgets/wrapped_label.h"

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
    // Margins, indent and alignment of these captions are set once, before
    // any layout asks; only the text and the font change afterwards.
    return memo_.height(width, text(), font(), [this](int w) { return QLabel::heightForWidth(w); });
}
