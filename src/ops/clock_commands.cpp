/*
 * Sets the controller clock as one operation: busy, monitoring stopped, identification, a SetClock
 * command, then monitoring restarted and busy cleared.
 */
#include "ops/clock_commands.h"

#include "ops/transfer_steps.h"

#include <QCoreApplication>

namespace ops {

Result SetControllerClock(OperationHost& host, const std::function<ClockBytes()>& clockAtSending,
                          QString* text) {
    // Busy first, as every operation: stopping monitoring waits in an event
    // loop, and a close request served there must already be refused.
    host.setBusy(true);
    host.stopMonitoring();
    const IdentifyResult id = Identify(host);
    if (!id.supported()) {
        Epilogue(host);
        // When no controller answered, the identification's transaction text is shown; for an
        // unsupported device or version, the fixed text is shown.
        if (text)
            *text = id.outcome == IdentifyOutcome::NoIdentification
                        ? id.transactionText
                        : QCoreApplication::translate(
                              "texts", "устройство или его версия не поддерживается");
        return OutcomeOf(id.outcome);
    }
    // The clock bytes are taken only after identification has succeeded, just before they are
    // sent.
    ClockBytes clock = clockAtSending();
    const TransactionReport sent = RunCommand(host, TransactionKind::SetClock, clock.data(),
                                              static_cast<int>(clock.size()), Unseen());
    host.showCommandResult(sent.text);
    if (text)
        *text = sent.text;
    host.startMonitoring();
    host.setBusy(false);
    return OutcomeOf(sent.outcome);
}

// Every outcome except these three counts as sent; these three stop at identification.
bool CommandWasSent(Outcome outcome) {
    return outcome != Outcome::NoController && outcome != Outcome::DeviceNotSupported &&
           outcome != Outcome::VersionNotSupported;
}

} // namespace ops
