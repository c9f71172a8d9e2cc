// Setting the controller's clock against the simulated controller over the
// in-memory channel: the exact exchange (no log-in), the clock the controller
// keeps afterwards, when the clock bytes are taken, and that nothing is sent
// to a controller that is missing or not supported.
#include "config/defaults.h"
#include "link/transaction_messages.h"
#include "ops/clock_commands.h"
#include "support/operations_trace.h"
#include "support/qt_print.h"
#include "support/sim_link_harness.h"

#include <gtest/gtest.h>

namespace {

using ops::Outcome;

// The window as the clock command sees it.
class ClockHost : public OperationHost {
public:
    // The image starts filled by SetAllDefaults. No clock test edits it, so the command only needs
    // an image to exist.
    explicit ClockHost(SimLinkHarness& h) : h_(h) { SetAllDefaults(image_); }

    QString portName() const override { return QString::fromLatin1(SimLinkHarness::kPort); }
    // The factory comes from the harness's in-memory link, so every channel the command opens
    // talks to the simulated device that trace() reads.
    SerialChannelFactory channelFactory() const override { return h_.link.factory(); }
    ConfigImage& image() override { return image_; }
    // Monitoring and busy calls are only written into events as words, so tests can check their
    // order around the command by comparing lists.
    void stopMonitoring() override { events << QStringLiteral("stop monitoring"); }
    void startMonitoring() override { events << QStringLiteral("start monitoring"); }
    void selectRootPage() override { events << QStringLiteral("root page"); }
    void setBusy(bool on) override {
        events << (on ? QStringLiteral("busy on") : QStringLiteral("busy off"));
    }
    void resumeAfter(int ms) override { events << QStringLiteral("resume %1").arg(ms); }
    // Only the latest text is kept and the colour is dropped. The unsupported-controller cases
    // check merely that some text arrived.
    void showStatus(const QString& text, StatusColour) override { statusText = text; }
    void showProgress(int, int) override {}
    void showIdentification(const DeviceIdentity& identity) override { shown = identity; }
    void setConfigFileName(const QString&) override {}
    void showCommandResult(const QString& text) override {
        events << QStringLiteral("command result ") + text;
    }
    // These fixed answers keep the mode-memory clearing off and make any countdown report as not
    // completed.
    bool clearModesMemory() const override { return false; }
    void reportMisfit(const HardwareFit&) override {}
    bool factoryResetCountdown() override { return false; }
    void copyToClipboard(const QString&) override {}

    // Lists the transactions the simulated device has seen so far, one word each as DeviceTrace
    // names them, for comparison with lists such as mode, id, mode, clock.
    QStringList trace() const { return DeviceTrace(h_.device); }

    QStringList events;
    QString statusText;
    DeviceIdentity shown;

private:
    // The harness is held by reference, so the host must not outlive it. This holds because both
    // are created together in the fixture or in the same loop body.
    SimLinkHarness& h_;
    ConfigImage image_;
};

class ClockCommand : public ::testing::Test {
protected:
    // Takes the device's current time first, then asks the model inside with() for the
    // controller's clock at that moment.
    QDateTime controllerTime() {
        const qint64 now = h.device.now();
        return h.device.with([now](DeviceModel& m, FaultSet&) { return m.controllerTime(now); });
    }
    // A clock source that notes what the controller had received when it was asked.
    std::function<ops::ClockBytes()> clockNoting(ops::ClockBytes clock) {
        // Each call appends the device trace at that moment, joined by spaces, to tracesWhenAsked
        // and then returns the bytes unchanged. The test can then see which transactions came
        // before the bytes were requested.
        return [this, clock] {
            tracesWhenAsked << host.trace().join(' ');
            return clock;
        };
    }

    SimLinkHarness h;
    // Declared after h, so h is constructed first and the reference the host keeps is valid.
    ClockHost host{h};
    QStringList tracesWhenAsked;
};

TEST_F(ClockCommand, SendsTheClockAfterTheIdentificationWithoutLogIn) {
    // The controller now has a password, yet the expected trace below has no password transaction,
    // which shows the clock goes out without a log-in.
    h.cmd(QStringLiteral("password 1234")); // the clock needs none
    // The six bytes match 2024-03-05 10:15:30 in the check below: year within the century, month,
    // day, hour, minute, second.
    const ops::Result r = ops::SetControllerClock(host, clockNoting({24, 3, 5, 10, 15, 30}));
    EXPECT_TRUE(r);
    EXPECT_EQ(host.trace(), (QStringList{"mode", "id", "mode", "clock"}));
    // The bytes were taken after the identification, right before sending.
    EXPECT_EQ(tracesWhenAsked, QStringList{"mode id"});
    // Keeps the bytes of the last Frame entry in the log, which is the clock frame because clock
    // was the final transaction.
    QByteArray frame;
    for (const SimLogEntry& e : h.device.log())
        if (e.type == SimLogEntry::Type::Frame)
            frame = e.bytes;
    // Bytes 4 to 9 of that frame are the clock values as sent: 24, 3, 5, 10, 15, 30 become 0x18,
    // 0x03, 0x05, 0x0A, 0x0F, 0x1E.
    EXPECT_EQ(frame.mid(4, 6), QByteArray::fromHex("1803050A0F1E"));
    // Up to two seconds of difference are allowed, covering the simulated time that passes between
    // the send and this read.
    EXPECT_LE(std::abs(controllerTime().secsTo(QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)))),
              2);
    // On success, busy goes on before monitoring stops and goes off only after monitoring
    // restarts. The command result is the default DataSent text.
    EXPECT_EQ(
        host.events,
        (QStringList{"busy on", "stop monitoring",
                     "command result " + DefaultTransactionMessages().at(TransactionText::DataSent),
                     "start monitoring", "busy off"}));
    EXPECT_TRUE(ops::CommandWasSent(r.outcome));
}

TEST_F(ClockCommand, NothingIsSentWithoutASupportedController) {
    // Each case pairs a simulator fault line with the outcome the command must report.
    struct Case {
        const char* fault;
        Outcome outcome;
    };
    const Case cases[] = {
        {"noreply id", Outcome::NoController},
        {"identity fw=01.04", Outcome::VersionNotSupported},
        {"identity name=RZN999", Outcome::DeviceNotSupported},
    };
    // A fresh harness and host per case keep one case's fault and log from reaching the next.
    for (const Case& c : cases) {
        SimLinkHarness sim;
        ClockHost clockHost(sim);
        // The simulator must accept the fault line; otherwise the case would quietly run against a
        // healthy controller.
        ASSERT_TRUE(sim.cmd(QString::fromLatin1(c.fault)));
        bool asked = false;
        // The source only sets asked, so the check below proves the bytes are never requested when
        // identification fails or is rejected.
        const ops::Result r = ops::SetControllerClock(clockHost, [&asked] {
            asked = true;
            return ops::ClockBytes{24, 3, 5, 10, 15, 30};
        });
        EXPECT_EQ(r.outcome, c.outcome) << c.fault;
        EXPECT_FALSE(asked) << c.fault;
        EXPECT_FALSE(clockHost.trace().contains(QStringLiteral("clock"))) << c.fault;
        EXPECT_FALSE(ops::CommandWasSent(r.outcome)) << c.fault;
        // Busy off and monitoring again.
        EXPECT_EQ(clockHost.events.mid(clockHost.events.size() - 2),
                  (QStringList{"busy off", "start monitoring"}))
            << c.fault;
        // Some status text must be shown, without fixing which one.
        EXPECT_FALSE(clockHost.statusText.isEmpty()) << c.fault;
    }
}

TEST_F(ClockCommand, ARefusedClockIsReportedAsTheCommandsResult) {
    // The simulator acknowledges the clock transaction with status 3, so the frame was sent but
    // refused.
    ASSERT_TRUE(h.cmd(QStringLiteral("ackstatus clock status=3")));
    const ops::Result r = ops::SetControllerClock(host, clockNoting({24, 3, 5, 10, 15, 30}));
    EXPECT_EQ(r.outcome, Outcome::TransferFailed);
    // A refusal still counts as sent, unlike the failures before identification in the previous
    // test.
    EXPECT_TRUE(ops::CommandWasSent(r.outcome));
    EXPECT_EQ(host.trace(), (QStringList{"mode", "id", "mode", "clock"}));
    // The default TransferCode3 text becomes the command's result. The events are joined into the
    // failure message to help diagnosis.
    EXPECT_TRUE(host.events.contains(
        "command result " + DefaultTransactionMessages().at(TransactionText::TransferCode3)))
        << host.events.join('\n');
}

} // namespace
