// The device operations against the simulated controller over the in-memory
// channel, with a host that records what the window would do: the exact
// transaction sequences, the texts and colours, the busy state and monitoring
// around them, the image afterwards, and every failure in the middle.
#include "config/defaults.h"
#include "config/image_layout.h"
#include "config/schema/fields_connections.h"
#include "config/schema/values.h"
#include "link/transaction_messages.h"
#include "ops/configuration_transfers.h"
#include "ops/control_commands.h"
#include "ops/transfer_steps.h"
#include "support/operations_trace.h"
#include "support/qt_print.h"
#include "support/sim_link_harness.h"
#include "support/transaction_texts.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace T = TransactionText;
using ops::Outcome;

// The window as the operations see it, writing down every call.
class RecordingHost : public OperationHost {
public:
    // Starts from the default image, so settings, tag and empty password match the simulated
    // controller until a test edits one of them.
    explicit RecordingHost(SimLinkHarness& h) : h_(h) { SetAllDefaults(image_); }

    QString portName() const override { return QString::fromLatin1(SimLinkHarness::kPort); }
    // Channels come from the harness's in-memory link, so every transaction lands in the device
    // log that framesNow and trace read.
    SerialChannelFactory channelFactory() const override { return h_.link.factory(); }
    ConfigImage& image() override { return image_; }

    // Besides recording the stop, checks that no frame went out since the last startMonitoring.
    // Because framesWhenMonitoringStarted starts at 0, the first stop also requires an empty log.
    void stopMonitoring() override {
        events << QStringLiteral("stop monitoring");
        monitoring = false;
        // Nothing may reach the controller while monitoring still runs.
        EXPECT_EQ(framesNow(), framesWhenMonitoringStarted);
    }
    // Snapshots the frame count, so the next stopMonitoring and expectEpilogue can prove nothing
    // was sent while monitoring ran.
    void startMonitoring() override {
        events << QStringLiteral("start monitoring");
        monitoring = true;
        framesWhenMonitoringStarted = framesNow();
    }
    void selectRootPage() override { events << QStringLiteral("root page"); }
    // busy mirrors the latest call, so expectEpilogue and factoryResetCountdown can check the
    // present state rather than search the event list.
    void setBusy(bool on) override {
        events << (on ? QStringLiteral("busy on") : QStringLiteral("busy off"));
        busy = on;
    }
    void resumeAfter(int ms) override { events << QStringLiteral("resume %1").arg(ms); }
    void showStatus(const QString& text, StatusColour colour) override {
        statusText = text;
        statusColour = colour;
    }
    // Only the last report is kept. Programming checks it ended at 5292, the full settings size.
    void showProgress(int position, int maximum) override {
        progress = position;
        progressMax = maximum;
    }
    void showIdentification(const DeviceIdentity& identity) override { shown = identity; }
    void setConfigFileName(const QString& name) override {
        events << QStringLiteral("file ") + name;
    }
    // Tests set clearModes to make programming and reconfigure write and read back the mode memory
    // after the settings.
    bool clearModesMemory() const override { return clearModes; }
    // Records the misfitting connection's number and keeps its message so tests can check the
    // text.
    void reportMisfit(const HardwareFit& fit) override {
        events << QStringLiteral("misfit %1").arg(fit.connection);
        misfitText = fit.message;
    }
    // The countdown must run with monitoring on and the window busy. With no countdown installed
    // by the test, it answers false, the same as a cancel.
    bool factoryResetCountdown() override {
        events << QStringLiteral("countdown");
        EXPECT_TRUE(monitoring) << "the countdown watches the controller through monitoring";
        EXPECT_TRUE(busy);
        return countdown ? countdown() : false;
    }
    void copyToClipboard(const QString& text) override { clipboard = text; }
    void showCommandResult(const QString& text) override {
        events << QStringLiteral("command result ") + text;
    }
    // The identity passed here must equal the one already shown, so identification and
    // showIdentification come before the first settings write.
    void settingsWriteBegins(const DeviceIdentity& identity) override {
        writes << QStringLiteral("begins ") + identity.deviceName;
        EXPECT_EQ(identity, shown) << "the controller identified and shown";
    }
    // whole tells a write that was fully verified apart from one that stopped part way, recorded
    // as cut.
    void settingsWriteEnded(bool whole) override {
        writes << (whole ? QStringLiteral("whole") : QStringLiteral("cut"));
    }

    // The number of transactions in the device log, used as the frame count for the monitoring
    // checks.
    int framesNow() const { return static_cast<int>(DeviceTrace(h_.device).size()); }
    QStringList trace() const { return DeviceTrace(h_.device); }

    // The operation ended with the window free again and monitoring running,
    // and nothing reached the controller after monitoring was restarted.
    void expectEpilogue() const {
        EXPECT_FALSE(busy);
        EXPECT_TRUE(monitoring);
        EXPECT_EQ(framesNow(), framesWhenMonitoringStarted);
    }

    QStringList events;
    bool busy = false;
    // Starts true because monitoring runs before any operation. The first stopMonitoring turns it
    // off.
    bool monitoring = true;
    // Zero matches a fresh device log. Tests that clear the log reset it to 0 as well.
    int framesWhenMonitoringStarted = 0;
    QString statusText;
    StatusColour statusColour = StatusColour::Progress;
    // Both stay at -1 until the first showProgress call.
    int progress = -1, progressMax = -1;
    DeviceIdentity shown;
    bool clearModes = false;
    QString misfitText;
    // Empty unless a test installs one, in which case factoryResetCountdown returns its answer.
    std::function<bool()> countdown;
    QString clipboard;
    // The settings writes as the host heard of them.
    QStringList writes;

private:
    SimLinkHarness& h_;
    ConfigImage image_;
};

class OpsSequences : public ::testing::Test {
protected:
    // Unlike the clock test, the simulator's answer is ignored here, so a mistyped fault line
    // would go unnoticed.
    void sim(const char* line) { h.cmd(QString::fromLatin1(line)); }
    // Copies one area of the model under with(). Below, area 1 is compared with the image's
    // settings and area 4 with its mode memory.
    QByteArray deviceArea(int area) {
        return h.device.with([area](DeviceModel& m, FaultSet&) { return m.area(area); });
    }
    // Copies len raw bytes of the host's image from off, for byte-by-byte comparison with device
    // areas.
    QByteArray imageBytes(std::size_t off, std::size_t len) {
        return QByteArray(reinterpret_cast<const char*>(host.image().data() + off),
                          static_cast<qsizetype>(len));
    }
    // The first kSettingsSize bytes of the image. These must equal deviceArea(1) after a
    // successful write or read.
    QByteArray settings() { return imageBytes(0, layout::kSettingsSize); }
    // Puts `password` into the image and into the controller.
    void usePassword(const char* password) {
        // Image and controller must agree, or the log-in is refused.
        // ControlCommandIsNotSentWithoutTheLogIn shows this by changing only the image.
        host.image().setTextPadded(layout::kAdminPasswordOffset, layout::kAdminPasswordSize,
                                   QString::fromLatin1(password));
        sim((QByteArray("password ") + password).constData());
    }

    SimLinkHarness h;
    // Declared after h, so the harness exists before the host takes its reference.
    RecordingHost host{h};
};

// Turns string literals into a QStringList for comparison with traces.
QStringList words(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* w : list)
        out << QString::fromLatin1(w);
    return out;
}

// The settings write as traced: area 1 written and then read back over 5292 bytes in 256-byte
// blocks, which gives 20 full blocks and a last one at 5120 of 172 bytes.
const QStringList kSettingsWrite = BlockWords("write", 1, 5292) + BlockWords("read", 1, 5292);

// ---------------------------------------------------------------------------
// Programming

TEST_F(OpsSequences, ProgramSendsExactlyTheSequenceAndResumesAfterThreeSeconds) {
    // The password sits in both image and controller, so the log-in sends password=1234 and
    // succeeds.
    usePassword("1234");
    // With byte 100 changed, the later check deviceArea(1) == settings() proves the write carried
    // the edit across.
    host.image().setU8(100, 0x5A); // something the controller did not have
    ASSERT_TRUE(ops::ProgramConfiguration(host));

    // Identify, log in, write and verify the settings, then restart. Each step opens with a mode
    // transaction.
    const QStringList expected = words({"mode", "id", "mode", "password=1234", "mode"}) +
                                 kSettingsWrite + words({"mode", "restart"});
    EXPECT_EQ(host.trace(), expected);
    EXPECT_EQ(deviceArea(1), settings());
    EXPECT_EQ(host.statusText, msg(T::RestartStarted));
    EXPECT_EQ(host.statusColour, StatusColour::Success);
    // Progress ends at 5292, the full settings size.
    EXPECT_EQ(host.progress, 5292);
    // Busy from the start; monitoring comes back only through the delayed resume.
    EXPECT_EQ(host.events,
              words({"busy on", "stop monitoring", "root page", "busy on", "resume 3000"}));
    // busy is still true on return: no busy off was recorded, only the resume 3000 request.
    EXPECT_TRUE(host.busy);
    // After a restart the placeholder identity is shown rather than the controller's own.
    EXPECT_EQ(host.shown, ParseDeviceId(DeviceIdBlock::placeholder()));
}

TEST_F(OpsSequences, ProgramWithModeMemoryOptionClearsItBeforeTheRestart) {
    host.clearModes = true;
    // Filling with 0x33 makes sure the expected bytes afterwards come from the clear and not from
    // what the image held.
    host.image().fill(layout::kModesMemoryOffset, layout::kModesMemorySize, 0x33);
    ASSERT_TRUE(ops::ProgramConfiguration(host));

    // With clearModes set, area 4 is written and read back at offset 0 for 10 bytes between the
    // settings write and the restart.
    const QStringList expected = words({"mode", "id", "mode", "password=", "mode"}) +
                                 kSettingsWrite +
                                 words({"mode", "write4@0+10", "read4@0+10", "mode", "restart"});
    EXPECT_EQ(host.trace(), expected);
    // The image and the device's area 4 must end with the same ten bytes, so the cleared mode
    // memory was both sent and kept.
    const QByteArray modes = QByteArray::fromHex("00004040404040404000");
    EXPECT_EQ(imageBytes(layout::kModesMemoryOffset, layout::kModesMemorySize), modes);
    EXPECT_EQ(deviceArea(4), modes);
}

// A transfer that fails in the middle: its red text stays, nothing is
// restarted, the busy state ends and monitoring resumes at once.
struct MidFailure {
    // Names the parameter case in gtest output.
    const char* name;
    // The simulator line that breaks the transfer part way.
    const char* fault;
    // The red status text that must remain afterwards.
    QString text;
};

// Printing by name keeps gtest's failure messages readable for these parameters.
std::ostream& operator<<(std::ostream& os, const MidFailure& f) {
    return os << f.name;
}

class ProgramFailure : public OpsSequences, public ::testing::WithParamInterface<MidFailure> {};

TEST_P(ProgramFailure, StopsWithItsTextAndNoRestart) {
    // clearModes is set so the mode-memory step takes place and can itself be the step that fails.
    host.clearModes = true;
    // Without a difference from the controller, an ignored write could still read back equal and
    // not fail.
    host.image().setU8(100, 0x5A); // differs from the controller's settings
    sim(GetParam().fault);
    EXPECT_FALSE(ops::ProgramConfiguration(host));
    EXPECT_EQ(host.statusText, GetParam().text);
    EXPECT_EQ(host.statusColour, StatusColour::Error);
    // No restart is sent and no delayed resume is requested, so monitoring must come back at once,
    // which expectEpilogue checks.
    EXPECT_FALSE(host.trace().contains(QStringLiteral("restart")));
    EXPECT_FALSE(host.events.contains(QStringLiteral("resume 3000")));
    host.expectEpilogue();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProgramFailure,
    ::testing::Values(
        MidFailure{"silence_in_block_6", "noreply write after=5", msg(T::NoReply)},
        MidFailure{"bad_check_byte_in_read_back", "badcheck read after=7", msg(T::TransferCode2)},
        MidFailure{"refused_block", "writes refuse", msg(T::TransferCode3)},
        MidFailure{"memory_error", "writes refuse 1", msg(T::FlashError)},
        MidFailure{"ignored_writes", "writes ignore", msg(T::Mismatch)},
        MidFailure{"mode_memory_refused", "ackstatus 8 status=3", msg(T::TransferCode3)},
        MidFailure{"silent_controller", "silent on", msg(T::NoReply)},
        MidFailure{"password_refused", "password refuse", msg(T::PasswordRequired)}),
    [](const auto& info) { return std::string(info.param.name); });

// A hardware version combined with a connection type that the fit check rejects.
TEST_F(OpsSequences, ProgramStopsAtAConfigurationTheHardwareCannotRun) {
    sim("identity hw=12.02");
    // Index 2 of the connections table is reported below as misfit 3 and named "Соединение 3", so
    // the report counts from one.
    schema::setRaw(host.image(), {&schema::connections::connectionType, 2}, 1); // Kolvex
    EXPECT_FALSE(ops::ProgramConfiguration(host));
    // The fit is judged right after identification: no log-in and nothing written.
    EXPECT_EQ(host.trace(), words({"mode", "id"})); // no password, nothing written
    EXPECT_TRUE(host.events.contains(QStringLiteral("misfit 3")));
    EXPECT_TRUE(host.misfitText.contains(QStringLiteral("\"Соединение 3\"")));
    host.expectEpilogue();
}

TEST_F(OpsSequences, UnsupportedVersionEndsAfterIdentificationInTheIdentificationsColour) {
    sim("identity fw=01.04");
    EXPECT_FALSE(ops::ProgramConfiguration(host));
    EXPECT_EQ(host.trace(), words({"mode", "id"}));
    // The version text is built from the identity's firmware field 01.04.
    EXPECT_EQ(host.statusText, QStringLiteral("Версия KL+T407.01.04 не поддерживается"));
    // Though the operation fails, this text keeps the Success colour the identification uses.
    EXPECT_EQ(host.statusColour, StatusColour::Success);
    host.expectEpilogue();
}

// ---------------------------------------------------------------------------
// Reading and comparing

TEST_F(OpsSequences, ReadTakesTheControllersSettingsWhenTheTagIsKnown) {
    // Byte 200 of the controller's settings is set, so the read visibly brings controller data
    // into the image.
    h.device.with([](DeviceModel& m, FaultSet&) { m.area(1)[200] = 0x42; });
    // The mode memory lies outside the settings that are read, so this edit must survive.
    host.image().setU8(layout::kModesMemoryOffset, 0x77); // not part of the read
    ASSERT_TRUE(ops::ReadConfiguration(host));
    EXPECT_EQ(host.trace(),
              words({"mode", "id", "mode", "password=", "mode"}) + BlockWords("read", 1, 5292));
    EXPECT_EQ(settings(), deviceArea(1));
    EXPECT_EQ(host.image().u8(layout::kModesMemoryOffset), 0x77);
    EXPECT_EQ(host.statusText, msg(T::DataRead));
    EXPECT_EQ(host.statusColour, StatusColour::Success);
    // A read with a known tag leaves the file name alone. Only the foreign-tag fallback below sets
    // it to default.cnt.
    EXPECT_FALSE(host.events.contains(QStringLiteral("file default.cnt")));
    host.expectEpilogue();
}

TEST_F(OpsSequences, ReadOfAForeignTagFallsBackToTheDefaults) {
    // The controller's settings carry a tag HasKnownConfigTag rejects.
    sim("foreign-tag");
    host.image().setU8(300, 0x99); // an edit that the defaults replace
    // Returns false, yet the image still becomes the defaults and the file name default.cnt.
    EXPECT_FALSE(ops::ReadConfiguration(host));
    EXPECT_EQ(settings(), QByteArray(reinterpret_cast<const char*>(DefaultImage().data()), 5292));
    EXPECT_EQ(host.statusText,
              QStringLiteral("Контроллер не содержит достоверную конфигурацию.\nНастройте "
                             "параметры как необходимо и запрограммируйте конфигурацию."));
    EXPECT_EQ(host.statusColour, StatusColour::Error);
    EXPECT_TRUE(host.events.contains(QStringLiteral("file default.cnt")));
    host.expectEpilogue();
}

TEST_F(OpsSequences, FailedReadLeavesTheImageAsItWas) {
    host.image().setU8(300, 0x99);
    const QByteArray before = settings();
    // A bad check byte part way through the read must leave the earlier edit at byte 300
    // untouched.
    sim("badcheck read after=9");
    EXPECT_FALSE(ops::ReadConfiguration(host));
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(host.statusText, msg(T::TransferCode2));
    EXPECT_EQ(host.statusColour, StatusColour::Error);
    host.expectEpilogue();
}

TEST_F(OpsSequences, FailedReadOfAnImageWithAForeignTagStillResetsIt) {
    // Byte 0 of the image differs from the defaults, which HasKnownConfigTag treats as a foreign
    // tag.
    host.image().setU8(0, 2); // the image itself carries a tag of another format
    sim("badcheck read");
    EXPECT_FALSE(ops::ReadConfiguration(host));
    // Even after a failed read the image is reset, with byte 0 back at 1, and the
    // unknown-configuration text is shown instead of the transfer error.
    EXPECT_EQ(host.image().u8(0), 1);
    EXPECT_EQ(host.statusText, ops::UnknownConfigurationText());
}

TEST_F(OpsSequences, ConfigTagComparesByteZeroAndTheTextUpToItsEnd) {
    ConfigImage image = DefaultImage();
    EXPECT_TRUE(ops::HasKnownConfigTag(image));
    // Byte 0 alone decides: a 2 there rejects an otherwise default image.
    image.setU8(0, 2);
    EXPECT_FALSE(ops::HasKnownConfigTag(image));
    image = DefaultImage();
    // The text field is 8 bytes from offset 1, and a different version string there rejects the
    // tag.
    image.setTextPadded(1, 8, QStringLiteral("v.01.03"));
    EXPECT_FALSE(ops::HasKnownConfigTag(image));
    image = DefaultImage();
    image.setU8(8, 'X'); // the text no longer ends after "v.01.02"
    EXPECT_FALSE(ops::HasKnownConfigTag(image));
}

TEST_F(OpsSequences, CompareSendsNoPasswordAndReportsBothOutcomes) {
    // The password is set on both sides, yet the expected trace has no password transaction:
    // comparing needs no log-in.
    usePassword("77");
    ASSERT_TRUE(ops::CompareConfiguration(host));
    EXPECT_EQ(host.trace(), words({"mode", "id", "mode"}) + BlockWords("read", 1, 5292));
    EXPECT_EQ(host.statusText, msg(T::DataEqual));
    EXPECT_EQ(host.statusColour, StatusColour::Success);
    host.expectEpilogue();

    // Flipping the low bit of byte 4000 makes the image differ from the controller in just one
    // place.
    host.image().setU8(4000, host.image().u8(4000) ^ 1);
    const QByteArray before = settings();
    const int framesBefore = host.framesNow();
    // Prefilled with 0xEE, so the checks can see which bytes the compare fills in.
    ConfigImage controller;
    controller.fill(0, ConfigImage::size(), 0xEE);
    // The optional second argument receives what the controller holds, while the host's image
    // stays as it was.
    EXPECT_EQ(ops::CompareConfiguration(host, &controller), ops::Outcome::DataDiffer);
    EXPECT_EQ(host.statusText, msg(T::DataDiffer));
    EXPECT_EQ(host.statusColour, StatusColour::Error);
    EXPECT_EQ(settings(), before);
    // The same single read hands back what the controller holds; nothing else
    // of the image changes.
    EXPECT_EQ(host.trace().mid(framesBefore),
              words({"mode", "id", "mode"}) + BlockWords("read", 1, 5292));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(controller.data()), 5292), deviceArea(1));
    // Only the 5292 settings bytes are filled. Byte 5292 and beyond keep 0xEE.
    EXPECT_EQ(controller.u8(5292), 0xEE);
}

// ---------------------------------------------------------------------------
// Reconfigure, restart, IMEI

TEST_F(OpsSequences, ReconfigureWritesThenAppliesWithoutRestart) {
    host.clearModes = true;
    ASSERT_TRUE(ops::Reconfigure(host));
    // Same as programming up to the mode memory, but it ends with apply where programming sends
    // restart.
    EXPECT_EQ(host.trace(), words({"mode", "id", "mode", "password=", "mode"}) + kSettingsWrite +
                                words({"mode", "write4@0+10", "read4@0+10", "mode", "apply"}));
    // The apply's texts are not shown: the write's outcome stays on screen.
    EXPECT_EQ(host.statusText, msg(T::ProgrammingDone));
    host.expectEpilogue();
}

TEST_F(OpsSequences, ReconfigureNeverAppliesAPartlyWrittenConfiguration) {
    // Write replies stop part way through the settings write.
    sim("noreply write after=10");
    EXPECT_FALSE(ops::Reconfigure(host));
    const QStringList trace = host.trace();
    EXPECT_FALSE(trace.contains(QStringLiteral("apply")));
    // The last transaction is the write at 2560, the eleventh 256-byte block. No read-back, mode
    // memory or apply follows it.
    EXPECT_EQ(trace.last(), QStringLiteral("write1@2560+256"));
    EXPECT_EQ(host.statusText, msg(T::NoReply));
    host.expectEpilogue();
}

// A refused or unanswered apply or restart leaves the controller on its old
// settings: the operation failed, in red, whatever the write did.
TEST_F(OpsSequences, AFailedApplyOrRestartFailsTheOperation) {
    // The write and verify succeed, but apply gets no reply, and that alone fails the operation.
    sim("noreply apply");
    EXPECT_EQ(ops::Reconfigure(host).outcome, Outcome::TransferFailed);
    EXPECT_EQ(host.trace().last(), QStringLiteral("apply"));
    EXPECT_EQ(host.statusText, msg(T::NoReply));
    EXPECT_EQ(host.statusColour, StatusColour::Error);
    host.expectEpilogue();

    // clear removes the earlier fault, so only the next one applies.
    sim("clear");
    sim("badcheck apply");
    EXPECT_EQ(ops::Reconfigure(host).outcome, Outcome::TransferFailed);
    EXPECT_EQ(host.statusColour, StatusColour::Error);

    sim("clear");
    sim("noreply restart");
    // Programming's restart is handled the same way: no answer means TransferFailed in red.
    EXPECT_EQ(ops::ProgramConfiguration(host).outcome, Outcome::TransferFailed);
    EXPECT_EQ(host.statusColour, StatusColour::Error);
}

// The mode memory that was asked to be cleared and was not: the settings were
// written and verified, so no incomplete write is claimed, but the operation
// fails and says what is missing. Reconfigure still applies the settings;
// Program restarts nothing, as after any failed write.
TEST_F(OpsSequences, AModeMemoryThatWasNotClearedFailsTheWriteButLeavesTheSettingsWhole) {
    host.clearModes = true;
    host.image().setU8(100, 0x5A);
    // Two ways the mode-memory step can fail: refused with status 3, or left unanswered.
    for (const char* fault : {"ackstatus 8 status=3", "noreply 8"}) {
        sim("clear");
        sim(fault);
        const ops::Result reconfigured = ops::Reconfigure(host);
        EXPECT_EQ(reconfigured.outcome, Outcome::TransferFailed) << fault;
        // The operation reports that the mode memory was not cleared but not that the settings
        // write is incomplete.
        EXPECT_TRUE(reconfigured.modesNotCleared) << fault;
        EXPECT_FALSE(reconfigured.writeIncomplete) << fault;
        // Reconfigure still sends apply, and the settings byte written at 100 is on the
        // controller.
        EXPECT_EQ(host.trace().last(), QStringLiteral("apply")) << fault;
        EXPECT_EQ(deviceArea(1).at(100), 0x5A) << fault;

        host.events.clear();
        // The same fault is still active because no clear comes between, so programming meets it
        // as well.
        const ops::Result programmed = ops::ProgramConfiguration(host);
        EXPECT_EQ(programmed.outcome, Outcome::TransferFailed) << fault;
        EXPECT_TRUE(programmed.modesNotCleared) << fault;
        EXPECT_FALSE(programmed.writeIncomplete) << fault;
        // After the mode-memory failure programming sends no restart.
        EXPECT_FALSE(host.trace().contains(QStringLiteral("restart"))) << fault;
    }
    // Without a fault neither is claimed.
    sim("clear");
    // The clear before this call removes the fault, so the same settings now succeed and neither
    // flag is raised.
    const ops::Result done = ops::Reconfigure(host);
    EXPECT_TRUE(done);
    EXPECT_FALSE(done.modesNotCleared);
}

TEST_F(OpsSequences, RestartLogsInRestartsAndResumesLater) {
    // Logging in needs the password in both places, seen in the trace as password=abc.
    usePassword("abc");
    ASSERT_TRUE(ops::RestartController(host));
    EXPECT_EQ(host.trace(), words({"mode", "id", "mode", "password=abc", "mode", "restart"}));
    EXPECT_EQ(host.statusText, msg(T::RestartStarted));
    // The operation ends by asking for monitoring to resume after 3000 ms, and busy is still set.
    EXPECT_EQ(host.events.last(), QStringLiteral("resume 3000"));
    EXPECT_TRUE(host.busy);
    EXPECT_EQ(host.shown, ParseDeviceId(DeviceIdBlock::placeholder()));
}

TEST_F(OpsSequences, ImeiGoesToTheClipboard) {
    // The simulator reports this IMEI in its identity.
    sim("identity imei=490154203237518");
    ASSERT_TRUE(ops::CopyImei(host));
    // The clipboard gets the IMEI with an "IMEI: " prefix.
    EXPECT_EQ(host.clipboard, QStringLiteral("IMEI: 490154203237518"));
    // Nothing is sent after the log-in, so the IMEI is not fetched by a transaction after it.
    EXPECT_EQ(host.trace(), words({"mode", "id", "mode", "password="}));
    host.expectEpilogue();
}

TEST_F(OpsSequences, ImeiIsNotCopiedWithoutLogIn) {
    // The controller refuses the log-in, so the clipboard stays empty.
    sim("password refuse");
    EXPECT_FALSE(ops::CopyImei(host));
    EXPECT_TRUE(host.clipboard.isEmpty());
    EXPECT_EQ(host.statusText, msg(T::PasswordRequired));
    host.expectEpilogue();
}

// ---------------------------------------------------------------------------
// Factory configuration

TEST_F(OpsSequences, FactoryResetWithoutPasswordWritesTheDefaultsAtOnce) {
    // Byte 500 of the settings is edited so the reset visibly restores the default there.
    host.image().setU8(500, 0xEE);
    host.image().setU8(layout::kSystemParametersOffset, 0x12); // not reset
    // The mode memory is filled although clearModes stays false.
    host.image().fill(layout::kModesMemoryOffset, layout::kModesMemorySize, 0x33);
    ASSERT_TRUE(ops::RestoreFactoryConfiguration(host));
    EXPECT_EQ(host.trace(), words({"mode", "id", "mode", "password=", "mode"}) + kSettingsWrite +
                                words({"mode", "write4@0+10", "read4@0+10", "mode", "apply"}));
    // With no password on the controller, no countdown is needed and the defaults are written at
    // once.
    EXPECT_FALSE(host.events.contains(QStringLiteral("countdown")));
    EXPECT_EQ(settings(), QByteArray(reinterpret_cast<const char*>(DefaultImage().data()), 5292));
    EXPECT_EQ(deviceArea(1), settings());
    // System parameters lie outside the reset and keep the edited value.
    EXPECT_EQ(host.image().u8(layout::kSystemParametersOffset), 0x12);
    // The mode memory is cleared to the same ten bytes as in the programming test, even though
    // clearModes is false.
    EXPECT_EQ(deviceArea(4), QByteArray::fromHex("00004040404040404000"));
    host.expectEpilogue();
}

TEST_F(OpsSequences, FactoryResetCancelledCountdownWritesNothing) {
    // The controller now holds 1234. The factory reset still logs in with an empty password, as
    // the trace shows, and that is refused.
    usePassword("1234");
    host.image().setU8(500, 0xEE);
    const QByteArray before = settings();
    // A countdown that returns false stands for a cancel.
    host.countdown = [] { return false; };
    EXPECT_FALSE(ops::RestoreFactoryConfiguration(host));
    // The trace stops at the refused log-in, and the image keeps its edits.
    EXPECT_EQ(host.trace(), words({"mode", "id", "mode", "password="}));
    EXPECT_EQ(settings(), before);
    // Monitoring is restarted for the countdown and not stopped again. busy off ends the
    // operation.
    EXPECT_EQ(host.events, words({"busy on", "stop monitoring", "root page", "busy on",
                                  "start monitoring", "countdown", "busy off"}));
    EXPECT_TRUE(host.monitoring);
}

TEST_F(OpsSequences, FactoryResetAfterACompletedCountdownWritesTheDefaults) {
    usePassword("1234");
    host.image().setU8(500, 0xEE);
    // A controller that was watched through the whole countdown drops its password.
    host.countdown = [this] {
        sim("password -");
        return true;
    };
    ASSERT_TRUE(ops::RestoreFactoryConfiguration(host));
    // Monitoring runs only during the countdown and is stopped again before the second log-in and
    // the write.
    EXPECT_EQ(host.events.mid(4, 3), words({"start monitoring", "countdown", "stop monitoring"}));
    // After the countdown the empty password is accepted, and the defaults are written and
    // applied.
    EXPECT_EQ(host.trace(), words({"mode", "id", "mode", "password=", "mode"}) + kSettingsWrite +
                                words({"mode", "write4@0+10", "read4@0+10", "mode", "apply"}));
    EXPECT_EQ(deviceArea(1),
              QByteArray(reinterpret_cast<const char*>(DefaultImage().data()), 5292));
    host.expectEpilogue();
}

// The defaults become the working configuration only once the controller has
// taken them: after a write it did not take, the user's settings are kept.
TEST_F(OpsSequences, FactoryResetWhoseWriteFailsSendsNoModeMemoryAndNoApply) {
    // The controller's settings differ at byte 500, so an ignored write cannot read back as equal.
    h.device.with([](DeviceModel& m, FaultSet&) { m.area(1)[500] = 0x11; });
    host.image().setU8(500, 0xEE);
    const QByteArray before = settings();
    // writes ignore means the controller ignores the writes, so the read-back finds the old data.
    sim("writes ignore");
    EXPECT_FALSE(ops::RestoreFactoryConfiguration(host));
    // The trace ends with the last read-back block, 5120 + 172 = 5292, so neither the mode memory
    // nor apply was sent.
    EXPECT_EQ(host.trace().last(), QStringLiteral("read1@5120+172"));
    EXPECT_EQ(host.statusText, msg(T::Mismatch));
    EXPECT_EQ(settings(), before);
    host.expectEpilogue();
}

// The host hears when a settings write begins, to which controller, and
// whether it ended whole: what keeps a half-written controller known beyond
// the run. Reads and compares write nothing.
TEST_F(OpsSequences, TheHostHearsWhenTheSettingsWriteBeginsAndHowItEnds) {
    // Each case names a run, the simulator line for it, the operation, and the words the host must
    // hear.
    const struct {
        const char* name;
        const char* simCommand;
        std::function<ops::Result(OperationHost&)> run;
        QStringList writes;
    } cases[] = {
        {"reconfigure cut", "writes ignore", ops::Reconfigure, {"begins RZN460", "cut"}},
        {"factory refused",
         "writes refuse",
         ops::RestoreFactoryConfiguration,
         {"begins RZN460", "cut"}},
        {"factory", "writes normal", ops::RestoreFactoryConfiguration, {"begins RZN460", "whole"}},
        {"read", "writes normal", ops::ReadConfiguration, {}},
        {"compare",
         "writes normal",
         [](OperationHost& host) { return ops::CompareConfiguration(host); },
         {}},
        {"program", "writes normal", ops::ProgramConfiguration, {"begins RZN460", "whole"}},
    };
    // The same host and harness serve every case, so writes is cleared and the settings changed
    // before each run.
    for (const auto& c : cases) {
        host.writes.clear();
        // The controller holds other settings: a write it ignores does not read back.
        h.device.with([](DeviceModel& m, FaultSet&) { m.area(1)[500] ^= 0x5A; });
        sim(c.simCommand);
        // The result is ignored; only the begins and end notices count.
        c.run(host);
        EXPECT_EQ(host.writes, c.writes) << c.name;
    }
}

// Identification failures end every operation the same way: placeholder shown,
// the transaction's red text kept, nothing more sent.
TEST_F(OpsSequences, EveryOperationEndsAtAFailedIdentification) {
    // bool() drops Compare's outcome-rich result so every entry fits the same std::function
    // signature.
    const std::pair<const char*, std::function<bool(OperationHost&)>> operations[] = {
        {"read", ops::ReadConfiguration},
        {"program", ops::ProgramConfiguration},
        {"compare", [](OperationHost& h) { return bool(ops::CompareConfiguration(h)); }},
        {"reconfigure", ops::Reconfigure},
        {"restart", ops::RestartController},
        {"imei", ops::CopyImei},
        {"factory", ops::RestoreFactoryConfiguration},
    };
    // With no reply to identification, each operation must stop at the same point.
    sim("noreply id");
    for (const auto& [name, run] : operations) {
        // Clearing the log and resetting the snapshot lets stopMonitoring and expectEpilogue
        // compare against a fresh count for each operation.
        h.device.clearLog();
        host.framesWhenMonitoringStarted = 0;
        // Resetting shown means each operation must show the placeholder itself.
        host.shown = {};
        EXPECT_FALSE(run(host)) << name;
        // Identification is sent three times before the operation gives up.
        EXPECT_EQ(host.trace(), words({"mode", "id", "id", "id"})) << name;
        EXPECT_EQ(host.statusText, msg(T::NoReply)) << name;
        EXPECT_EQ(host.shown, ParseDeviceId(DeviceIdBlock::placeholder())) << name;
        host.expectEpilogue();
    }
}

// ---------------------------------------------------------------------------
// Outcomes: what each operation reports decides the command-line tool's exit
// status, and the text on screen is the one that outcome comes with.

struct OutcomeCase {
    // Names the case in gtest output.
    const char* name;
    // Simulator lines applied in order before the run.
    std::vector<const char*> faults;
    // The operation under test, taking the host.
    std::function<ops::Result(OperationHost&)> run;
    Outcome expected;
    // This is the text on the status line, not the command result.
    QString text; // what the status line shows afterwards
    StatusColour colour;
};

std::ostream& operator<<(std::ostream& os, const OutcomeCase& c) {
    return os << c.name;
}

class OperationOutcome : public OpsSequences, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OperationOutcome, NamesWhatHappenedAndShowsItsText) {
    const OutcomeCase& c = GetParam();
    for (const char* fault : c.faults)
        sim(fault);
    const ops::Result r = c.run(host);
    EXPECT_EQ(r.outcome, c.expected);
    // The result converts to true only for Done.
    EXPECT_EQ(static_cast<bool>(r), c.expected == Outcome::Done);
    EXPECT_EQ(host.statusText, c.text);
    EXPECT_EQ(host.statusColour, c.colour);
}

// Lambdas give each operation one call signature for std::function. CompareConfiguration also
// takes an optional second argument, which a plain function pointer cannot leave out.
const auto kRead = [](OperationHost& h) { return ops::ReadConfiguration(h); };
const auto kProgram = [](OperationHost& h) { return ops::ProgramConfiguration(h); };
const auto kCompare = [](OperationHost& h) { return ops::CompareConfiguration(h); };
const auto kFactory = [](OperationHost& h) { return ops::RestoreFactoryConfiguration(h); };

INSTANTIATE_TEST_SUITE_P(
    Table, OperationOutcome,
    ::testing::Values(
        OutcomeCase{"read_done", {}, kRead, Outcome::Done, msg(T::DataRead), StatusColour::Success},
        OutcomeCase{"read_foreign_configuration",
                    {"foreign-tag"},
                    kRead,
                    Outcome::ForeignConfiguration,
                    ops::UnknownConfigurationText(),
                    StatusColour::Error},
        OutcomeCase{"read_no_answer",
                    {"silent on"},
                    kRead,
                    Outcome::NoController,
                    msg(T::NoReply),
                    StatusColour::Error},
        OutcomeCase{"read_password_refused",
                    {"password refuse"},
                    kRead,
                    Outcome::PasswordRefused,
                    msg(T::PasswordRequired),
                    StatusColour::Error},
        OutcomeCase{"read_bad_check_byte",
                    {"badcheck read after=3"},
                    kRead,
                    Outcome::TransferFailed,
                    msg(T::TransferCode2),
                    StatusColour::Error},
        OutcomeCase{"program_unsupported_device",
                    {"identity name=RZN999"},
                    kProgram,
                    Outcome::DeviceNotSupported,
                    QStringLiteral("Устройство RZN999 не поддерживается"),
                    StatusColour::Success},
        OutcomeCase{"program_unsupported_version",
                    {"identity fw=07.77"},
                    kProgram,
                    Outcome::VersionNotSupported,
                    QStringLiteral("Версия KL+T407.07.77 не поддерживается"),
                    StatusColour::Success},
        OutcomeCase{"program_writes_not_taken",
                    {"writes ignore"},
                    [](OperationHost& h) {
                        // Edits happen inside the run because a case prepares the controller only
                        // through simulator lines.
                        h.image().setU8(100, 0x5A); // differs from the controller's settings
                        return ops::ProgramConfiguration(h);
                    },
                    Outcome::TransferFailed,
                    msg(T::Mismatch),
                    StatusColour::Error},
        OutcomeCase{
            "compare_equal", {}, kCompare, Outcome::Done, msg(T::DataEqual), StatusColour::Success},
        OutcomeCase{"compare_differs",
                    {},
                    [](OperationHost& h) {
                        // A one-bit change at byte 4000 makes the compare find a difference.
                        h.image().setU8(4000, static_cast<std::uint8_t>(h.image().u8(4000) ^ 1));
                        return ops::CompareConfiguration(h);
                    },
                    Outcome::DataDiffer,
                    msg(T::DataDiffer),
                    StatusColour::Error},
        OutcomeCase{"factory_reset_cancelled",
                    {"password 1234"},
                    kFactory,
                    Outcome::Cancelled,
                    msg(T::PasswordRequired),
                    StatusColour::Error}),
    [](const auto& info) { return std::string(info.param.name); });

// With hardware 13.02, connection index 0 set to this type does not fit.
TEST_F(OpsSequences, AConfigurationTheHardwareCannotRunIsAMisfit) {
    sim("identity hw=13.02");
    schema::setRaw(host.image(), {&schema::connections::connectionType, 0}, 1); // Kolvex
    // Reconfigure checks the fit as well and reports HardwareMisfit, naming connection 1 for index
    // 0.
    EXPECT_EQ(ops::Reconfigure(host).outcome, Outcome::HardwareMisfit);
    EXPECT_TRUE(host.events.contains(QStringLiteral("misfit 1")));
}

TEST_F(OpsSequences, TransactionOutcomesDecideTheOperationsOutcome) {
    // Every link failure other than a refused password or differing data becomes TransferFailed.
    const std::pair<LinkOutcome, Outcome> table[] = {
        {LinkOutcome::Success, Outcome::Done},
        {LinkOutcome::PasswordRequired, Outcome::PasswordRefused},
        {LinkOutcome::DataDiffer, Outcome::DataDiffer},
        {LinkOutcome::VerifyMismatch, Outcome::TransferFailed},
        {LinkOutcome::NoReply, Outcome::TransferFailed},
        {LinkOutcome::CannotOpen, Outcome::TransferFailed},
        {LinkOutcome::BadReply, Outcome::TransferFailed},
    };
    for (const auto& [link, expected] : table)
        EXPECT_EQ(ops::OutcomeOf(link), expected) << static_cast<int>(link);
    // A failed identification means no controller; a supported one counts as Done.
    EXPECT_EQ(ops::OutcomeOf(IdentifyOutcome::NoIdentification), Outcome::NoController);
    EXPECT_EQ(ops::OutcomeOf(IdentifyOutcome::Supported), Outcome::Done);
}

// ---------------------------------------------------------------------------
// The root page's direct commands

TEST_F(OpsSequences, ControlCommandLogsInSendsItsPayloadAndShowsItsResult) {
    usePassword("4321");
    // Output action on output 2 with the switch-on value.
    const ControlCommand on{ControlCommand::OutputAction, 2, ControlCommand::kSwitchOn};
    EXPECT_EQ(ops::SendControlCommand(host, on).outcome, Outcome::Done);
    // Direct commands log in first, unlike the clock command.
    EXPECT_EQ(host.trace(), words({"mode", "id", "mode", "password=4321", "mode", "control"}));
    QByteArray frame;
    for (const SimLogEntry& e : h.device.log())
        if (e.type == SimLogEntry::Type::Frame)
            frame = e.bytes;
    // Bytes 4 to 6 of the last frame are exactly the command's payload.
    EXPECT_EQ(frame.mid(4, 3), on.payload());
    // Busy first, so a close request while monitoring stops is refused.
    EXPECT_EQ(host.events, words({"busy on", "stop monitoring"}) +
                               QStringList{QStringLiteral("command result ") + msg(T::DataSent)} +
                               words({"start monitoring", "busy off"}));
    // The log-in's text stays on the status line; the command's own texts are unseen.
    EXPECT_EQ(host.statusText, msg(T::DataSent));
    // Output 2 shows in the live outputs as bit 1 << 2 = 0x04.
    EXPECT_TRUE(h.device.with([](DeviceModel& m, FaultSet&) { return m.live.outputs; }) & 0x04);
}

TEST_F(OpsSequences, ControlCommandIsNotSentWithoutTheLogIn) {
    usePassword("4321");
    // The image now holds 1111 while the controller keeps 4321, so the log-in is refused.
    host.image().setTextPadded(layout::kAdminPasswordOffset, layout::kAdminPasswordSize,
                               QStringLiteral("1111"));
    const ControlCommand arm{ControlCommand::ArmPerimeter, 0, 0};
    EXPECT_EQ(ops::SendControlCommand(host, arm).outcome, Outcome::PasswordRefused);
    EXPECT_FALSE(host.trace().contains(QStringLiteral("control")));
    EXPECT_EQ(host.statusText, msg(T::PasswordRequired));
    EXPECT_EQ(host.statusColour, StatusColour::Error);
    host.expectEpilogue();

    // Without identification the outcome is NoController, before any log-in.
    sim("noreply id");
    EXPECT_EQ(ops::SendControlCommand(host, arm).outcome, Outcome::NoController);
}

} // namespace
