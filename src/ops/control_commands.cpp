#include "ops/control_commands.h"

#include "ops/transfer_steps.h"

namespace ops {

Result SendControlCommand(OperationHost& host, const ControlCommand& command) {
    // Busy first, as every operation: stopping monitoring waits in an event
    // loop, and a close request served there must already be refused.
    host.setBusy(true);
    host.stopMonitoring();
    const auto giveUp = [&host](Outcome why) {
        host.setBusy(false);
        host.startMonitoring();
        return why;
    };
    const IdentifyResult id = Identify(host);
    if (!id.supported())
        return giveUp(OutcomeOf(id.outcome));
    const LinkOutcome login = LogInAsAdministrator(host, HostStatus(host));
    if (login != LinkOutcome::Success)
        return giveUp(OutcomeOf(login));

    QByteArray payload = command.payload();
    const TransactionReport sent =
        RunCommand(host, TransactionKind::Control, reinterpret_cast<std::uint8_t*>(payload.data()),
                   static_cast<int>(payload.size()), Unseen());
    host.showCommandResult(sent.text);
    host.startMonitoring();
    host.setBusy(false);
    return OutcomeOf(sent.outcome);
}

} // namespace ops
