// Page 10, common GPRS parameters, on its real controls.
#include "pages/gprs_common_page.h"
#include "support/connection_pages_support.h"
#include "support/connection_ui.h"
#include "support/page_ui.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using pagetest::chooseItem;
using pagetest::defaultImage;

// Item indexes of the connection strategy list.
enum { Always = 0, Periodic = 1, OnEvent = 2 };

// enter() calls prepare before loadPage for page 10, and store() writes the page back into the
// same image, so a test changes controls, stores and checks bytes; `sources` finds the source
// check boxes named with the "CheckBoxMaskG" prefix.
class GprsCommonPageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    GprsCommonPage page{texts};
    PageUi ui{&page};
    connectionui::SourceBoxes sources{ui, "CheckBoxMaskG"};
    ConfigImage image = defaultImage();

    void enter() {
        page.prepare(10);
        page.loadPage(image, 10);
    }
    void store() { page.storePage(image, 10); }
    // The period edit's text without its padding blanks, such as "5 Мин.".
    QString period() const {
        return ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")->maskedText().trimmed();
    }
};

TEST_F(GprsCommonPageTest, DefaultImageLoads) {
    enter();
    EXPECT_EQ(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy")->currentText(),
              QStringLiteral("Всегда подключен к серверу"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxConnectingTryNum")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPingPeriod_min")->currentText(),
              QStringLiteral("3 Мин."));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditBlockTimeAtConnFault_min")->maskedText(),
              QStringLiteral("  15 Мин."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxGPRSTranspWaitTime")->currentText(),
              QStringLiteral("10 Мин."));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditDNS1")->maskedText(), QStringLiteral("  0.  0.  0.  0"));
    EXPECT_FALSE(ui.get<LineEdit>("EditAPN")->text().isEmpty());
    // Always connected: period and duration are not used.
    EXPECT_EQ(period(), QStringLiteral("5 Мин."));
    EXPECT_FALSE(ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")->isEnabled());
    EXPECT_FALSE(ui.get<QLabel>("Label147")->isEnabled());
    EXPECT_FALSE(ui.get<SelectList>("ComboBoxOnlineTime_min")->isEnabled());
    EXPECT_FALSE(ui.get<QLabel>("Label146")->isEnabled());
    // The online time list stays at index 0 while always connected.
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnlineTime_min")->currentIndex(), 0);
}

TEST_F(GprsCommonPageTest, EntryRefillsTheTimeListsAndShowsTheSources) {
    // Before the page is entered the wait time list already holds 16 items and the source boxes
    // are hidden; entering fills the ping and online lists and shows the boxes.
    ASSERT_EQ(ui.get<SelectList>("ComboBoxGPRSTranspWaitTime")->count(), 16);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxGPRSTranspWaitTime")->itemText(15),
              QStringLiteral("16 Мин."));
    EXPECT_TRUE(sources.input(5)->isHidden());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskGProfile")->isHidden());
    // Ping 17 in bits 3-7 of 2935 and online time 12 in bits 0-4 of 2937 pick items by value: ping
    // items start at 1 minute and online items at 0, so 17 is index 16 and 12 is index 12.
    image.setBits(2935, 3, 7, 17);
    image.setU8(2934, 4);
    image.setBits(2937, 0, 4, 12);
    // Entered twice: the second entry must give the same counts, so the lists are refilled rather
    // than added to.
    for (int round = 0; round < 2; ++round) {
        enter();
        ASSERT_EQ(ui.get<SelectList>("ComboBoxPingPeriod_min")->count(), 30);
        EXPECT_EQ(ui.get<SelectList>("ComboBoxPingPeriod_min")->itemText(0),
                  QStringLiteral("1 Мин."));
        EXPECT_EQ(ui.get<SelectList>("ComboBoxPingPeriod_min")->itemText(29),
                  QStringLiteral("30 Мин."));
        EXPECT_EQ(ui.get<SelectList>("ComboBoxPingPeriod_min")->currentText(),
                  QStringLiteral("17 Мин."));
        ASSERT_EQ(ui.get<SelectList>("ComboBoxOnlineTime_min")->count(), 31);
        EXPECT_EQ(ui.get<SelectList>("ComboBoxOnlineTime_min")->itemText(0),
                  QStringLiteral("0 Мин."));
        EXPECT_EQ(ui.get<SelectList>("ComboBoxOnlineTime_min")->currentText(),
                  QStringLiteral("12 Мин."));
    }
    for (QWidget* w :
         {static_cast<QWidget*>(sources.input(5)), static_cast<QWidget*>(sources.input(16)),
          static_cast<QWidget*>(sources.armed(2)), static_cast<QWidget*>(sources.disarmed(4)),
          static_cast<QWidget*>(ui.get<QCheckBox>("CheckBoxMaskGProfile"))})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
}

TEST_F(GprsCommonPageTest, PeriodicStrategyMinutes) {
    // Typed minutes, byte 2934 after the store, and the text loaded back. The cases fit storing
    // the minutes divided by 5, kept within 1..252, and loading 5 times the byte: 17 gives 3 and
    // shows 15, 1264 gives 252 and 1260, 1265 and 9999 also give 252, 4 and an empty edit give 1
    // and 5.
    struct Case {
        const char* typed;
        std::uint8_t stored;
        const char* loaded;
    } cases[] = {
        {"17", 3, "15 Мин."},       {"5", 1, "5 Мин."},         {"1260", 252, "1260 Мин."},
        {"1264", 252, "1260 Мин."}, {"1265", 252, "1260 Мин."}, {"4", 1, "5 Мин."},
        {"", 1, "5 Мин."},          {"9999", 252, "1260 Мин."},
    };
    enter();
    // Choosing Periodic enables the period and online time controls.
    chooseItem(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy"), Periodic);
    EXPECT_TRUE(ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")->isEnabled());
    EXPECT_TRUE(ui.get<SelectList>("ComboBoxOnlineTime_min")->isEnabled());
    for (const Case& c : cases) {
        ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")
            ->setMaskedText(QString::fromLatin1(c.typed));
        store();
        EXPECT_EQ(image.u8(2934), c.stored) << c.typed;
        enter();
        // A stored byte in 1..252 loads back as the Periodic strategy.
        EXPECT_EQ(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy")->currentIndex(), Periodic);
        EXPECT_EQ(period(), QString::fromUtf8(c.loaded)) << c.typed;
    }
}

// Leaving an edit only clamps its value to 5..1260 minutes; values inside the range, such as 17 or
// 1264, stay as typed and are cut to a multiple of 5 only when stored. The period and the block
// time edits follow the same limits.
TEST_F(GprsCommonPageTest, MinutesEditsAreLimitedWhenLeft) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"0", "5 Мин."},   {"4", "5 Мин."},       {"9999", "1260 Мин."},
                 {"17", "17 Мин."}, {"1264", "1264 Мин."}, {"1265", "1260 Мин."}};
    enter();
    chooseItem(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy"), Periodic);
    for (const Case& c : cases) {
        ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")
            ->setMaskedText(QString::fromLatin1(c.typed));
        connectionui::leave(ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m"));
        EXPECT_EQ(period(), QString::fromUtf8(c.shown)) << c.typed;
        ui.get<MaskEdit>("MaskEditBlockTimeAtConnFault_min")
            ->setMaskedText(QString::fromLatin1(c.typed));
        connectionui::leave(ui.get<MaskEdit>("MaskEditBlockTimeAtConnFault_min"));
        EXPECT_EQ(ui.get<MaskEdit>("MaskEditBlockTimeAtConnFault_min")->maskedText().trimmed(),
                  QString::fromUtf8(c.shown))
            << c.typed;
    }
    // A period of 0 becomes 5 on leaving and is stored as 1; 17 stays as typed
    // and is stored as 3.
    ui.get<MaskEdit>("MaskEditBlockTimeAtConnFault_min")->setMaskedText(QStringLiteral("17"));
    ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")->setMaskedText(QStringLiteral("0"));
    connectionui::leave(ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m"));
    store();
    EXPECT_EQ(image.u8(2934), 1);
    EXPECT_EQ(image.u8(2936), 3);
}

// OnEvent keeps the online time index already chosen; choosing Periodic again reapplies the
// period's limits, so 9999 becomes 1260 without leaving the edit; Always resets the online time to
// index 0 and disables it.
TEST_F(GprsCommonPageTest, StrategyChoiceEnablesItsControls) {
    enter();
    ui.get<SelectList>("ComboBoxOnlineTime_min")->setCurrentIndex(7);
    chooseItem(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy"), OnEvent);
    EXPECT_FALSE(ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")->isEnabled());
    EXPECT_TRUE(ui.get<SelectList>("ComboBoxOnlineTime_min")->isEnabled());
    EXPECT_TRUE(ui.get<QLabel>("Label146")->isEnabled());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnlineTime_min")->currentIndex(), 7);
    EXPECT_EQ(period(), QStringLiteral("5 Мин."));
    chooseItem(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy"), Periodic);
    EXPECT_TRUE(ui.get<QLabel>("Label147")->isEnabled());
    EXPECT_EQ(period(), QStringLiteral("5 Мин.")) << "an empty or small period becomes 5";
    ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")->setMaskedText(QStringLiteral("9999"));
    chooseItem(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy"), Periodic);
    EXPECT_EQ(period(), QStringLiteral("1260 Мин."));
    chooseItem(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy"), Always);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnlineTime_min")->currentIndex(), 0);
    EXPECT_FALSE(ui.get<SelectList>("ComboBoxOnlineTime_min")->isEnabled());
}

// OnEvent stores 0 in 2934 and the online time index as its minutes; Always stores 255 and 30
// minutes whatever the list shows. Bits 5-7 of 2937 are set to 5 first to show that only bits 0-4
// are written.
TEST_F(GprsCommonPageTest, AlwaysConnectedStoresFullDuration) {
    enter();
    chooseItem(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy"), OnEvent);
    ui.get<SelectList>("ComboBoxOnlineTime_min")->setCurrentIndex(9);
    ui.get<SelectList>("ComboBoxPingPeriod_min")->setCurrentIndex(29);
    ui.get<SelectList>("ComboBoxConnectingTryNum")->setCurrentIndex(6);
    image.setBits(2937, 5, 7, 5);
    store();
    EXPECT_EQ(image.u8(2934), 0);
    EXPECT_EQ(image.bits(2937, 0, 4), 9u);
    // Ping index 29 is 30 minutes in bits 3-7 and try index 6 is 7 tries in bits 0-2: 30 << 3 | 7
    // = 247.
    EXPECT_EQ(image.u8(2935), 30u << 3 | 7u);
    ui.get<SelectList>("ComboBoxGPRSConnectionStrategy")->setCurrentIndex(Always);
    ui.get<SelectList>("ComboBoxOnlineTime_min")->setCurrentIndex(4); // whatever the list shows
    store();
    EXPECT_EQ(image.u8(2934), 255);
    EXPECT_EQ(image.bits(2937, 0, 4), 30u);
    EXPECT_EQ(image.bits(2937, 5, 7), 5u) << "bits 5-7 are not the page's";
    enter();
    // The stored 255 loads as Always again, with online time at index 0 and the idle period at 5.
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnlineTime_min")->currentIndex(), 0);
    EXPECT_EQ(period(), QStringLiteral("5 Мин."));
}

// With OnEvent, 2934 gets 0 whatever the period edit holds.
TEST_F(GprsCommonPageTest, OnEventIgnoresThePeriodEdit) {
    enter();
    ui.get<SelectList>("ComboBoxGPRSConnectionStrategy")->setCurrentIndex(OnEvent);
    ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")->setMaskedText(QStringLiteral("600"));
    store();
    EXPECT_EQ(image.u8(2934), 0);
    enter();
    EXPECT_EQ(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy")->currentIndex(), OnEvent);
}

// Zero in both fields of 2935 loads as the first item of each list, and the store writes 1 for
// each, so the raw 0 is not kept: 1 << 3 | 1 = 9.
TEST_F(GprsCommonPageTest, AttemptsAndPingConversions) {
    image.setBits(2935, 0, 2, 0);
    image.setBits(2935, 3, 7, 0);
    enter();
    EXPECT_EQ(ui.get<SelectList>("ComboBoxConnectingTryNum")->currentIndex(), 0);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPingPeriod_min")->currentIndex(), 0);
    store();
    EXPECT_EQ(image.u8(2935), 1u << 3 | 1u);
    // Values that have no item come back as loaded.
    image.setBits(2935, 3, 7, 31);
    image.setBits(2937, 0, 4, 31);
    image.setU8(2934, 7);
    enter();
    // 31 minutes has no ping or online item, so both lists show no selection, and the store writes
    // the raw 31 and byte 7 back unchanged.
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPingPeriod_min")->currentIndex(), -1);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnlineTime_min")->currentIndex(), -1);
    store();
    EXPECT_EQ(image.bits(2935, 3, 7), 31u);
    EXPECT_EQ(image.bits(2937, 0, 4), 31u);
    EXPECT_EQ(image.u8(2934), 7);
}

TEST_F(GprsCommonPageTest, DnsAddresses) {
    image.setIpv4(2920, 0x08080404u);
    image.setU32(2924, 0);
    enter();
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditDNS1")->maskedText(), QStringLiteral("  8.  8.  4.  4"));
    ui.get<MaskEdit>("MaskEditDNS1")->setCursorPosition(0);
    ui.get<MaskEdit>("MaskEditDNS1")->setMaskedText(QStringLiteral("300.1.2.3"));
    ui.get<MaskEdit>("MaskEditDNS2")->setCursorPosition(0);
    QTest::keyClicks(ui.get<MaskEdit>("MaskEditDNS2"), QStringLiteral("192.168.1.20"));
    store();
    EXPECT_EQ(image.u8(2923), 255);
    EXPECT_EQ(image.u8(2922), 1);
    EXPECT_EQ(image.u8(2921), 2);
    EXPECT_EQ(image.u8(2920), 3);
    EXPECT_EQ(image.u8(2924), 20);
    EXPECT_EQ(image.u8(2927), 192);
    ui.get<MaskEdit>("MaskEditDNS1")->setMaskedText(QString());
    store();
    EXPECT_EQ(image.u32(2920), 0u);
}

TEST_F(GprsCommonPageTest, AccessPointTexts) {
    // The 68 bytes from 2852 are filled with 0x41 so that bytes the store leaves alone show up:
    // the APN at 2852 with its 0 at 2884, the user name at 2885 ended at 2891, the password from
    // 2902, and 2919 untouched.
    image.fill(2852, 68, 0x41);
    enter();
    const QString apn = QStringLiteral(" internet.operator.example.ru ab");
    ASSERT_EQ(apn.size(), 32);
    // A longer text is cut to 32 characters by the edit itself.
    ui.get<LineEdit>("EditAPN")->setText(apn + QStringLiteral("xyz"));
    EXPECT_EQ(ui.get<LineEdit>("EditAPN")->text(), apn) << "at most 32 characters";
    ui.get<LineEdit>("EditGPRSUserName")->setText(QStringLiteral(" user "));
    ui.get<LineEdit>("EditGPRSPassword")->setText(QStringLiteral("пароль"));
    store();
    EXPECT_EQ(image.text(2852, 33), apn) << "blanks are kept";
    EXPECT_EQ(image.u8(2884), 0);
    EXPECT_EQ(image.text(2885, 17), QStringLiteral(" user "));
    EXPECT_EQ(image.u8(2891), 0);
    EXPECT_EQ(image.u8(2892), 0x41) << "bounded copy: the rest of the field keeps its bytes";
    EXPECT_EQ(image.u8(2902), 0xEF) << "cp1251 'п'";
    EXPECT_EQ(image.u8(2919), 0x41) << "the unused byte";
}

// Bytes 2980, 3024 and 3068 get the same wait time: item 2 goes into the high nibble and each low
// nibble is left, so 0x9F becomes 0x2F and 0x9E becomes 0x2E.
TEST_F(GprsCommonPageTest, DeliveryTimeGoesToAllThreeServers) {
    for (std::size_t off : {2980u, 3024u, 3068u})
        image.setU8(off, 0x9F);
    image.setU8(3024, 0x9E);
    enter();
    chooseItem(ui.get<SelectList>("ComboBoxGPRSTranspWaitTime"), 2);
    store();
    EXPECT_EQ(image.u8(2980), 0x2F);
    EXPECT_EQ(image.u8(3024), 0x2E) << "the enable bit of server 2 is kept";
    EXPECT_EQ(image.u8(3068), 0x2F);
}

TEST_F(GprsCommonPageTest, SourceBoxes) {
    // Input n reads bit n-1 of two words: set in both shows Checked, only in the word at 2928
    // shows PartiallyChecked, so 0x8003 and 0x0002 give partial, checked and partial for inputs 1,
    // 2 and 16; clicking input 16 sets its bit in 2930 too, giving 0x8002.
    image.setU16(2928, 0x8003);
    image.setU16(2930, 0x0002);
    // Armed 1 is bit 0 and armed 4 bit 3 of 2932, disarmed 3 is bit 6, so setting armed 4 turns
    // 0b0100'0001 into 0b0100'1001.
    image.setU8(2932, 0b0100'0001);
    image.setU8(2933, 0b1110'1010);
    enter();
    EXPECT_EQ(sources.input(1)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(sources.input(2)->checkState(), Qt::Checked);
    EXPECT_EQ(sources.input(16)->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(sources.armed(1)->isChecked());
    EXPECT_TRUE(sources.disarmed(3)->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskGPwrBlcTermo")->isChecked());
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxMaskGRestrictedArm")->isChecked());
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxMaskGTest")->isChecked());
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxMaskGProfile")->isChecked());
    sources.input(16)->click();
    sources.armed(4)->setChecked(true);
    ui.get<QCheckBox>("CheckBoxMaskGTest")->setChecked(true);
    ui.get<QCheckBox>("CheckBoxMaskGProfile")->setChecked(true);
    ui.get<QCheckBox>("CheckBoxMaskGPwrBlcTermo")->setChecked(false);
    // Byte 2933 loses bit 1 with the unchecked PwrBlcTermo box and gains bits 2 and 4 with Test
    // and Profile.
    store();
    EXPECT_EQ(image.u16(2928), 0x8003);
    EXPECT_EQ(image.u16(2930), 0x8002);
    EXPECT_EQ(image.u8(2932), 0b0100'1001);
    EXPECT_EQ(image.u8(2933), 0b1111'1100) << "bits 3, 5-7 are kept";
}

TEST_F(GprsCommonPageTest, DefaultsButtonRestoresOnlyTheStrategy) {
    enter();
    chooseItem(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy"), Periodic);
    ui.get<MaskEdit>("MaskEditConnectingPeriod_x5m")->setMaskedText(QStringLiteral("100"));
    ui.get<SelectList>("ComboBoxConnectingTryNum")->setCurrentIndex(5);
    ui.get<SelectList>("ComboBoxPingPeriod_min")->setCurrentIndex(20);
    ui.get<MaskEdit>("MaskEditBlockTimeAtConnFault_min")->setMaskedText(QStringLiteral("60"));
    ui.get<SelectList>("ComboBoxOnlineTime_min")->setCurrentIndex(9);
    ui.get<LineEdit>("EditAPN")->setText(QStringLiteral("my.apn"));
    ui.get<QCheckBox>("CheckBoxMaskGTest")->setChecked(true);
    chooseItem(ui.get<SelectList>("ComboBoxGPRSTranspWaitTime"), 0);
    // The button writes the strategy group's defaults straight into the image, without store():
    // 255 for always connected, 0x1B = 3 << 3 | 3 for a 3 minute ping and 3 tries, and 3 in 2936
    // for the 15 minute block time.
    ui.get<QPushButton>("Button41")->click();
    EXPECT_EQ(image.u8(2934), 255);
    EXPECT_EQ(image.u8(2935), 0x1B);
    EXPECT_EQ(image.u8(2936), 3);
    EXPECT_EQ(image.u8(2937), 3);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxGPRSConnectionStrategy")->currentIndex(), Always);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxConnectingTryNum")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxPingPeriod_min")->currentText(),
              QStringLiteral("3 Мин."));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditBlockTimeAtConnFault_min")->maskedText().trimmed(),
              QStringLiteral("15 Мин."));
    // The rest of the page keeps the edits, which are now in the image too.
    EXPECT_EQ(ui.get<LineEdit>("EditAPN")->text(), QStringLiteral("my.apn"));
    EXPECT_EQ(image.text(2852, 33), QStringLiteral("my.apn"));
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskGTest")->isChecked());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxGPRSTranspWaitTime")->currentIndex(), 0);
}

} // namespace
