// Pages 2..9, connections 1-8, on their real controls.
#include "config/schema/fields_connections.h"
#include "pages/connection_page.h"
#include "support/connection_pages_support.h"
#include "support/connection_ui.h"
#include "support/page_ui.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Image offset of the record that page `pageIndex` shows.
std::size_t connectionRecordStart(int pageIndex) {
    // recordIndex turns a page index into a record number, and the schema turns that number into
    // the record's byte offset in the image.
    return schema::connections::connection.start(ConnectionPage::recordIndex(pageIndex));
}

using pagetest::chooseItem;
using pagetest::defaultImage;

// The fixture matches the common-page one and adds SourceBoxes helpers that reach the voice
// ('CheckBoxMaskD…') and SMS ('CheckBoxMaskS…') input, armed and disarmed boxes by number; ui must
// be declared above them because they are built from it.
class ConnectionPageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    ConnectionPage page{texts};
    PageUi ui{&page};
    connectionui::SourceBoxes voice{ui, "CheckBoxMaskD"};
    connectionui::SourceBoxes sms{ui, "CheckBoxMaskS"};
    ConfigImage image = defaultImage();

    // Entering a page is prepare followed by loadPage: prepare un-hides the full-controller
    // controls, as the entry test shows, and loadPage then fills the controls from the page's
    // record.
    void enter(int pageIndex) {
        page.prepare(pageIndex);
        page.loadPage(image, pageIndex);
    }
    QCheckBox* box(const char* name) { return ui.get<QCheckBox>(name); }
};

TEST_F(ConnectionPageTest, ListsBuiltAtStart) {
    // The lists are filled in the constructor, before any load: on-line time has two special items
    // and then one per second, so index n ≥ 2 means n seconds, while both wait-time lists map
    // index n to n+1 minutes.
    ASSERT_EQ(ui.get<SelectList>("ComboBoxOnLineTime")->count(), 62);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnLineTime")->itemText(0),
              QStringLiteral("По длине сообщения"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnLineTime")->itemText(1),
              QStringLiteral("Задается DTMF упр."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnLineTime")->itemText(2), QStringLiteral("2 Sec."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnLineTime")->itemText(61), QStringLiteral("61 Sec."));
    for (SelectList* l : {ui.get<SelectList>("ComboBoxDialTranspWaitTime"),
                          ui.get<SelectList>("ComboBoxSMSTranspWaitTime")}) {
        ASSERT_EQ(l->count(), 16);
        EXPECT_EQ(l->itemText(0), QStringLiteral("1 Min."));
        EXPECT_EQ(l->itemText(15), QStringLiteral("16 Min."));
    }
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLang")->count(), 4);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLang")->itemText(3), QStringLiteral("zWatch"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxIncomungCallAction")->count(), 3);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxICToOUOutN")->itemText(6), QStringLiteral("Выход 5"));
    ASSERT_EQ(ui.get<SelectList>("ComboBoxICToOUScnN")->count(), 17);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxICToOUScnN")->itemText(0), QStringLiteral("нет реакции"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxICToOUScnN")->itemText(16),
              QStringLiteral("сценарий 14"));
    EXPECT_EQ(voice.armed(1)->text(), QStringLiteral("ОХРАНА 1"));
    EXPECT_EQ(sms.disarmed(1)->text(), QStringLiteral("НАБЛЮДЕНИЕ 1"));
}

TEST_F(ConnectionPageTest, EntryShowsTheControlsOfTheFullController) {
    // All these controls start hidden; prepare(2) must show every one of them and still keep the
    // restricted-arm and GPS boxes of both groups hidden.
    const char* shown[] = {"Label85",
                           "ComboBoxTransportPriority",
                           "GroupBoxInCallToOutsAction",
                           "CheckBoxMaskDInput5",
                           "CheckBoxMaskDInput16",
                           "CheckBoxMaskSInput5",
                           "CheckBoxMaskSInput16",
                           "LabelConnType",
                           "ComboBoxConnectionType",
                           "CheckBoxJointUse",
                           "CheckBoxMaskSProfile",
                           "CheckBoxMaskDArm2",
                           "CheckBoxMaskDDisarm4",
                           "CheckBoxMaskSArm3",
                           "CheckBoxMaskSDisarm2"};
    for (const char* name : shown)
        EXPECT_TRUE(ui.get(name)->isHidden()) << name;
    EXPECT_EQ(ui.get<QGroupBox>("GroupBoxConSharD")->title(),
              QStringLiteral(" Голосовое оповещение или вызов типа DATA "));
    EXPECT_EQ(ui.get<QLabel>("LabelProtocolAlias")->text(), QStringLiteral("Протокол обмена"));
    // A caption given since (by the language file) survives the entry.
    ui.get<QGroupBox>("GroupBoxConSharD")->setTitle(QStringLiteral(" Voice "));
    ui.get<QLabel>("LabelProtocolAlias")->setText(QStringLiteral("Protocol"));
    page.prepare(2);
    for (const char* name : shown)
        EXPECT_FALSE(ui.get(name)->isHidden()) << name;
    for (const char* name : {"CheckBoxMaskCRestrictedArm", "CheckBoxMaskDGPS",
                             "CheckBoxMaskSRestrictedArm", "CheckBoxMaskSGPS"})
        EXPECT_TRUE(ui.get(name)->isHidden()) << name;
    EXPECT_EQ(ui.get<QGroupBox>("GroupBoxConSharD")->title(), QStringLiteral(" Voice "));
    EXPECT_EQ(ui.get<QLabel>("LabelProtocolAlias")->text(), QStringLiteral("Protocol"));
}

TEST_F(ConnectionPageTest, EachPageEditsItsOwnRecord) {
    // Records are 36 bytes apart from 68: page 5 is record 3, 68 + 3*36 = 176, and page 9 is
    // record 7, 68 + 7*36 = 320.
    EXPECT_EQ(connectionRecordStart(2), 68u);
    EXPECT_EQ(connectionRecordStart(5), 176u);
    EXPECT_EQ(connectionRecordStart(9), 320u);
    enter(5);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxGroupNum")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxDialTranspWaitTime")->currentText(),
              QStringLiteral("10 Min."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLang")->currentText(), QStringLiteral("Русский"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxUserId")->currentIndex(), 1);
    ui.get<MaskEdit>("MaskEditPhone")->setMaskedText(QStringLiteral("+79001234567"));
    // Group index 7 is the item '8'; it goes to bits 2-5 of byte +16, which with transport 0 in
    // bits 0-1 gives 0x1C at byte 192.
    ui.get<SelectList>("ComboBoxGroupNum")->setCurrentIndex(7);
    // Storing page 5 may change only bytes 176-211, its own 36-byte record; every other byte must
    // equal the copy taken before.
    const ConfigImage before = image;
    page.storePage(image, 5);
    for (std::size_t i = 0; i < ConfigImage::size(); ++i) {
        if (i < 176 || i > 211) {
            ASSERT_EQ(image.u8(i), before.u8(i)) << i;
        }
    }
    EXPECT_EQ(image.text(176, 16), QStringLiteral("+79001234567"));
    EXPECT_EQ(image.u8(176 + 16), 0x1C);
}

TEST_F(ConnectionPageTest, LoadsAndStoresEveryField) {
    const std::size_t b = connectionRecordStart(3);
    // A hand-built record for page 3 at b = 104: the phone '8912' zero-padded to 16 bytes, then
    // the bit fields noted per byte; input masks are 16-bit little-endian pairs, so 0x05, 0x80 at
    // +22 form 0x8005, bits 0, 2 and 15 for inputs 1, 3 and 16.
    const std::uint8_t record[36] = {
        '8',
        '9',
        '1',
        '2',
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0b00'0110'10, // +16: group 7, transport 2
        0b00'01'0011, // +17: reaction 1, voice wait 4 min
        0b00010'011,  // +18: switch off output 2
        0b000111'1'1, // +19: 9 s, voice on, no-ack
        0b000000'10,  // +20: "Голосовое KX"
        0,
        0x05,
        0x80, // +22: voice selected inputs 1, 3, 16
        0x04,
        0x00,          // +24: voice full input 3
        0b1000'0010,   // +26: ОХРАНА 2, НАБЛЮДЕНИЕ 4
        0b0000'1010,   // +27: system events, GPS
        0b0000'1111,   // +28: SMS wait 16 min
        0b00'111'0'10, // +29: protocol Kolvex, key code, debug, SMS on, slave mode
        0x00,
        0x03, // +30: SMS selected inputs 9, 10
        0x00,
        0x02,        // +32: SMS full input 10
        0b0001'0000, // +34: SMS НАБЛЮДЕНИЕ 1
        0b0001'0101, // +35: profile, test, restricted arm
    };
    for (std::size_t i = 0; i < 36; ++i)
        image.setU8(b + i, record[i]);
    enter(3);
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditPhone")->maskedText().trimmed(), QStringLiteral("8912"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxTransportPriority")->currentIndex(), 2);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxGroupNum")->currentText(), QStringLiteral("7"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxIncomungCallAction")->currentIndex(), 1);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxDialTranspWaitTime")->currentText(),
              QStringLiteral("4 Min."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxICToOUOutN")->currentText(), QStringLiteral("Выход 2"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxICToOUScnN")->currentText(), QStringLiteral("выключить"));
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxNotACK")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxCallEn")->isChecked());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxOnLineTime")->currentText(), QStringLiteral("7 Sec."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxConnectionType")->currentText(),
              QStringLiteral("Голосовое KX"));
    // An input set only in the selected mask (+22) loads greyed, one set in both it and the full
    // mask (+24) loads checked, and one set in neither loads unchecked.
    EXPECT_EQ(voice.input(1)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(voice.input(3)->checkState(), Qt::Checked);
    EXPECT_EQ(voice.input(16)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(voice.input(2)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(voice.armed(2)->isChecked());
    EXPECT_TRUE(voice.disarmed(4)->isChecked());
    EXPECT_FALSE(voice.armed(1)->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskDPower")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskDGPS")->isChecked());
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxMaskDTest")->isChecked());
    EXPECT_EQ(ui.get<SelectList>("ComboBoxSMSTranspWaitTime")->currentText(),
              QStringLiteral("16 Min."));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxLang")->currentText(), QStringLiteral("Kolvex"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxUserId")->currentIndex(), 0);
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxDebugMode")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxSMSEn")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxJointUse")->isChecked());
    EXPECT_EQ(sms.input(9)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(sms.input(10)->checkState(), Qt::Checked);
    EXPECT_TRUE(sms.disarmed(1)->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskSProfile")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskSTest")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskSRestrictedArm")->isChecked());
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxMaskSPower")->isChecked());

    // Loading ran no page rule: the "Голосовое KX" mixture stays as loaded.
    const ConfigImage loaded = image;
    page.storePage(image, 3);
    // An empty difference report means the store reproduced the loaded record byte for byte.
    EXPECT_EQ(pagetest::differences(loaded, image), "");

    // Every control back into its bits.
    ui.get<SelectList>("ComboBoxTransportPriority")->setCurrentIndex(0);
    ui.get<SelectList>("ComboBoxGroupNum")->setCurrentIndex(0);
    ui.get<QCheckBox>("CheckBoxCallEn")->setChecked(false);
    ui.get<SelectList>("ComboBoxOnLineTime")->setCurrentIndex(61);
    voice.input(2)->setCheckState(Qt::Checked);
    voice.armed(4)->setChecked(true);
    ui.get<QCheckBox>("CheckBoxMaskSPower")->setChecked(true);
    ui.get<SelectList>("ComboBoxLang")->setCurrentIndex(3);
    sms.input(16)->setCheckState(Qt::PartiallyChecked);
    page.storePage(image, 3);
    // Transport 0 and group 0 leave +16 at zero, because bits 6-7 of this record were already 0.
    EXPECT_EQ(image.u8(b + 16), 0);
    // On-line time 61 goes into bits 2-7 and the no-ack flag stays in bit 0, while clearing the
    // call box clears bit 1: 61 << 2 | 1.
    EXPECT_EQ(image.u8(b + 19), 61u << 2 | 1u);
    // Checking input 2 sets bit 1 in both masks, so selected 0x8005 becomes 0x8007 and full 0x0004
    // becomes 0x0006.
    EXPECT_EQ(image.u16(b + 22), 0x8007);
    EXPECT_EQ(image.u16(b + 24), 0x0006);
    // Armed n sits in bit n-1 and disarmed n in bit n+3 of +26, so arming 4 adds bit 3 to
    // 0b1000'0010.
    EXPECT_EQ(image.u8(b + 26), 0b1000'1010);
    // Language index 3 fills bits 0-1 of +29, which held 2 for the loaded language.
    EXPECT_EQ(image.u8(b + 29), 0b00'111'0'11);
    // A greyed SMS input 16 sets bit 15 only in the selected mask, turning 0x0300 into 0x8300.
    EXPECT_EQ(image.u16(b + 30), 0x8300);
    // The SMS power box is bit 1 of +35.
    EXPECT_EQ(image.u8(b + 35), 0b0001'0111);
}

TEST_F(ConnectionPageTest, BlanksInThePhoneNumberAreRemoved) {
    const std::size_t b = connectionRecordStart(2);
    enter(2);
    ui.get<MaskEdit>("MaskEditPhone")->setCursorPosition(0);
    // Typed blanks are removed on store: '+7 912 123 45 6' becomes eleven characters, bytes 11-15
    // are zero, and the default +16 and +17 (wait index 9, the '10 Min.' item) are left as they
    // were.
    QTest::keyClicks(ui.get<MaskEdit>("MaskEditPhone"), QStringLiteral("+7 912 123 45 6"));
    page.storePage(image, 2);
    EXPECT_EQ(image.text(b, 16), QStringLiteral("+7912123456"));
    for (std::size_t i = 11; i < 16; ++i)
        EXPECT_EQ(image.u8(b + i), 0);
    EXPECT_EQ(image.u8(b + 16), 0x00) << "the group of connection 1";
    EXPECT_EQ(image.u8(b + 17), 9);
}

TEST_F(ConnectionPageTest, GreyedAndFullOnlyInputBits) {
    const std::size_t b = connectionRecordStart(4);
    // Input 9 has its full bit (bit 8 of +24) but no selected bit and still loads checked; storing
    // then sets its selected bit as well, while the greyed input 1 adds only its selected bit, so
    // +22 becomes 0x0101 and +24 stays 0x0100.
    image.setU16(b + 22, 0x0000);
    image.setU16(b + 24, 0x0100); // input 9: full bit only
    enter(4);
    EXPECT_EQ(voice.input(9)->checkState(), Qt::Checked);
    voice.input(1)->click(); // unchecked -> greyed
    page.storePage(image, 4);
    EXPECT_EQ(image.u16(b + 22), 0x0101);
    EXPECT_EQ(image.u16(b + 24), 0x0100);
}

TEST_F(ConnectionPageTest, ReactionWithoutItemIsStoredBack) {
    const std::size_t b = connectionRecordStart(6);
    // Bits 4-5 of +17 hold the reaction; value 3 has no item among the three, so the list shows no
    // selection and no hint, and the store writes the original 3 back.
    image.setBits(b + 17, 4, 5, 3);
    enter(6);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxIncomungCallAction")->currentIndex(), -1);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxIncomungCallAction")->toolTip(), QString());
    page.storePage(image, 6);
    EXPECT_EQ(image.bits(b + 17, 4, 5), 3u);
}

TEST_F(ConnectionPageTest, ReactionHintFollowsTheChoice) {
    // The hint follows a reaction chosen through chooseItem; setting index 1 directly is then
    // followed by a transport choice, which is what refreshes the hint, while the transport list
    // itself carries none.
    enter(2);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxIncomungCallAction")->toolTip(),
              QStringLiteral("Принять и перейти в голосовое меню, с паролем (DTMF управление)"));
    chooseItem(ui.get<SelectList>("ComboBoxIncomungCallAction"), 2);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxIncomungCallAction")->toolTip(),
              QStringLiteral("Отбить (DTMF управление невозможно)"));
    // A transport choice refreshes the same hint.
    ui.get<SelectList>("ComboBoxIncomungCallAction")->setCurrentIndex(1);
    chooseItem(ui.get<SelectList>("ComboBoxTransportPriority"), 1);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxIncomungCallAction")->toolTip(),
              QStringLiteral("Принять и перейти в голосовое меню, без пароля (DTMF управление)"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxTransportPriority")->toolTip(), QString());
}

TEST_F(ConnectionPageTest, VoiceGroupOrderAndTags) {
    // The expected order is that of the voice group's direct child boxes, which voiceGroupOrder
    // must match box for box; input 4 comes before 3 and 12 before 11.
    const char* order[] = {
        "CheckBoxMaskDInput1",        "CheckBoxMaskDInput2",  "CheckBoxMaskDInput4",
        "CheckBoxMaskDInput3",        "CheckBoxMaskDDisarm",  "CheckBoxMaskDPower",
        "CheckBoxMaskDArm",           "CheckBoxMaskDTest",    "CheckBoxMaskDInput5",
        "CheckBoxMaskDInput6",        "CheckBoxMaskDInput7",  "CheckBoxMaskDInput8",
        "CheckBoxMaskCRestrictedArm", "CheckBoxMaskDArm2",    "CheckBoxMaskDDisarm2",
        "CheckBoxMaskDArm3",          "CheckBoxMaskDDisarm3", "CheckBoxMaskDArm4",
        "CheckBoxMaskDDisarm4",       "CheckBoxMaskDGPS",     "CheckBoxMaskDInput9",
        "CheckBoxMaskDInput10",       "CheckBoxMaskDInput12", "CheckBoxMaskDInput11",
        "CheckBoxMaskDInput13",       "CheckBoxMaskDInput14", "CheckBoxMaskDInput15",
        "CheckBoxMaskDInput16"};
    const auto children = ui.get<QGroupBox>("GroupBoxConDial")
                              ->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 28);
    ASSERT_EQ(page.voiceGroupOrder().size(), 28u);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(children[i]->objectName(), QString::fromLatin1(order[i])) << i;
        EXPECT_EQ(page.voiceGroupOrder()[i], children[i]) << i;
    }
    // voiceKind sorts the boxes into kinds: Input7, power and test share kind 4, each armed,
    // disarmed and restricted-arm box has a kind of its own, and GPS is 0.
    const std::pair<const char*, int> tags[] = {
        {"CheckBoxMaskDInput7", 4},  {"CheckBoxMaskDPower", 4},   {"CheckBoxMaskDTest", 4},
        {"CheckBoxMaskDArm", 1},     {"CheckBoxMaskDDisarm", 2},  {"CheckBoxMaskCRestrictedArm", 3},
        {"CheckBoxMaskDArm2", 5},    {"CheckBoxMaskDDisarm2", 6}, {"CheckBoxMaskDArm3", 7},
        {"CheckBoxMaskDDisarm3", 8}, {"CheckBoxMaskDArm4", 9},    {"CheckBoxMaskDDisarm4", 10},
        {"CheckBoxMaskDGPS", 0}};
    for (auto [name, tag] : tags)
        EXPECT_EQ(page.voiceKind(box(name)), tag) << name;
}

TEST_F(ConnectionPageTest, ChoosingVoiceKxKeepsTheFirstBoxInUse) {
    // Choosing item 2 of the connection type runs the rule once: the first checked box in
    // voiceGroupOrder is input 3, so input 7 and the test box stay checked with it, while armed 2,
    // disarmed 1 and GPS are cleared and the no-ack box is set.
    enter(2);
    voice.input(3)->setCheckState(Qt::Checked); // input 3
    voice.input(7)->setCheckState(Qt::PartiallyChecked);
    ui.get<QCheckBox>("CheckBoxMaskDTest")->setChecked(true);
    voice.armed(2)->setChecked(true);    // ОХРАНА 2
    voice.disarmed(1)->setChecked(true); // НАБЛЮДЕНИЕ 1
    ui.get<QCheckBox>("CheckBoxMaskDGPS")->setChecked(true);
    sms.armed(2)->setChecked(true); // the SMS group is not touched
    ASSERT_FALSE(ui.get<QCheckBox>("CheckBoxNotACK")->isChecked());
    chooseItem(ui.get<SelectList>("ComboBoxConnectionType"), 2);
    EXPECT_EQ(voice.input(3)->checkState(), Qt::Checked);
    EXPECT_EQ(voice.input(7)->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskDTest")->isChecked());
    EXPECT_FALSE(voice.armed(2)->isChecked());
    EXPECT_FALSE(voice.disarmed(1)->isChecked());
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxMaskDGPS")->isChecked());
    EXPECT_TRUE(sms.armed(2)->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxNotACK")->isChecked());
}

TEST_F(ConnectionPageTest, ChoosingVoiceKxWithNothingCheckedOnlyMarksNoAck) {
    // With no voice box checked there is no kind to keep, so the choice changes only the no-ack
    // box.
    enter(2);
    chooseItem(ui.get<SelectList>("ComboBoxConnectionType"), 2);
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxNotACK")->isChecked());
    for (QCheckBox* b : page.voiceGroupOrder())
        EXPECT_EQ(b->checkState(), Qt::Unchecked);
}

TEST_F(ConnectionPageTest, OtherConnectionTypesChangeNothing) {
    // Item 1 is another connection type: neither choosing it nor a later click clears boxes or
    // sets no-ack.
    enter(2);
    voice.input(1)->setCheckState(Qt::Checked);
    voice.armed(1)->setChecked(true);
    chooseItem(ui.get<SelectList>("ComboBoxConnectionType"), 1);
    voice.disarmed(3)->click();
    EXPECT_EQ(voice.input(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(voice.armed(1)->isChecked());
    EXPECT_TRUE(voice.disarmed(3)->isChecked());
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxNotACK")->isChecked());
}

TEST_F(ConnectionPageTest, UnderVoiceKxAClickClearsBoxesOfOtherKinds) {
    enter(2);
    chooseItem(ui.get<SelectList>("ComboBoxConnectionType"), 2);
    // After the voice-KX choice, setCheckState and setChecked mix kinds freely; only the click on
    // disarmed 1 applies the rule, leaving it the single checked box of all 28.
    voice.input(1)->setCheckState(Qt::Checked);
    voice.input(12)->setCheckState(Qt::PartiallyChecked);
    ui.get<QCheckBox>("CheckBoxMaskDPower")->setChecked(true);
    voice.armed(3)->setChecked(true);
    ui.get<QCheckBox>("CheckBoxMaskCRestrictedArm")->setChecked(true);

    voice.disarmed(1)->click(); // НАБЛЮДЕНИЕ 1 on
    EXPECT_TRUE(voice.disarmed(1)->isChecked());
    for (QCheckBox* b : page.voiceGroupOrder()) {
        if (b != voice.disarmed(1)) {
            EXPECT_EQ(b->checkState(), Qt::Unchecked) << b->objectName().toStdString();
        }
    }

    // Clearing it by a click still clears the others.
    voice.armed(1)->setChecked(true);
    voice.disarmed(1)->click();
    EXPECT_FALSE(voice.disarmed(1)->isChecked());
    EXPECT_FALSE(voice.armed(1)->isChecked());

    // Boxes of the same kind stay together.
    voice.input(5)->setCheckState(Qt::Checked);
    voice.armed(2)->setChecked(true);
    // Input 5 and the test box share kind 4, so the click on test keeps input 5 and clears only
    // armed 2, which is kind 5.
    ui.get<QCheckBox>("CheckBoxMaskDTest")->click();
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxMaskDTest")->isChecked());
    EXPECT_EQ(voice.input(5)->checkState(), Qt::Checked);
    EXPECT_FALSE(voice.armed(2)->isChecked());
}

TEST_F(ConnectionPageTest, BitsNoControlOwnsSurviveRepeatedLoadsAndStores) {
    const std::size_t b = connectionRecordStart(7);
    // Bits that no control owns (the top bits of +16, +17, +28, +29 and +35, bits 2-7 of +20, all
    // of +21 and the top nibble of +27) get non-zero patterns, and four enter-and-store rounds
    // must leave the whole image as it was.
    image.setBits(b + 16, 6, 7, 3);
    image.setBits(b + 17, 6, 7, 2);
    image.setBits(b + 20, 2, 7, 0x2D);
    image.setU8(b + 21, 0xA5);
    image.setBits(b + 27, 4, 7, 0xF);
    image.setBits(b + 28, 4, 7, 0x9);
    image.setBits(b + 29, 6, 7, 1);
    image.setBits(b + 35, 5, 7, 6);
    const ConfigImage before = image;
    for (int round = 0; round < 4; ++round) {
        enter(7);
        page.storePage(image, 7);
    }
    EXPECT_EQ(pagetest::differences(before, image), "");
}

} // namespace
