// TransactionThread against the simulated controller over the in-memory channel: every
// failure row with its text, colour and result; the success texts of every
// kind; the exact bytes on the wire; the caller's buffer on failure; status
// updates reaching the waiting thread while the transaction runs.
#include "config/defaults.h"
#include "link/frame.h"
#include "link/run_transaction.h"
#include "link/transaction_thread.h"
#include "support/sim_link_harness.h"
#include "support/transaction_texts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace T = TransactionText;
using K = TransactionKind;

// QByteArray::fromHex skips characters that are not hex digits, so the frames below may be written
// with blanks between fields.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Copies the image's first 5292 bytes, the Settings length every transfer in this file uses.
std::vector<std::uint8_t> settingsOf(const ConfigImage& image) {
    return {image.data(), image.data() + 5292};
}

// ---------------------------------------------------------------------------
// The failure table.

struct FailureCase {
    const char* name;
    // Prepares the harness before the run, either through channel faults or through console
    // commands to the simulated controller.
    std::function<void(SimLinkHarness&)> setup;
    K kind;
    FlashArea area; // block kinds only
    int size;
    QString expected;
};

std::ostream& operator<<(std::ostream& os, const FailureCase& c) {
    return os << c.name;
}

// Sends one console command to the simulated controller.
void sim(SimLinkHarness& h, const char* line) {
    h.cmd(QString::fromLatin1(line));
}

// Channel faults count calls from 1. The first write is the mode switch and the first read its
// answer, so write 2 is the request, and read 4 is the third block after the mode answer and two
// blocks. A silent or short block read gives TransferCode1, where requests, commands and block
// writes give NoReply or NoCorrectReply. Command status 1 gives FlashError, 2 PasswordRequired and
// 7 TransferCode3. Block-write status 1 gives FlashError, and statuses 2 and 3 give TransferCode3.
const FailureCase kFailures[] = {
    {"open fails", [](SimLinkHarness& h) { h.link.setOpenFails(true); }, K::Identify,
     FlashArea::Invalid, 88, msg(T::CannotOpen) + "COM3"},
    {"purge fails at mode switch", [](SimLinkHarness& h) { h.link.setPurgeFailsAt(1); },
     K::Identify, FlashArea::Invalid, 88, msg(T::PortError) + "COM3"},
    {"write fails at mode switch", [](SimLinkHarness& h) { h.link.setWriteFailsAt(1); },
     K::ReadArea, FlashArea::Settings, 5292, msg(T::PortError) + "COM3"},
    {"read of the mode answer fails", [](SimLinkHarness& h) { h.link.setReadFailsAt(1); },
     K::Restart, FlashArea::Invalid, 1, msg(T::PortError) + "COM3"},
    {"request write fails", [](SimLinkHarness& h) { h.link.setWriteFailsAt(2); }, K::Identify,
     FlashArea::Invalid, 88, msg(T::PortError) + "COM3"},
    {"block read fails in block 3", [](SimLinkHarness& h) { h.link.setReadFailsAt(4); },
     K::ReadArea, FlashArea::Settings, 5292, msg(T::PortError) + "COM3"},
    {"no reply to a request", [](SimLinkHarness& h) { sim(h, "noreply id"); }, K::Identify,
     FlashArea::Invalid, 88, msg(T::NoReply)},
    {"no reply to a command", [](SimLinkHarness& h) { sim(h, "noreply restart"); }, K::Restart,
     FlashArea::Invalid, 1, msg(T::NoReply)},
    {"no reply to a block write", [](SimLinkHarness& h) { sim(h, "noreply write"); },
     K::WriteVerify, FlashArea::Settings, 5292, msg(T::NoReply)},
    {"silent controller", [](SimLinkHarness& h) { sim(h, "silent on"); }, K::ReadStatus,
     FlashArea::Invalid, 56, msg(T::NoReply)},
    {"short reply to a request", [](SimLinkHarness& h) { sim(h, "short id"); }, K::Identify,
     FlashArea::Invalid, 88, msg(T::NoCorrectReply)},
    {"short reply to a command", [](SimLinkHarness& h) { sim(h, "short password bytes=3"); },
     K::Password, FlashArea::Invalid, 9, msg(T::NoCorrectReply)},
    {"short block-write acknowledgement", [](SimLinkHarness& h) { sim(h, "short write"); },
     K::WriteVerify, FlashArea::ModesMemory, 10, msg(T::NoCorrectReply)},
    {"short block-read reply", [](SimLinkHarness& h) { sim(h, "short read"); }, K::ReadArea,
     FlashArea::Settings, 5292, msg(T::TransferCode1)},
    {"no block-read reply", [](SimLinkHarness& h) { sim(h, "noreply read"); }, K::CompareArea,
     FlashArea::Settings, 5292, msg(T::TransferCode1)},
    {"read-back never answered", [](SimLinkHarness& h) { sim(h, "noreply read"); }, K::WriteVerify,
     FlashArea::SystemParameters, 24, msg(T::TransferCode1)},
    {"wrong check byte, request", [](SimLinkHarness& h) { sim(h, "badcheck status"); },
     K::ReadStatus, FlashArea::Invalid, 56, msg(T::TransferCode2)},
    {"wrong check byte, command", [](SimLinkHarness& h) { sim(h, "badcheck clock"); }, K::SetClock,
     FlashArea::Invalid, 6, msg(T::TransferCode2)},
    {"wrong check byte, block read", [](SimLinkHarness& h) { sim(h, "badcheck read"); },
     K::ReadArea, FlashArea::SystemParameters, 24, msg(T::TransferCode2)},
    {"wrong check byte, block write", [](SimLinkHarness& h) { sim(h, "badcheck write"); },
     K::WriteVerify, FlashArea::Settings, 5292, msg(T::TransferCode2)},
    {"wrong header, request", [](SimLinkHarness& h) { sim(h, "badheader id"); }, K::Identify,
     FlashArea::Invalid, 88, msg(T::TransferCode3)},
    {"wrong header, command", [](SimLinkHarness& h) { sim(h, "badheader control"); }, K::Control,
     FlashArea::Invalid, 3, msg(T::TransferCode3)},
    {"wrong header, block read", [](SimLinkHarness& h) { sim(h, "badheader read"); }, K::ReadArea,
     FlashArea::Settings, 5292, msg(T::TransferCode3)},
    {"wrong header, block write", [](SimLinkHarness& h) { sim(h, "badheader write"); },
     K::WriteVerify, FlashArea::Settings, 5292, msg(T::TransferCode3)},
    {"command status 1", [](SimLinkHarness& h) { sim(h, "ackstatus apply status=1"); }, K::Apply,
     FlashArea::Invalid, 1, msg(T::FlashError)},
    {"block write status 1", [](SimLinkHarness& h) { sim(h, "writes refuse 1"); }, K::WriteVerify,
     FlashArea::Settings, 5292, msg(T::FlashError)},
    {"command status 2: password", [](SimLinkHarness& h) { sim(h, "password refuse"); },
     K::Password, FlashArea::Invalid, 9, msg(T::PasswordRequired)},
    {"command refused without login", [](SimLinkHarness& h) { sim(h, "password secret"); },
     K::Control, FlashArea::Invalid, 3, msg(T::PasswordRequired)},
    {"block write status 2", [](SimLinkHarness& h) { sim(h, "password secret"); }, K::WriteVerify,
     FlashArea::Settings, 5292, msg(T::TransferCode3)},
    {"block write status 3", [](SimLinkHarness& h) { sim(h, "writes refuse"); }, K::WriteVerify,
     FlashArea::SystemParameters, 24, msg(T::TransferCode3)},
    {"command status 7", [](SimLinkHarness& h) { sim(h, "ackstatus restart status=7"); },
     K::Restart, FlashArea::Invalid, 1, msg(T::TransferCode3)},
    {"area 0", [](SimLinkHarness&) {}, K::ReadArea, FlashArea::Invalid, 24, FlashAreaIdErrorText()},
    {"area 8", [](SimLinkHarness&) {}, K::WriteVerify, static_cast<FlashArea>(8), 24,
     FlashAreaIdErrorText()},
    {"writes silently ignored", [](SimLinkHarness& h) { sim(h, "writes ignore"); }, K::WriteVerify,
     FlashArea::Settings, 5292, msg(T::Mismatch)},
    {"payload larger than a frame", [](SimLinkHarness&) {}, K::Control, FlashArea::Invalid, 296,
     msg(T::TransferCode3)},
};

class TransactionFailure : public ::testing::TestWithParam<FailureCase> {};

// Every row must end with result 1, its own text as the last status, and the error colour.
TEST_P(TransactionFailure, ShowsItsTextInRedAndFails) {
    const FailureCase& c = GetParam();
    SimLinkHarness h;
    c.setup(h);
    // Bytes that differ from the controller's, so a write changes memory.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(c.size), 0x5A);
    const std::vector<std::uint8_t> before = buffer;
    // Block kinds need an area and go through runBlock; the rest go through run with the buffer as
    // payload or reply.
    const TransactionOutcome o = isBlockTransfer(c.kind)
                                     ? h.runBlock(c.kind, c.area, buffer.data(), c.size)
                                     : h.run(c.kind, buffer.data(), c.size);
    EXPECT_EQ(o.result, 1);
    // On a mismatch, every status shown is printed, joined by " | ", to tell where the run went.
    EXPECT_EQ(o.text(), c.expected) << o.texts().join(" | ").toStdString();
    EXPECT_EQ(o.colour(), StatusColour::Error);
    // WriteVerify is left out of the untouched-buffer check; every other kind must hand back the
    // caller's bytes unchanged.
    if (c.kind != K::WriteVerify) {
        EXPECT_EQ(buffer, before) << "a failed transaction changed the caller's buffer";
    }
}

INSTANTIATE_TEST_SUITE_P(FailureTable, TransactionFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) {
                             // Test instance names may hold only letters, digits and underscores,
                             // so every other character becomes '_'; "wrong check byte, request"
                             // becomes "wrong_check_byte__request".
                             std::string n = info.param.name;
                             // The cast to unsigned char keeps isalnum defined for bytes above
                             // 127.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// The channel opens only COM3 while the thread asks for COM7, so opening fails, the text names the
// port that was asked for, and no byte is written.
TEST(TransactionFailureText, PortNameIsAppended) {
    SimLinkHarness h;
    h.link.setOnlyPort(QStringLiteral("COM3"));
    std::uint8_t id[88] = {};
    TransactionThread t(K::Identify, id, 88, QStringLiteral("COM7"));
    const TransactionOutcome o = h.run(t);
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.text(), QStringLiteral("Невозможно открыть COM7"));
    EXPECT_EQ(o.colour(), StatusColour::Error);
    EXPECT_TRUE(h.link.writes().empty());
}

// Both transactions are refused before any port is opened: a Control payload of 296 bytes, and a
// ReadStatus with no buffer to fill. opens() stays at 0.
TEST(TransactionFailureText, RefusedPayloadSendsNothing) {
    SimLinkHarness h;
    std::vector<std::uint8_t> payload(296, 0);
    EXPECT_EQ(h.run(K::Control, payload.data(), 296).result, 1);
    EXPECT_EQ(h.run(K::ReadStatus, nullptr, 56).result, 1);
    EXPECT_EQ(h.link.opens(), 0);
}

// ---------------------------------------------------------------------------
// Success: texts in order, the last in blue.

struct SuccessCase {
    K kind;
    FlashArea area;
    int size;
    std::vector<int> texts;
};

// Each kind shows Identifying first, then its working texts, then its own final text. Every status
// but the last is in the progress colour, and the last is in the success colour.
TEST(TransactionSuccess, EveryKindShowsItsTextsInOrder) {
    const SuccessCase cases[] = {
        {K::ReadArea, FlashArea::Settings, 5292, {T::Identifying, T::Reading, T::DataRead}},
        {K::WriteVerify,
         FlashArea::Settings,
         5292,
         {T::Identifying, T::Writing, T::Reading, T::ProgrammingDone}},
        {K::CompareArea,
         FlashArea::SystemParameters,
         24,
         {T::Identifying, T::Reading, T::DataEqual}},
        {K::Identify, {}, 88, {T::Identifying, T::VersionRead}},
        {K::ReadStatus, {}, 56, {T::Identifying, T::DataRead}},
        {K::SetClock, {}, 6, {T::Identifying, T::DataSent}},
        {K::ReadKeyCode, {}, 12, {T::Identifying, T::DataRead}},
        {K::Apply, {}, 1, {T::Identifying, T::DataSent}},
        {K::Restart, {}, 1, {T::Identifying, T::RestartStarted}},
        {K::Password, {}, 9, {T::Identifying, T::DataSent}},
        {K::Control, {}, 3, {T::Identifying, T::DataSent}},
        {K::Request21, {}, 16, {T::Identifying, T::DataRead}},
    };
    for (const SuccessCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SimLinkHarness h;
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(c.size), 0);
        // SetClock and Control get payloads of their own sizes, 6 and 3 bytes; the other kinds
        // send or receive zero-filled buffers of the listed size.
        if (c.kind == K::SetClock)
            buffer = {24, 3, 9, 14, 5, 0};
        if (c.kind == K::Control)
            buffer = {2, 2, 1};
        // The compare succeeds only because the simulated controller starts with these 24 bytes of
        // the default image, offsets 5304 to 5327, in its SystemParameters area.
        if (c.kind == K::CompareArea)
            buffer = {DefaultImage().data() + 5304, DefaultImage().data() + 5328};
        const TransactionOutcome o = isBlockTransfer(c.kind)
                                         ? h.runBlock(c.kind, c.area, buffer.data(), c.size)
                                         : h.run(c.kind, buffer.data(), c.size);
        EXPECT_EQ(o.result, 0) << o.texts().join(" | ").toStdString();
        QStringList expected;
        for (int t : c.texts)
            expected << msg(t);
        EXPECT_EQ(o.texts(), expected);
        ASSERT_FALSE(o.statuses.empty());
        for (std::size_t i = 0; i + 1 < o.statuses.size(); ++i)
            EXPECT_EQ(o.statuses[i].second, StatusColour::Progress);
        EXPECT_EQ(o.colour(), StatusColour::Success);
    }
}

TEST(TransactionSuccess, ReplacedMessagesAreUsed) {
    SimLinkHarness h;
    QStringList table = DefaultTransactionMessages();
    table[T::VersionRead] = QStringLiteral("Version read");
    table[T::Identifying] = QStringLiteral("Identifying...");
    std::uint8_t id[88];
    TransactionThread t(K::Identify, id, 88, QStringLiteral("COM3"));
    // setMessages replaces the table before the run; lastText and lastColour afterwards keep the
    // final status.
    t.setMessages(table);
    const TransactionOutcome o = h.run(t);
    EXPECT_EQ(o.texts(), (QStringList{"Identifying...", "Version read"}));
    EXPECT_EQ(t.lastText(), QStringLiteral("Version read"));
    EXPECT_EQ(t.lastColour(), StatusColour::Success);
}

// "times=2" leaves the first two identity requests unanswered and the third is answered. That
// gives four writes, the mode switch and three identical requests, and success without a failure
// text.
TEST(TransactionSuccess, RetriesUntilAReplyComes) {
    SimLinkHarness h;
    h.cmd("noreply id times=2");
    std::uint8_t id[88] = {};
    EXPECT_EQ(h.run(K::Identify, id, 88).result, 0);
    const auto writes = h.link.writes();
    ASSERT_EQ(writes.size(), 4u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(writes[i], hex("05050000FB"));
    // The reply's first six bytes are "RZN460", so the third answer reached the buffer.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(id), 6), QByteArray("RZN460"));
}

// ---------------------------------------------------------------------------
// The bytes on the wire.

TEST(TransactionWire, CommandKindsSendTheirFrames) {
    struct Case {
        K kind;
        std::vector<std::uint8_t> payload;
        QByteArray frame;
    };
    // Each frame starts with 05, then the kind's code, then a little-endian payload length ("0600"
    // for the six clock bytes), then the payload and a final byte that checksumMatches accepts.
    // Requests carry length 0000 and no payload.
    const Case cases[] = {
        {K::Identify, std::vector<std::uint8_t>(88), hex("05 05 0000 FB")},
        {K::ReadStatus, std::vector<std::uint8_t>(56), hex("05 0C 0000 F4")},
        {K::ReadKeyCode, std::vector<std::uint8_t>(12), hex("05 0E 0000 F2")},
        {K::Request21, std::vector<std::uint8_t>(16), hex("05 15 0000 EB")},
        {K::SetClock, {16, 3, 9, 14, 5, 0}, hex("05 0D 0600 10 03 09 0E 05 00 E6")},
        {K::Apply, {0}, hex("05 0F 0100 00 F2")},
        {K::Restart, {0}, hex("05 10 0100 00 EF")},
        {K::Password,
         {'1', '2', '3', '4', 0, 0, 0, 0, 0},
         hex("05 11 0900 31323334 00000000 00 E4")},
        {K::Control, {2, 2, 1}, hex("05 14 0300 02 02 01 EA")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SimLinkHarness h;
        std::vector<std::uint8_t> buffer = c.payload;
        h.run(c.kind, buffer.data(), static_cast<int>(buffer.size()));
        const auto writes = h.link.writes();
        // Exactly two writes: "BINARY\r" to switch mode, then the kind's one frame.
        ASSERT_EQ(writes.size(), 2u);
        EXPECT_EQ(writes[0], QByteArray("BINARY\r"));
        EXPECT_EQ(writes[1], c.frame);
        EXPECT_TRUE(frame::checksumMatches(writes[1]));
    }
}

TEST(TransactionWire, SettingsWriteGoesOutIn21BlocksAndIsReadBack) {
    SimLinkHarness h;
    ConfigImage image = DefaultImage();
    // The phone-number text makes the written settings differ from the defaults the simulated
    // controller starts with, so the area can match at the end only if the blocks were really
    // written.
    image.setTextPadded(68 + 1, 16, QStringLiteral("+79161234567"));
    std::vector<std::uint8_t> settings = settingsOf(image);
    const TransactionOutcome o =
        h.runBlock(K::WriteVerify, FlashArea::Settings, settings.data(), 5292);
    ASSERT_EQ(o.result, 0) << o.text().toStdString();

    const auto writes = h.link.writes();
    ASSERT_EQ(writes.size(), 1u + 21 + 21); // mode switch, blocks written, blocks read back
    EXPECT_EQ(writes[0], QByteArray("BINARY\r"));
    for (int b = 0; b < 21; ++b) {
        SCOPED_TRACE(b);
        const QByteArray& w = writes[1 + b];
        // 5292 = 20 × 256 + 172, so blocks 0 to 19 carry 256 bytes each and block 20 carries the
        // last 172.
        const int count = b < 20 ? 256 : 172;
        // A block-write frame adds 11 bytes to its data. Byte 1 is 6, then come a 16-bit count + 6
        // at offset 2, the 32-bit address b × 256 at 4, the 16-bit count at 8, the data from 10,
        // and one byte after it.
        ASSERT_EQ(w.size(), count + 11);
        EXPECT_EQ(static_cast<std::uint8_t>(w[1]), 6);
        EXPECT_EQ(frame::u16At(w, 2), count + 6);
        EXPECT_EQ(frame::u32At(w, 4), std::uint32_t(b * 256));
        EXPECT_EQ(frame::u16At(w, 8), count);
        EXPECT_EQ(w.mid(10, count),
                  QByteArray(reinterpret_cast<const char*>(settings.data()) + b * 256, count));
        // The read-back requests start at write 22, one per block with the same address and count
        // as the write.
        const QByteArray& r = writes[22 + b];
        EXPECT_EQ(r, frame::blockReadRequest(7, std::uint32_t(b * 256),
                                             static_cast<std::uint16_t>(count)));
    }
    // The first read-back request spelled out byte for byte, fixing what blockReadRequest produces
    // for address 0 and count 256.
    EXPECT_EQ(writes[22], hex("050708000000000000010000F2"));
    // One discarded answer before the writes and another before the read-back.
    EXPECT_EQ(h.link.reads(), 1 + 21 + 1 + 21);

    // Progress: 0..5292 for the write, again for the read-back.
    ASSERT_FALSE(o.progress.empty());
    // Progress is reported as (done, total), starting at 0 and then after each block, so each pass
    // has 22 entries: 0 to 21 for the write, then 22 onward for the read-back, with (256, 5292)
    // after the first block.
    EXPECT_EQ(o.progress.front(), std::make_pair(0, 5292));
    EXPECT_EQ(o.progress.back(), std::make_pair(5292, 5292));
    EXPECT_EQ(o.progress[21], std::make_pair(5292, 5292));
    EXPECT_EQ(o.progress[22], std::make_pair(0, 5292));
    EXPECT_EQ(o.progress[1], std::make_pair(256, 5292));
    // The controller holds the new settings.
    const QByteArray area = h.device.with([](DeviceModel& m, FaultSet&) { return m.area(1); });
    EXPECT_EQ(area, QByteArray(reinterpret_cast<const char*>(settings.data()), 5292));
}

TEST(TransactionWire, StartAddressOffsetsEveryBlock) {
    SimLinkHarness h;
    std::vector<std::uint8_t> buffer(300, 0);
    // The last argument, 1000, is a start address added to every block. The 300 bytes go out as
    // 256 from 1000 and 44 from 1256, and they must equal the area's bytes from 1000.
    ASSERT_EQ(h.runBlock(K::ReadArea, FlashArea::ControlPhones, buffer.data(), 300, 1000).result,
              0);
    const auto writes = h.link.writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[1], frame::blockReadRequest(23, 1000, 256));
    EXPECT_EQ(writes[2], frame::blockReadRequest(23, 1256, 44));
    const QByteArray area = h.device.with([](DeviceModel& m, FaultSet&) { return m.area(6); });
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer.data()), 300), area.mid(1000, 300));
}

// ---------------------------------------------------------------------------
// The caller's buffer.

TEST(TransactionBuffer, ReadFailingInTheTenthBlockLeavesItAsItWas) {
    SimLinkHarness h;
    // "after=9" lets nine block reads be answered and no more; the tenth block is asked three
    // times before the transaction gives up with TransferCode1.
    h.cmd("noreply read after=9");
    std::vector<std::uint8_t> buffer(5292, 0xC3);
    const TransactionOutcome o = h.runBlock(K::ReadArea, FlashArea::Settings, buffer.data(), 5292);
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.text(), msg(T::TransferCode1));
    // Nine blocks arrived, yet none of their 2304 bytes reached the caller; the buffer still holds
    // 0xC3 throughout.
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(5292, 0xC3));
    // Nine blocks arrived; the tenth was asked three times.
    EXPECT_EQ(h.link.writes().size(), 1u + 9 + 3);
    // The last progress entry is 9 × 256 = 2304 of 5292, reported after the ninth block.
    EXPECT_EQ(o.progress.back(), std::make_pair(9 * 256, 5292));
}

TEST(TransactionBuffer, SuccessfulReadFillsIt) {
    SimLinkHarness h;
    std::vector<std::uint8_t> buffer(5292, 0xC3);
    ASSERT_EQ(h.runBlock(K::ReadArea, FlashArea::Settings, buffer.data(), 5292).result, 0);
    // A successful read replaces the whole buffer with the controller's settings, which start as
    // the default image's first 5292 bytes.
    EXPECT_EQ(buffer, settingsOf(DefaultImage()));
}

TEST(TransactionBuffer, CompareNeverChangesIt) {
    SimLinkHarness h;
    std::vector<std::uint8_t> same = settingsOf(DefaultImage());
    const TransactionOutcome equal =
        h.runBlock(K::CompareArea, FlashArea::Settings, same.data(), 5292);
    EXPECT_EQ(equal.result, 0);
    EXPECT_EQ(equal.text(), msg(T::DataEqual));
    EXPECT_EQ(equal.colour(), StatusColour::Success);
    EXPECT_EQ(same, settingsOf(DefaultImage()));

    std::vector<std::uint8_t> other = same;
    // Flipping one byte makes the compare fail with DataDiffer in red, and even then the buffer
    // keeps the flipped byte rather than taking the controller's.
    other[5000] ^= 0xFF;
    const std::vector<std::uint8_t> copy = other;
    const TransactionOutcome differ =
        h.runBlock(K::CompareArea, FlashArea::Settings, other.data(), 5292);
    EXPECT_EQ(differ.result, 1);
    EXPECT_EQ(differ.text(), msg(T::DataDiffer));
    EXPECT_EQ(differ.colour(), StatusColour::Error);
    EXPECT_EQ(other, copy);
}

TEST(TransactionBuffer, RequestReplyFillsItOnlyOnSuccess) {
    SimLinkHarness h;
    // A reply with a wrong check byte leaves the 0xEE fill in place. After "clear" removes the
    // fault, the controller's identity block is copied over all 88 bytes.
    h.cmd("badcheck id");
    std::vector<std::uint8_t> id(88, 0xEE);
    EXPECT_EQ(h.run(K::Identify, id.data(), 88).result, 1);
    EXPECT_EQ(id, std::vector<std::uint8_t>(88, 0xEE));
    h.cmd("clear");
    EXPECT_EQ(h.run(K::Identify, id.data(), 88).result, 0);
    const QByteArray block =
        h.device.with([](DeviceModel& m, FaultSet&) { return m.identity.block(); });
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(id.data()), 88), block);
}

// ---------------------------------------------------------------------------
// Threads: updates arrive while the transaction runs; the waiting thread keeps
// serving its events.

// A channel that answers like the device but takes its time over every read.
class SlowChannel : public SerialChannel {
public:
    // Passes every call through to the wrapped channel, but sleeps delayMs before each read so
    // that a transaction lasts long enough to be watched while it runs.
    SlowChannel(std::unique_ptr<SerialChannel> inner, int delayMs)
        : inner_(std::move(inner)), delayMs_(delayMs) {}
    bool open(const QString& name) override { return inner_->open(name); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    bool purge() override { return inner_->purge(); }
    bool write(const QByteArray& b) override { return inner_->write(b); }
    bool read(int n, QByteArray& out) override {
        QThread::msleep(static_cast<unsigned long>(delayMs_));
        return inner_->read(n, out);
    }

private:
    std::unique_ptr<SerialChannel> inner_;
    int delayMs_;
};

TEST(TransactionThreads, StatusAndProgressArriveWhileItRuns) {
    SimLinkHarness h;
    // 2048 bytes are eight blocks, so with the mode answer there are nine reads of 20 ms each,
    // which gives the 5 ms timer room to tick.
    std::vector<std::uint8_t> big(2048);
    TransactionThread slow(K::ReadArea, FlashArea::Settings, big.data(), 2048, 0,
                           QStringLiteral("COM3"));
    auto factory = h.link.factory();
    // The harness's factory is captured by value, and each channel it makes is wrapped in a
    // SlowChannel.
    slow.setChannelFactory([factory] { return std::make_unique<SlowChannel>(factory(), 20); });

    // RunAndWait must deliver both callbacks on the thread that called it; wrongThread records any
    // call from elsewhere.
    QThread* const uiThread = QThread::currentThread();
    int whileRunning = 0, progressWhileRunning = 0, timerTicks = 0;
    bool wrongThread = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++timerTicks; });
    ticker.start(5);
    const int rc = RunAndWait(
        slow,
        [&](const QString&, StatusColour) {
            wrongThread |= QThread::currentThread() != uiThread;
            whileRunning += slow.isRunning() ? 1 : 0;
        },
        [&](int, int) {
            wrongThread |= QThread::currentThread() != uiThread;
            progressWhileRunning += slow.isRunning() ? 1 : 0;
        });
    // 0 is the success result, the same as TransactionOutcome::result.
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(wrongThread);
    EXPECT_GE(whileRunning, 2); // "Идентификация..." and "Чтение..." before the end
    EXPECT_GE(progressWhileRunning, 5); // block progress as it happens
    EXPECT_GE(timerTicks, 5);           // the waiting thread kept serving its timers
    EXPECT_TRUE(slow.isFinished());
}

TEST(TransactionThreads, RunAndWaitReturnsAtOnceForAFastTransaction) {
    SimLinkHarness h;
    std::uint8_t id[88];
    QElapsedTimer timer;
    timer.start();
    // Each run must finish as soon as the reply arrives; waiting out a time-out twenty times would
    // exceed the limit.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(h.run(K::Identify, id, 88).result, 0);
    // Twenty transactions without waiting out any time-out.
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(TransactionThreads, ReleasingARunningTransactionWaitsForIt) {
    SimLinkHarness h;
    std::vector<std::uint8_t> big(1024);
    auto factory = h.link.factory();
    {
        TransactionThread t(K::ReadArea, FlashArea::Settings, big.data(), 1024, 0,
                            QStringLiteral("COM3"));
        t.setChannelFactory([factory] { return std::make_unique<SlowChannel>(factory(), 10); });
        // Started without waiting, so leaving the scope destroys the thread while it is still
        // reading its four slow blocks.
        t.start();
    } // the destructor waits; the buffer is not written after this point
    // The buffer equals the area's first 1024 bytes only if all four blocks were read before the
    // destructor returned.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(big.data()), 1024),
              h.device.with([](DeviceModel& m, FaultSet&) { return m.area(1).left(1024); }));
}

} // namespace
