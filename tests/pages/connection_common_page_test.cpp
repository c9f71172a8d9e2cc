// Page 1, common connection parameters, on its real controls.
#include "pages/connection_common_page.h"
#include "support/connection_pages_support.h"
#include "support/connection_ui.h"
#include "support/page_ui.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using pagetest::defaultImage;

// Each test gets a fresh page built over the Russian texts, a PageUi that finds controls by object
// name, and a copy of the default image; members are initialised in declaration order, so texts
// must stay above page and page above ui, which takes its address.
class ConnectionCommonPageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    ConnectionCommonPage page{texts};
    PageUi ui{&page};
    ConfigImage image = defaultImage();

    // Both helpers pass page index 1, the index this page is loaded and stored under; tests move
    // data only through these two calls or by touching the image directly.
    void load() { page.loadPage(image, 1); }
    void store() { page.storePage(image, 1); }
};

TEST_F(ConnectionCommonPageTest, ControlsCarryTheirNames) {
    // The page and its title label keep fixed object names, and all lookups in the other tests go
    // through such names.
    EXPECT_EQ(page.objectName(), QStringLiteral("Panel1"));
    ASSERT_NE(page.titleLabel(), nullptr);
    EXPECT_EQ(page.titleLabel()->objectName(), QStringLiteral("Label15"));
    // Every listed name must resolve to some QWidget child of the page; streaming the name makes a
    // failure report which control is missing.
    for (const char* name :
         {"ComboBoxCall2CallPauseX10S", "CheckBoxACK", "CheckBoxControlOnlyList",
          "CheckBoxDTMFControlOnlyList", "ComboBoxDialPriority", "ComboBoxOutdatedMsgTime",
          "ComboBoxDATAProtocol", "EditModBusAddress", "MaskEditSysPassword", "MaskEditPIN",
          "MaskEditDTMFPass", "MaskEditPassword", "MaskEditSMSCA", "MaskEditBalansReqCMD",
          "MaskEditBalansIdWord", "EditBalansMinVal", "EditReqPeriodH"})
        EXPECT_NE(page.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // The masks and length limits fix how many characters each field can take, which the store
    // tests rely on: the system password mask has eight positions, so eight characters plus a zero
    // byte fill its nine-byte field.
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditSysPassword")->editMask(), QStringLiteral("aaaaaaaa;1; "));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditPIN")->editMask(), QStringLiteral("99999999;1; "));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditDTMFPass")->editMask(), QStringLiteral("9999;1; "));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditSMSCA")->editMask(), QStringLiteral("#99999999999999;1; "));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditBalansIdWord")->maxLength(), 8);
    EXPECT_EQ(ui.get<LineEdit>("EditBalansMinVal")->maxLength(), 5);
    EXPECT_EQ(ui.get<LineEdit>("EditReqPeriodH")->maxLength(), 3);
    // The ModBus address edit is loaded and stored but never shown; the later tests reach it only
    // through its object name.
    EXPECT_TRUE(ui.get<LineEdit>("EditModBusAddress")->isHidden());
    EXPECT_FALSE(ui.get<QGroupBox>("GroupBoxOutDataParam")->isHidden());
}

TEST_F(ConnectionCommonPageTest, DefaultImageLoads) {
    load();
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditDTMFPass")->maskedText().trimmed(), QStringLiteral("9630"));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditPassword")->maskedText().trimmed(), QStringLiteral("rilo"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxCall2CallPauseX10S")->currentText(),
              QStringLiteral("10"));
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxACK")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxControlOnlyList")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxDTMFControlOnlyList")->isChecked());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxDialPriority")->currentIndex(), 0);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOutdatedMsgTime")->currentText(),
              QStringLiteral("30 Min."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxDATAProtocol")->currentText(),
              QStringLiteral("V.110 (9600 bps)"));
    // The hidden ModBus edit is still filled from the image on load.
    EXPECT_EQ(ui.get<LineEdit>("EditModBusAddress")->text(), QStringLiteral("1"));
    EXPECT_EQ(ui.get<LineEdit>("EditBalansMinVal")->text(), QStringLiteral("0"));
}

TEST_F(ConnectionCommonPageTest, StoresEveryFlagAndList) {
    load();
    ui.get<QCheckBox>("CheckBoxACK")->setChecked(false);
    ui.get<QCheckBox>("CheckBoxControlOnlyList")->setChecked(true);
    ui.get<QCheckBox>("CheckBoxDTMFControlOnlyList")->setChecked(false);
    ui.get<SelectList>("ComboBoxDialPriority")->setCurrentIndex(3);
    ui.get<SelectList>("ComboBoxCall2CallPauseX10S")->setCurrentIndex(6);
    ui.get<SelectList>("ComboBoxOutdatedMsgTime")->setCurrentIndex(4);
    ui.get<SelectList>("ComboBoxDATAProtocol")->setCurrentIndex(0);
    // Bits 5-7 of byte 13 are preset to 0b101 before the store, so the check on byte 13 shows that
    // storing leaves those bits alone.
    image.setBits(13, 5, 7, 0b101);
    store();
    // Byte 12 reads as dial priority index 3 in bits 6-7, the three flags in bits 3-5 with only
    // bit 4 set, and pause index 6 in bits 0-2; byte 13 keeps the preset 0b101 on top and carries
    // outdated-time index 4 in bits 0-3.
    EXPECT_EQ(image.u8(12), 0b11'0'1'0'110);
    EXPECT_EQ(image.u8(13), 0b101'0'0100) << "bits 5-7 of byte 13 are not the page's";
}

TEST_F(ConnectionCommonPageTest, EveryOutdatedTimeValueHasAnItem) {
    // Sixteen items cover every value of the four-bit field in bits 0-3 of byte 13, so each value
    // 0-15 loads as the item of the same index and stores back unchanged; item 0 is the
    // placeholder.
    ASSERT_EQ(ui.get<SelectList>("ComboBoxOutdatedMsgTime")->count(), 16);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOutdatedMsgTime")->itemText(0), QStringLiteral("---"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOutdatedMsgTime")->itemText(1), QStringLiteral("2 Min."));
    for (unsigned v = 0; v < 16; ++v) {
        image.setBits(13, 0, 3, v);
        load();
        EXPECT_EQ(ui.get<SelectList>("ComboBoxOutdatedMsgTime")->currentIndex(), int(v));
        store();
        EXPECT_EQ(image.bits(13, 0, 3), v);
    }
}

TEST_F(ConnectionCommonPageTest, UncheckedAdministrativePasswordIsDiscarded) {
    // Bytes 20-28 hold the administrative password; after load the edit shows the text but stays
    // disabled, and storing while its checkbox is off zeroes all nine bytes and empties the edit.
    image.setTextPadded(20, 9, QStringLiteral("secret"));
    load();
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditSysPassword")->maskedText().trimmed(),
              QStringLiteral("secret"))
        << "the loaded password is shown";
    EXPECT_FALSE(ui.get<MaskEdit>("MaskEditSysPassword")->isEnabled());
    EXPECT_FALSE(ui.get<QLabel>("Label84")->isEnabled());
    store();
    for (std::size_t i = 20; i <= 28; ++i)
        EXPECT_EQ(image.u8(i), 0) << i;
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditSysPassword")->maskedText().trimmed(), QString());
}

TEST_F(ConnectionCommonPageTest, CheckedAdministrativePasswordIsStored) {
    load();
    EXPECT_TRUE(ui.get<QLabel>("LabelSharedParWarningMsg")->text().isEmpty());
    // click() runs the checkbox's handler, which enables the edit and its label and fills the
    // shared-parameter warning.
    ui.get<QCheckBox>("CheckBoxSysPassword")->click();
    EXPECT_TRUE(ui.get<MaskEdit>("MaskEditSysPassword")->isEnabled());
    EXPECT_TRUE(ui.get<QLabel>("Label84")->isEnabled());
    EXPECT_TRUE(ui.get<QLabel>("LabelSharedParWarningMsg")
                    ->text()
                    .startsWith(QStringLiteral("Административный пароль необходим")));
    // Typing starts at the first mask position; with eight positions the ninth typed character 'x'
    // finds no room, so 'Ключ2024' is stored and byte 28 stays zero as the terminator.
    ui.get<MaskEdit>("MaskEditSysPassword")->setCursorPosition(0);
    pagetest::typeText(ui.get<MaskEdit>("MaskEditSysPassword"), QStringLiteral("Ключ2024x"));
    store();
    EXPECT_EQ(image.text(20, 9), QStringLiteral("Ключ2024"));
    EXPECT_EQ(image.u8(28), 0);
    // Unchecking disables the edit; the warning stays.
    ui.get<QCheckBox>("CheckBoxSysPassword")->click();
    EXPECT_FALSE(ui.get<MaskEdit>("MaskEditSysPassword")->isEnabled());
    EXPECT_FALSE(ui.get<QLabel>("LabelSharedParWarningMsg")->text().isEmpty());
}

TEST_F(ConnectionCommonPageTest, TextsAreTrimmedCutAndCleaned) {
    image.fill(67, 1, 0x5A); // last byte of the SMS-centre field
    image.setU8(68, 0x77);   // first byte of connection 1
    load();
    // The SMS-centre field spans bytes 52-67; blanks are removed on store, so '+7 912 345 67 8'
    // stores as eleven characters, byte 67 is zeroed as the terminator and byte 68 keeps 0x77.
    ui.get<MaskEdit>("MaskEditSMSCA")->setMaskedText(QStringLiteral("+7 912 345 67 8"));
    ui.get<MaskEdit>("MaskEditPIN")->setMaskedText(QStringLiteral("1234"));
    ui.get<MaskEdit>("MaskEditDTMFPass")->setMaskedText(QStringLiteral("12"));
    ui.get<MaskEdit>("MaskEditBalansReqCMD")->setMaskedText(QStringLiteral(" *100# "));
    ui.get<MaskEdit>("MaskEditBalansIdWord")->setMaskedText(QStringLiteral(" Баланс "));
    store();
    EXPECT_EQ(image.text(52, 16), QStringLiteral("+7912345678"));
    EXPECT_EQ(image.u8(67), 0);
    EXPECT_EQ(image.u8(68), 0x77) << "the connection record after the field is not touched";
    EXPECT_EQ(image.text(29, 9), QStringLiteral("1234"));
    // The DTMF password field is five bytes from 38; two digits leave its last byte, 42, zero.
    EXPECT_EQ(image.text(38, 5), QStringLiteral("12"));
    EXPECT_EQ(image.u8(42), 0);
    // The balance command loses blanks on both sides, while the key word loses only the leading
    // one: 'Баланс ' keeps seven characters at 2829-2835, so the zero lands on 2836.
    EXPECT_EQ(image.text(2820, 9), QStringLiteral("*100#"));
    EXPECT_EQ(image.text(2829, 9), QStringLiteral("Баланс ")) << "trailing blank kept";
    EXPECT_EQ(image.u8(2836), 0);
}

TEST_F(ConnectionCommonPageTest, UnterminatedPasswordFieldIsCutToEightCharacters) {
    // Bytes 43-51 are all non-zero letters 'A'..'I', so the field has no terminator; loading keeps
    // only the first eight, and storing writes the zero into byte 51.
    for (std::size_t i = 43; i <= 51; ++i)
        image.setU8(i, std::uint8_t('A' + (i - 43)));
    load();
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditPassword")->maskedText(), QStringLiteral("ABCDEFGH"));
    store();
    EXPECT_EQ(image.text(43, 9), QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(image.u8(51), 0);
}

TEST_F(ConnectionCommonPageTest, BalanceNumbers) {
    // Minimum balance is a 16-bit value at 2838 and the request period a byte at 2840; too-large
    // values saturate (70000 to 65535, 300 to 255), negatives wrap (-1 to 65535, -5 to 251),
    // surrounding blanks are dropped, and non-numeric or empty text stores 0.
    struct Case {
        const char* minValue;
        unsigned stored16;
        const char* period;
        unsigned stored8;
    } cases[] = {
        {"70000", 65535, "300", 255}, {"abc", 0, "x", 0},  {"-1", 65535, "-5", 251},
        {" 500 ", 500, " 24", 24},    {"", 0, "255", 255},
    };
    load();
    for (const Case& c : cases) {
        ui.get<LineEdit>("EditBalansMinVal")->setText(QString::fromUtf8(c.minValue));
        ui.get<LineEdit>("EditReqPeriodH")->setText(QString::fromUtf8(c.period));
        store();
        EXPECT_EQ(image.u16(2838), c.stored16) << c.minValue;
        EXPECT_EQ(image.u8(2840), c.stored8) << c.period;
    }
    // Since -1 is stored as 65535, a reload shows 65535 and never the negative text that was
    // typed.
    ui.get<LineEdit>("EditBalansMinVal")->setText(QStringLiteral("-1"));
    store();
    load();
    EXPECT_EQ(ui.get<LineEdit>("EditBalansMinVal")->text(), QStringLiteral("65535"));
}

TEST_F(ConnectionCommonPageTest, HiddenModbusAddress) {
    // Byte 14 holds the hidden ModBus address; 0 is shown as loaded but stored as 1, and on store
    // numbers are limited to 1..247 (999 gives 247, ' 17 ' gives 17) while non-numeric text gives
    // 1.
    image.setU8(14, 0);
    load();
    EXPECT_EQ(ui.get<LineEdit>("EditModBusAddress")->text(), QStringLiteral("0"));
    store();
    EXPECT_EQ(image.u8(14), 1);
    for (auto [text, stored] : {std::pair{"999", 247}, {"247", 247}, {"abc", 1}, {" 17 ", 17}}) {
        ui.get<LineEdit>("EditModBusAddress")->setText(QString::fromLatin1(text));
        store();
        EXPECT_EQ(image.u8(14), stored) << text;
    }
}

TEST_F(ConnectionCommonPageTest, ModbusAddressIsLimitedWhenTheEditIsLeft) {
    // Leaving the edit applies the same 1..247 limit to the text itself, so 0, -4 and non-numeric
    // text all show as 1 and blanks are dropped.
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"999", "247"}, {"0", "1"}, {"abc", "1"}, {" 12 ", "12"}, {"-4", "1"}};
    for (const Case& c : cases) {
        ui.get<LineEdit>("EditModBusAddress")->setText(QString::fromLatin1(c.typed));
        connectionui::leave(ui.get<LineEdit>("EditModBusAddress"));
        EXPECT_EQ(ui.get<LineEdit>("EditModBusAddress")->text(), QString::fromLatin1(c.shown))
            << c.typed;
    }
}

TEST_F(ConnectionCommonPageTest, BalanceTemplates) {
    // Each radio button fills the command and key-word edits from a fixed pair; the third clears
    // the key word, and the minimum value typed before each click must survive it.
    struct Case {
        const char* button;
        const char* command;
        const char* keyWord;
    } cases[] = {{"RadioButton1", "*100#", "Баланс:"},
                 {"RadioButton2", "*102#", "Баланс "},
                 {"RadioButton3", "*100#", ""},
                 {"RadioButton4", "*105#", "OCTATOK "}};
    for (const Case& c : cases) {
        ui.get<LineEdit>("EditBalansMinVal")->setText(QStringLiteral("77"));
        ui.get<QRadioButton>(c.button)->click();
        EXPECT_EQ(ui.get<MaskEdit>("MaskEditBalansReqCMD")->maskedText(),
                  QString::fromUtf8(c.command));
        EXPECT_EQ(ui.get<MaskEdit>("MaskEditBalansIdWord")->maskedText(),
                  QString::fromUtf8(c.keyWord));
        EXPECT_EQ(ui.get<LineEdit>("EditBalansMinVal")->text(), QStringLiteral("77"))
            << "nothing else changes";
    }
    // The fourth button's caption comes from the Russian texts.
    EXPECT_EQ(ui.get<QRadioButton>("RadioButton4")->text(), QStringLiteral("Теле 2"));
}

} // namespace
