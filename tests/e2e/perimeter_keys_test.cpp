// The perimeter pages on the simulated controller over a pseudo-terminal: a
// key presented to the reader while page 16 is shown lands in the key grid
// and, once the page is left, in the configuration image; with the password
// refused the page says why and no key block is asked for.
#include "app/main_window.h"
#include "pages/perimeter_page.h"
#include "widgets/control_grid.h"

#include "support/connection_pages_support.h"
#include "support/monitor_sim_window.h"
#include "support/page_ui.h"
#include <QLabel>
#include <cstring>

namespace {

constexpr int kKeyCodeCommand = 14;
constexpr std::size_t kKeys = 3292, kKeySize = 32;

class PerimeterKeys : public MonitorSimWindow {
protected:
    PerimeterPage* show(int pageIndex) {
        window->selectPage(pageIndex);
        auto* page = dynamic_cast<PerimeterPage*>(window->page(pageIndex));
        EXPECT_NE(page, nullptr);
        return page;
    }
    void setWindowPassword(const char* password) {
        char field[8] = {};
        std::strncpy(field, password, sizeof field);
        std::memcpy(window->configImage().data() + 20, field, sizeof field);
    }
    bool titleIsRed(PerimeterPage* page) const {
        return page->titleLabel()->palette().color(QPalette::Window) == QColor(Qt::red);
    }
};

TEST_F(PerimeterKeys, APresentedKeyLandsInTheGridAndAfterLeavingInTheImage) {
    start({"--password", "1234"});
    setWindowPassword("1234");
    // Slot 1 holds a key; the captured one goes to slot 2, the first empty.
    ConfigImage& image = window->configImage();
    image.setU8(kKeys + 7, 0x42);
    image.setU8(kKeys + 25, 0xFF);
    PerimeterPage* page = show(16);
    ASSERT_TRUE(page);
    ControlGrid* grid = PageUi(page).get<ControlGrid>("StringGridPerimTouch");

    simCommand("key F1A2B3C4D5E6F708 30");
    ASSERT_TRUE(waitFor([&] {
        return grid->cellText(1, PerimeterPage::kCodeColumn) == QStringLiteral("F1A2B3C4D5E6F708");
    }));
    EXPECT_TRUE(titleIsRed(page));
    EXPECT_EQ(grid->cellText(1, PerimeterPage::kNameColumn).trimmed(), QStringLiteral("KEY2"));
    EXPECT_TRUE(grid->isChecked(1, PerimeterPage::kArmColumn));
    EXPECT_TRUE(grid->isChecked(1, PerimeterPage::kDisarmColumn));
    // Still presented: the next readings find it already in the table.
    ASSERT_TRUE(waitFor([&] {
        return PageUi(page).get<QLabel>("LabelPerimetersActionDiscription")->text() ==
               QStringLiteral("Ключ с кодом: F1A2B3C4D5E6F708, уже внесен в таблицу");
    }));
    EXPECT_EQ(grid->cellText(2, PerimeterPage::kCodeColumn), PerimeterPage::emptyCode());
    // Not in the image before the page is left.
    EXPECT_EQ(image.u8(kKeys + kKeySize), 0);

    simCommand("key off");
    ASSERT_TRUE(waitFor([&] { return !titleIsRed(page); }));

    window->selectPage(20); // leaving the page stores it
    const std::uint8_t expected[8] = {0xF1, 0xA2, 0xB3, 0xC4, 0xD5, 0xE6, 0xF7, 0x08};
    for (std::size_t n = 0; n < 8; ++n)
        EXPECT_EQ(image.u8(kKeys + kKeySize + n), expected[n]) << n;
    EXPECT_EQ(image.text(kKeys + kKeySize + 8, 17), QStringLiteral("KEY2"));
    EXPECT_EQ(image.u8(kKeys + kKeySize + 25), 0x03) << "perimeter 1's rights only";
    EXPECT_EQ(image.u8(kKeys + 25), 0xFF) << "the other key keeps its rights";
}

TEST_F(PerimeterKeys, WithThePasswordRefusedThePageSaysSoAndNoKeyBlockIsRead) {
    start({"--password", "1234", "--key", "01A2B3C4D5E6F708 60"});
    setWindowPassword("9999");
    PerimeterPage* page = show(16);
    ASSERT_TRUE(page);
    sim.clearLog();
    ASSERT_TRUE(waitFor([&] {
        return PageUi(page).get<QLabel>("LabelPerimetersActionDiscription")->text() ==
               QStringLiteral("Взаимодействие запрещено без указания пароля, программа не "
                              "сможет получить код ключа");
    }));
    // A few more cycles: passwords only, never a key block.
    ASSERT_TRUE(waitFor([&] { return commands().count(17) >= 3; }));
    EXPECT_EQ(commands().count(kKeyCodeCommand), 0);
    EXPECT_EQ(PageUi(page)
                  .get<ControlGrid>("StringGridPerimTouch")
                  ->cellText(0, PerimeterPage::kCodeColumn),
              PerimeterPage::emptyCode());
    EXPECT_FALSE(titleIsRed(page));
}

} // namespace
