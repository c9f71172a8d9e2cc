// What a transaction ended with, and the text and colour that follow from it:
// every outcome's text in the built-in and in a replaced table, and the
// transaction's own last text and colour agreeing with its outcome for real
// exchanges with the simulated controller.
#include "link/link_outcome.h"
#include "link/run_transaction.h"
#include "link/transaction_thread.h"
#include "support/qt_print.h"
#include "support/sim_link_harness.h"

#include <gtest/gtest.h>

namespace {

namespace T = TransactionText;
using K = TransactionKind;
using O = LinkOutcome;

// Looks up a text in the built-in table by a TransactionText constant; the expected strings below
// are built from it.
QString msg(int index) {
    return DefaultTransactionMessages().at(index);
}

// NotRun alone has no text and the progress colour. Success with Identify takes VersionRead and
// the success colour, and every failure is red. Only CannotOpen and PortError carry the port name,
// appended after their text.
TEST(LinkOutcomeText, EveryOutcomeHasItsTextAndColour) {
    const struct {
        O outcome;
        QString text;
        StatusColour colour;
    } table[] = {
        {O::NotRun, QString(), StatusColour::Progress},
        {O::Success, msg(T::VersionRead), StatusColour::Success},
        {O::CannotOpen, msg(T::CannotOpen) + "COM9", StatusColour::Error},
        {O::PortError, msg(T::PortError) + "COM9", StatusColour::Error},
        {O::NoReply, msg(T::NoReply), StatusColour::Error},
        {O::IncompleteReply, msg(T::NoCorrectReply), StatusColour::Error},
        {O::ShortBlock, msg(T::TransferCode1), StatusColour::Error},
        {O::BadCheckByte, msg(T::TransferCode2), StatusColour::Error},
        {O::BadReply, msg(T::TransferCode3), StatusColour::Error},
        {O::FlashError, msg(T::FlashError), StatusColour::Error},
        {O::PasswordRequired, msg(T::PasswordRequired), StatusColour::Error},
        {O::VerifyMismatch, msg(T::Mismatch), StatusColour::Error},
        {O::DataDiffer, msg(T::DataDiffer), StatusColour::Error},
        {O::InvalidArea, FlashAreaIdErrorText(), StatusColour::Error},
    };
    for (const auto& row : table) {
        const int n = static_cast<int>(row.outcome);
        // The kind only changes the Success text, so Identify serves every row here.
        EXPECT_EQ(LinkOutcomeText(row.outcome, K::Identify, DefaultTransactionMessages(), "COM9"),
                  row.text)
            << n;
        EXPECT_EQ(LinkOutcomeColour(row.outcome), row.colour) << n;
    }
}

// Success has one text per kind: DataEqual for a compare, ProgrammingDone for a write with verify,
// RestartStarted for a restart.
TEST(LinkOutcomeText, SuccessTakesTheKindsTextAndAReplacedTableIsUsed) {
    const QStringList messages = DefaultTransactionMessages();
    EXPECT_EQ(LinkOutcomeText(O::Success, K::CompareArea, messages, {}), msg(T::DataEqual));
    EXPECT_EQ(LinkOutcomeText(O::Success, K::WriteVerify, messages, {}), msg(T::ProgrammingDone));
    EXPECT_EQ(LinkOutcomeText(O::Success, K::Restart, messages, {}), msg(T::RestartStarted));
    QStringList english;
    for (int i = 0; i < T::kCount; ++i)
        english << QStringLiteral("text %1 ").arg(i);
    // The text is taken by index from whatever table is passed, and NoReply sits at 14 and
    // CannotOpen at 0. The port is joined on with nothing in between, so the table's own trailing
    // blank gives "text 0 COM1".
    EXPECT_EQ(LinkOutcomeText(O::NoReply, K::Identify, english, "COM1"), "text 14 ");
    EXPECT_EQ(LinkOutcomeText(O::CannotOpen, K::Identify, english, "COM1"), "text 0 COM1");
}

// A real exchange: the outcome, and the last text and colour it reported.
struct ExchangeCase {
    const char* name;
    // Sent to the simulated controller's console before the run to make it misbehave; nullptr
    // leaves it answering normally.
    const char* fault; // a console command, or nullptr
    K kind;
    FlashArea area;
    int size;
    O expected;
};

std::ostream& operator<<(std::ostream& os, const ExchangeCase& c) {
    return os << c.name;
}

class TransactionEnd : public ::testing::TestWithParam<ExchangeCase> {};

// The outcome is NotRun until the thread has run. Afterwards the result is 0 only for Success and
// 1 otherwise. The thread's last text, and the last status the harness saw, must equal what
// LinkOutcomeText and LinkOutcomeColour give for the expected outcome and port.
TEST_P(TransactionEnd, ItsLastTextAndColourFollowItsOutcome) {
    const ExchangeCase& c = GetParam();
    SimLinkHarness h;
    if (c.fault)
        h.cmd(QString::fromLatin1(c.fault));
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(c.size), 0x5A);
    // The 0 before the port is the start address; the buffer is filled with 0x5A so that a write
    // differs from the controller's memory.
    TransactionThread t(c.kind, c.area, buffer.data(), c.size, 0, QString::fromLatin1(h.kPort));
    EXPECT_EQ(t.outcome(), O::NotRun);
    const TransactionOutcome seen = h.run(t);
    EXPECT_EQ(t.outcome(), c.expected);
    EXPECT_EQ(t.result(), c.expected == O::Success ? 0 : 1);
    const QString text = LinkOutcomeText(c.expected, c.kind, DefaultTransactionMessages(), h.kPort);
    EXPECT_EQ(t.lastText(), text);
    EXPECT_EQ(seen.text(), text);
    EXPECT_EQ(seen.colour(), LinkOutcomeColour(c.expected));
}

// The lambda names each instance after its case, and those names use only letters, digits and
// underscores, as test names require.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, TransactionEnd,
    ::testing::Values(
        ExchangeCase{"identified", nullptr, K::Identify, FlashArea::Invalid, 88, O::Success},
        ExchangeCase{"silence", "silent on", K::ReadStatus, FlashArea::Invalid, 56, O::NoReply},
        ExchangeCase{"refused_password", "password refuse", K::Password, FlashArea::Invalid, 9,
                     O::PasswordRequired},
        ExchangeCase{"compare_differs", nullptr, K::CompareArea, FlashArea::SystemParameters, 24,
                     O::DataDiffer},
        ExchangeCase{"writes_ignored", "writes ignore", K::WriteVerify, FlashArea::SystemParameters,
                     24, O::VerifyMismatch},
        ExchangeCase{"short_block", "short read", K::ReadArea, FlashArea::SystemParameters, 24,
                     O::ShortBlock},
        ExchangeCase{"bad_check_byte", "badcheck id", K::Identify, FlashArea::Invalid, 88,
                     O::BadCheckByte},
        ExchangeCase{"memory_error", "writes refuse 1", K::WriteVerify, FlashArea::ModesMemory, 10,
                     O::FlashError},
        ExchangeCase{"invalid_area", nullptr, K::ReadArea, FlashArea::Invalid, 24, O::InvalidArea}),
    [](const auto& info) { return std::string(info.param.name); });

// RunTransaction takes the port, the message table and the channel factory from a TransactionLine.
// The callback receives each status as it is shown, and the returned report holds the final
// outcome, text and colour.
TEST(RunTransaction, ReportsTheOutcomeWithTheLinesTextsAndChannel) {
    SimLinkHarness h;
    h.cmd(QStringLiteral("noreply status"));
    QStringList texts = DefaultTransactionMessages();
    // Only NoReply is replaced, so "No reply" in the report shows that the line's own table
    // supplied the failure text.
    texts[T::NoReply] = QStringLiteral("No reply");
    std::uint8_t block[56] = {};
    QStringList shown;
    TransactionLine line;
    line.portName = QString::fromLatin1(h.kPort);
    line.messages = texts;
    line.channelFactory = h.link.factory();
    const TransactionReport r =
        RunTransaction(line, {K::ReadStatus, block, 56},
                       [&shown](const QString& text, StatusColour) { shown << text; });
    EXPECT_EQ(r.outcome, O::NoReply);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.text, QStringLiteral("No reply"));
    EXPECT_EQ(r.colour, StatusColour::Error);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), r.text);

    std::uint8_t id[88] = {};
    line.messages.clear(); // the built-in texts
    // No status callback is passed here, and the report alone carries the result.
    const TransactionReport ok = RunTransaction(line, {K::Identify, id, 88});
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.text, msg(T::VersionRead));
    EXPECT_EQ(ok.colour, StatusColour::Success);
    EXPECT_EQ(id[0], 'R'); // the block arrived
}

} // namespace
