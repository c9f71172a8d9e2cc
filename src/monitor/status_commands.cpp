/*
 * Sends one control command for a host. It stops the monitoring, marks the host busy, identifies
 * and checks the controller, logs in with the administrative password, and then sends the
 * command's payload. HostSink passes the identification texts to the host. The password step's
 * texts go to the host's status line. The command's own texts are not passed on; only its final
 * text is shown. Each way out restarts the monitoring and clears the busy state.
 */
#include "monitor/status_commands.h"

#include "link/identification.h"
#include "link/run_transaction.h"

namespace {

class HostSink : public IdentificationSink {
public:
    explicit HostSink(StatusCommandHost& host) : host_(host) {}
    void showStatus(const QString& text, StatusColour colour) override {
        host_.showStatus(text, colour);
    }
    void showIdentification(const DeviceIdentity& identity) override {
        host_.showIdentification(identity);
    }

private:
    StatusCommandHost& host_;
};

// Runs a command-kind transaction; `onStatus` (may be empty) receives its texts.
TransactionReport Transact(StatusCommandHost& host, TransactionKind kind, QByteArray& payload,
                           const StatusHandler& onStatus) {
    return RunTransaction(
        {host.portName(), host.transactionMessages(), host.channelFactory()},
        {kind, reinterpret_cast<std::uint8_t*>(payload.data()), static_cast<int>(payload.size())},
        onStatus);
}

} // namespace

// Keeps at most the first 8 bytes and pads with zero bytes to 9, so the last byte is always zero.
// For example, a 5-byte password gets four zero bytes, and a 10-byte one loses its last two.
QByteArray PasswordPayload(const QByteArray& password) {
    QByteArray bytes = password.left(8);
    bytes.resize(9, '\0');
    return bytes;
}

CommandOutcome RunStatusCommand(StatusCommandHost& host, const ControlCommand& command) {
    host.stopMonitoring();
    host.setBusy(true);
    // Every early exit clears busy, restarts the monitoring and returns its reason.
    const auto giveUp = [&host](CommandOutcome why) {
        host.setBusy(false);
        host.startMonitoring();
        return why;
    };

    HostSink sink(host);
    IdentifyOptions options;
    options.messages = host.transactionMessages();
    options.channelFactory = host.channelFactory();
    // Also taken when no controller answered at all.
    if (!IdentifyAndCheck(host.portName(), sink, options).supported())
        return giveUp(CommandOutcome::NotIdentified);

    const StatusHandler toStatusLine = [&host](const QString& text, StatusColour colour) {
        host.showStatus(text, colour);
    };
    QByteArray password = PasswordPayload(host.password());
    if (!Transact(host, TransactionKind::Password, password, toStatusLine).ok())
        return giveUp(CommandOutcome::PasswordRefused);

    // The command's own texts go to a hidden label; only its last one is shown.
    QByteArray payload = command.payload();
    // The outcome depends on this transaction alone, since the log-in has already succeeded.
    const TransactionReport sent = Transact(host, TransactionKind::Control, payload, {});
    host.showCommandResult(sent.text);
    host.startMonitoring();
    host.setBusy(false);
    return sent.ok() ? CommandOutcome::Sent : CommandOutcome::CommandFailed;
}
