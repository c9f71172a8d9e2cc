/*
 * Implements the shared steps of every device operation on top of RunTransaction and
 * IdentifyAndCheck, reading the port, texts, channel factory and input handling from the
 * OperationHost on each call. An operation runs IdentifyAndLogIn, then its block transfers or
 * commands, and ends with Epilogue or, after a restart, ResumeAfterRestart. The status handlers
 * decide whether texts reach the host's line, a page, or nobody.
 */
#include "ops/transfer_steps.h"

#include "config/defaults.h"
#include "config/image_layout.h"

#include <cstring>

namespace ops {

// An empty handler falls back to the host's status line, so the sink always has somewhere to send
// texts.
HostIdentificationSink::HostIdentificationSink(OperationHost& host, StatusHandler status)
    : host_(host), status_(status ? std::move(status) : HostStatus(host)) {}

void HostIdentificationSink::showStatus(const QString& text, StatusColour colour) {
    status_(text, colour);
}

void HostIdentificationSink::showIdentification(const DeviceIdentity& identity) {
    host_.showIdentification(identity);
}

// A refused device goes to the host's own status line even when texts are routed to a page; every
// other refusal uses the chosen handler.
void HostIdentificationSink::showRefusal(IdentifyOutcome why, const QString& text,
                                         StatusColour colour) {
    if (why == IdentifyOutcome::DeviceNotSupported)
        host_.showStatus(text, colour);
    else
        status_(text, colour);
}

TransactionLine LineOf(OperationHost& host) {
    // The last field is true unless the host drops input itself, so a busy window's clicks are not
    // queued to run after the transaction.
    return {host.portName(), host.transactionMessages(), host.channelFactory(),
            [&host](const QString& name) { host.showPortOpened(name); }, !host.dropsUserInput()};
}

TransactionReport RunBlockTransfer(OperationHost& host, TransactionKind kind, FlashArea area,
                                   std::uint8_t* buffer, int size, const StatusHandler& onStatus,
                                   const ProgressHandler& onProgress) {
    return RunTransaction(LineOf(host), {kind, buffer, size, area}, onStatus, onProgress);
}

TransactionReport RunCommand(OperationHost& host, TransactionKind kind, std::uint8_t* buffer,
                             int size, const StatusHandler& onStatus) {
    return RunTransaction(LineOf(host), {kind, buffer, size}, onStatus);
}

IdentifyResult Identify(OperationHost& host, const StatusHandler& status, bool refusalInRed) {
    HostIdentificationSink sink(host, status);
    IdentifyOptions options;
    options.messages = host.transactionMessages();
    options.channelFactory = host.channelFactory();
    options.refusalInRed = refusalInRed;
    options.onPortOpened = [&host](const QString& name) { host.showPortOpened(name); };
    options.holdUserInput = !host.dropsUserInput();
    return IdentifyAndCheck(host.portName(), sink, options);
}

AdminPasswordBytes EmptyPassword() {
    return AdminPasswordBytes{};
}

LinkOutcome LogIn(OperationHost& host, AdminPasswordBytes password, const StatusHandler& onStatus) {
    return RunCommand(host, TransactionKind::Password, password.data(),
                      static_cast<int>(password.size()), onStatus)
        .outcome;
}

// Only PasswordRequired leads to asking; success or a line failure is returned as it is. The asked
// password stays in the image whether or not the retry succeeds, and a second refusal is returned
// without asking again.
LinkOutcome LogInAsAdministrator(OperationHost& host, const StatusHandler& onStatus) {
    const LinkOutcome first = LogIn(host, AdminPassword(host.image()), onStatus);
    if (first != LinkOutcome::PasswordRequired)
        return first;
    const std::optional<QString> asked = host.askPassword();
    if (!asked)
        return first;
    SetAdminPassword(host.image(), *asked);
    return LogIn(host, AdminPassword(host.image()), onStatus);
}

Outcome IdentifyAndLogIn(OperationHost& host, bool logIn, DeviceIdentity* identity) {
    // The busy state comes first so that the window cannot be closed while
    // monitoring is being stopped; it is entered again after the page switch,
    // because leaving the system parameters page turns device commands back on.
    host.setBusy(true);
    host.stopMonitoring();
    host.selectRootPage();
    host.setBusy(true);

    const IdentifyResult id = Identify(host);
    // Filled before the support check, so a caller also gets the identity of a controller that was
    // refused.
    if (identity)
        *identity = id.identity;
    if (!id.supported())
        return OutcomeOf(id.outcome);
    if (logIn)
        return OutcomeOf(LogInAsAdministrator(host, HostStatus(host)));
    return Outcome::Done;
}

void Epilogue(OperationHost& host) {
    host.setBusy(false);
    host.startMonitoring();
}

// Dashes replace the old identification on screen while the controller is away.
void ResumeAfterRestart(OperationHost& host) {
    host.showIdentification(ParseDeviceId(DeviceIdBlock::placeholder()));
    host.resumeAfter(kRestartResumeMs);
}

// strncmp stops at the first difference or the first zero byte, so bytes after a shared terminator
// are ignored; a tag with no zero in its range is compared in full.
bool HasKnownConfigTag(const ConfigImage& image) {
    const ConfigImage& reference = DefaultImage();
    if (image.u8(0) != reference.u8(0))
        return false;
    // Bytes 1..8 as text: equal up to the first zero byte, at most 8 characters.
    return std::strncmp(reinterpret_cast<const char*>(image.data() + 1),
                        reinterpret_cast<const char*>(reference.data() + 1),
                        layout::kConfigTagSize - 1) == 0;
}

// The handlers capture the host by reference and must not outlive it.
StatusHandler HostStatus(OperationHost& host) {
    return [&host](const QString& text, StatusColour colour) { host.showStatus(text, colour); };
}

ProgressHandler HostProgress(OperationHost& host) {
    return [&host](int position, int maximum) { host.showProgress(position, maximum); };
}

// Used for commands whose texts would overwrite the outcome already on screen.
StatusHandler Unseen() {
    return [](const QString&, StatusColour) {};
}

} // namespace ops
