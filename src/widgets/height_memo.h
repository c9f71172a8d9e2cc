#pragma once
// Remembers the heights a wrapping caption needs at the widths a layout asks
// for. Layouts ask for the same few widths each time a page is shown, and
// each answer otherwise lays the whole caption out again. The memory holds
// only while the caption and its font stay what they were.
#include <QFont>
#include <QString>
#include <array>
#include <functional>

class HeightMemo {
public:
    int height(int width, const QString& text, const QFont& font,
               const std::function<int(int)>& measure) const;

private:
    struct Entry {
        int width = -1;
        int height = 0;
    };
    mutable QString text_;
    mutable QFont font_;
    mutable std::array<Entry, 4> entries_{};
    mutable int next_ = 0;
};
