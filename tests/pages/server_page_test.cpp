// Pages 11..13, the GPRS servers, on their real controls.
#include "config/schema/fields_connections.h"
#include "pages/server_page.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Image offset of the record that page `pageIndex` shows.
std::size_t serverRecordStart(int pageIndex) {
    // Asks ServerPage which record a page index shows, then takes that record's start offset from
    // the connections schema. The first test pins page 11 at 2940 and page 13 at 3028, which are
    // 88 bytes apart.
    return schema::connections::server.start(ServerPage::recordIndex(pageIndex));
}

using pagetest::chooseItem;
using pagetest::defaultImage;

// Every test gets a new page and an image of defaults. The page object is reused for pages 11 to
// 13, and stores write into the same image that the next enter reads from.
class ServerPageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    ServerPage page{texts};
    PageUi ui{&page};
    ConfigImage image = defaultImage();

    // Runs prepare for the index before loadPage, in that order, whenever a test enters a page or
    // reloads one after changing the image.
    void enter(int pageIndex) {
        page.prepare(pageIndex);
        page.loadPage(image, pageIndex);
    }
    void store(int pageIndex) { page.storePage(image, pageIndex); }
};

// The heading numbers the server from the page index: page 12 gives "Сервер 2". The checks after
// the loop read the controls as page 13 left them, on a default image.
TEST_F(ServerPageTest, EachPageShowsItsServer) {
    EXPECT_EQ(serverRecordStart(11), 2940u);
    EXPECT_EQ(serverRecordStart(13), 3028u);
    for (int p = 11; p <= 13; ++p) {
        enter(p);
        EXPECT_EQ(ui.get<QLabel>("Label140")->text(), QStringLiteral("Сервер %1").arg(p - 10));
    }
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerIPAddr")->maskedText(),
              QStringLiteral("  0.  0.  0.  0"));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerPort")->maskedText().trimmed(), QStringLiteral("0"));
    EXPECT_FALSE(ui.get<QCheckBox>("CheckBoxServerEn")->isChecked());
}

TEST_F(ServerPageTest, Ipv4AddressAndPort) {
    const std::size_t s = serverRecordStart(12);
    // Fills the 30 bytes after the address with a marker value, so the check at +4 shows that an
    // IPv4 store writes only the first four bytes.
    image.fill(s + 4, 30, 0x61);
    enter(12);
    ui.get<QCheckBox>("CheckBoxServerEn")->setChecked(true);
    // Starts at the first mask position, so the typed digits fill the octets from the left.
    ui.get<MaskEdit>("MaskEditServerIPAddr")->setCursorPosition(0);
    QTest::keyClicks(ui.get<MaskEdit>("MaskEditServerIPAddr"), QStringLiteral("192.168.1.20"));
    ui.get<MaskEdit>("MaskEditServerPort")->setMaskedText(QStringLiteral("70000"));
    store(12);
    EXPECT_EQ(image.u8(s + 0), 20);
    EXPECT_EQ(image.u8(s + 1), 1);
    EXPECT_EQ(image.u8(s + 2), 168);
    EXPECT_EQ(image.u8(s + 3), 192);
    EXPECT_EQ(image.u8(s + 4), 0x61) << "bytes after the address keep their contents";
    // 70000 is above the 16-bit range and is stored as 65535, the largest value, not wrapped round
    // to 4464.
    EXPECT_EQ(image.u16(s + 36), 65535);
    EXPECT_EQ(image.u8(s + 40), 0x91) << "enable bit set, delivery time kept";
    // Changes the port in the image itself, so the reload shows the value that load reads back,
    // padded to the mask's width.
    image.setU16(s + 36, 502);
    enter(12);
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerIPAddr")->maskedText(),
              QStringLiteral("192.168.  1. 20"));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerPort")->maskedText(), QStringLiteral("  502"));
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxServerEn")->isChecked());
}

// Bit 0 of byte +38 selects a domain name. When that bit is set, load chooses item 1 and drops the
// IPv4 mask.
TEST_F(ServerPageTest, DomainName) {
    const std::size_t s = serverRecordStart(11);
    image.setBit(s + 38, 0, true);
    image.setTextBounded(s, 34, QStringLiteral("old.server.example.org"));
    enter(11);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxDestType")->currentIndex(), 1);
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerIPAddr")->editMask(), QString());
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerIPAddr")->maskedText(),
              QStringLiteral("old.server.example.org"));
    ui.get<MaskEdit>("MaskEditServerIPAddr")->setMaskedText(QStringLiteral(" gprs.example.ru"));
    store(11);
    // The leading space is kept. The 16 characters are followed by a zero at +16, and the store
    // stops there.
    EXPECT_EQ(image.text(s, 34), QStringLiteral(" gprs.example.ru")) << "stored as typed";
    EXPECT_EQ(image.u8(s + 16), 0);
    // Bytes 17 to 21 still hold the end of the old 22-character name "old.server.example.org".
    EXPECT_EQ(image.text(s + 17, 17), QStringLiteral("e.org")) << "bounded copy";

    // 33 characters at most, with the zero at +33.
    ui.get<MaskEdit>("MaskEditServerIPAddr")->setMaskedText(QString(40, QLatin1Char('d')));
    store(11);
    EXPECT_EQ(image.text(s, 34), QString(33, QLatin1Char('d')));
    EXPECT_EQ(image.u8(s + 33), 0);
}

// The old name stays in the image when the type becomes IPv4: the mask comes back and shows zeros,
// not the name.
TEST_F(ServerPageTest, SwitchingToIpv4KeepsTheOldNameBytes) {
    const std::size_t s = serverRecordStart(13);
    image.setBit(s + 38, 0, true);
    image.setTextBounded(s, 34, QStringLiteral("abcdefgh.example"));
    enter(13);
    chooseItem(ui.get<SelectList>("ComboBoxDestType"), 0);
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerIPAddr")->editMask(),
              QStringLiteral("!999.999.999.999;1; "));
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerIPAddr")->maskedText(),
              QStringLiteral("000.000.000.000"));
    ui.get<MaskEdit>("MaskEditServerIPAddr")->setMaskedText(QStringLiteral("10.0.0.1"));
    store(13);
    EXPECT_FALSE(image.bit(s + 38, 0));
    EXPECT_EQ(image.u32(s), 0x0A000001u);
    // Bytes 4 to 33 keep the old name from its fifth character on: "abcdefgh.example" leaves
    // "efgh.example".
    EXPECT_EQ(image.text(s + 4, 30), QStringLiteral("efgh.example"));
}

// Choosing item 1 empties the field and limits it to 33 characters. The Cyrillic name is stored in
// the record of page 11 at 2940, with the type bit set.
TEST_F(ServerPageTest, SwitchingToDomainNameDropsTheTypedAddress) {
    enter(11);
    ui.get<MaskEdit>("MaskEditServerIPAddr")->setMaskedText(QStringLiteral("1.2.3.4"));
    chooseItem(ui.get<SelectList>("ComboBoxDestType"), 1);
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerIPAddr")->maskedText(), QString());
    EXPECT_EQ(ui.get<MaskEdit>("MaskEditServerIPAddr")->maxLength(), 33);
    pagetest::typeText(ui.get<MaskEdit>("MaskEditServerIPAddr"), QStringLiteral("сервер.рф"));
    store(11);
    EXPECT_EQ(image.text(2940, 34), QStringLiteral("сервер.рф"));
    EXPECT_TRUE(image.bit(2940 + 38, 0));
}

// Marks the bytes and bits around the fields the page edits. Three enter and store rounds must
// leave each of them unchanged, so a round trip does not drift.
TEST_F(ServerPageTest, BitsNoControlOwnsSurvive) {
    const std::size_t s = serverRecordStart(12);
    image.setBits(s + 38, 1, 7, 0x55);
    image.setU8(s + 39, 0x12);
    image.setU16(s + 34, 0xBEEF);
    image.setBits(s + 40, 1, 7, 0x6B);
    image.fill(s + 41, 3, 0x33);
    const ConfigImage before = image;
    for (int round = 0; round < 3; ++round) {
        enter(12);
        store(12);
    }
    EXPECT_EQ(pagetest::differences(before, image), "");
}

} // namespace
