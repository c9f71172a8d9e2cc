// Live monitoring of the simulated controller over a pseudo-terminal: the
// root page shows what the controller's status says, the link can be pulled
// and comes back, and only identifications go out on pages without live
// fields.
#include "monitor/indicator.h"
#include "monitor/status_format.h"

#include "support/monitor_sim_window.h"
#include "support/qt_print.h"
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <csignal>
#include <functional>

namespace {

const QColor kOn(0, 255, 0), kOff(0, 128, 0), kRed(255, 0, 0);

class Monitoring : public MonitorSimWindow {};

} // namespace

TEST_F(Monitoring, RootPageShowsTheControllersStatus) {
    start();
    simCommand("gsm 8 23");
    simCommand("input 3 on");
    simCommand("output 2 on");
    simCommand("perimeter 1 arm");
    simCommand("balance 1234.5");
    ASSERT_TRUE(waitFor([&] { return ui.signalLevel()->value() == 23; }));
    ASSERT_TRUE(waitFor([&] { return indicatorColour(ui.outputLamp(2)) == kOn; }));
    ASSERT_TRUE(waitFor([&] { return ui.perimeterMode(1)->text() == "ОХРАНА"; }));

    EXPECT_EQ(ui.gsmState()->text(), "Зарегистрирован в домашней сети");
    EXPECT_EQ(ui.balance()->text(), BalanceText(true, 1234.5f));
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(indicatorColour(ui.inputLamp(n)), n == 3 ? kOn : kOff) << "input " << n;
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(indicatorColour(ui.outputLamp(n)), n == 2 ? kOn : kOff) << "output " << n;
    EXPECT_EQ(indicatorColour(ui.perimeterMode(1)), kRed);
    for (int p = 2; p <= 4; ++p) {
        EXPECT_EQ(ui.perimeterMode(p)->text(), "НАБЛЮДЕНИЕ") << p;
        EXPECT_EQ(indicatorColour(ui.perimeterMode(p)), ButtonFaceColour()) << p;
    }

    EXPECT_EQ(ui.deviceName()->text(), "RZN460");
    EXPECT_EQ(ui.get<QLabel>("iModificationLabel")->text(), "KL+T407");
    EXPECT_EQ(ui.get<QLabel>("iSoftVerLabel")->text(), "01.02");
    EXPECT_EQ(window->statusPanelText(1), sim.path());
    EXPECT_EQ(window->statusPanelText(2), "KL+T407.01.02");
    EXPECT_EQ(window->statusPanelText(3), "Версия устройства считана");

    // Live changes reach the page on the following cycles.
    simCommand("gsm 3 0");
    simCommand("balance invalid");
    ASSERT_TRUE(waitFor([&] { return ui.gsmState()->text() == "SIM карта не установлена"; }));
    ASSERT_TRUE(waitFor([&] { return ui.balance()->text().isEmpty(); }));
    EXPECT_EQ(ui.signalLevel()->value(), 0);
}

TEST_F(Monitoring, ChangingModeBlinks) {
    start({"--arm-delay-ms", "600000"});
    simCommand("perimeter 2 arm");
    QLabel* panel = ui.perimeterMode(2);
    ASSERT_TRUE(waitFor([&] { return panel->text() == "Смена режима"; }));
    // It changes colour from one cycle to the next.
    bool sawRed = false, sawFace = false;
    ASSERT_TRUE(waitFor([&] {
        sawRed = sawRed || indicatorColour(panel) == kRed;
        sawFace = sawFace || indicatorColour(panel) == ButtonFaceColour();
        return sawRed && sawFace;
    }));
}

TEST_F(Monitoring, PullingTheLinkShowsDashesAndNcThenRecovers) {
    start();
    QSignalSpy identified(window.get(), &MainWindow::controllerIdentified);
    status->showAction("Программирование завершено успешно", Qt::blue);
    for (const char* fault : {"silent on", "unplug 3"}) {
        simCommand(fault);
        ASSERT_TRUE(waitFor([&] { return window->statusPanelText(1) == "NC"; })) << fault;
        EXPECT_EQ(ui.deviceName()->text(), "--------") << fault;
        EXPECT_EQ(ui.get<QLabel>("iSoftVerLabel")->text(), "--.--") << fault;
        EXPECT_EQ(window->statusPanelText(3), "Нет ответа от устройства") << fault;
        EXPECT_EQ(ui.actionLine()->text(), "") << fault;
        EXPECT_EQ(ui.actionLine()->palette().color(QPalette::WindowText), QColor(Qt::black));
        ASSERT_FALSE(identified.isEmpty());
        EXPECT_FALSE(identified.last().at(0).toBool());

        if (QString::fromLatin1(fault) == "silent on")
            simCommand("silent off");
        ASSERT_TRUE(waitFor([&] { return window->statusPanelText(1) == sim.path(); })) << fault;
        EXPECT_EQ(ui.deviceName()->text(), "RZN460");
        EXPECT_TRUE(identified.last().at(0).toBool());
    }
}

// While no controller answers (status-bar panel 1 "NC") the root page shows
// the values it has, greyed as not current; once the controller answers again
// they are current, and the next reading shows them. Both a stopped simulator
// and a silent line cut the monitoring.
TEST_F(Monitoring, ValuesReadBeforeTheLinkWasCutAreShownAsNotCurrent) {
    start();
    simCommand("gsm 8 23");
    simCommand("output 2 on");
    simCommand("perimeter 1 arm");
    simCommand("balance 1234.5");
    ASSERT_TRUE(waitFor([&] {
        return ui.signalLevel()->value() == 23 && indicatorColour(ui.outputLamp(2)) == kOn &&
               ui.perimeterMode(1)->text() == "ОХРАНА" &&
               ui.balance()->text() == BalanceText(true, 1234.5f);
    }));
    const QList<QWidget*> displays = {ui.gsmState(),   ui.signalLevel(), ui.balance(),
                                      ui.inputLamp(1), ui.outputLamp(2), ui.perimeterMode(1)};
    const QString gsm = ui.gsmState()->text();
    const QString balance = ui.balance()->text();
    // The colour a lamp shows on screen.
    const auto shown = [](QLabel* lamp) {
        return lamp->grab().toImage().pixelColor(lamp->rect().center());
    };
    const auto expectAsRead = [&](const char* when) {
        EXPECT_EQ(ui.gsmState()->text(), gsm) << when;
        EXPECT_EQ(ui.balance()->text(), balance) << when;
        EXPECT_EQ(ui.signalLevel()->value(), 23) << when;
        EXPECT_EQ(indicatorColour(ui.outputLamp(2)), kOn) << when;
        EXPECT_EQ(ui.perimeterMode(1)->text(), "ОХРАНА") << when;
        EXPECT_EQ(indicatorColour(ui.perimeterMode(1)), kRed) << when;
    };
    EXPECT_TRUE(status->readingsCurrent());
    EXPECT_EQ(shown(ui.outputLamp(2)), kOn);

    const struct {
        const char* how;
        std::function<void()> cut, resume;
    } cuts[] = {
        {"simulator stopped", [&] { ::kill(pid_t(sim.processId()), SIGSTOP); },
         [&] { ::kill(pid_t(sim.processId()), SIGCONT); }},
        {"silent line", [&] { simCommand("silent on"); }, [&] { simCommand("silent off"); }},
    };
    for (const auto& c : cuts) {
        c.cut();
        ASSERT_TRUE(waitFor([&] { return window->statusPanelText(1) == "NC"; }, 15000)) << c.how;
        EXPECT_FALSE(status->readingsCurrent()) << c.how;
        for (QWidget* display : displays)
            EXPECT_FALSE(display->isEnabled()) << c.how << " " << display->objectName();
        // A cut during a status read first shows that read's empty values;
        // a cut before the identification keeps the values read last. The
        // balance is kept either way.
        if (ui.signalLevel()->value() == 23) {
            expectAsRead(c.how);
        } else {
            EXPECT_EQ(ui.signalLevel()->value(), 0) << c.how;
            EXPECT_EQ(ui.perimeterMode(1)->text(), "") << c.how;
            EXPECT_EQ(ui.balance()->text(), balance) << c.how;
        }
        EXPECT_NE(shown(ui.outputLamp(2)), kOn) << c.how;
        // The command buttons are not greyed with the values.
        EXPECT_TRUE(ui.get<QPushButton>("Button6")->isEnabled()) << c.how;

        c.resume();
        ASSERT_TRUE(waitFor([&] { return status->readingsCurrent(); }, 15000)) << c.how;
        EXPECT_EQ(window->statusPanelText(1), sim.path()) << c.how;
        for (QWidget* display : displays)
            EXPECT_TRUE(display->isEnabled()) << c.how << " " << display->objectName();
        // A stopped controller, once resumed, first answers the requests that
        // waited for it: their late replies can fail the first status read,
        // which shows that read's empty values (current: the controller
        // answers). The next reading shows the values read.
        if (ui.signalLevel()->value() != 23) {
            EXPECT_EQ(ui.signalLevel()->value(), 0) << c.how;
            EXPECT_EQ(ui.gsmState()->text(), "") << c.how;
            EXPECT_EQ(ui.perimeterMode(1)->text(), "") << c.how;
            ASSERT_TRUE(waitFor([&] { return ui.signalLevel()->value() == 23; })) << c.how;
        }
        expectAsRead(c.how);
        EXPECT_EQ(shown(ui.outputLamp(2)), kOn) << c.how;
    }
}

TEST_F(Monitoring, PagesWithoutLiveFieldsOnlyIdentify) {
    start();
    for (int page : {1, 20, 37, 55}) {
        window->selectPage(page);
        waitForCycleEnd(); // the cycle that began on the old page
        sim.clearLog();
        ASSERT_TRUE(waitFor([&] { return commands().size() >= 3; })) << page;
        const QList<int> sent = commands();
        EXPECT_EQ(sent, QList<int>(sent.size(), 5)) << "page " << page;
    }
    window->selectPage(0);
    waitForCycleEnd();
    sim.clearLog();
    ASSERT_TRUE(waitFor([&] { return commands().count(12) >= 2; }));
}

TEST_F(Monitoring, LivePagesArePolledBeforeTheirViewsExist) {
    // Pages 14..36 have no live view yet: the readings are taken and dropped
    // on the UI side, and polling goes on.
    start();
    struct Case {
        int page;
        QList<int> needed; // commands a cycle of this page sends after the identification
    };
    const Case cases[] = {{14, {12}}, {15, {12}}, {16, {17}}, {24, {12}}, {36, {12}}};
    for (const Case& c : cases) {
        window->selectPage(c.page);
        waitForCycleEnd();
        sim.clearLog();
        ASSERT_TRUE(waitFor([&] { return commands().count(5) >= 3; })) << c.page;
        for (int command : c.needed)
            EXPECT_GE(commands().count(command), 2) << "page " << c.page << " command " << command;
        EXPECT_EQ(window->statusPanelText(1), sim.path()) << c.page;
    }
}

TEST_F(Monitoring, UnsupportedVersionIsShownInRedAndNotPolled) {
    start({"--fw", "01.04"});
    ASSERT_TRUE(waitFor(
        [&] { return ui.actionLine()->text() == "Версия KL+T407.01.04 не поддерживается"; }));
    EXPECT_EQ(ui.actionLine()->palette().color(QPalette::WindowText), QColor(Qt::red));
    sim.clearLog();
    ASSERT_TRUE(waitFor([&] { return commands().size() >= 3; }));
    EXPECT_EQ(commands().count(12), 0);
}

TEST_F(Monitoring, StoppingAndStartingAgain) {
    start();
    window->stopMonitoring();
    sim.clearLog();
    QTest::qWait(600);
    EXPECT_TRUE(commands().isEmpty()); // stopped means silent
    window->startMonitoring();
    window->startMonitoring(); // at most one thread
    ASSERT_TRUE(waitFor([&] { return commands().size() >= 4; }));
    // One thread: identification and status alternate, never two of a kind in a row.
    const QList<int> sent = commands();
    for (int i = 1; i < sent.size(); ++i)
        EXPECT_NE(sent[i], sent[i - 1]) << "frame " << i;
}
