// The monitoring thread against the in-memory controller: what each cycle
// sends for each page, what it hands to the view, its failure branches, and
// that stopping it never hangs, even while it waits for the UI thread.
#include "monitor/monitoring_thread.h"
#include "monitor/status_format.h"
#include "texts/ui_texts.h"

#include "support/qt_print.h"
#include "support/sim_link_harness.h"
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Records what the thread shows, on the UI thread, and answers its questions.
class RecordingView : public MonitorView {
public:
    // Each override keeps the latest value in a field and also appends a tag to log, so tests can
    // check both the final state and the order of calls.
    void setStatusPanel(int panel, const QString& text) override {
        panels[panel] = text;
        log << QStringLiteral("panel%1=%2").arg(panel).arg(text);
    }
    void showIdentification(const DeviceIdentity& identity) override {
        this->identity = identity;
        log << QStringLiteral("id=") + identity.deviceName;
    }
    void showAction(const QString& text, StatusColour colour) override {
        action = text;
        actionColour = colour;
        log << QStringLiteral("action=") + text;
    }
    void setIdentified(bool identified) override { identifiedCalls << identified; }
    // The GSM text is resolved with the list the thread handed over, so a test can see which list
    // reached the view.
    void showRootStatus(int page, const StatusBlock& block, const QStringList& gsmTexts) override {
        // Every reading method adds its page to pages, so a test can check which page each cycle
        // served.
        pages << page;
        root = block;
        gsmText = GsmStateText(gsmTexts, block.gsmState());
        log << QStringLiteral("root");
    }
    void showRootStatusFailed(int page) override {
        pages << page;
        log << QStringLiteral("rootFailed");
    }
    void showPcTime(int page, const QDateTime& now) override {
        pages << page;
        pcTimes << now;
        log << QStringLiteral("pcTime");
    }
    void showControllerTime(int page, const std::array<std::uint8_t, 6>& clock) override {
        pages << page;
        controllerTime = ControllerTimeText(clock);
        log << QStringLiteral("controllerTime");
    }
    void showPower(int page, const StatusBlock& block) override {
        pages << page;
        battery = block.battery();
        log << QStringLiteral("power");
    }
    void showPowerFailed(int page) override {
        pages << page;
        log << QStringLiteral("powerFailed");
    }
    void resetKeyIndicator(int page) override {
        pages << page;
        log << QStringLiteral("keyReset");
    }
    void showKeyPasswordRefused(int page) override {
        pages << page;
        log << QStringLiteral("keyRefused");
    }
    void showCapturedKey(int page, const QString& code) override {
        pages << page;
        log << QStringLiteral("key=") + code;
    }
    // The input number is taken as page - 20, so page 24 logs as "input4=…"; unvouched values get
    // an " invalid" suffix, which readings() drops.
    void showInputReading(int page, std::uint16_t value, bool valid) override {
        pages << page;
        log << QStringLiteral("input%1=%2%3")
                   .arg(page - 20)
                   .arg(value)
                   .arg(valid ? "" : " invalid");
    }
    // Both questions add to `questions`, which is mutable because these methods are const;
    // StopsPromptly needs it to be above zero to show that the stop happened while the thread was
    // asking.
    bool editingControllerTime() const override {
        ++questions;
        return editing;
    }
    QByteArray passwordPayload() const override {
        ++questions;
        return password;
    }

    QStringList log;
    QSet<int> pages; // the pages the readings were taken for
    QList<QDateTime> pcTimes;
    QMap<int, QString> panels;
    DeviceIdentity identity;
    // "untouched" lets a test tell that showAction was never called; the Success default likewise
    // means a Progress or Error colour must come from a call.
    QString action = QStringLiteral("untouched");
    StatusColour actionColour = StatusColour::Success;
    QList<bool> identifiedCalls;
    StatusBlock root;
    QString gsmText;
    QString controllerTime;
    // -1 marks that no power reading arrived.
    int battery = -1;
    bool editing = false;
    // The nine-byte payload is "1234" followed by five zero bytes, matched byte for byte in the
    // login frame.
    QByteArray password = QByteArray("1234\0\0\0\0\0", 9);
    mutable int questions = 0;
};

class MonitorThread : public ::testing::Test {
protected:
    // Stops any thread still running when a test ends early, because the thread reports to `view`
    // and uses the sim's link, both fixture members.
    ~MonitorThread() override { stop(); }

    void start(int pageIndex) {
        page = pageIndex;
        // The page is read through the lambda on each cycle from an atomic, so a test can switch
        // pages while the thread runs.
        thread = std::make_unique<MonitoringThread>(QString::fromLatin1(SimLinkHarness::kPort),
                                                    UiTexts::russian().GsmStateTexts, view,
                                                    [this] { return page.load(); });
        // The factory is set before start(), so the thread's channel goes to the in-memory
        // controller.
        thread->setChannelFactory(sim.link.factory());
        thread->start();
    }
    // Lets `n` more cycles run (the UI thread keeps serving the thread).
    void cycles(int n) {
        // The target is taken from the current count; qWaitFor processes UI events while it waits,
        // which is what serves the thread's calls to the UI thread. On timeout the ASSERT ends
        // only this helper, not the test.
        const int target = thread->cycles() + n;
        ASSERT_TRUE(QTest::qWaitFor([&] { return thread->cycles() >= target; }, 10000));
    }
    void stop() {
        // stop() resets the pointer, so the destructor's later call does nothing.
        if (thread) {
            StopMonitorThread(*thread);
            thread.reset();
        }
    }
    // Command codes of the frames the controller received, in order.
    QList<int> commands() const {
        QList<int> out;
        // Byte 1 of each frame is the command code: 5 identifies, 12 reads the status, 17 logs in
        // and 14 asks for the key.
        for (const QByteArray& f : sim.device.receivedFrames())
            out << static_cast<std::uint8_t>(f.at(1));
        return out;
    }
    // The valid readings of input n shown so far (the controller's values
    // drift a little around their level).
    QList<int> readings(int n) const {
        QList<int> out;
        const QString prefix = QStringLiteral("input%1=").arg(n);
        // The prefix includes '=', so "input1=" does not match "input14=".
        for (const QString& line : view.log)
            if (line.startsWith(prefix) && !line.endsWith(QLatin1String("invalid")))
                out << line.mid(prefix.size()).toInt();
        return out;
    }
    QList<QByteArray> framesOf(int command) const {
        QList<QByteArray> out;
        for (const QByteArray& f : sim.device.receivedFrames())
            if (static_cast<std::uint8_t>(f.at(1)) == command)
                out << f;
        return out;
    }

    SimLinkHarness sim;
    RecordingView view;
    std::atomic<int> page{0};
    std::unique_ptr<MonitoringThread> thread;
};

} // namespace

TEST_F(MonitorThread, RootPageIdentifiesThenReadsTheStatus) {
    // GSM state 200 is out of the text list's range, which is why the unknown-state text is
    // expected below.
    sim.cmd("gsm 200 17");
    sim.cmd("perimeter 1 arm");
    start(0);
    cycles(3);
    stop();
    const QList<int> sent = commands();
    ASSERT_GE(sent.size(), 6);
    // Each cycle must send 5 then 12; the i + 1 bound skips a trailing frame from a cycle cut
    // short by the stop.
    for (int i = 0; i + 1 < sent.size(); i += 2)
        EXPECT_EQ(sent.mid(i, 2), (QList<int>{5, 12})) << "cycle " << i / 2;

    EXPECT_EQ(view.identity.deviceName, "RZN460");
    EXPECT_EQ(view.panels.value(1), SimLinkHarness::kPort);
    EXPECT_EQ(view.panels.value(3), "Версия устройства считана");
    EXPECT_EQ(view.action, "untouched"); // a supported controller leaves the status line alone
    // stop() resets the pointer, so after it the first clause holds.
    EXPECT_TRUE(thread == nullptr || !thread->isRunning());
    ASSERT_FALSE(view.identifiedCalls.isEmpty());
    EXPECT_TRUE(view.identifiedCalls.back());
    EXPECT_EQ(view.root.signalLevel(), 17);
    // Perimeter 1 sits in bits 0-1, and arming it gives mode 2.
    EXPECT_EQ(view.root.perimeterModes() & 0x03, 2);
    EXPECT_EQ(view.gsmText, "Неизвестное состояние GSM модуля");
    EXPECT_EQ(view.pages, QSet<int>{0});
}

TEST_F(MonitorThread, PagesWithoutLiveFieldsOnlyIdentify) {
    for (int p : {1, 9, 13, 20, 37, 45, 55}) {
        // The log is cleared for each page, so commands() sees only that page's run.
        sim.device.clearLog();
        start(p);
        cycles(2);
        stop();
        const QList<int> sent = commands();
        EXPECT_FALSE(sent.isEmpty()) << "page " << p;
        EXPECT_EQ(sent, QList<int>(sent.size(), 5)) << "page " << p;
    }
}

TEST_F(MonitorThread, ClockPageKeepsTheControllerTimeWhileItIsEdited) {
    start(14);
    cycles(2);
    // Before editing starts, each cycle pairs one status read with one identification.
    EXPECT_EQ(framesOf(12).size(), framesOf(5).size());
    EXPECT_FALSE(view.controllerTime.isEmpty());

    view.editing = true;
    // One cycle first lets a cycle that asked before the flag changed finish, so the counts below
    // cover only editing cycles.
    cycles(1);
    const int reads = static_cast<int>(framesOf(12).size());
    const int pcTimes = static_cast<int>(view.log.count("pcTime"));
    cycles(3);
    stop();
    EXPECT_EQ(framesOf(12).size(), reads);            // no status read while editing
    EXPECT_GE(view.log.count("pcTime"), pcTimes + 3); // the PC clock keeps running
    EXPECT_EQ(view.pages, QSet<int>{14});
    // The PC time is the one read in each cycle, so it advances with them.
    ASSERT_GE(view.pcTimes.size(), 4);
    EXPECT_LT(view.pcTimes.back().msecsTo(QDateTime::currentDateTime()), 2000);
    // Consecutive cycles are at least kPauseMs apart, so first to last spans at least (size-1)
    // pauses; four readings give three.
    EXPECT_GE(view.pcTimes.front().msecsTo(view.pcTimes.back()),
              (view.pcTimes.size() - 1) * MonitoringThread::kPauseMs);
}

TEST_F(MonitorThread, PowerPageShowsTheBatteryOrZeroesAfterAFailedRead) {
    sim.cmd("battery 77");
    start(15);
    cycles(2);
    EXPECT_EQ(view.battery, 77);
    EXPECT_FALSE(view.log.contains("powerFailed"));

    sim.cmd("noreply status");
    cycles(2);
    stop();
    EXPECT_TRUE(view.log.contains("powerFailed"));
    EXPECT_EQ(view.panels.value(3), "Нет ответа от устройства");
    EXPECT_EQ(view.pages, QSet<int>{15});
}

TEST_F(MonitorThread, PerimeterPageLogsInThenAsksForTheKey) {
    sim.cmd("password 1234");
    sim.cmd("key 01A2B3C4D5E6F708 30");
    start(16);
    cycles(2);
    stop();
    const QList<QByteArray> logins = framesOf(17);
    ASSERT_FALSE(logins.isEmpty());
    // Bytes 4..12 of the login frame carry the payload from passwordPayload() unchanged.
    EXPECT_EQ(logins.front().mid(4, 9), QByteArray("1234\0\0\0\0\0", 9));
    EXPECT_FALSE(framesOf(14).isEmpty());
    EXPECT_TRUE(view.log.contains("key=01A2B3C4D5E6F708"));
    EXPECT_TRUE(view.log.contains("keyReset"));
    EXPECT_EQ(view.pages, QSet<int>{16});
}

TEST_F(MonitorThread, RefusedPasswordSendsNoKeyRequest) {
    sim.cmd("password 9999");
    sim.cmd("key 01A2B3C4D5E6F708 30");
    start(17);
    cycles(2);
    stop();
    EXPECT_FALSE(framesOf(17).isEmpty());
    EXPECT_TRUE(framesOf(14).isEmpty());
    EXPECT_TRUE(view.log.contains("keyRefused"));
    EXPECT_FALSE(view.log.filter("key=").size() > 0);
    EXPECT_EQ(view.pages, QSet<int>{17});
}

TEST_F(MonitorThread, EachReadingCarriesThePageOfItsCycle) {
    sim.cmd("input 4 value 1111");
    start(24);
    cycles(2);
    // The next cycle reads the new page, and each reading keeps the page of the cycle it was taken
    // in.
    page = 15; // the user moves on: the next cycles poll the power page
    cycles(3);
    stop();
    EXPECT_EQ(view.pages, (QSet<int>{24, 15}));
    // Input readings are marked with page 24 (the log names the input by its
    // page), power readings with page 15, and no cycle after the switch read
    // the input again.
    const int lastInput = static_cast<int>(view.log.lastIndexOf(QRegularExpression("input.*")));
    const int firstPower = static_cast<int>(view.log.indexOf("power"));
    ASSERT_GE(lastInput, 0);
    ASSERT_GE(firstPower, 0);
    EXPECT_TRUE(view.log[lastInput].startsWith("input4="));
    EXPECT_LT(lastInput, firstPower);
}

TEST_F(MonitorThread, InputPageShowsTheValueOnlyWhenTheControllerVouchesForIt) {
    sim.cmd("input 4 value 2345");
    sim.cmd("inputflags 1"); // status bit 5
    start(24);
    cycles(2);
    ASSERT_FALSE(readings(4).isEmpty());
    // The simulated value drifts, so a tolerance of 4 is allowed.
    EXPECT_NEAR(readings(4).back(), 2345, 4);

    view.log.clear();
    // This is the InputValuesValidity case {0x40, 0, false}: the view gets 0 marked invalid.
    sim.cmd("inputflags 2"); // bit 6 alone, with a battery byte of 0
    sim.cmd("battery 0");
    cycles(2);
    EXPECT_TRUE(view.log.contains("input4=0 invalid"));
    EXPECT_TRUE(readings(4).isEmpty());

    view.log.clear();
    sim.cmd("battery 50"); // bit 6 with a battery counts
    cycles(2);
    ASSERT_FALSE(readings(4).isEmpty());
    EXPECT_NEAR(readings(4).back(), 2345, 4);
    stop();
    EXPECT_EQ(view.pages, QSet<int>{24});
}

// A reading counts only while the monitoring delivers it: once the
// controller no longer answers, the input's page is told there is none, so
// the last value is not calibrated on.
TEST_F(MonitorThread, ALostControllerLeavesTheInputPageWithoutAReading) {
    sim.cmd("input 4 value 2345");
    sim.cmd("inputflags 1");
    start(24);
    cycles(2);
    ASSERT_FALSE(readings(4).isEmpty());
    view.log.clear();
    // With the controller silent, the input page must get an explicit invalid reading rather than
    // nothing.
    sim.cmd("silent on");
    cycles(2);
    stop();
    EXPECT_TRUE(readings(4).isEmpty());
    EXPECT_TRUE(view.log.contains("input4=0 invalid")) << view.log.join(", ").toStdString();
}

TEST_F(MonitorThread, LostControllerShowsThePlaceholderAndNC) {
    start(0);
    cycles(2);
    sim.cmd("silent on");
    cycles(2);
    // A lost controller shows the "--------" name, "NC" on panel 1, an empty action in the
    // Progress colour, and setIdentified(false).
    EXPECT_EQ(view.identity.deviceName, "--------");
    EXPECT_EQ(view.panels.value(1), "NC");
    EXPECT_EQ(view.panels.value(3), "Нет ответа от устройства");
    EXPECT_EQ(view.action, "");
    EXPECT_EQ(view.actionColour, StatusColour::Progress);
    EXPECT_FALSE(view.identifiedCalls.back());
    EXPECT_FALSE(thread->isIdentified());

    // After answers resume, two cycles are enough to identify again.
    sim.cmd("silent off");
    cycles(2);
    stop();
    EXPECT_EQ(view.identity.deviceName, "RZN460");
    EXPECT_EQ(view.panels.value(1), SimLinkHarness::kPort);
    EXPECT_TRUE(view.identifiedCalls.back());
}

TEST_F(MonitorThread, UnsupportedControllerGetsARedTextAndNoStatusRead) {
    struct Case {
        const char* identity;
        const char* text;
    };
    const Case cases[] = {
        {"fw=01.04", "Версия KL+T407.01.04 не поддерживается"},
        {"name=RZN470", "Устройство RZN470 не поддерживается"},
    };
    for (const Case& c : cases) {
        // Each case starts from a supported identity and overrides one field; the log is cleared
        // so framesOf(12) sees only this run.
        sim.cmd(QStringLiteral("identity name=RZN460 fw=01.02 ") + c.identity);
        sim.device.clearLog();
        start(0);
        cycles(2);
        stop();
        EXPECT_EQ(view.action, QString::fromUtf8(c.text));
        EXPECT_EQ(view.actionColour, StatusColour::Error);
        EXPECT_TRUE(framesOf(12).isEmpty()) << c.identity;
        EXPECT_TRUE(view.identifiedCalls.back()); // it did answer
    }
}

TEST_F(MonitorThread, AnErrorInACycleIsCaughtAndPollingGoesOn) {
    page = 0;
    // The page getter throws on every cycle; the thread catches it, shows on panel 3 a text naming
    // the COM3 port passed in, and no frame reaches the controller.
    thread = std::make_unique<MonitoringThread>(
        QStringLiteral("COM3"), UiTexts::russian().GsmStateTexts, view,
        []() -> int { throw std::runtime_error("page table gone"); });
    thread->setChannelFactory(sim.link.factory());
    thread->start();
    cycles(3);
    stop();
    EXPECT_EQ(view.panels.value(3), " COM3 не найден.");
    EXPECT_TRUE(commands().isEmpty());
}

TEST_F(MonitorThread, StopsPromptlyEvenWhileWaitingForTheUiThread) {
    // Pages 14 and 16 ask the UI thread every cycle; the stop must serve the
    // question instead of blocking on it.
    for (int p : {14, 16}) {
        // After each stop, a 300 ms wait must bring no new frames, so the thread sent nothing once
        // StopMonitorThread returned.
        start(p);
        cycles(1);
        QElapsedTimer timer;
        timer.start();
        StopMonitorThread(*thread);
        EXPECT_LT(timer.elapsed(), 2000) << "page " << p;
        EXPECT_TRUE(thread->isFinished());
        thread.reset();
        const auto framesAfterStop = sim.device.receivedFrames().size();
        QTest::qWait(300);
        EXPECT_EQ(sim.device.receivedFrames().size(), framesAfterStop) << "page " << p;
    }
    EXPECT_GT(view.questions, 0);
}

TEST_F(MonitorThread, TheGsmTextsHandedOverAreUsed) {
    QStringList texts = UiTexts::russian().GsmStateTexts;
    // Only entry 8 is changed, so the expectation holds when the controller reports state 8 and
    // the view used this list.
    texts[8] = QStringLiteral("Registered, home network");
    page = 0;
    thread = std::make_unique<MonitoringThread>(QString::fromLatin1(SimLinkHarness::kPort), texts,
                                                view, [this] { return page.load(); });
    thread->setChannelFactory(sim.link.factory());
    thread->start();
    cycles(2);
    stop();
    EXPECT_EQ(view.gsmText, "Registered, home network");
}
