// The link over a real pseudo-terminal: rzn460-sim as a process, the
// transactions through QSerialPort on their own threads, faults and events
// sent to the simulator's console, and a port that vanishes mid-transfer.
#include "config/defaults.h"
#include "link/frame.h"
#include "link/identification.h"
#include "link/qt_serial_channel.h"
#include "link/run_transaction.h"
#include "link/transaction_thread.h"
#include "support/sim_process.h"
#include "support/transaction_texts.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

namespace T = TransactionText;
using K = TransactionKind;

// Starts as a failure (result 1, progress -1) so a transaction that never reports still shows up
// as one.
struct Outcome {
    int result = 1;
    QString text;
    StatusColour colour = StatusColour::Progress;
    int statusUpdates = 0;
    int lastProgress = -1;
};

// Runs the thread to its end through RunAndWait. It keeps the last status text and colour, how
// many status calls came and the last progress position; the progress total is ignored.
Outcome run(TransactionThread& t) {
    Outcome o;
    o.result = RunAndWait(
        t,
        [&o](const QString& text, StatusColour c) {
            o.text = text;
            o.colour = c;
            ++o.statusUpdates;
        },
        [&o](int pos, int) { o.lastProgress = pos; });
    return o;
}

class PtyLink : public ::testing::Test {
protected:
    // The ASSERT only leaves this helper on failure, so tests calling it go on unless gtest's
    // fatal-failure state is checked.
    void startSim(const QStringList& options = {}) {
        QString error;
        ASSERT_TRUE(sim.start(options, &error)) << error.toStdString();
    }
    // One simulator process per test, on its own pseudo-terminal, whose path each transaction
    // opens.
    SimProcess sim;
};

TEST_F(PtyLink, IdentifyReadWriteAndReadBackThroughQSerialPort) {
    startSim({"--baud", "0"});
    std::uint8_t id[88] = {};
    TransactionThread ident(K::Identify, id, 88, sim.path());
    const Outcome oi = run(ident);
    ASSERT_EQ(oi.result, 0) << oi.text.toStdString();
    EXPECT_EQ(oi.text, msg(T::VersionRead));
    // Only the first six bytes of the 88-byte identity are compared.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(id), 6), QByteArray("RZN460"));

    std::vector<std::uint8_t> settings(5292, 0);
    TransactionThread read(K::ReadArea, FlashArea::Settings, settings.data(), 5292, 0, sim.path());
    const Outcome orr = run(read);
    ASSERT_EQ(orr.result, 0) << orr.text.toStdString();
    // Progress reports the byte position, so the last report equals the area length.
    EXPECT_EQ(orr.lastProgress, 5292);
    EXPECT_EQ(settings,
              std::vector<std::uint8_t>(DefaultImage().data(), DefaultImage().data() + 5292));

    // One byte in the middle and the very last byte change. Byte 5291 lies in the short tail
    // block, so a write that skipped that block would show up in the compare.
    settings[100] ^= 0x55;
    settings[5291] ^= 0x55;
    TransactionThread write(K::WriteVerify, FlashArea::Settings, settings.data(), 5292, 0,
                            sim.path());
    const Outcome ow = run(write);
    ASSERT_EQ(ow.result, 0) << ow.text.toStdString();
    EXPECT_EQ(ow.text, msg(T::ProgrammingDone));
    EXPECT_EQ(ow.colour, StatusColour::Success);

    TransactionThread compare(K::CompareArea, FlashArea::Settings, settings.data(), 5292, 0,
                              sim.path());
    EXPECT_EQ(run(compare).text, msg(T::DataEqual));

    // What the controller received, frame by frame.
    const auto frames = sim.receivedFrames();
    // One identification frame, then 21 frames per pass over 5292 bytes (20 blocks of 256 plus one
    // of 172). The read, the write with its read-back, and the compare give 21 + 42 + 21.
    ASSERT_EQ(frames.size(), 1u + 21 + 21 + 21 + 21);
    EXPECT_EQ(frames[0], QByteArray::fromHex("05050000FB"));
    EXPECT_EQ(frames[1], QByteArray::fromHex("050708000000000000010000F2"));
    // Frame 22 is the first write block: 256 data bytes plus 11 bytes of frame.
    EXPECT_EQ(frames[22].size(), 256 + 11);
    EXPECT_EQ(frames[42].size(), 172 + 11);
    // The last write block carries offset 20 * 256 = 5120 and the remaining 172 bytes.
    EXPECT_EQ(frame::u32At(frames[42], 4), 5120u);
    // One mode switch per transaction thread: identify, read, write-verify, compare.
    EXPECT_EQ(sim.modeSwitches(), 4);
}

// The purge before a request drops what arrived, never what was sent: the
// mode-switch line written just before still reaches a controller that has
// not taken it yet (here a simulator held stopped, as a loaded machine may).
TEST_F(PtyLink, PurgeKeepsWhatWasSentButNotYetTaken) {
    startSim({"--baud", "0"});
    QtSerialChannel channel;
    ASSERT_TRUE(channel.open(sim.path()));
    // SIGSTOP keeps the simulator from reading, so the mode-switch line is still in the terminal
    // when purge() runs.
    ASSERT_EQ(::kill(pid_t(sim.processId()), SIGSTOP), 0);
    const bool written = channel.write(frame::modeSwitchLine());
    const bool purged = channel.purge();
    // The simulator is resumed before the results are asserted, so a failed assertion cannot leave
    // it stopped.
    ASSERT_EQ(::kill(pid_t(sim.processId()), SIGCONT), 0);
    ASSERT_TRUE(written);
    ASSERT_TRUE(purged);
    // The mode switch must still arrive once the simulator runs again; its log is printed if it
    // does not.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.modeSwitches() == 1; }, 5000))
        << sim.logLines().join('\n').toStdString();
    channel.close();
}

TEST_F(PtyLink, FullBlocksAtLineSpeed) {
    // A 256-byte block needs 139 ms on the line before its acknowledgement can
    // start: the read's time limit must count from then, not from the write.
    startSim({"--baud", "19200"});
    // Two blocks of 512 bytes; the byte changed at 300 puts the difference in the second,
    // full-length block.
    std::vector<std::uint8_t> part(DefaultImage().data(), DefaultImage().data() + 512);
    part[300] ^= 0xFF;
    TransactionThread t(K::WriteVerify, FlashArea::Settings, part.data(), 512, 0, sim.path());
    const Outcome o = run(t);
    EXPECT_EQ(o.result, 0) << o.text.toStdString();
    EXPECT_EQ(o.text, msg(T::ProgrammingDone));
}

TEST_F(PtyLink, FaultsAndEventsFromTheConsole) {
    startSim({"--baud", "0"});
    std::uint8_t id[88];
    ASSERT_TRUE(sim.command("noreply id"));
    {
        TransactionThread t(K::Identify, id, 88, sim.path());
        QElapsedTimer timer;
        timer.start();
        const Outcome o = run(t);
        EXPECT_EQ(o.text, msg(T::NoReply));
        EXPECT_EQ(o.colour, StatusColour::Error);
        // Three read time-outs of 100 + 3 * 93 ms each.
        EXPECT_GE(timer.elapsed(), 3 * 379 - 50);
    }
    ASSERT_TRUE(sim.command("clear"));
    // A reply cut to 10 bytes counts as an incorrect reply, not as a missing one.
    ASSERT_TRUE(sim.command("short id bytes=10"));
    {
        TransactionThread t(K::Identify, id, 88, sim.path());
        EXPECT_EQ(run(t).text, msg(T::NoCorrectReply));
    }
    ASSERT_TRUE(sim.command("clear"));
    ASSERT_TRUE(sim.command("perimeter 3 arm"));
    ASSERT_TRUE(sim.command("output 2 on"));
    std::uint8_t status[56] = {};
    TransactionThread t(K::ReadStatus, status, 56, sim.path());
    ASSERT_EQ(run(t).result, 0);
    // Upper nibble of the byte: 2 << 4 is 0x20.
    EXPECT_EQ(status[42], 2u << 4);
    EXPECT_EQ(status[46], 0x02);

    QString out;
    // An unknown console command returns false and its message comes back in `out`.
    EXPECT_FALSE(sim.command("nonsense", &out));
    EXPECT_TRUE(out.contains("unknown command"));
    EXPECT_TRUE(sim.command("status", &out));
    EXPECT_TRUE(out.contains("perimeters 00100000"));
}

TEST_F(PtyLink, PortThatCannotBeOpened) {
    std::uint8_t id[88];
    const QString name = QStringLiteral("/dev/pts/rzn-no-such-port");
    TransactionThread t(K::Identify, id, 88, name);
    const Outcome o = run(t);
    // Opening fails before any transfer, so the result is 1 and the text names the port and the
    // reason.
    EXPECT_EQ(o.result, 1);
    // The designed text with the port name, then why.
    EXPECT_EQ(o.text, msg(T::CannotOpen) + name + QStringLiteral(": такого порта нет"));
    EXPECT_EQ(o.colour, StatusColour::Error);
}

TEST_F(PtyLink, VanishingDeviceIsAPortError) {
    // Paced at 19200 baud, the 18032-byte area takes about ten seconds.
    startSim({"--baud", "19200"});
    // A fill of 0xAB makes any partial copy into the buffer visible at the end.
    std::vector<std::uint8_t> phones(18032, 0xAB);
    const std::vector<std::uint8_t> before = phones;
    TransactionThread t(K::ReadArea, FlashArea::ControlPhones, phones.data(), 18032, 0, sim.path());
    // The simulator is killed 700 ms into a transfer of about ten seconds, while blocks are still
    // moving.
    QTimer::singleShot(700, [this] { sim.kill(); });
    QElapsedTimer timer;
    timer.start();
    const Outcome o = run(t);
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.text, msg(T::PortError) + sim.path());
    EXPECT_EQ(o.colour, StatusColour::Error);
    EXPECT_LT(timer.elapsed(), 5000); // noticed at once, not after the whole transfer
    // On failure nothing read so far reaches the caller's buffer.
    EXPECT_EQ(phones, before);
}

TEST_F(PtyLink, KeepsServingAfterTheToolClosesItsSide) {
    // Paced at 19200 baud, each identification reopens the port the previous one closed.
    startSim({"--baud", "19200", "--unique-id", "11,22,33,44"});
    struct Sink : IdentificationSink {
        void showStatus(const QString&, StatusColour) override {}
        void showIdentification(const DeviceIdentity& id) override { shown = id; }
        DeviceIdentity shown;
    } sink;
    for (int i = 0; i < 5; ++i) {
        const IdentifyResult r = IdentifyAndCheck(sim.path(), sink);
        ASSERT_TRUE(r.supported()) << i << " " << r.transactionText.toStdString();
    }
    // Each id number is printed in ten zero-padded digits, two per line, joined by CRLF and a
    // space: 11 becomes "0000000011".
    EXPECT_EQ(sink.shown.uniqueId,
              QStringLiteral("0000000011 0000000022\r\n 0000000033 0000000044"));
    // Five mode switches, one for each identification.
    EXPECT_EQ(sim.modeSwitches(), 5);
}

TEST_F(PtyLink, OptionsSetIdentityAndPassword) {
    startSim({"--baud", "0", "--hw", "12.02", "--fw", "01.04", "--modification", "KL+T407D",
              "--password", "9876", "--foreign-tag"});
    struct Sink : IdentificationSink {
        void showStatus(const QString& text, StatusColour) override { last = text; }
        void showIdentification(const DeviceIdentity& id) override { shown = id; }
        QString last;
        DeviceIdentity shown;
    } sink;
    ASSERT_TRUE(IdentifyAndCheck(sim.path(), sink).supported()) << sink.last.toStdString();
    EXPECT_EQ(sink.shown.hardware, QStringLiteral("12.02"));
    EXPECT_EQ(sink.shown.versionString(), QStringLiteral("KL+T407D.01.04"));

    std::uint8_t control[3] = {2, 0, 1};
    // With a password set in the simulator, the control command is refused until a login succeeds.
    TransactionThread refused(K::Control, control, 3, sim.path());
    EXPECT_EQ(run(refused).text, msg(T::PasswordRequired));
    // The password goes in a nine-byte field, padded with zero bytes.
    std::uint8_t password[9] = {'9', '8', '7', '6', 0, 0, 0, 0, 0};
    TransactionThread login(K::Password, password, 9, sim.path());
    EXPECT_EQ(run(login).result, 0);
    TransactionThread accepted(K::Control, control, 3, sim.path());
    EXPECT_EQ(run(accepted).result, 0);

    std::vector<std::uint8_t> settings(5292);
    TransactionThread read(K::ReadArea, FlashArea::Settings, settings.data(), 5292, 0, sim.path());
    ASSERT_EQ(run(read).result, 0);
    EXPECT_EQ(settings[0], 2);
}

} // namespace
