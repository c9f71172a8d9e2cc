// Three-state boxes and select-only lists of the widget layer.
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The expected states end on PartiallyChecked again: the fourth click wraps past Unchecked, which
// shows the cycle repeats rather than stopping.
TEST(TriStateBox, ClickCyclesUncheckedGreyedChecked) {
    TriStateBox box(QStringLiteral("Вх. 1"));
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    const Qt::CheckState cycle[] = {Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked,
                                    Qt::PartiallyChecked};
    for (Qt::CheckState expected : cycle) {
        box.click();
        EXPECT_EQ(box.checkState(), expected);
    }
}

// Once the state is set to Checked by code, the next click moves on to Unchecked, so a click
// continues the cycle from whatever state the code left.
TEST(TriStateBox, SettingTheStateIsNotAClick) {
    TriStateBox box;
    QSignalSpy clicks(&box, &QCheckBox::clicked);
    box.setCheckState(Qt::PartiallyChecked);
    box.setCheckState(Qt::Checked);
    EXPECT_EQ(clicks.count(), 0);
    box.click();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
}

// Missing values on both sides are covered: 3 is one past the last of three items, 15 lies further
// out, and -1 and -7 are negative. Each one clears the selection, and a valid index selects
// normally afterwards.
TEST(SelectList, ValueWithoutItemLeavesNoSelection) {
    SelectList list(QStringList{"a", "b", "c"});
    EXPECT_EQ(list.currentIndex(), 0) << "a filled list starts on its first item";
    list.selectIndex(2);
    EXPECT_EQ(list.currentIndex(), 2);
    for (int missing : {3, 15, -1, -7}) {
        list.selectIndex(missing);
        EXPECT_EQ(list.currentIndex(), -1) << missing;
        EXPECT_EQ(list.currentText(), QString());
    }
    list.selectIndex(1);
    EXPECT_EQ(list.currentText(), QStringLiteral("b"));
}

// An empty refill leaves no first item to select, so the index becomes -1.
TEST(SelectList, RefillReplacesItemsAndSelectsTheFirst) {
    SelectList list(QStringList{"x", "y"});
    list.selectIndex(1);
    list.setItems(QStringList{"1", "2", "3"});
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentIndex(), 0);
    list.setItems({});
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_FALSE(list.isEditable());
}

// Neither a valid index nor the out-of-range 5 emits activated.
TEST(SelectList, ProgrammaticSelectionIsNotAUserChoice) {
    SelectList list(QStringList{"x", "y"});
    QSignalSpy chosen(&list, &QComboBox::activated);
    list.selectIndex(1);
    list.selectIndex(5);
    EXPECT_EQ(chosen.count(), 0);
}

// The rows of `rect` in `image` that hold ink: pixels clearly darker than the
// list's background.
std::pair<int, int> inkRows(const QImage& image, const QRect& rect) {
    // The background is read one pixel inside the top right corner of the rect, a spot assumed to
    // hold no ink.
    const int background = qGray(image.pixel(rect.right() - 1, rect.top() + 1));
    int first = -1, last = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (background - qGray(image.pixel(x, y)) > 96) {
                if (first < 0)
                    first = y;
                last = y;
                // One ink pixel is enough to mark the row, so the rest of the row is skipped.
                break;
            }
    // Both values stay -1 when no row holds ink, which the ASSERT_GE checks below catch.
    return {first, last};
}

TEST(SelectList, TwoLinesShowALongItemWholeAtAFixedHeight) {
    const QString longItem =
        QStringLiteral("Низкий (Uвх. <= Нижн. гр.) или высокий (Uвх. >= Верхн. гр.)");
    SelectList list(QStringList{QStringLiteral("Низкий"), longItem});
    const int oneLine = list.sizeHint().height();
    list.setTwoLines(true);
    const int line = list.fontMetrics().lineSpacing();
    EXPECT_EQ(list.sizeHint().height(), oneLine + line);
    EXPECT_EQ(list.minimumSizeHint().height(), list.sizeHint().height());
    // Narrower than the long item, wider than half of it.
    const int text = list.fontMetrics().horizontalAdvance(longItem);
    // Two thirds of the text's width, say 600 px giving 400, is too narrow for one line but wide
    // enough that two lines suffice.
    list.resize(text * 2 / 3, list.sizeHint().height());
    ASSERT_LT(list.textRect().width(), text);

    list.selectIndex(0);
    const QImage shortShown = list.grab().toImage();
    list.selectIndex(1);
    EXPECT_EQ(list.sizeHint().height(), oneLine + line) << "the height is the same for every item";
    const QImage longShown = list.grab().toImage();
    const auto [shortFirst, shortLast] = inkRows(shortShown, list.textRect());
    const auto [longFirst, longLast] = inkRows(longShown, list.textRect());
    ASSERT_GE(shortFirst, 0);
    ASSERT_GE(longFirst, 0);
    // The short item on one line, the long one on two, each within the field.
    EXPECT_LE(shortLast - shortFirst, line);
    // A span between the first and last ink rows wider than one line spacing means the text was
    // drawn on two lines.
    EXPECT_GT(longLast - longFirst, line);
    EXPECT_GT(longFirst, list.textRect().top());
    EXPECT_LT(longLast, list.textRect().bottom());
}

} // namespace
