/*
 * Runs the identification transaction, shows its result through the sink and checks it. A failed
 * transaction shows the placeholder block and stops with no device or version check. A successful
 * one shows the parsed block, then checks the device and then the version, and reports any refusal
 * through the sink.
 */
#include "link/identification.h"

#include "link/run_transaction.h"

// The device is checked first, so an unsupported device is never reported as having an unsupported
// version.
IdentifyOutcome CheckIdentity(const DeviceIdentity& identity) {
    if (!IsDeviceSupported(identity))
        return IdentifyOutcome::DeviceNotSupported;
    if (!IsVersionSupported(identity))
        return IdentifyOutcome::VersionNotSupported;
    return IdentifyOutcome::Supported;
}

IdentifyResult IdentifyAndCheck(const QString& portName, IdentificationSink& sink,
                                const IdentifyOptions& options) {
    DeviceIdBlock block;
    // The transaction fills block.bytes with kDeviceIdBlockSize bytes; each status text is passed
    // to the sink as it arrives.
    const TransactionReport report = RunTransaction(
        {portName, options.messages, options.channelFactory, options.onPortOpened,
         options.holdUserInput},
        {TransactionKind::Identify, block.bytes.data(), kDeviceIdBlockSize},
        [&sink](const QString& text, StatusColour colour) { sink.showStatus(text, colour); });

    IdentifyResult r;
    r.transaction = report.outcome;
    r.transactionText = report.text;
    r.transactionColour = report.colour;
    if (!report.ok()) {
        // After a failure the received bytes are not parsed; the placeholder's dashes are shown
        // instead.
        r.identity = ParseDeviceId(DeviceIdBlock::placeholder());
        sink.showIdentification(r.identity);
        r.outcome = IdentifyOutcome::NoIdentification;
        return r;
    }
    r.identity = ParseDeviceId(block);
    sink.showIdentification(r.identity);
    r.outcome = CheckIdentity(r.identity);
    // Without refusalInRed, the refusal keeps the colour the transaction ended with.
    const StatusColour refusal = options.refusalInRed ? StatusColour::Error : r.transactionColour;
    if (r.outcome == IdentifyOutcome::DeviceNotSupported)
        sink.showRefusal(r.outcome, DeviceNotSupportedText(r.identity.deviceName), refusal);
    else if (r.outcome == IdentifyOutcome::VersionNotSupported)
        sink.showRefusal(r.outcome, VersionNotSupportedText(r.identity.versionString()), refusal);
    return r;
}
