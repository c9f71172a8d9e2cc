// The simulated controller: its live state and how events and control
// commands change it, password and login, key reader, restart, clock, the
// mode switch, faults that expire, and robustness against junk input.
#include "config/defaults.h"
#include "link/frame.h"
#include "link/transaction_kind.h"
#include "model/sim_commands.h"
#include "support/sim_link_harness.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

namespace T = TransactionText;
using K = TransactionKind;

// The expected texts come from the same default message table the transactions use, picked by
// index.
QString msg(int index) {
    return DefaultTransactionMessages().at(index);
}

// A device whose time the test moves.
struct ClockedSim {
    // Time is in milliseconds; the harness reads it through the lambda below, so a test moves the
    // device's clock by adding to now.
    qint64 now = 1000;
    // The lambda captures this, so a ClockedSim must stay where it was built: a copy's harness
    // would still read the original's now.
    SimLinkHarness h{[this] { return now; }};

    // A failed read is reported but the buffer is still returned, so the caller's checks run on
    // zeros.
    QByteArray status() {
        QByteArray s(56, '\0');
        const auto o = h.run(K::ReadStatus, reinterpret_cast<std::uint8_t*>(s.data()), 56);
        EXPECT_EQ(o.result, 0) << o.text().toStdString();
        return s;
    }
    // A control payload is three bytes: operation, target, argument.
    TransactionOutcome control(std::uint8_t op, std::uint8_t target, std::uint8_t arg) {
        std::uint8_t p[3] = {op, target, arg};
        return h.run(K::Control, p, 3);
    }
    // The password goes without its terminator into a zeroed nine-byte field, so "1234" is
    // followed by five zero bytes.
    TransactionOutcome login(const char* password) {
        std::uint8_t p[9] = {};
        std::copy_n(password, std::strlen(password), p);
        return h.run(K::Password, p, 9);
    }
};

// Reading through uint8_t keeps bytes above 127 as 128..255 rather than negative chars.
std::uint8_t at(const QByteArray& b, int i) {
    return static_cast<std::uint8_t>(b[i]);
}

TEST(SimStatus, EventsShowInTheStatusBlock) {
    ClockedSim s;
    const QByteArray before = s.status();
    EXPECT_EQ(at(before, 38), 128);  // 12.8 V
    EXPECT_EQ(at(before, 40), 100);  // battery
    EXPECT_EQ(at(before, 43), 0x03); // temperature and balance valid
    EXPECT_EQ(at(before, 47), 8);    // registered in the home network
    // Only the low five bits are checked here; after the gsm event below the whole byte is
    // checked, with its 0x40 bit.
    EXPECT_EQ(at(before, 41) & 0x1F, 21);
    EXPECT_EQ(frame::u16At(before, 44), 0);
    // Analog inputs are 16-bit words from byte 6, two bytes each, so input 3 sits at 6 + 2·2 = 10.
    const std::uint16_t passive = frame::u16At(before, 6 + 2 * 2);
    EXPECT_NEAR(passive, 1200, 4);

    // All events are applied before a single status read, so the checks below see their combined
    // effect.
    for (const char* line :
         {"supply 12.5", "battery none", "temp -12", "gsm 200 31", "balance invalid", "input 3 on",
          "input 16 value 4000", "output 7 on", "perimeter 2 arm", "inputflags 2"})
        ASSERT_TRUE(s.h.cmd(QString::fromLatin1(line)));
    const QByteArray after = s.status();
    // The supply is in tenths of a volt: 12.5 gives 125.
    EXPECT_EQ(at(after, 38), 125);
    EXPECT_EQ(at(after, 40), 255);
    // Temperature is a signed byte: −12 is 0xF4 in two's complement.
    EXPECT_EQ(at(after, 48), 0xF4);
    EXPECT_EQ(at(after, 47), 200);
    EXPECT_EQ(at(after, 41), 31 | 0x40);
    EXPECT_EQ(at(after, 43), 0x01);
    // "input 3 on" sets bit 2 of the word at 44: input n maps to bit n−1.
    EXPECT_EQ(frame::u16At(after, 44), 1u << 2);
    EXPECT_NEAR(frame::u16At(after, 6 + 2 * 2), 3600, 4);
    EXPECT_NEAR(frame::u16At(after, 6 + 2 * 15), 4000, 4);
    // "output 7 on" sets bit 6 of byte 46.
    EXPECT_EQ(at(after, 46), 1u << 6);
    // Each perimeter has two bits in byte 42, perimeter n at bit 2(n−1); the value 2 means armed.
    EXPECT_EQ(at(after, 42), 2u << 2);

    ASSERT_TRUE(s.h.cmd("battery test"));
    ASSERT_TRUE(s.h.cmd("temp invalid"));
    const QByteArray third = s.status();
    // "battery test" gives 254, apart from 255 for no battery; "temp invalid" clears bit 0, the
    // temperature flag.
    EXPECT_EQ(at(third, 40), 254);
    EXPECT_EQ(at(third, 43) & 1, 0);
}

TEST(SimStatus, BalanceIsAFloat) {
    ClockedSim s;
    ASSERT_TRUE(s.h.cmd("balance 1234.5"));
    const QByteArray b = s.status();
    // The balance is a raw float in bytes 52..55; memcpy reinterprets its bits.
    const std::uint32_t raw = frame::u32At(b, 52);
    float v;
    std::memcpy(&v, &raw, 4);
    EXPECT_FLOAT_EQ(v, 1234.5f);
}

TEST(SimControl, CommandsChangeTheLiveState) {
    ClockedSim s;
    // Once a password is set, control commands need a login first.
    s.h.cmd("password 1234");
    ASSERT_EQ(s.login("1234").result, 0);
    struct Step {
        std::uint8_t op, target, arg;
        int byte;          // status byte to look at
        std::uint8_t mask; // bits of it
        std::uint8_t expected;
    };
    // The steps run in order on one device and each builds on the last: the third expects bit 0x01
    // from the relay still set while output 1's bit 0x04 clears.
    const Step steps[] = {
        {2, 2, 1, 46, 0x04, 0x04},  // output 1 on
        {2, 0, 1, 46, 0x05, 0x05},  // relay 1 on too
        {2, 2, 2, 46, 0x05, 0x01},  // output 1 off
        {0, 2, 0, 42, 0x30, 0x20},  // perimeter 3 armed
        {1, 2, 0, 42, 0x30, 0x00},  // and disarmed
        {3, 0, 0, 42, 0xFF, 0xAA},  // protection: all armed
        {4, 8, 0, 45, 0x01, 0x01},  // input 9 simulated
        {2, 1, 16, 46, 0x02, 0x02}, // scenario 14 on relay 2: a pulse
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(std::to_string(st.op) + "/" + std::to_string(st.target) + "/" +
                     std::to_string(st.arg));
        const auto o = s.control(st.op, st.target, st.arg);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.text(), msg(T::DataSent));
        EXPECT_EQ(at(s.status(), st.byte) & st.mask, st.expected);
    }
    // Pulses end on their own.
    s.now += 2001;
    // 2001 ms is enough for both the input simulation and the scenario pulse to lapse.
    const QByteArray later = s.status();
    EXPECT_EQ(at(later, 45) & 0x01, 0);
    EXPECT_EQ(at(later, 46) & 0x02, 0);
    EXPECT_EQ(at(later, 46) & 0x01, 0x01); // a switched output stays on

    // Each triple breaks one range: target 7, perimeter index 4, input index 16, operation 9, and
    // argument 17, one past the 16 accepted above.
    for (const auto& bad :
         {std::array<std::uint8_t, 3>{2, 7, 1}, {0, 4, 0}, {4, 16, 0}, {9, 0, 0}, {2, 0, 17}}) {
        const auto o = s.control(bad[0], bad[1], bad[2]);
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.text(), msg(T::TransferCode3));
    }
}

TEST(SimControl, ArmingPassesThroughChangingMode) {
    ClockedSim s;
    // with runs the lambda on the device's model and fault set, so the arm delay is set directly.
    s.h.device.with([](DeviceModel& m, FaultSet&) { m.armDelayMs = 3000; });
    ASSERT_EQ(s.control(0, 0, 0).result, 0);
    // While the delay runs, perimeter 1's two bits read 1; at exactly 3000 ms they read 2.
    EXPECT_EQ(at(s.status(), 42) & 0x03, 1);
    s.now += 3000;
    EXPECT_EQ(at(s.status(), 42) & 0x03, 2);
}

TEST(SimPassword, LoginGuardsWritesAndCommands) {
    ClockedSim s;
    s.h.cmd("password 1234");
    std::uint8_t params[24] = {};
    // Reads are open; writes and control need a login.
    EXPECT_EQ(s.h.runBlock(K::ReadArea, FlashArea::SystemParameters, params, 24).result, 0);
    // Without a login, control answers PasswordRequired and a write answers TransferCode3.
    EXPECT_EQ(s.control(2, 0, 1).text(), msg(T::PasswordRequired));
    EXPECT_EQ(s.h.runBlock(K::WriteVerify, FlashArea::SystemParameters, params, 24).text(),
              msg(T::TransferCode3));
    // "12345" is refused: the whole password must match, not just its start.
    EXPECT_EQ(s.login("12345").text(), msg(T::PasswordRequired));
    EXPECT_EQ(s.login("1234").result, 0);
    EXPECT_EQ(s.control(2, 0, 1).result, 0);
    EXPECT_EQ(s.h.runBlock(K::WriteVerify, FlashArea::SystemParameters, params, 24).result, 0);
    // A wrong password ends the login.
    EXPECT_EQ(s.login("0000").result, 1);
    // A failed login cancels the earlier successful one.
    EXPECT_EQ(s.control(2, 0, 1).result, 1);
    // The clock needs no login.
    std::uint8_t clock[6] = {24, 3, 9, 14, 5, 0};
    EXPECT_EQ(s.h.run(K::SetClock, clock, 6).result, 0);

    // "refuse" turns away even the right password, "accept" undoes that, and "-" removes the
    // password.
    s.h.cmd("password refuse");
    EXPECT_EQ(s.login("1234").text(), msg(T::PasswordRequired));
    s.h.cmd("password accept");
    s.h.cmd("password -");
    EXPECT_EQ(s.login("anything").result, 0); // no password: every login passes
}

TEST(SimPassword, WrittenSettingsBringTheirPasswordOnRestart) {
    ClockedSim s;
    ConfigImage image = DefaultImage();
    // "4321" is written as padded text into nine bytes at offset 20 of the settings image.
    image.setTextPadded(20, 9, QStringLiteral("4321"));
    // The full 5292-byte settings block is written, the same count that reads of that area use
    // below.
    std::vector<std::uint8_t> settings(image.data(), image.data() + 5292);
    // With no password set, an empty login passes.
    ASSERT_EQ(s.login("").result, 0);
    ASSERT_EQ(s.h.runBlock(K::WriteVerify, FlashArea::Settings, settings.data(), 5292).result, 0);
    // Still the old (empty) password until the settings take effect.
    EXPECT_EQ(s.control(2, 0, 1).result, 0);
    std::uint8_t zero = 0;
    ASSERT_EQ(s.h.run(K::Restart, &zero, 1).text(), msg(T::RestartStarted));
    // After 1500 ms the device answers again and now applies the password from the written
    // settings.
    s.now += 1500;
    EXPECT_EQ(s.control(2, 0, 1).text(), msg(T::PasswordRequired));
    EXPECT_EQ(s.login("4321").result, 0);
}

TEST(SimRestart, SilentForAWhileThenAnswersAgain) {
    ClockedSim s;
    std::uint8_t zero = 0, id[88];
    // The device is still silent 1000 ms after the restart and answers by 1500 ms.
    ASSERT_EQ(s.h.run(K::Restart, &zero, 1).result, 0);
    s.now += 1000;
    EXPECT_EQ(s.h.run(K::Identify, id, 88).text(), msg(T::NoReply));
    s.now += 500;
    EXPECT_EQ(s.h.run(K::Identify, id, 88).result, 0);
}

TEST(SimKeys, PresentedKeyIsReportedToALoggedInTool) {
    ClockedSim s;
    s.h.cmd("password 77");
    // The key code is given with 3, which shows up in the low two bits of byte 8 of the reply.
    s.h.cmd("key 01A2B3C4D5E6F708 3");
    QByteArray k(12, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(k.data());
    ASSERT_EQ(s.h.run(K::ReadKeyCode, p, 12).result, 0);
    EXPECT_EQ(at(k, 8) & 3, 0); // not logged in: no key
    ASSERT_EQ(s.login("77").result, 0);
    ASSERT_EQ(s.h.run(K::ReadKeyCode, p, 12).result, 0);
    EXPECT_EQ(k.left(8), QByteArray::fromHex("01A2B3C4D5E6F708"));
    EXPECT_EQ(at(k, 8) & 3, 3);
    // After 3000 ms the key is no longer reported.
    s.now += 3000;
    ASSERT_EQ(s.h.run(K::ReadKeyCode, p, 12).result, 0);
    EXPECT_EQ(at(k, 8) & 3, 0);
}

TEST(SimClock, SetClockThenItTicks) {
    ClockedSim s;
    std::uint8_t clock[6] = {16, 3, 9, 14, 5, 0};
    ASSERT_EQ(s.h.run(K::SetClock, clock, 6).result, 0);
    // The six bytes come back as sent (16 = 0x10, 14 = 0x0E); fromHex skips the blank.
    EXPECT_EQ(s.status().left(6), QByteArray::fromHex("100309 0E0500"));
    s.now += 61000;
    // 61 seconds later the fifth byte goes from 5 to 6 and the last from 0 to 1.
    EXPECT_EQ(s.status().left(6), QByteArray::fromHex("100309 0E0601"));
    // A second byte of 13 is refused with TransferCode3.
    std::uint8_t bad[6] = {24, 13, 1, 0, 0, 0};
    EXPECT_EQ(s.h.run(K::SetClock, bad, 6).text(), msg(T::TransferCode3));
}

TEST(SimFaults, CountedAndTimedFaultsExpire) {
    ClockedSim s;
    std::uint8_t status[56];
    // after=1 lets one reply through clean, times=1 spoils only the next, and the third is fine
    // again.
    s.h.cmd("badcheck status after=1 times=1");
    EXPECT_EQ(s.h.run(K::ReadStatus, status, 56).result, 0);
    EXPECT_EQ(s.h.run(K::ReadStatus, status, 56).text(), msg(T::TransferCode2));
    EXPECT_EQ(s.h.run(K::ReadStatus, status, 56).result, 0);

    // "unplug 2" keeps the device silent until 2000 ms have passed.
    s.h.cmd("unplug 2");
    EXPECT_EQ(s.h.run(K::ReadStatus, status, 56).text(), msg(T::NoReply));
    s.now += 2000;
    EXPECT_EQ(s.h.run(K::ReadStatus, status, 56).result, 0);
}

TEST(SimIdentity, ConfigurableAndForeignTag) {
    ClockedSim s;
    ASSERT_TRUE(s.h.cmd("identity name=RZN460 mod=KL+T407D hw=12.02 fw=01.04 bl=02.00 imei=111 "
                        "id=9,8,7,6 bound=1,0,0,0"));
    const QByteArray b =
        s.h.device.with([](DeviceModel& m, FaultSet&) { return m.identity.block(); });
    EXPECT_EQ(b.mid(9, 9), QByteArray("KL+T407D\0", 9));
    // Each version becomes two bytes, the part after the dot first, its digits written as hex
    // digits: 12.02 gives 02 12.
    EXPECT_EQ(b.mid(18, 6), QByteArray::fromHex("021204010002"));
    // The four id values are 32-bit words from byte 72, so 9 is at 72 and 6 at 84; the first bound
    // value is at 40.
    EXPECT_EQ(frame::u32At(b, 72), 9u);
    EXPECT_EQ(frame::u32At(b, 84), 6u);
    EXPECT_EQ(frame::u32At(b, 40), 1u);
    // The imei text is zero-terminated at byte 56.
    EXPECT_EQ(b.mid(56, 4), QByteArray("111\0", 4));

    std::vector<std::uint8_t> settings(5292);
    ASSERT_EQ(s.h.runBlock(K::ReadArea, FlashArea::Settings, settings.data(), 5292).result, 0);
    // The first settings byte is 1 by default and 2 after foreign-tag, followed by an eight-byte
    // text.
    EXPECT_EQ(settings[0], 1);
    s.h.cmd("foreign-tag");
    ASSERT_EQ(s.h.runBlock(K::ReadArea, FlashArea::Settings, settings.data(), 5292).result, 0);
    EXPECT_EQ(settings[0], 2);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(settings.data()) + 1, 8),
              QByteArray("v.01.03\0", 8));
}

TEST(SimInput, FramesNeedTheModeSwitch) {
    SimDevice d;
    // Before "BINARY\r" a frame gets no reply at all.
    EXPECT_TRUE(d.receive(frame::build(5, {})).isEmpty());
    const QByteArray reply = d.receive(QByteArray("BINARY\r") + frame::build(5, {}));
    ASSERT_EQ(reply.size(), 1 + 93);
    EXPECT_EQ(reply.mid(1, 2), QByteArray::fromHex("0505"));
    // Two frames are recorded, so the unanswered frame sent before the mode switch was logged too.
    const auto frames = d.receivedFrames();
    ASSERT_EQ(frames.size(), 2u);
    // These five bytes are what frame::build(5, {}) sends.
    EXPECT_EQ(frames[1], QByteArray::fromHex("05050000FB"));
}

TEST(SimInput, WrongInputIsLoggedNeverAnsweredAndNeverCrashes) {
    qint64 now = 0;
    SimDevice d([&now] { return now; });
    d.receive("BINARY\r");
    // Unknown command, bad check byte, wrong payload sizes: no reply.
    QByteArray bad = frame::build(12, {});
    bad[bad.size() - 1] = 0;
    EXPECT_TRUE(d.receive(frame::build(99, {})).isEmpty());
    EXPECT_TRUE(d.receive(bad).isEmpty());
    EXPECT_TRUE(d.receive(frame::build(7, QByteArray(3, '\0'))).isEmpty());
    EXPECT_TRUE(d.receive(frame::blockReadRequest(7, 5200, 200)).isEmpty()); // past the area
    EXPECT_TRUE(d.receive("hello\r").isEmpty());
    // Each of the three log kinds must appear at least once.
    bool sawBad = false, sawJunk = false, sawNote = false;
    for (const SimLogEntry& e : d.log()) {
        sawBad |= e.type == SimLogEntry::Type::BadFrame;
        sawJunk |= e.type == SimLogEntry::Type::Junk;
        sawNote |= e.type == SimLogEntry::Type::Note && e.note.contains("unknown command 99");
    }
    EXPECT_TRUE(sawBad && sawJunk && sawNote);

    // Random bytes in random chunks, then a normal exchange still works.
    QRandomGenerator rng(460);
    for (int i = 0; i < 2000; ++i) {
        QByteArray chunk(static_cast<int>(rng.bounded(1, 40)), '\0');
        for (char& c : chunk)
            c = static_cast<char>(rng.bounded(256));
        // Every seventh chunk starts with 0x05, the first byte of a frame, so the reader keeps
        // trying to parse frames out of junk.
        if (i % 7 == 0)
            chunk[0] = 0x05;
        d.receive(chunk);
        now += rng.bounded(0, 30);
    }
    // The final exchange comes 1000 ms after the junk and sends "BINARY\r" again before its frame.
    now += 1000;
    const QByteArray reply = d.receive(QByteArray("BINARY\r") + frame::build(5, {}));
    EXPECT_EQ(reply.size(), 1 + 93);
}

// Blocks that end past an area, above all those whose end passes 2^32 and
// would wrap to a small number in 32 bits: a read gets no answer, a write is
// refused, and no area changes.
TEST(SimInput, BlocksOutsideAnAreaAreRefusedAndChangeNothing) {
    SimDevice d;
    d.receive("BINARY\r");
    // Copies of every area, so any change made by a refused block shows up when compared
    // afterwards.
    const auto areas = [&d] {
        return d.with([](DeviceModel& m, FaultSet&) {
            std::vector<QByteArray> all;
            for (int a = 1; a <= DeviceModel::kAreaCount; ++a)
                all.push_back(m.area(a));
            return all;
        });
    };
    const std::vector<QByteArray> before = areas();
    // The status byte of a write's acknowledgement; -1 when it is none.
    const auto writeStatus = [&d](std::uint8_t command, std::uint32_t address, int count) {
        const auto reply = frame::parse(
            d.receive(frame::blockWriteRequest(command, address, QByteArray(count, 'Z'))));
        // An acknowledgement is a frame with an 8-byte payload whose byte 6 is the status;
        // anything else gives −1, which never equals 3.
        return reply && reply->payload.size() == 8 ? int(std::uint8_t(reply->payload[6])) : -1;
    };
    for (int a = 1; a <= DeviceModel::kAreaCount; ++a) {
        const auto write = *flashWriteCommand(static_cast<FlashArea>(a));
        const auto read = *flashReadCommand(static_cast<FlashArea>(a));
        // The size sets the last two cases: a start at the end of the area, and one byte before it
        // with a count of 2.
        const std::uint32_t size = std::uint32_t(DeviceModel::areaSize(a));
        const struct {
            std::uint32_t address;
            int count;
        } outside[] = {
            // Ends that pass 2^32 and wrap to 0, 1 and 10 (the smallest area).
            {0xFFFFFF00u, 256},
            {0xFFFFFFFFu, 1},
            {0xFFFFFFFFu, 2},
            {0xFFFFFF0Au, 256},
            {0xFFFFFFF0u, 32},
            // Starts far away, and ends one byte past the area.
            {0x80000000u, 16},
            {size, 1},
            {size - 1, 2},
        };
        for (const auto& c : outside) {
            EXPECT_EQ(writeStatus(write, c.address, c.count), 3)
                << "area " << a << " write at " << c.address << " count " << c.count;
            // The count is cast to 16 bits; every count used here is at most 256 and fits.
            EXPECT_TRUE(d.receive(frame::blockReadRequest(read, c.address,
                                                          static_cast<std::uint16_t>(c.count)))
                            .isEmpty())
                << "area " << a << " read at " << c.address << " count " << c.count;
        }
    }
    // No refused write may have touched any area.
    EXPECT_EQ(areas(), before);

    // The last byte of an area is inside it: written and read back.
    const std::uint32_t last = std::uint32_t(DeviceModel::areaSize(5)) - 1;
    // last is the final offset of area 5, written through the system-parameters command and
    // expected to succeed with status 0.
    EXPECT_EQ(writeStatus(*flashWriteCommand(FlashArea::SystemParameters), last, 1), 0);
    const auto back = frame::parse(d.receive(
        frame::blockReadRequest(*flashReadCommand(FlashArea::SystemParameters), last, 1)));
    ASSERT_TRUE(back.has_value());
    // Read data follows six bytes of payload header, here the single 'Z'.
    EXPECT_EQ(back->payload.mid(6), QByteArray("Z"));
}

TEST(SimCommands, WrongLinesAreRefusedAndChangeNothing) {
    SimDevice d;
    // The status block taken before the commands, compared at the end.
    const QByteArray before = d.with([](DeviceModel& m, FaultSet&) { return m.statusBlock(0); });
    const char* bad[] = {"bogus",           "noreply foo",
                         "short 5 bytes=x", "input 0 on",
                         "input 17 on",     "input 1 value 5000",
                         "output 8 on",     "perimeter 5 arm",
                         "key 0102",        "key ZZA2B3C4D5E6F708",
                         "supply 99",       "battery 101",
                         "temp 500",        "gsm x",
                         "gsm 1 32",        "identity hw=1.2",
                         "identity nokey",  "identity id=1,2,3",
                         "writes refuse 0", "silent maybe",
                         "unplug -1",       "password",
                         "inputflags 4"};
    // Every bad line must fail and say why, with non-empty output.
    for (const char* line : bad) {
        const SimCommandResult r = RunSimCommand(d, QString::fromLatin1(line));
        EXPECT_FALSE(r.ok) << line;
        EXPECT_FALSE(r.output.isEmpty()) << line;
    }
    // The status block is unchanged, so a refused line applied none of its parts.
    EXPECT_EQ(d.with([](DeviceModel& m, FaultSet&) { return m.statusBlock(0); }), before);
    const SimCommandResult help = RunSimCommand(d, QStringLiteral("help"));
    EXPECT_TRUE(help.ok);
    for (const char* word : {"noreply", "short", "badcheck", "badheader", "unplug", "silent",
                             "writes", "password", "key", "input", "supply", "battery", "temp"})
        EXPECT_TRUE(help.output.contains(QLatin1String(word))) << word;
    EXPECT_TRUE(RunSimCommand(d, QStringLiteral("status")).ok);
    // A line of blanks and a comment succeeds.
    EXPECT_TRUE(RunSimCommand(d, QStringLiteral("  # a comment")).ok);
}

} // namespace
