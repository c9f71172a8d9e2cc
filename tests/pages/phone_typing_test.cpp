// Phone numbers written with blanks, brackets and hyphens, typed or pasted
// into the number of page 2: the store keeps every digit.
#include "config/schema/fields_connections.h"
#include "pages/connection_page.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Checks that a phone number written with blanks, brackets and hyphens, whether typed key by key
// or pasted with Ctrl+V into MaskEditPhone on page 2, is stored by storePage as its plus sign and
// digits only. Each of the eight cases resets the field, enters the number, stores the page, then
// checks three byte ranges of the connection record.
TEST(PhoneTyping, EveryDigitOfAWrittenNumberIsStored) {
    const int pageIndex = 2;
    UiTexts texts = UiTexts::russian();
    ConnectionPage page(texts);
    PageUi ui(&page);
    ConfigImage image = pagetest::defaultImage();
    page.prepare(pageIndex);
    page.loadPage(image, pageIndex);
    // Offset of this page's connection record inside the image; every byte check below is relative
    // to it.
    const std::size_t b =
        schema::connections::connection.start(ConnectionPage::recordIndex(pageIndex));
    auto* phone = ui.get<MaskEdit>("MaskEditPhone");

    const struct {
        const char* written;
        const char* stored;
    } numbers[] = {
        {"+7 916 123 45 67", "+79161234567"},
        {"+7 (916) 123-45-67", "+79161234567"},
        {"8 916 123-45-67", "89161234567"},
        {"+44 20 7946 0958", "+442079460958"},
    };
    for (bool paste : {false, true}) {
        for (const auto& n : numbers) {
            const QString written = QString::fromUtf8(n.written);
            // Each case starts from the same full number, and selecting it all lets the paste
            // replace it.
            phone->setMaskedText(QStringLiteral("+70000000000"));
            phone->selectAll();
            if (paste) {
                QGuiApplication::clipboard()->setText(written);
                QTest::keyClick(phone, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClick(phone, Qt::Key_Delete);
                phone->setCursorPosition(0);
                pagetest::typeText(phone, written);
            }
            // Snapshot taken so bytes 16 to 35 can be shown untouched by the store.
            const ConfigImage before = image;
            page.storePage(image, pageIndex);
            const char* how = paste ? "pasted " : "typed ";
            EXPECT_EQ(image.text(b, 16), QString::fromLatin1(n.stored)) << how << n.written;
            // The text field is 16 bytes and zero padded, so "+79161234567" (12 characters) leaves
            // bytes 12 to 15 zero.
            for (std::size_t i = std::strlen(n.stored); i < 16; ++i)
                EXPECT_EQ(image.u8(b + i), 0) << how << n.written << " byte " << i;
            for (std::size_t i = 16; i < 36; ++i)
                EXPECT_EQ(image.u8(b + i), before.u8(b + i)) << how << n.written;
        }
    }
}

} // namespace
