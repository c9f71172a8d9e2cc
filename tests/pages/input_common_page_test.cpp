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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(InputCommonPage, ListsStoreIntoTheirBitsAndKeepTheRestOfByte357) {
    const UiTexts texts = UiTexts::russian();
    InputCommonPage page(texts);
    ConfigImage image = pagetest::defaultImage();
    page.prepare(20);
    page.loadPage(image, 20);
    // The defaults: 356 = 7, 357 = 0.
    EXPECT_EQ(page.ComboBoxPortPwrSensAllOn->currentText(), "Питание всегда подано");
    EXPECT_EQ(page.ComboBoxLoopPwrResetTime->currentText(), "40  Sec.");
    EXPECT_EQ(page.ComboBoxNoScaningTimeAftArm->currentText(), "0  Sec.");
    EXPECT_EQ(page.ComboBoxNoScaningTimeAftReset->currentText(), "0 Sec.");
    EXPECT_FALSE(page.ImageRZN460InsTB407->isHidden());

    image.setU8(357, 0xA8); // bits 3..7 belong to no control
    page.ComboBoxPortPwrSensAllOn->setCurrentIndex(0);
    page.ComboBoxLoopPwrResetTime->setCurrentIndex(7);
    page.ComboBoxNoScaningTimeAftArm->setCurrentIndex(15);
    page.ComboBoxNoScaningTimeAftReset->setCurrentIndex(7);
    page.storePage(image, 20);
    EXPECT_EQ(image.u8(356), (7 << 1) | (15 << 4));
    EXPECT_EQ(image.u8(357), 0xA8 | 7);

    image.setU8(356, (2 << 1) | 1 | (3 << 4));
    image.setU8(357, 0xF8 | 2);
    page.loadPage(image, 20);
    EXPECT_EQ(page.ComboBoxPortPwrSensAllOn->currentIndex(), 1);
    EXPECT_EQ(page.ComboBoxLoopPwrResetTime->currentText(), "30  Sec.");
    EXPECT_EQ(page.ComboBoxNoScaningTimeAftArm->currentText(), "30  Sec.");
    EXPECT_EQ(page.ComboBoxNoScaningTimeAftReset->currentText(), "30  Sec.");
    EXPECT_EQ(page.ComboBoxNoScaningTimeAftReset->count(), 8);
    EXPECT_EQ(page.ComboBoxNoScaningTimeAftArm->itemText(15), "150  Sec.");
}

class InputPagesInTheWindow : public ::testing::Test {
protected:
    InputPagesInTheWindow() : window(QString(), createPanel) {
        page = dynamic_cast<InputPage*>(window.page(21));
    }
    std::size_t base(int p) const { return 360 + 92 * std::size_t(p - 21); }

    TempWorkDir dir;
    MainWindow window;
    InputPage* page = nullptr;
};

TEST_F(InputPagesInTheWindow, SwitchingStoresTheInputLeftThenPreparesAndLoadsTheNext) {
    ASSERT_NE(page, nullptr);
    ConfigImage& image = window.configImage();
    image.setU8(base(32) + 63, 0x01); // input 12: loop power
    image.setU8(base(23) + 63, 0x00); // input 3: the sensor port
    window.selectPage(32);
    EXPECT_EQ(page->titleLabel()->text(), "Вход 12");
    EXPECT_FALSE(page->ComboBoxSensorPwrSource->isEnabled());
    EXPECT_EQ(page->ComboBoxSensorPwrSource->currentIndex(), 1);
    page->ComboBoxSensName->setEditText("ПОДВАЛ");
    window.selectPage(23);
    EXPECT_EQ(image.text(base(32), 17), "ПОДВАЛ");
    EXPECT_EQ(image.u8(base(32) + 63) & 3, 1);
    EXPECT_TRUE(page->ComboBoxSensorPwrSource->isEnabled());
    EXPECT_EQ(page->ComboBoxSensorPwrSource->currentIndex(), 0);
    EXPECT_EQ(page->ComboBoxSensName->currentText(), "ВХОД3");
    EXPECT_EQ(page->titleLabel()->text(), "Вход 3");
}

TEST_F(InputPagesInTheWindow, EverySwitchRefreshesTheReadoutOfTheLoadedInput) {
    ASSERT_NE(page, nullptr);
    ConfigImage& image = window.configImage();
    // Input 5 is analog with a scale of 4..20; input 6 discrete. Both have
    // the same thresholds, so the load moves no track bar and runs no
    // handler: the readout comes from the refresh that ends the switch.
    image.setU8(base(25) + 55, 2 << 1);
    image.setF32(base(25) + 68, 4.0f);
    image.setF32(base(25) + 72, 20.0f);
    window.selectPage(25);
    EXPECT_EQ(page->ButtonVoltPerc->text(), "K");
    EXPECT_FALSE(page->PanelAnalogue->isHidden());
    EXPECT_EQ(page->LabelLoBarrier->text(), QLocale().toString(9.333, 'g', 4));
    window.selectPage(26);
    EXPECT_EQ(page->ButtonVoltPerc->text(), "В");
    EXPECT_TRUE(page->PanelAnalogue->isHidden());
    EXPECT_TRUE(page->LabelLoBarrier->text().endsWith(" %"));
    window.selectPage(20);
    window.selectPage(25);
    EXPECT_EQ(page->ButtonVoltPerc->text(), "K");
}

} // namespace
