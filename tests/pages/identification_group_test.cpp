// The identification group of the root page: its captions, and the labels it
// fills from a block and from the placeholder.
#include "link/device_id.h"
#include "pages/identification_group.h"

#include "support/page_ui.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Checks the group's title and that each caption label is the buddy of the value label with the
// expected object name.
TEST(IdentificationGroup, CaptionsAndLabelNames) {
    IdentificationGroup g;
    const PageUi ui(&g);
    // The comparison is exact, so the blanks before and after the title text are part of what is
    // checked.
    EXPECT_EQ(g.title(), QStringLiteral(" Идентификатор устройства "));
    // Each row pairs a caption text with the value label that caption must point to as its buddy.
    const std::pair<QString, QLabel*> rows[] = {
        {"Устройство:", ui.get<QLabel>("iDeviceNameLabel")},
        {"Модификация:", ui.get<QLabel>("iModificationLabel")},
        {"Аппаратная вер.:", ui.get<QLabel>("iHardVerLabel")},
        {"Микропрограмма:", ui.get<QLabel>("iSoftVerLabel")},
        {"Версия загрузчика:", ui.get<QLabel>("iBLLabel")},
        {"Дата:", ui.get<QLabel>("iDateLabel")},
        {"Код страны:", ui.get<QLabel>("iLabelCountryCode")},
        {"GSM IMEI:", ui.get<QLabel>("iGSMIMEILabel")},
        {"Уникальный идентификатор:", ui.get<QLabel>("iLabelDevSN")},
        {"Привязка к идентификатору:", ui.get<QLabel>("iLabelDevSNLocked")},
    };
    for (const auto& [caption, label] : rows) {
        QLabel* found = nullptr;
        // The scan matches captions by text over all child labels; if two labels shared a caption,
        // the last one found would be the one checked.
        for (QLabel* l : g.findChildren<QLabel*>())
            if (l->text() == caption)
                found = l;
        // The assert ends the test at the first missing caption, and the streamed caption names
        // the failing row.
        ASSERT_NE(found, nullptr) << caption.toStdString();
        EXPECT_EQ(found->buddy(), label) << caption.toStdString();
        // findChild searches recursively by object name, so this fails if another child with the
        // same name is found first.
        EXPECT_EQ(g.findChild<QLabel*>(label->objectName()), label);
    }
    EXPECT_EQ(ui.get<QLabel>("iDeviceNameLabel")->objectName(), QStringLiteral("iDeviceNameLabel"));
    EXPECT_EQ(ui.get<QLabel>("iLabelDevSNLocked")->objectName(),
              QStringLiteral("iLabelDevSNLocked"));
}

// Fills a raw block by offset, shows it, then checks that the placeholder replaces every value.
TEST(IdentificationGroup, ShowsABlockThenThePlaceholder) {
    IdentificationGroup g;
    const PageUi ui(&g);
    DeviceIdBlock b;
    const QByteArray name = "RZN460", mod = "KL+T407", imei = "356938035643809";
    std::copy(name.begin(), name.end(), b.bytes.begin());
    std::copy(mod.begin(), mod.end(), b.bytes.begin() + 9);
    // The expected versions show each byte as two hex digits, higher offset first: bytes 18 and 19
    // read "12.02", bytes 20 and 21 read "01.02".
    b.bytes[18] = 0x02;
    b.bytes[19] = 0x12;
    b.bytes[20] = 0x02;
    b.bytes[21] = 0x01;
    std::copy(imei.begin(), imei.end(), b.bytes.begin() + 56);
    // Byte 72 = 7 appears as the first ten-digit group of the unique identifier; the other groups
    // read as zeros.
    b.bytes[72] = 7;
    g.showBlock(b);
    EXPECT_EQ(ui.get<QLabel>("iDeviceNameLabel")->text(), QStringLiteral("RZN460"));
    EXPECT_EQ(ui.get<QLabel>("iHardVerLabel")->text(), QStringLiteral("12.02"));
    EXPECT_EQ(ui.get<QLabel>("iSoftVerLabel")->text(), QStringLiteral("01.02"));
    // No byte is set here for the loader version, and its label reads "--.--" after showBlock.
    EXPECT_EQ(ui.get<QLabel>("iBLLabel")->text(), QStringLiteral("--.--"));
    EXPECT_EQ(ui.get<QLabel>("iGSMIMEILabel")->text(), QStringLiteral("356938035643809"));
    // The label breaks the identifier with "\n", while identity().uniqueId below uses "\r\n".
    EXPECT_EQ(ui.get<QLabel>("iLabelDevSN")->text(),
              QStringLiteral("0000000007 0000000000\n 0000000000 0000000000"));
    // The version string joins the modification text with the software version, "KL+T407" +
    // ".01.02".
    EXPECT_EQ(g.identity().versionString(), QStringLiteral("KL+T407.01.02"));
    EXPECT_EQ(g.identity().uniqueId,
              QStringLiteral("0000000007 0000000000\r\n 0000000000 0000000000"));

    // Each placeholder has its own width, so every label is checked with its exact dash pattern.
    g.showPlaceholder();
    EXPECT_EQ(ui.get<QLabel>("iDeviceNameLabel")->text(), QStringLiteral("--------"));
    EXPECT_EQ(ui.get<QLabel>("iModificationLabel")->text(), QStringLiteral("--------"));
    EXPECT_EQ(ui.get<QLabel>("iHardVerLabel")->text(), QStringLiteral("--.--"));
    EXPECT_EQ(ui.get<QLabel>("iDateLabel")->text(), QStringLiteral("-----------"));
    EXPECT_EQ(ui.get<QLabel>("iLabelCountryCode")->text(), QStringLiteral("---"));
    EXPECT_EQ(ui.get<QLabel>("iGSMIMEILabel")->text(), QStringLiteral("---------------"));
    // 48 blanks followed by one dash.
    EXPECT_EQ(ui.get<QLabel>("iLabelDevSNLocked")->text(), QString(48, ' ') + '-');
    EXPECT_EQ(
        ui.get<QLabel>("iLabelDevSN")->text(),
        QStringLiteral("- - - - - - - -  - - - - - - - -\n  - - - - - - - -  - - - - - - - -"));
}

} // namespace
