/*
 * Holds four width-to-height answers in a ring, cleared whenever the caption or font changes.
 * measure runs only for a width not held, and each new width overwrites the oldest slot.
 */
#include "widgets/height_memo.h"

int HeightMemo::height(int width, const QString& text, const QFont& font,
                       const std::function<int(int)>& measure) const {
    if (text != text_ || font != font_) {
        text_ = text;
        font_ = font;
        entries_.fill(Entry{});
        next_ = 0;
    }
    for (const Entry& e : entries_)
        if (e.width == width)
            return e.height;
    const int h = measure(width);
    entries_[next_] = Entry{width, h};
    next_ = (next_ + 1) % int(entries_.size());
    return h;
}
