#include "ops/system_parameter_transfers.h"

#include "config/image_layout.h"
#include "ops/transfer_steps.h"

#include <array>
#include <cstring>

namespace ops {

namespace {

constexpr int kSize = static_cast<int>(layout::kSystemParametersSize);

StatusHandler pageStatus(SystemParametersView& page) {
    return [&page](const QString& text, StatusColour colour) { page.showStatus(text, colour); };
}

ProgressHandler pageProgress(SystemParametersView& page) {
    return [&page](int position, int maximum) { page.showProgress(position, maximum); };
}

// Stop monitoring, identify and log in; anything but Done ends the transfer.
// The identification's texts go to the page, except that an unknown device is
// reported on the root page's status line. The busy state keeps the window
// from closing while the line is in use; the page stays on screen.
Outcome begin(OperationHost& host, SystemParametersView& page, bool storeFirst) {
    host.setBusy(true);
    host.stopMonitoring();
    const IdentifyResult id = Identify(host, pageStatus(page));
    if (!id.supported())
        return OutcomeOf(id.outcome);
    if (storeFirst) {
        // The edits go into the image, and the page shows exactly what is stored.
        page.storePage();
        page.loadPage();
    }
    return OutcomeOf(LogInAsAdministrator(host, pageStatus(page)));
}

} // namespace

Result ReadSystemParameters(OperationHost& host, SystemParametersView& page) {
    Outcome outcome = begin(host, page, false);
    if (outcome == Outcome::Done) {
        page.storePage();
        std::array<std::uint8_t, layout::kSystemParametersSize> buffer{};
        const LinkOutcome read =
            RunBlockTransfer(host, TransactionKind::ReadArea, FlashArea::SystemParameters,
                             buffer.data(), kSize, pageStatus(page), pageProgress(page))
                .outcome;
        if (read == LinkOutcome::Success) {
            std::memcpy(host.image().data() + layout::kSystemParametersOffset, buffer.data(),
                        buffer.size());
            page.enableProgramming();
            page.loadPage();
        }
        outcome = OutcomeOf(read);
    }
    Epilogue(host);
    return outcome;
}

Result ProgramSystemParameters(OperationHost& host, SystemParametersView& page) {
    Outcome outcome = begin(host, page, true);
    if (outcome == Outcome::Done)
        outcome = OutcomeOf(RunBlockTransfer(host, TransactionKind::WriteVerify,
                                             FlashArea::SystemParameters,
                                             host.image().data() + layout::kSystemParametersOffset,
                                             kSize, pageStatus(page), pageProgress(page))
                                .outcome);
    Epilogue(host);
    return outcome;
}

} // namespace ops
