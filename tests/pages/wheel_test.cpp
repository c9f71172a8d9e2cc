// Page 2 in the scroll area of the window: a wheel turn over one of its lists
// scrolls the page and stores nothing; after a click on the list the wheel
// changes the list and the store writes the new item.
#include "config/schema/fields_connections.h"
#include "pages/connection_page.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "support/wheel_events.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

// Fixture: a connection page inside a scroll area, as the main window holds it, loaded from the
// default image, with the focus on the phone edit so that no list starts out focused.
class PageWheelTest : public ::testing::Test {
protected:
    static constexpr int kPage = 2;
    UiTexts texts = UiTexts::russian();
    QScrollArea frame;
    // Raw pointer: once it is set as the scroll area's widget, the scroll area owns and deletes
    // the page.
    ConnectionPage* page = new ConnectionPage(texts);
    PageUi ui{page};
    ConfigImage image = pagetest::defaultImage();
    // Offset of page 2's record in the image; the byte offsets in kLists are added to it.
    std::size_t record = schema::connections::connection.start(ConnectionPage::recordIndex(kPage));

    void SetUp() override {
        // As the main window holds its pages.
        frame.setWidgetResizable(true);
        frame.setWidget(page);
        page->prepare(kPage);
        page->loadPage(image, kPage);
        // A low frame, so the page is taller than the view and the scroll bar has room to move.
        frame.resize(900, 200);
        frame.show();
        QApplication::setActiveWindow(&frame);
        // The wheel and focus checks need an active window; if it never becomes active, SetUp
        // stops here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        ui.get<MaskEdit>("MaskEditPhone")->setFocus(Qt::TabFocusReason);
    }
    // Stores the page over a copy of the loaded image, so comparing two results shows only the
    // bytes the page writes.
    ConfigImage stored() {
        ConfigImage out = image;
        page->storePage(out, kPage);
        return out;
    }
    int scrolled() const { return frame.verticalScrollBar()->value(); }
};

struct ListCase {
    const char* name;
    std::size_t byte; // of the record
};

// Each list is found by its object name, and byte is where the store puts that list's item.
const ListCase kLists[] = {
    {"ComboBoxDialTranspWaitTime", 17},
    {"ComboBoxOnLineTime", 19},
    {"ComboBoxConnectionType", 20},
};

TEST_F(PageWheelTest, TheWheelOverAnUnfocusedListScrollsThePageAndStoresNothing) {
    const ConfigImage before = stored();
    for (const ListCase& c : kLists) {
        SelectList* list = ui.get<SelectList>(c.name);
        frame.ensureWidgetVisible(list);
        const int index = list->currentIndex();
        const int top = scrolled();
        // A negative notch turns the wheel away from the user, which scrolls the page down.
        turnWheel(list, -1);
        EXPECT_GT(scrolled(), top) << c.name << ": the page scrolled down";
        frame.ensureWidgetVisible(list);
        const int bottom = scrolled();
        // The turns add up to one notch down: the page must move, while the list keeps its item
        // and does not take the focus.
        for (int notches : {1, 1, -1, -1, -1})
            turnWheel(list, notches);
        EXPECT_NE(scrolled(), bottom) << c.name;
        EXPECT_EQ(list->currentIndex(), index) << c.name;
        EXPECT_FALSE(list->hasFocus()) << c.name;
    }
    EXPECT_TRUE(ui.get<MaskEdit>("MaskEditPhone")->hasFocus());
    EXPECT_EQ(pagetest::differences(before, stored()), "");
}

TEST_F(PageWheelTest, AfterAClickTheWheelChangesTheList) {
    for (const ListCase& c : kLists) {
        const ConfigImage before = stored();
        SelectList* list = ui.get<SelectList>(c.name);
        frame.ensureWidgetVisible(list);
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
        // The click opens the popup; closing it leaves the list focused with its item unchanged.
        list->hidePopup();
        ASSERT_TRUE(list->hasFocus()) << c.name;
        const int index = list->currentIndex();
        const int top = scrolled();
        // Towards the user: the next item, unless the list is on its last.
        const int notch = index + 1 < list->count() ? -1 : 1;
        turnWheel(list, notch);
        EXPECT_EQ(list->currentIndex(), index - notch) << c.name;
        EXPECT_EQ(scrolled(), top) << c.name << ": the list used the turn";
        const ConfigImage after = stored();
        // Only the list's own byte is compared, so any change there shows the store wrote the new
        // item.
        EXPECT_NE(after.u8(record + c.byte), before.u8(record + c.byte)) << c.name;
    }
}

} // namespace
