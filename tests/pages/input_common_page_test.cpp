// Page 20, the settings common to all inputs, and the input pages inside the
// real window: what a page switch stores, prepares, loads and refreshes.
#include "app/main_window.h"
#include "pages/input_common_page.h"
#include "pages/input_controls.h"
#include "pages/input_page.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"

#include "support/app_fixture.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Byte 356 holds three lists and byte 357 a fourth in its low three bits; the store must leave the
// rest of 357 untouched.
TEST(InputCommonPage, ListsStoreIntoTheirBitsAndKeepTheRestOfByte357) {
    const UiTexts texts = UiTexts::russian();
    InputCommonPage page(texts);
    const PageUi ui(&page);
    ConfigImage image = pagetest::defaultImage();
    // prepare runs before loadPage for the same page number, as a page switch does.
    page.prepare(20);
    page.loadPage(image, 20);
    // The defaults: 356 = 7, 357 = 0.
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPortPwrSensAllOn")->currentText(),
              "Питание всегда подано");
    // Default 356 = 7 splits into bit 0 = 1 (the power list's second item) and bits 1..3 = 3 (40
    // s); the zero bits 4..7 and byte 357 give 0 s.
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLoopPwrResetTime")->currentText(), "40  Sec.");
    EXPECT_EQ(ui.get<SelectList>("ComboBoxNoScaningTimeAftArm")->currentText(), "0  Sec.");
    EXPECT_EQ(ui.get<SelectList>("ComboBoxNoScaningTimeAftReset")->currentText(), "0 Sec.");
    EXPECT_FALSE(ui.get<QWidget>("ImageRZN460InsTB407")->isHidden());

    // 0xA8 sets bits 3, 5 and 7, so the store's result shows whether it merged only bits 0..2.
    image.setU8(357, 0xA8); // bits 3..7 belong to no control
    ui.get<SelectList>("ComboBoxPortPwrSensAllOn")->setCurrentIndex(0);
    ui.get<SelectList>("ComboBoxLoopPwrResetTime")->setCurrentIndex(7);
    ui.get<SelectList>("ComboBoxNoScaningTimeAftArm")->setCurrentIndex(15);
    ui.get<SelectList>("ComboBoxNoScaningTimeAftReset")->setCurrentIndex(7);
    page.storePage(image, 20);
    // Worked: index 0 leaves bit 0 clear, 7 << 1 = 14 and 15 << 4 = 240, so 356 = 254; byte 357
    // becomes 0xA8 | 7 = 0xAF.
    EXPECT_EQ(image.u8(356), (7 << 1) | (15 << 4));
    EXPECT_EQ(image.u8(357), 0xA8 | 7);

    // 356 = 53: bit 0 = 1, bits 1..3 = 2 and bits 4..7 = 3; 357 has 2 in its low bits under 0xF8,
    // which the load must ignore.
    image.setU8(356, (2 << 1) | 1 | (3 << 4));
    image.setU8(357, 0xF8 | 2);
    page.loadPage(image, 20);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPortPwrSensAllOn")->currentIndex(), 1);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLoopPwrResetTime")->currentText(), "30  Sec.");
    EXPECT_EQ(ui.get<SelectList>("ComboBoxNoScaningTimeAftArm")->currentText(), "30  Sec.");
    EXPECT_EQ(ui.get<SelectList>("ComboBoxNoScaningTimeAftReset")->currentText(), "30  Sec.");
    // Three bits give the after-reset list 8 items; the after-arm list has 16, ten seconds apart
    // up to 150.
    EXPECT_EQ(ui.get<SelectList>("ComboBoxNoScaningTimeAftReset")->count(), 8);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxNoScaningTimeAftArm")->itemText(15), "150  Sec.");
}

// Builds the real window and keeps its page 21 widget; the tests observe that one InputPage while
// other input pages are selected.
class InputPagesInTheWindow : public ::testing::Test {
protected:
    InputPagesInTheWindow() : window(QString(), createPanel) {
        page = dynamic_cast<InputPage*>(window.page(21));
        ui = PageUi(page);
    }
    // Input records are 92 bytes from offset 360: page 23 starts at 544 and page 32 at 1372.
    std::size_t base(int p) const { return 360 + 92 * std::size_t(p - 21); }

    // Declared before the window, so the work directory exists while the window is built and
    // outlives it.
    TempWorkDir dir;
    MainWindow window;
    InputPage* page = nullptr;
    // Starts empty because the page pointer is only known once the window exists; the constructor
    // replaces it.
    PageUi ui{nullptr};
};

TEST_F(InputPagesInTheWindow, SwitchingStoresTheInputLeftThenPreparesAndLoadsTheNext) {
    ASSERT_NE(page, nullptr);
    ConfigImage& image = window.configImage();
    // The low two bits of byte 63 hold the power source; page 32 is input 12, page 23 input 3.
    image.setU8(base(32) + 63, 0x01); // input 12: loop power
    image.setU8(base(23) + 63, 0x00); // input 3: the sensor port
    window.selectPage(32);
    EXPECT_EQ(page->titleLabel()->text(), "Вход 12");
    EXPECT_FALSE(ui.get<SelectList>("ComboBoxSensorPwrSource")->isEnabled());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxSensorPwrSource")->currentIndex(), 1);
    // The edited name is only written when the switch away stores input 12, as 17 bytes at the
    // record start.
    ui.get<NameList>("ComboBoxSensName")->setEditText("ПОДВАЛ");
    window.selectPage(23);
    EXPECT_EQ(image.text(base(32), 17), "ПОДВАЛ");
    // Leaving input 12 keeps its fixed power source at 1.
    EXPECT_EQ(image.u8(base(32) + 63) & 3, 1);
    EXPECT_TRUE(ui.get<SelectList>("ComboBoxSensorPwrSource")->isEnabled());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxSensorPwrSource")->currentIndex(), 0);
    EXPECT_EQ(ui.get<NameList>("ComboBoxSensName")->currentText(), "ВХОД3");
    EXPECT_EQ(page->titleLabel()->text(), "Вход 3");
}

TEST_F(InputPagesInTheWindow, EverySwitchRefreshesTheReadoutOfTheLoadedInput) {
    ASSERT_NE(page, nullptr);
    ConfigImage& image = window.configImage();
    // Input 5 is analog with a scale of 4..20; input 6 discrete. Both have
    // the same thresholds, so the load moves no track bar and runs no
    // handler: the readout comes from the refresh that ends the switch.
    image.setU8(base(25) + 55, 2 << 1);
    // The scale ends are floats at offsets 68 and 72.
    image.setF32(base(25) + 68, 4.0f);
    image.setF32(base(25) + 72, 20.0f);
    window.selectPage(25);
    EXPECT_EQ(ui.get<QPushButton>("ButtonVoltPerc")->text(), "K");
    EXPECT_FALSE(ui.get<QWidget>("PanelAnalogue")->isHidden());
    // Worked: the default lower threshold 1365 of 4095 on 4..20 reads 4 + 16·1365/4095 = 9.333,
    // formatted in the current default locale.
    EXPECT_EQ(ui.get<QLabel>("LabelLoBarrier")->text(), QLocale().toString(9.333, 'g', 4));
    window.selectPage(26);
    EXPECT_EQ(ui.get<QPushButton>("ButtonVoltPerc")->text(), "В");
    EXPECT_TRUE(ui.get<QWidget>("PanelAnalogue")->isHidden());
    EXPECT_TRUE(ui.get<QLabel>("LabelLoBarrier")->text().endsWith(" %"));
    // Passing through page 20 and back must still refresh input 5's unit caption.
    window.selectPage(20);
    window.selectPage(25);
    EXPECT_EQ(ui.get<QPushButton>("ButtonVoltPerc")->text(), "K");
}

} // namespace
