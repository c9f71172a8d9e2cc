#pragma once
// What a device operation ended with. The command-line tool chooses its exit
// status from it; what the window shows is the text of the transaction or
// check that decided it, which the operation has already shown.
#include "link/identification.h"
#include "link/link_outcome.h"

namespace ops {

enum class Outcome {
    Done,                 // did what was asked
    NoController,         // the identification failed: no answer, a bad reply, the port
    DeviceNotSupported,   // another device answered
    VersionNotSupported,  // a firmware version the tool does not work with
    PasswordRefused,      // the controller refused the password
    TransferFailed,       // a transfer or command failed on the line, or the data
                          // written did not read back
    DataDiffer,           // compare: the controller's settings differ from the image
    ForeignConfiguration, // read: the controller holds settings of another format;
                          // the image got the standard configuration instead
    HardwareMisfit,       // the configuration cannot run on the controller's hardware
    Cancelled,            // the factory reset's countdown did not complete
};

// An operation's result: its outcome, and true when it did what was asked.
struct Result {
    Outcome outcome = Outcome::Done;
    // A write to the controller began and did not complete: its flash may hold
    // a mix of new and old settings, which take effect at its next restart.
    bool writeIncomplete = false;
    // The settings were written and verified, and the mode memory the user
    // asked to clear was not: its write failed.
    bool modesNotCleared = false;

    Result(Outcome o = Outcome::Done) : outcome(o) {}
    operator bool() const { return outcome == Outcome::Done; }
    bool operator==(Outcome o) const { return outcome == o; }
};

// The operation's outcome when this transaction or identification decided it.
Outcome OutcomeOf(LinkOutcome transaction);
Outcome OutcomeOf(IdentifyOutcome identification);

} // namespace ops
