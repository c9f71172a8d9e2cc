// The main status page on real widgets: preparation, every display operation
// of the live values, the payload of every command button, the support
// e-mail, and what the monitoring's display side shows on it.
#include "monitor/indicator.h"
#include "monitor/main_status_page.h"
#include "monitor/monitor_display.h"
#include "monitor/status_format.h"
#include "pages/identification_group.h"
#include "texts/ui_texts.h"

#include "support/qt_print.h"
#include "support/status_page_ui.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class StatusPage : public ::testing::Test {
protected:
    // The constructor's init list depends on the declaration order below: texts is initialised
    // first, then page is built from it, then ui wraps the finished page.
    StatusPage() : page(texts), ui(&page) {
        page.resize(716, 500);
        // A child widget's isVisible() stays false while its top-level window is hidden, so the
        // visibility checks in the tests only mean something after this show().
        page.show();
    }
    // The payloads of the commands the page asked for, as hex.
    QStringList requested(const std::function<void()>& act) {
        // The handler captures out by reference and is disconnected before returning, so it cannot
        // outlive out. Only commands emitted while act runs are collected. Each payload becomes
        // spaced hex: for example, the bytes 0x02, 0x01, 0x10 give "02 01 10".
        QStringList out;
        auto c = QObject::connect(&page, &MainStatusPage::commandRequested,
                                  [&out](const ControlCommand& cmd) {
                                      out << QString::fromLatin1(cmd.payload().toHex(' '));
                                  });
        act();
        QObject::disconnect(c);
        return out;
    }
    UiTexts texts = UiTexts::russian();
    MainStatusPage page;
    StatusPageUi ui;
};

DeviceIdentity sampleIdentity() {
    // The support mail test reads every field set here. The CR LF inside uniqueId must appear
    // unchanged in the decoded subject.
    DeviceIdentity id;
    id.deviceName = "RZN460";
    id.modification = "KL+T407";
    id.hardware = "14.01";
    id.firmware = "01.02";
    id.loader = "01.05";
    id.date = "Mar 15 2016";
    id.countryCode = "RUS";
    id.boundId = BoundIdPlaceholder();
    id.imei = "356938035643809";
    id.uniqueId = "0000001604 0000002201\r\n 0000000077 0000000460";
    return id;
}

} // namespace

TEST_F(StatusPage, PreparationFillsTheTestListsAndShowsTheFullController) {
    // These entries are changed after the page was built, so the checks at 78 and 82 pass only if
    // prepare uses the texts as they are when it runs.
    texts.OutputNames[6] = "Output 5"; // a language file may replace entries
    texts.OutputActionNames[16] = "scenario 14";
    auto* outputs = ui.get<QComboBox>("ComboBoxTestOut");
    auto* scenarios = ui.get<QComboBox>("ComboBoxTestScen");
    // A non-zero selection and an old action text make the reset to index 0 and the emptied line
    // visible in the results.
    outputs->setCurrentIndex(3);
    ui.actionLine()->setText("old");
    page.prepare(0);

    ASSERT_EQ(outputs->count(), 7);
    EXPECT_EQ(outputs->itemText(0), "Реле 1");
    EXPECT_EQ(outputs->itemText(6), "Output 5");
    EXPECT_EQ(outputs->currentIndex(), 0);
    // Scenario item 13 shows entry 16 of OutputActionNames, so the list starts at entry 3: item k
    // shows entry k + 3.
    ASSERT_EQ(scenarios->count(), 14);
    EXPECT_EQ(scenarios->itemText(0), "сценарий 1");
    EXPECT_EQ(scenarios->itemText(13), "scenario 14");
    EXPECT_EQ(scenarios->currentIndex(), 0);
    EXPECT_EQ(ui.actionLine()->text(), "");

    // The ASSERT stops at the first missing widget, and the streamed name says which one it was.
    for (const char* name :
         {"PanelLed13", "PanelLed16", "Label214", "Label217", "Button34", "Button38", "Button40",
          "PanelOut5", "PanelOut7", "Label125", "Label127", "Button12", "Button17",
          "ComboBoxSelectedPerim", "Button23", "Button24", "Button21", "CheckBoxClearSaveArea"}) {
        auto* w = page.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible()) << name;
    }
    // The second arm/disarm pair and "Защита" exist but stay hidden.
    EXPECT_FALSE(ui.get<QGroupBox>("GroupBoxMaunPerimInfo")->isVisible());
    EXPECT_NE(page.findChild<QPushButton*>("Button22"), nullptr);
    // Both labels carry the input number of their lamp, so the last lamp row reaches input 16.
    EXPECT_EQ(page.findChild<QLabel*>("Label214")->text(), "13");
    EXPECT_EQ(page.findChild<QLabel*>("Label217")->text(), "16");
}

TEST_F(StatusPage, PerimeterModesWithTheBlinkingChange) {
    const QColor face = ButtonFaceColour();
    const QColor red(255, 0, 0);
    auto text = [this](int p) { return ui.perimeterMode(p)->text(); };
    auto colour = [this](int p) { return indicatorColour(ui.perimeterMode(p)); };

    // With 0x06, perimeter 1 shows the armed text, perimeter 2 shows the changing text and
    // perimeters 3 and 4 show observation.
    page.showPerimeterModes(0x06);
    EXPECT_EQ(text(1), "ОХРАНА");
    EXPECT_EQ(colour(1), red);
    EXPECT_EQ(text(2), "Смена режима");
    EXPECT_EQ(colour(2), red);
    EXPECT_EQ(text(3), "НАБЛЮДЕНИЕ");
    EXPECT_EQ(colour(3), face);
    EXPECT_EQ(text(4), "НАБЛЮДЕНИЕ");
    // "Смена режима" alternates each time it is shown; the others hold.
    page.showPerimeterModes(0x06);
    EXPECT_EQ(colour(2), face);
    EXPECT_EQ(colour(1), red);
    page.showPerimeterModes(0x06);
    EXPECT_EQ(colour(2), red);

    // A failed read (0xFF) empties all four.
    page.showPerimeterModes(0xFF);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(text(p), "") << p;
        EXPECT_EQ(colour(p), face) << p;
    }
}

TEST_F(StatusPage, InputAndOutputLamps) {
    const QColor on(0, 255, 0), off(0, 128, 0);
    // 0x8101 has bits 0, 8 and 15 set, so lamps 1, 9 and 16 are lit: bit n-1 drives lamp n.
    page.showInputStates(0x8101);
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(indicatorColour(ui.inputLamp(n)), (n == 1 || n == 9 || n == 16) ? on : off)
            << "input " << n;
    // 0x42 has bits 1 and 6 set, so lamps 2 and 7 are lit. Lamp 7 belongs to the seventh row,
    // labelled output 5.
    page.showOutputStates(0x42); // relay 2 and output 5
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(indicatorColour(ui.outputLamp(n)), (n == 2 || n == 7) ? on : off)
            << "output " << n;
    page.showInputStates(0);
    page.showOutputStates(0);
    EXPECT_EQ(indicatorColour(ui.inputLamp(1)), off);
    EXPECT_EQ(indicatorColour(ui.outputLamp(2)), off);
}

TEST_F(StatusPage, GsmSignalAndBalance) {
    // 0xFF masked to its low five bits gives 31. At 149, bit 5 (0x20) is dropped and 12 remains.
    page.showSignalLevel(0xFF); // only bits 0..4 count
    EXPECT_EQ(ui.signalLevel()->value(), 31);
    page.showSignalLevel(0x20 | 12);
    EXPECT_EQ(ui.signalLevel()->value(), 12);
    // State code 200 has no entry in the list, so the page shows its unknown-state text.
    page.showGsmState(texts.GsmStateTexts, 200);
    EXPECT_EQ(ui.gsmState()->text(), "Неизвестное состояние GSM модуля");
    page.clearGsmState();
    EXPECT_EQ(ui.gsmState()->text(), "");
    page.showBalance(true, 152.4f);
    EXPECT_EQ(ui.balance()->text(), BalanceText(true, 152.4f));
    EXPECT_TRUE(ui.balance()->text().startsWith("Баланс лицевого счета: 152"));
    // When the valid flag is false, the line is emptied and the amount is ignored.
    page.showBalance(false, 152.4f);
    EXPECT_EQ(ui.balance()->text(), "");
}

TEST_F(StatusPage, EveryCommandButtonAsksForItsPayload) {
    // "Вкл." and "Выкл." of each output row: 02, the row's index, 01 or 02.
    const char* on[7] = {"Button4",  "Button6",  "Button8", "Button10",
                         "Button12", "Button14", "Button16"};
    const char* off[7] = {"Button5",  "Button7",  "Button9", "Button11",
                          "Button13", "Button15", "Button17"};
    // Rows are 0 to 6, so the decimal two-digit index is the same as the hex byte.
    for (int row = 0; row < 7; ++row) {
        auto* bOn = page.findChild<QPushButton*>(on[row]);
        auto* bOff = page.findChild<QPushButton*>(off[row]);
        ASSERT_NE(bOn, nullptr);
        ASSERT_NE(bOff, nullptr);
        EXPECT_EQ(bOn->text(), "Вкл.");
        EXPECT_EQ(bOn->toolTip(), "Включить исполнительное устройство");
        EXPECT_EQ(bOff->text(), "Выкл.");
        EXPECT_EQ(bOff->toolTip(), "Выключить исполнительное устройство");
        EXPECT_EQ(requested([&] { bOn->click(); }),
                  QStringList{QStringLiteral("02 %1 01").arg(row, 2, 10, QLatin1Char('0'))});
        EXPECT_EQ(requested([&] { bOff->click(); }),
                  QStringList{QStringLiteral("02 %1 02").arg(row, 2, 10, QLatin1Char('0'))});
    }
    // The input-simulation button under input n: 04, n-1, 00.
    for (int n = 1; n <= 16; ++n) {
        auto* b = page.findChild<QPushButton*>(QStringLiteral("Button%1").arg(24 + n));
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(b->toolTip(), "Имитировать активизацию входа");
        EXPECT_EQ(requested([&] { b->click(); }),
                  QStringList{QStringLiteral("04 %1 00").arg(n - 1, 2, 16, QLatin1Char('0'))});
    }

    // out, scen and perim are combo indices set through chooseForCommands before the button is
    // clicked.
    struct Case {
        int out, scen, perim;
        const char* button;
        const char* payload;
    };
    // The third byte of the test command is the scenario index plus 3 (index 13 gives 0x10, index
    // 0 gives 03), the same offset as the scenario list. The perimeter byte is the zero-based
    // index, so perimeter 3 sends 02.
    const Case cases[] = {
        {1, 13, 0, "Button20", "02 01 10"}, // relay 2, scenario 14
        {6, 0, 0, "Button20", "02 06 03"},  // output 5, scenario 1
        {0, 0, 2, "Button23", "00 02 00"},  // "Охрана", perimeter 3
        {0, 0, 3, "Button24", "01 03 00"},  // "Наблюдение", perimeter 4
        {0, 0, 1, "Button18", "00 01 00"},  // the hidden pair shares the handlers
        {0, 0, 1, "Button19", "01 01 00"},  {0, 0, 0, "Button22", "03 00 00"}, // "Защита"
    };
    for (const Case& c : cases) {
        ui.chooseForCommands(c.out, c.scen, c.perim);
        auto* b = page.findChild<QPushButton*>(c.button);
        ASSERT_NE(b, nullptr) << c.button;
        EXPECT_EQ(requested([&] { b->click(); }), QStringList{c.payload}) << c.button;
    }
    // Item 3 reads "Периметр 4", which confirms that the perimeter byte is the index and not the
    // number shown.
    EXPECT_EQ(ui.get<QComboBox>("ComboBoxSelectedPerim")->itemText(3), "Периметр 4");
}

namespace {
// Takes the URLs the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // setUrlHandler calls the handler by method name, so open must be invocable through the
    // meta-object. That is why it is marked Q_INVOKABLE and the class needs Q_OBJECT and the moc
    // include at the end of the file.
    Q_INVOKABLE void open(const QUrl& url) { urls.append(url); }
    QList<QUrl> urls;
};
} // namespace

TEST_F(StatusPage, SupportMailCarriesTheIdentification) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    // The reference sees every URL appended during the clicks that follow.
    const QList<QUrl>& opened = catcher.urls;

    // The first click comes before any identification is known, so its subject falls back to the
    // device name plus the no-version text.
    page.findChild<QPushButton*>("Button21")->click();
    page.showIdentification(sampleIdentity());
    page.findChild<QPushButton*>("Button21")->click();
    // The handler is removed before the ASSERT below, so a failing test does not leave it
    // installed for later tests.
    QDesktopServices::unsetUrlHandler("mailto");

    ASSERT_EQ(opened.size(), 2);
    const auto subject = [](const QUrl& u) {
        return QUrlQuery(u).queryItemValue("subject", QUrl::FullyDecoded);
    };
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_EQ(opened[0].path(), MainStatusPage::supportAddress());
    EXPECT_EQ(subject(opened[0]), "RZN460, нет информации о версии устройства");
    // The fields are joined by '-' in this order: name, modification, h plus hardware, s plus
    // firmware, date, country, d plus loader, IDi: plus unique id, IMEI: plus IMEI.
    EXPECT_EQ(subject(opened[1]),
              "RZN460-KL+T407-h14.01-s01.02-Mar 15 2016-RUS-d01.05-IDi:0000001604 "
              "0000002201\r\n 0000000077 0000000460-IMEI:356938035643809");
    // '+' must reach the mail program as '+', not as a blank.
    EXPECT_TRUE(opened[1].toString(QUrl::FullyEncoded).contains("KL%2BT407"));
}

TEST_F(StatusPage, ActionLineShowsTextInItsColour) {
    page.showAction("Данные считаны", QColor(Qt::blue));
    EXPECT_EQ(ui.actionLine()->text(), "Данные считаны");
    EXPECT_EQ(ui.actionLine()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(ui.actionLine()->font().bold());
    EXPECT_TRUE(ui.actionLine()->wordWrap());
}

namespace {

StatusBlock rootBlock() {
    // Each live value sits at a fixed byte offset in the block, and the tests on the root display
    // read them back from there.
    StatusBlock b;
    b.bytes[41] = 21;   // signal
    b.bytes[47] = 8;    // GSM state
    b.bytes[42] = 0x02; // perimeter 1 armed
    b.bytes[44] = 0x04; // input 3
    b.bytes[46] = 0x01; // relay 1
    b.bytes[43] = 0x03; // temperature and balance valid
    b.bytes[48] = 24;
    const float balance = 99.5f;
    // memcpy stores the float's bytes at offset 52 in host byte order, without type punning.
    std::memcpy(b.bytes.data() + 52, &balance, 4);
    return b;
}

} // namespace

// The monitoring's display side on the root page (the live views of the other
// pages have their own test).
class RootDisplay : public StatusPage {
protected:
    // The hooks stand in for the main window. Status panel texts are collected in panels, and
    // shownPage reports shown, which the tests change to simulate leaving the root page. display
    // is declared last, so it is destroyed before the members its hooks capture, and before the
    // base class's page.
    RootDisplay() {
        MonitorWindowHooks hooks;
        hooks.setStatusPanel = [this](int i, const QString& t) { panels[i] = t; };
        hooks.shownPage = [this] { return shown; };
        display = std::make_unique<MonitorDisplay>(&page, std::move(hooks));
    }
    QMap<int, QString> panels;
    int shown = 0;
    std::unique_ptr<MonitorDisplay> display;
};

TEST_F(RootDisplay, RootStatusAndItsFailure) {
    display->showRootStatus(0, rootBlock(), texts.GsmStateTexts);
    EXPECT_EQ(ui.gsmState()->text(), "Зарегистрирован в домашней сети");
    EXPECT_EQ(ui.signalLevel()->value(), 21);
    EXPECT_EQ(ui.perimeterMode(1)->text(), "ОХРАНА");
    EXPECT_EQ(indicatorColour(ui.inputLamp(3)), QColor(0, 255, 0));
    EXPECT_EQ(indicatorColour(ui.outputLamp(1)), QColor(0, 255, 0));
    EXPECT_EQ(ui.balance()->text(), BalanceText(true, 99.5f));

    // A failed read clears the live values but leaves the balance line as it was, as the check at
    // 303 shows.
    display->showRootStatusFailed(0);
    EXPECT_EQ(ui.gsmState()->text(), "");
    EXPECT_EQ(ui.signalLevel()->value(), 0);
    EXPECT_EQ(ui.perimeterMode(1)->text(), "");
    EXPECT_EQ(indicatorColour(ui.inputLamp(3)), QColor(0, 128, 0));
    EXPECT_EQ(indicatorColour(ui.outputLamp(1)), QColor(0, 128, 0));
    EXPECT_EQ(ui.balance()->text(), BalanceText(true, 99.5f)); // kept

    display->showIdentification(sampleIdentity());
    EXPECT_EQ(ui.deviceName()->text(), "RZN460");
    // Panel 2 shows the modification, a dot and the firmware: "KL+T407" + "." + "01.02".
    EXPECT_EQ(panels.value(2), "KL+T407.01.02");
}

TEST_F(RootDisplay, AReadingArrivingAfterTheRootPageWasLeftIsDropped) {
    // Any page other than 0 counts as having left the root page, so this reading must change
    // nothing on it.
    shown = 5;
    display->showRootStatus(0, rootBlock(), texts.GsmStateTexts);
    EXPECT_EQ(ui.gsmState()->text(), "");
    EXPECT_EQ(ui.signalLevel()->value(), 0);
    EXPECT_EQ(indicatorColour(ui.inputLamp(3)), QColor(0, 128, 0));
    shown = 0;
    display->showRootStatus(0, rootBlock(), texts.GsmStateTexts);
    ASSERT_EQ(ui.signalLevel()->value(), 21);
    // A failure reported after leaving the page must not clear what the last accepted reading
    // showed.
    shown = 5;
    display->showRootStatusFailed(0); // its status-bar text goes on the thread's side
    EXPECT_EQ(ui.signalLevel()->value(), 21);
    EXPECT_EQ(ui.gsmState()->text(), "Зарегистрирован в домашней сети");
}

#include "main_status_page_test.moc"
