/*
 * Maps the result of one transaction or of the identification to the Outcome an operation returns,
 * the value the command-line tool turns into its exit status.
 */
#include "ops/outcome.h"

namespace ops {

Outcome OutcomeOf(LinkOutcome transaction) {
    switch (transaction) {
    case LinkOutcome::Success:
        return Outcome::Done;
    case LinkOutcome::PasswordRequired:
        return Outcome::PasswordRefused;
    case LinkOutcome::DataDiffer:
        return Outcome::DataDiffer;
    default:
        return Outcome::TransferFailed;
    }
}

Outcome OutcomeOf(IdentifyOutcome identification) {
    switch (identification) {
    case IdentifyOutcome::Supported:
        return Outcome::Done;
    case IdentifyOutcome::DeviceNotSupported:
        return Outcome::DeviceNotSupported;
    case IdentifyOutcome::VersionNotSupported:
        return Outcome::VersionNotSupported;
    // A failed identification leaves the switch and ends as NoController, as does any value the
    // switch does not list.
    case IdentifyOutcome::NoIdentification:
        break;
    }
    return Outcome::NoController;
}

} // namespace ops
