#pragma once
// The building blocks every device operation is made of: one transaction run
// with the host's line, the identification prologue, the log-in, the end of
// an operation, and the configuration tag check.
#include "config/admin_password.h"
#include "link/identification.h"
#include "link/run_transaction.h"
#include "link/transaction_kind.h"
#include "ops/operation_host.h"
#include "ops/outcome.h"

#include <cstdint>

namespace ops {

// Time the controller needs after a restart before monitoring may look at it.
constexpr int kRestartResumeMs = 3000;

// The identification of an operation. The block goes to the host's
// identification display; the transaction's texts and a refused version go to
// `status` (the host's status line unless given); a refused device always goes
// to the host's status line.
class HostIdentificationSink : public IdentificationSink {
public:
    explicit HostIdentificationSink(OperationHost& host, StatusHandler status = {});
    void showStatus(const QString& text, StatusColour colour) override;
    void showIdentification(const DeviceIdentity& identity) override;
    void showRefusal(IdentifyOutcome why, const QString& text, StatusColour colour) override;

private:
    OperationHost& host_;
    StatusHandler status_;
};

// The port, texts and channel of the host's transactions.
TransactionLine LineOf(OperationHost& host);

// A block transfer (kinds 0, 1, 2) of `size` bytes from address 0 of `area`.
// Kind 0 writes `buffer` only when the whole range arrived.
TransactionReport RunBlockTransfer(OperationHost& host, TransactionKind kind, FlashArea area,
                                   std::uint8_t* buffer, int size, const StatusHandler& onStatus,
                                   const ProgressHandler& onProgress = {});
// A single request or command (kinds 3..11).
TransactionReport RunCommand(OperationHost& host, TransactionKind kind, std::uint8_t* buffer,
                             int size, const StatusHandler& onStatus);

// Identifies and checks the controller on the host's line (see
// HostIdentificationSink for where the texts go).
IdentifyResult Identify(OperationHost& host, const StatusHandler& status = {},
                        bool refusalInRed = false);

// Nine zero bytes: the empty password of the factory reset.
AdminPasswordBytes EmptyPassword();
// Log-in (kind 9) with these 9 bytes.
LinkOutcome LogIn(OperationHost& host, AdminPasswordBytes password, const StatusHandler& onStatus);
// Log-in with the image's administrative password; when the controller
// refuses it and the host asks its user for another, that one goes into the
// image and is tried once.
LinkOutcome LogInAsAdministrator(OperationHost& host, const StatusHandler& onStatus);

// The identification prologue of an operation: stop monitoring, show the root
// page (storing the page that was visible), enter the busy state, identify
// and check the controller and, when `logIn`, send the administrator
// password. The texts go to the host's status line. Anything but Done means
// the operation must end (the reason is on screen); `identity` receives what
// was shown.
Outcome IdentifyAndLogIn(OperationHost& host, bool logIn, DeviceIdentity* identity = nullptr);
// The end of an operation: leave the busy state and start monitoring again.
void Epilogue(OperationHost& host);
// The end of an operation that restarted the controller: show the placeholder
// identification and resume only after the controller had time to restart.
void ResumeAfterRestart(OperationHost& host);

// Whether the settings carry the configuration tag of this tool's format:
// byte 0 and the text of at most 8 characters in bytes 1..8 equal those of
// the default settings.
bool HasKnownConfigTag(const ConfigImage& image);

// Status handlers that show on the host's status line, and that drop the texts
// (transactions whose texts the user does not see).
StatusHandler HostStatus(OperationHost& host);
ProgressHandler HostProgress(OperationHost& host);
StatusHandler Unseen();

} // namespace ops
