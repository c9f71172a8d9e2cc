#include "ops/configuration_transfers.h"

#include "config/config_file.h"
#include "config/defaults.h"
#include "config/image_layout.h"
#include "ops/transfer_steps.h"

#include <QCoreApplication>
#include <array>
#include <cstring>

namespace ops {

namespace {

constexpr int kSettingsSize = static_cast<int>(layout::kSettingsSize);
constexpr int kModesMemorySize = static_cast<int>(layout::kModesMemorySize);

std::uint8_t* settings(OperationHost& host) {
    return host.image().data() + layout::kSettingsOffset;
}

// Write and verify a settings block (area 1) to the controller that
// identified as `identity`, the host told when the write begins and how it
// ended.
LinkOutcome writeSettings(OperationHost& host, const DeviceIdentity& identity,
                          std::uint8_t* block) {
    host.settingsWriteBegins(identity);
    const LinkOutcome written =
        RunBlockTransfer(host, TransactionKind::WriteVerify, FlashArea::Settings, block,
                         kSettingsSize, HostStatus(host), HostProgress(host))
            .outcome;
    host.settingsWriteEnded(written == LinkOutcome::Success);
    return written;
}

// Reset the mode memory in the image to its default, then write and verify it (area 4).
LinkOutcome clearModesMemory(OperationHost& host) {
    SetModesMemoryDefaults(host.image());
    return RunBlockTransfer(host, TransactionKind::WriteVerify, FlashArea::ModesMemory,
                            host.image().data() + layout::kModesMemoryOffset, kModesMemorySize,
                            HostStatus(host))
        .outcome;
}

// One command byte 0: restart (kind 8) or apply (kind 7).
LinkOutcome sendZeroCommand(OperationHost& host, TransactionKind kind,
                            const StatusHandler& onStatus) {
    std::uint8_t zero = 0;
    return RunCommand(host, kind, &zero, 1, onStatus).outcome;
}

// Tells the controller to take the written settings into use (kind 7). Its
// texts stay unseen while it succeeds, so the write's outcome remains on
// screen; a refused or unanswered apply is a failure and says so in red: the
// controller keeps running its old settings.
LinkOutcome applySettings(OperationHost& host) {
    std::uint8_t zero = 0;
    const TransactionReport applied = RunCommand(host, TransactionKind::Apply, &zero, 1, Unseen());
    if (!applied.ok())
        host.showStatus(applied.text, StatusColour::Error);
    return applied.outcome;
}

// Ends an operation whose prologue or a step did not succeed.
Result endWith(OperationHost& host, Outcome outcome) {
    Epilogue(host);
    return outcome;
}

// Ends an operation whose write to the controller failed part-way.
Result endWithIncompleteWrite(OperationHost& host, LinkOutcome written) {
    Result r = endWith(host, OutcomeOf(written));
    r.writeIncomplete = true;
    return r;
}

} // namespace

QString UnknownConfigurationText() {
    return QCoreApplication::translate(
        "texts", "Контроллер не содержит достоверную конфигурацию.\n"
                 "Настройте параметры как необходимо и запрограммируйте конфигурацию.");
}

QString IncompleteWriteText() {
    return QCoreApplication::translate(
        "texts", "Запись конфигурации в контроллер не завершена.\n"
                 "Контроллер может содержать частично записанную конфигурацию, "
                 "которая вступит в силу при его перезапуске.\n"
                 "Запрограммируйте конфигурацию повторно.");
}

Result ReadConfiguration(OperationHost& host) {
    if (const Outcome o = IdentifyAndLogIn(host, true); o != Outcome::Done)
        return endWith(host, o);
    // The image changes only when the whole range arrived.
    std::array<std::uint8_t, layout::kSettingsSize> buffer{};
    const LinkOutcome read =
        RunBlockTransfer(host, TransactionKind::ReadArea, FlashArea::Settings, buffer.data(),
                         kSettingsSize, HostStatus(host), HostProgress(host))
            .outcome;
    if (read == LinkOutcome::Success)
        std::memcpy(settings(host), buffer.data(), buffer.size());

    // Settings of another format cannot be edited here: start from the defaults.
    // After a failed read this checks the settings the image already had.
    const bool known = HasKnownConfigTag(host.image());
    if (!known) {
        SetSettingsDefaults(host.image());
        host.setConfigFileName(WorkingConfigFileName());
        host.showStatus(UnknownConfigurationText(), StatusColour::Error);
    }
    host.startMonitoring();
    host.setBusy(false);
    if (read != LinkOutcome::Success)
        return OutcomeOf(read);
    return known ? Outcome::Done : Outcome::ForeignConfiguration;
}

Result CompareConfiguration(OperationHost& host, ConfigImage* controller) {
    if (const Outcome o = IdentifyAndLogIn(host, false); o != Outcome::Done)
        return endWith(host, o);
    const TransactionReport compared =
        RunBlockTransfer(host, TransactionKind::CompareArea, FlashArea::Settings, settings(host),
                         kSettingsSize, HostStatus(host), HostProgress(host));
    if (controller && compared.compared.size() == kSettingsSize)
        std::memcpy(controller->data(), compared.compared.constData(), kSettingsSize);
    return endWith(host, OutcomeOf(compared.outcome));
}

namespace {

// Identification, the hardware check and the log-in before a write. Anything
// but Done ends the operation; the reason is on screen. `identity` receives
// the controller's identification.
Outcome prepareWrite(OperationHost& host, DeviceIdentity& identity) {
    if (const Outcome o = IdentifyAndLogIn(host, false, &identity); o != Outcome::Done)
        return o;
    const HardwareFit fit = CheckConfigurationFitsHardware(identity.hardware, host.image());
    if (!fit.fits) {
        host.reportMisfit(fit);
        return Outcome::HardwareMisfit;
    }
    return OutcomeOf(LogInAsAdministrator(host, HostStatus(host)));
}

} // namespace

Result ProgramConfiguration(OperationHost& host) {
    DeviceIdentity identity;
    if (const Outcome o = prepareWrite(host, identity); o != Outcome::Done)
        return endWith(host, o);
    const LinkOutcome written = writeSettings(host, identity, settings(host));
    // Nothing is restarted after a failure: the controller keeps running what it had.
    if (written != LinkOutcome::Success)
        return endWithIncompleteWrite(host, written);
    const LinkOutcome cleared =
        host.clearModesMemory() ? clearModesMemory(host) : LinkOutcome::Success;
    if (cleared != LinkOutcome::Success) {
        // The settings are whole and verified; only the mode memory is not
        // what was asked, so nothing is restarted either.
        Result r = endWith(host, OutcomeOf(cleared));
        r.modesNotCleared = true;
        return r;
    }
    // The text of the restart is shown; the course is the same either way, but
    // a refused restart leaves the new settings unused: the operation failed.
    const LinkOutcome restarted = sendZeroCommand(host, TransactionKind::Restart, HostStatus(host));
    ResumeAfterRestart(host);
    return restarted == LinkOutcome::Success ? Outcome::Done : OutcomeOf(restarted);
}

Result Reconfigure(OperationHost& host) {
    DeviceIdentity identity;
    if (const Outcome o = prepareWrite(host, identity); o != Outcome::Done)
        return endWith(host, o);
    const LinkOutcome written = writeSettings(host, identity, settings(host));
    // After a failed write the controller holds a partly written configuration:
    // applying it would put settings into effect that nobody chose, so the
    // apply command is not sent.
    if (written != LinkOutcome::Success)
        return endWithIncompleteWrite(host, written);
    // A failed mode-memory write does not stop the apply, but the operation
    // did not do all it was asked: it fails, naming what is missing.
    const bool modesCleared =
        !host.clearModesMemory() || clearModesMemory(host) == LinkOutcome::Success;
    const LinkOutcome applied = applySettings(host);
    Result r = endWith(host, applied != LinkOutcome::Success ? OutcomeOf(applied)
                             : modesCleared                  ? Outcome::Done
                                                             : Outcome::TransferFailed);
    r.modesNotCleared = !modesCleared;
    return r;
}

Result RestartController(OperationHost& host) {
    if (const Outcome o = IdentifyAndLogIn(host, true); o != Outcome::Done)
        return endWith(host, o);
    const LinkOutcome restarted = sendZeroCommand(host, TransactionKind::Restart, HostStatus(host));
    ResumeAfterRestart(host);
    return OutcomeOf(restarted);
}

Result CopyImei(OperationHost& host) {
    DeviceIdentity identity;
    if (const Outcome o = IdentifyAndLogIn(host, true, &identity); o != Outcome::Done)
        return endWith(host, o);
    host.copyToClipboard(QStringLiteral("IMEI: ") + identity.imei);
    return endWith(host, Outcome::Done);
}

Result RestoreFactoryConfiguration(OperationHost& host) {
    DeviceIdentity identity;
    if (const Outcome o = IdentifyAndLogIn(host, false, &identity); o != Outcome::Done)
        return endWith(host, o);
    if (LogIn(host, EmptyPassword(), HostStatus(host)) != LinkOutcome::Success) {
        // The controller has a password: it takes the factory settings only
        // after a countdown during which it stayed connected and watched.
        host.startMonitoring();
        if (!host.factoryResetCountdown()) {
            host.setBusy(false); // monitoring keeps running
            return Outcome::Cancelled;
        }
        host.stopMonitoring();
    }
    // The defaults become the working configuration only once the controller
    // has taken them: a refused or cut write leaves the user's settings as
    // they were, in the window and in the file it saves at close.
    ConfigImage factory = host.image();
    SetSettingsDefaults(factory);
    const LinkOutcome written =
        writeSettings(host, identity, factory.data() + layout::kSettingsOffset);
    LinkOutcome outcome = written;
    if (written == LinkOutcome::Success) {
        std::memcpy(settings(host), factory.data() + layout::kSettingsOffset, kSettingsSize);
        clearModesMemory(host); // its outcome does not stop the apply
        outcome = applySettings(host);
    }
    host.startMonitoring();
    host.setBusy(false);
    Result r = OutcomeOf(outcome);
    r.writeIncomplete = written != LinkOutcome::Success;
    return r;
}

} // namespace ops
