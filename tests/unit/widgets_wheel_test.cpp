// The wheel rule of lists, spin boxes and track bars, with wheel events as the
// window system delivers them: over an unfocused control the wheel scrolls the
// page around it and the value stays; once the control has the focus the
// wheel changes its value.
#include "support/wheel_events.h"
#include "widgets/select_list.h"
#include "widgets/spin_box.h"
#include "widgets/track_bar.h"
#include "widgets/wheel_focus.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A click in the middle of `control`; a list's drop-down that opens is
// closed again, as the user would with Esc.
void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    if (auto* list = qobject_cast<QComboBox*>(control))
        list->hidePopup();
}

struct Control {
    const char* name;
    std::function<QWidget*()> make;
    std::function<int(QWidget*)> value;
};

const Control kControls[] = {
    {"SelectList",
     [] {
         auto* list = new SelectList(QStringList{"0", "1", "2", "3", "4", "5", "6"});
         list->selectIndex(3);
         return list;
     },
     [](QWidget* w) { return static_cast<SelectList*>(w)->currentIndex(); }},
    {"SpinBox",
     [] {
         auto* spin = new SpinBox(0, 240);
         spin->setValue(100);
         return spin;
     },
     [](QWidget* w) { return static_cast<SpinBox*>(w)->value(); }},
    {"TrackBar",
     [] {
         auto* bar = new TrackBar(Qt::Horizontal, 0, 4095);
         bar->setValue(2000);
         return bar;
     },
     [](QWidget* w) { return static_cast<TrackBar*>(w)->value(); }},
    // A stock editable list (the port dialog's) under the same rule.
    {"guarded QComboBox",
     [] {
         auto* list = new QComboBox;
         list->setEditable(true);
         list->addItems({"ttyS0", "ttyS1", "ttyS2", "ttyUSB0", "ttyUSB1"});
         list->setCurrentIndex(2);
         wheelfocus::guard(list);
         return list;
     },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentIndex(); }},
};

// A page taller than its scroll area, the control in its middle, and a
// control of the same kind that is not under the pointer and starts focused.
struct ScrolledPage {
    QScrollArea area;
    QWidget* control = nullptr;
    QWidget* other = nullptr;

    explicit ScrolledPage(const Control& kind) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addSpacing(400);
        control = kind.make();
        other = kind.make();
        column->addWidget(control);
        column->addWidget(other);
        column->addSpacing(400);
        area.setWidget(page);
        area.resize(300, 300);
        area.show();
        QApplication::setActiveWindow(&area);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        area.ensureWidgetVisible(control);
        other->setFocus(Qt::TabFocusReason);
    }
    int scrolled() const { return area.verticalScrollBar()->value(); }
};

TEST(WheelRule, ControlsAreFocusedByTabAndClickNotByTheWheel) {
    for (const Control& kind : kControls) {
        std::unique_ptr<QWidget> w(kind.make());
        EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus) << kind.name;
    }
}

TEST(WheelRule, OverAnUnfocusedControlTheWheelScrollsThePage) {
    for (const Control& kind : kControls) {
        ScrolledPage page(kind);
        const int value = kind.value(page.control);
        const int otherValue = kind.value(page.other);
        const int scrolled = page.scrolled();
        ASSERT_GT(scrolled, 0) << kind.name;

        turnWheel(page.control, 1);
        EXPECT_EQ(kind.value(page.control), value) << kind.name;
        EXPECT_EQ(kind.value(page.other), otherValue) << kind.name << ": the focused one";
        EXPECT_LT(page.scrolled(), scrolled) << kind.name << ": the page scrolled up";
        EXPECT_FALSE(page.control->hasFocus()) << kind.name;
        EXPECT_TRUE(page.other->hasFocus()) << kind.name;
    }
}

TEST(WheelRule, AfterAClickTheControlTakesTheWheel) {
    for (const Control& kind : kControls) {
        ScrolledPage page(kind);
        click(page.control);
        ASSERT_TRUE(page.control->hasFocus()) << kind.name;
        const int value = kind.value(page.control);
        const int scrolled = page.scrolled();

        turnWheel(page.control, -1);
        EXPECT_NE(kind.value(page.control), value) << kind.name;
        EXPECT_EQ(page.scrolled(), scrolled) << kind.name << ": the control used the turn";
    }
}

} // namespace
