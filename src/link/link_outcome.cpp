/*
 * Maps a transaction's outcome to its status text and colour. Success takes the kind's success
 * text, errors look up the kErrors table for a message index and whether the port name follows,
 * NotRun gives an empty text and InvalidArea has its own text.
 */
#include "link/link_outcome.h"

#include <array>

namespace {

namespace T = TransactionText;

struct OutcomeText {
    LinkOutcome outcome;
    // An index past the end of `messages` yields an empty string through QStringList::value.
    int text; // index into TransactionMessages
    // The port name is appended directly, with no separator.
    bool withPort;
};

// The error texts; success takes the kind's text, NotRun and InvalidArea have their own.
constexpr std::array<OutcomeText, 11> kErrors = {{
    {LinkOutcome::CannotOpen, T::CannotOpen, true},
    {LinkOutcome::PortError, T::PortError, true},
    {LinkOutcome::NoReply, T::NoReply, false},
    {LinkOutcome::IncompleteReply, T::NoCorrectReply, false},
    {LinkOutcome::ShortBlock, T::TransferCode1, false},
    {LinkOutcome::BadCheckByte, T::TransferCode2, false},
    {LinkOutcome::BadReply, T::TransferCode3, false},
    {LinkOutcome::FlashError, T::FlashError, false},
    {LinkOutcome::PasswordRequired, T::PasswordRequired, false},
    {LinkOutcome::VerifyMismatch, T::Mismatch, false},
    {LinkOutcome::DataDiffer, T::DataDiffer, false},
}};

} // namespace

QString LinkOutcomeText(LinkOutcome outcome, TransactionKind kind, const QStringList& messages,
                        const QString& portName) {
    switch (outcome) {
    case LinkOutcome::NotRun:
        return QString();
    case LinkOutcome::Success:
        return messages.value(kindInfo(kind).successText);
    case LinkOutcome::InvalidArea:
        return FlashAreaIdErrorText();
    default:
        break;
    }
    // An outcome that is not handled above and not in the table gives an empty text.
    for (const OutcomeText& e : kErrors)
        if (e.outcome == outcome)
            return messages.value(e.text) + (e.withPort ? portName : QString());
    return QString();
}

// Every outcome other than NotRun and Success, InvalidArea included, is shown as an error.
StatusColour LinkOutcomeColour(LinkOutcome outcome) {
    switch (outcome) {
    case LinkOutcome::NotRun:
        return StatusColour::Progress;
    case LinkOutcome::Success:
        return StatusColour::Success;
    default:
        return StatusColour::Error;
    }
}
