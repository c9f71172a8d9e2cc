// Page 55, "Системные параметры": its store and load rules, the cover, the
// device actions it turns off, and its two transfers run from the window
// against the in-memory controller.
#include "app/main_window.h"
#include "config/defaults.h"
#include "config/image_layout.h"
#include "link/serial_channel.h"
#include "link/transaction_messages.h"
#include "pages/system_parameters_page.h"
#include "support/app_fixture.h"
#include "support/operations_trace.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include "support/sim_link_harness.h"
#include "support/window_ui.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t kBase = layout::kSystemParametersOffset; // 5304

// texts is declared before page, so it is built before page(texts) uses it. SetAllDefaults runs in
// the constructor body, after every member exists.
class SystemParametersPageTest : public ::testing::Test {
protected:
    SystemParametersPageTest() : page(texts) { SetAllDefaults(image); }

    UiTexts texts = UiTexts::russian();
    SystemParametersPage page;
    PageUi ui{&page};
    ConfigImage image;
};

// One calibration entry: the text put in EditCALVAL, the low 17 bits expected in the image after
// the store, and the text the edit holds afterwards.
struct CalibrationCase {
    const char* text;
    std::uint32_t stored; // bits 0..16
    const char* shown;    // the edit after the store
};

// The cases show the rules. A value above 131071 (2^17 − 1) is stored as 131071, and so is "-1".
// Text that is not a number, or is empty, stores 0. Surrounding spaces are trimmed, and the edit
// loses only those spaces: "200000" and "abc" stay as typed.
TEST_F(SystemParametersPageTest, CalibrationTextRules) {
    const CalibrationCase cases[] = {
        {"200000", 131071, "200000"},
        {" 86400 ", 86400, "86400"},
        {"abc", 0, "abc"},
        {"131071", 131071, "131071"},
        {"-1", 131071, "-1"},
        {"", 0, ""},
        {"7", 7, "7"},
    };
    for (const CalibrationCase& c : cases) {
        // Bits 17..31 hold something already: the direction bit and bits no control owns.
        image.setU32(kBase, 0xABCE0000u | 0x1234u);
        ui.get<QLineEdit>("EditCALVAL")->setText(QString::fromUtf8(c.text));
        ui.get<SelectList>("ComboBoxCALDIR")->selectIndex(1);
        page.storePage(image, 55);
        // 0x1FFFF masks the 17 value bits, 0..16.
        EXPECT_EQ(image.u32(kBase) & 0x1FFFFu, c.stored) << c.text;
        EXPECT_EQ(image.u32(kBase) & ~0x1FFFFu, 0xABCE0000u) << c.text;
        EXPECT_EQ(ui.get<QLineEdit>("EditCALVAL")->text(), QString::fromUtf8(c.shown)) << c.text;
    }
}

// First from all zeros, then from all ones. Each control may change only its own bit, and every
// other byte of the 24 must come back as it was.
TEST_F(SystemParametersPageTest, EachControlOwnsOnlyItsBit) {
    image.fill(kBase, 24, 0);
    page.loadPage(image, 55);
    ui.get<SelectList>("ComboBoxCALDIR")->selectIndex(1);
    page.storePage(image, 55);
    QByteArray expected(24, '\0');
    expected[2] = 0x02; // bit 1 of byte 5306
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.data() + kBase), 24), expected);

    // All bits set around the fields: every store keeps those no control owns.
    image.fill(kBase, 24, 0xFF);
    page.loadPage(image, 55);
    // With every bit set, the 17 value bits read as 131071 and each control shows its set state.
    EXPECT_EQ(ui.get<QLineEdit>("EditCALVAL")->text(), QStringLiteral("131071"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxCALDIR")->currentIndex(), 1);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxBatteryType")->currentIndex(), 1);
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxFWUpdateEnable")->isChecked());
    EXPECT_TRUE(ui.get<QCheckBox>("CheckBoxCRCCheckDisable")->isChecked());
    ui.get<QLineEdit>("EditCALVAL")->setText(QStringLiteral("0"));
    ui.get<SelectList>("ComboBoxCALDIR")->selectIndex(0);
    ui.get<SelectList>("ComboBoxBatteryType")->selectIndex(0);
    ui.get<QCheckBox>("CheckBoxFWUpdateEnable")->setChecked(false);
    ui.get<QCheckBox>("CheckBoxCRCCheckDisable")->setChecked(false);
    page.storePage(image, 55);
    expected = QByteArray(24, '\xFF');
    expected[0] = 0;
    expected[1] = 0;
    expected[2] = static_cast<char>(0xFC); // bits 0 (value bit 16) and 1 (direction) cleared
    // Clearing the three remaining controls clears bit 0 of bytes 4, 5 and 6. Byte 3 and bytes
    // 7..23 stay 0xFF.
    expected[4] = static_cast<char>(0xFE);
    expected[5] = static_cast<char>(0xFE);
    expected[6] = static_cast<char>(0xFE);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.data() + kBase), 24), expected);
}

// The page starts with Panel13 over the controls and programming off, while reading stays on.
// Clicking Button1 hides the cover and turns Button1 itself off.
TEST_F(SystemParametersPageTest, StartsCoveredUntilEditingIsAllowed) {
    page.resize(925, 554);
    page.show();
    EXPECT_TRUE(ui.get<QWidget>("Panel13")->isVisible());
    EXPECT_FALSE(ui.get<QPushButton>("BitBtnProgSysPar")->isEnabled());
    EXPECT_TRUE(ui.get<QPushButton>("BitBtnReadSysPar")->isEnabled());
    EXPECT_EQ(ui.get<QPushButton>("Button1")->text(), QStringLiteral("Разрешить редактирование"));
    // The cover lies over the controls.
    EXPECT_TRUE(ui.get<QWidget>("Panel13")->geometry().intersects(
        ui.get<QLineEdit>("EditCALVAL")->parentWidget()->geometry()));
    ui.get<QPushButton>("Button1")->click();
    EXPECT_FALSE(ui.get<QWidget>("Panel13")->isVisible());
    EXPECT_FALSE(ui.get<QPushButton>("Button1")->isEnabled());
    EXPECT_TRUE(ui.get<QLineEdit>("EditCALVAL")->isVisible());
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarSysPar")->maximum(), 100);
}

// ---------------------------------------------------------------------------
// In the main window, against the in-memory controller.

class SystemParametersInWindow : public ::testing::Test {
protected:
    // Installs the in-memory link's factory before the window is made, so the window's channel
    // goes to the simulated device. It then selects page 55 and keeps its page and control finder.
    SystemParametersInWindow() {
        SetDefaultSerialChannelFactory(h.link.factory());
        w = std::make_unique<MainWindow>(QString::fromLatin1(SimLinkHarness::kPort));
        w->selectPage(55);
        page = qobject_cast<SystemParametersPage*>(w->page(55));
        ui = PageUi(page);
    }
    // Destroys the window first, then restores the default factory. The harness and the work
    // directory are destroyed after both.
    ~SystemParametersInWindow() override {
        w.reset();
        ResetDefaultSerialChannelFactory();
    }
    // Copies the page's 24 bytes out of the window's configuration image.
    QByteArray imageBlock() const {
        return QByteArray(reinterpret_cast<const char*>(w->configImage().data() + kBase), 24);
    }
    // Area 5 of the simulated device. The transfers appear in its trace as "read5@0+24" and
    // "write5@0+24", from offset 0 for 24 bytes.
    QByteArray deviceBlock() {
        return h.device.with([](DeviceModel& m, FaultSet&) { return m.area(5); });
    }
    void setDeviceBlock(const QByteArray& b) {
        h.device.with([&b](DeviceModel& m, FaultSet&) { m.area(5) = b; });
    }

    TempWorkDir dir;
    SimLinkHarness h;
    std::unique_ptr<MainWindow> w;
    SystemParametersPage* page = nullptr;
    PageUi ui{nullptr};
};

// Byte i is 0x31 + 7·i, from 0x31 up to 0xD2 at i = 23. With no wrap-around, every byte differs
// from every other, so a misplaced byte cannot go unnoticed.
QByteArray sample() {
    QByteArray b(24, '\0');
    for (int i = 0; i < 24; ++i)
        b[i] = static_cast<char>(0x31 + 7 * i);
    return b;
}

// While page 55 is shown, each action in deviceActions is off. ReadIMEICode stays on, so it is not
// among them. Selecting page 1 turns them all on again.
TEST_F(SystemParametersInWindow, ThePageTurnsTheDeviceActionsOffWhileShown) {
    ASSERT_NE(page, nullptr);
    for (QAction* a : w->deviceActions())
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(window_ui::action(w, "ReadIMEICode")->isEnabled());
    w->selectPage(1);
    for (QAction* a : w->deviceActions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

// A read first identifies the device, then checks the password, then reads the block. The image
// takes the device's bytes, the bar stands at 24 (the bytes read), the message is blue, and the
// edit shows the low 17 bits.
TEST_F(SystemParametersInWindow, ReadShowsTheControllersValuesAndEnablesProgramming) {
    const QByteArray values = sample();
    setDeviceBlock(values);
    ui.get<QPushButton>("BitBtnReadSysPar")->click();
    EXPECT_EQ(DeviceTrace(h.device),
              QStringList({"mode", "id", "mode", "password=", "mode", "read5@0+24"}));
    EXPECT_EQ(imageBlock(), values);
    EXPECT_TRUE(ui.get<QPushButton>("BitBtnProgSysPar")->isEnabled());
    EXPECT_EQ(ui.get<QLabel>("LabelSysParMsg")->text(), QStringLiteral("Данные считаны"));
    EXPECT_EQ(ui.get<QLabel>("LabelSysParMsg")->palette().color(QPalette::WindowText),
              QColor(Qt::blue));
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarSysPar")->value(), 24);
    EXPECT_EQ(ui.get<QLineEdit>("EditCALVAL")->text(),
              QString::number(w->configImage().u32(kBase) & 0x1FFFF));
    // The page stays on screen, its actions stay off, the window is free again.
    EXPECT_EQ(w->shownPage(), 55);
    EXPECT_FALSE(w->isBusy());
    EXPECT_FALSE(window_ui::action(w, "Programm")->isEnabled());
}

// The "badcheck read" command makes the read fail with code 2, shown in red. The image keeps its
// 0x5A bytes, and programming stays off.
TEST_F(SystemParametersInWindow, FailedReadKeepsTheBytesAndProgrammingOff) {
    w->configImage().fill(kBase, 24, 0x5A);
    w->loadPage(55); // the page shows what the image holds
    const QByteArray before = imageBlock();
    setDeviceBlock(sample());
    h.cmd(QStringLiteral("badcheck read"));
    ui.get<QPushButton>("BitBtnReadSysPar")->click();
    EXPECT_EQ(ui.get<QLabel>("LabelSysParMsg")->text(),
              QStringLiteral("Ошибка передачи данных, код 2"));
    EXPECT_EQ(ui.get<QLabel>("LabelSysParMsg")->palette().color(QPalette::WindowText),
              QColor(Qt::red));
    EXPECT_FALSE(ui.get<QPushButton>("BitBtnProgSysPar")->isEnabled());
    EXPECT_EQ(imageBlock(), before);
}

// A refused password ends the exchange before any read: the message is entry 19 of the default
// transaction messages, and nothing changes.
TEST_F(SystemParametersInWindow, RefusedPasswordReadsNothing) {
    w->configImage().fill(kBase, 24, 0x5A);
    w->loadPage(55); // the page shows what the image holds
    const QByteArray before = imageBlock();
    h.cmd(QStringLiteral("password refuse"));
    ui.get<QPushButton>("BitBtnReadSysPar")->click();
    EXPECT_EQ(DeviceTrace(h.device), QStringList({"mode", "id", "mode", "password="}));
    EXPECT_EQ(ui.get<QLabel>("LabelSysParMsg")->text(), DefaultTransactionMessages().at(19));
    EXPECT_EQ(imageBlock(), before);
    EXPECT_FALSE(ui.get<QPushButton>("BitBtnProgSysPar")->isEnabled());
}

// Byte 2 of the read values is 0xF8, so bits 16 and 17 start clear. The log is cleared before
// programming, so the trace shows that transfer alone: a write, then a read back.
TEST_F(SystemParametersInWindow, ProgrammingSendsBackWhatWasReadChangedOnlyInThePagesFields) {
    QByteArray values = sample();
    values[2] = static_cast<char>(0xF8); // bits 18..23 set, direction and value bit 16 clear
    setDeviceBlock(values);
    ui.get<QPushButton>("BitBtnReadSysPar")->click();
    ASSERT_TRUE(ui.get<QPushButton>("BitBtnProgSysPar")->isEnabled());

    ui.get<QPushButton>("Button1")->click();
    ui.get<QLineEdit>("EditCALVAL")->setText(QStringLiteral(" 86400 "));
    ui.get<SelectList>("ComboBoxCALDIR")->selectIndex(1);
    ui.get<QCheckBox>("CheckBoxCRCCheckDisable")
        ->setChecked(!ui.get<QCheckBox>("CheckBoxCRCCheckDisable")->isChecked());
    h.device.clearLog();
    ui.get<QPushButton>("BitBtnProgSysPar")->click();

    EXPECT_EQ(DeviceTrace(h.device), QStringList({"mode", "id", "mode", "password=", "mode",
                                                  "write5@0+24", "read5@0+24"}));
    QByteArray expected = values;
    // Bits 0..17 are cleared and replaced by direction 1 and the value 86400 (0x15180). So byte 0
    // is 0x80, byte 1 is 0x51, byte 2 is 0xF8 | 0x02 | 0x01 = 0xFB, and byte 3 is kept.
    const std::uint32_t word =
        (static_cast<std::uint32_t>(static_cast<std::uint8_t>(values[3])) << 24) | (0xF8u << 16);
    const std::uint32_t stored = (word & ~0x3FFFFu) | (1u << 17) | 86400u;
    for (int i = 0; i < 4; ++i)
        expected[i] = static_cast<char>((stored >> (8 * i)) & 0xFF);
    // Toggling CheckBoxCRCCheckDisable flips bit 0 of byte 6. All other bytes go back as they were
    // read.
    expected[6] = static_cast<char>(values[6] ^ 0x01);
    EXPECT_EQ(deviceBlock(), expected);
    EXPECT_EQ(imageBlock(), expected);
    EXPECT_EQ(ui.get<QLineEdit>("EditCALVAL")->text(), QStringLiteral("86400"));
    EXPECT_EQ(ui.get<QLabel>("LabelSysParMsg")->text(),
              QStringLiteral("Программирование завершено успешно"));
}

// An unsupported firmware version stops the exchange right after identification and is reported on
// this page. An unsupported device name is reported on the root page instead, while status panel 2
// still shows the version.
TEST_F(SystemParametersInWindow, UnknownVersionIsReportedOnThePageAndUnknownDeviceOnTheRootPage) {
    h.cmd(QStringLiteral("identity fw=01.04"));
    ui.get<QPushButton>("BitBtnReadSysPar")->click();
    EXPECT_EQ(ui.get<QLabel>("LabelSysParMsg")->text(),
              QStringLiteral("Версия KL+T407.01.04 не поддерживается"));
    EXPECT_EQ(DeviceTrace(h.device), QStringList({"mode", "id"}));

    h.cmd(QStringLiteral("identity fw=01.02 name=RZN999"));
    ui.get<QPushButton>("BitBtnReadSysPar")->click();
    auto* actionName = w->page(0)->findChild<QLabel*>(QStringLiteral("ActionName"));
    ASSERT_NE(actionName, nullptr);
    EXPECT_EQ(actionName->text(), QStringLiteral("Устройство RZN999 не поддерживается"));
    EXPECT_EQ(w->statusPanelText(2), QStringLiteral("KL+T407.01.02"));
}

} // namespace
