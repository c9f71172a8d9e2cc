#pragma once
// What one transaction ended with. The text a transaction ends on, and its
// colour, follow from its outcome; callers decide by the outcome, never by
// comparing texts.
#include "link/transaction_kind.h"
#include "link/transaction_messages.h"

#include <QString>
#include <QStringList>
#include <cstdint>

enum class LinkOutcome : std::uint8_t {
    NotRun,           // the transaction has not ended (yet)
    Success,          // the kind's success text
    CannotOpen,       // the port cannot be opened
    PortError,        // the port failed during the exchange
    NoReply,          // the controller did not answer
    IncompleteReply,  // a reply to a request or command of the wrong size
    ShortBlock,       // a block reply of the wrong size, or none ("код 1")
    BadCheckByte,     // a reply with a wrong check byte ("код 2")
    BadReply,         // a wrong header or an unknown refusal ("код 3"), or a
                      // request the frames cannot carry
    FlashError,       // status 1: the controller's memory failed
    PasswordRequired, // status 2: refused without the password (also a refused log-in)
    VerifyMismatch,   // written data read back differently
    DataDiffer,       // compared data differ from the caller's
    InvalidArea,      // a memory area outside 1..7
};

// The text of an outcome in the status texts `messages` (the twenty
// TransactionMessages; missing entries read as empty): the success text of
// `kind`, the error text, with the port name after the port's own errors.
QString LinkOutcomeText(LinkOutcome outcome, TransactionKind kind, const QStringList& messages,
                        const QString& portName);
// Blue for success, red for every failure, black before the end.
StatusColour LinkOutcomeColour(LinkOutcome outcome);
