/*
 * Implements the operation host for the command-line tool: status texts and progress go to
 * standard error, coloured only on a terminal, while the configuration image and the last
 * identification stay in memory for the tool to print afterwards. The progress bar is redrawn in
 * place with carriage returns, so every other writer ends that line first. The password is the one
 * given or, once per run, one typed at a prompt that ends when the tool is asked to stop.
 */
#include "cli/terminal_host.h"

#include "cli/cli_commands.h"
#include "cli/password_prompt.h"
#include "config/defaults.h"
#include "settings/incomplete_writes.h"

#include <cstdio>
#include <unistd.h>

namespace {

const char* ansiColour(StatusColour c) {
    switch (c) {
    case StatusColour::Success:
        return "\x1b[32m";
    case StatusColour::Error:
        return "\x1b[31m";
    default:
        return "";
    }
}

} // namespace

TerminalHost::TerminalHost(const QString& portName, bool clearModes)
    : port_(portName), clearModes_(clearModes), tty_(isatty(fileno(stderr)) != 0),
      // https://no-color.org: set and not empty turns colours off.
      colours_(tty_ && qEnvironmentVariableIsEmpty("NO_COLOR")), err_(stderr) {
    SetAllDefaults(image_);
    // Until a controller identifies itself, identity() returns the placeholder's parsed
    // identification.
    identity_ = ParseDeviceId(DeviceIdBlock::placeholder());
}

void TerminalHost::clearRecord() {
    identity_ = ParseDeviceId(DeviceIdBlock::placeholder());
    lastStatus_.clear();
}

void TerminalHost::endProgressLine() {
    if (progressShown_) {
        err_ << '\n';
        progressShown_ = false;
    }
}

void TerminalHost::showStatus(const QString& text, StatusColour colour) {
    // The same text again adds nothing for the reader.
    if (text == lastStatus_)
        return;
    // Recorded even when quiet or empty, so lastStatus() reflects what the operation reported, not
    // what was printed.
    lastStatus_ = text;
    if (quiet_ || text.isEmpty())
        return;
    endProgressLine();
    // Progress texts stay uncoloured; Success is green and Error red, each followed by the reset
    // code.
    if (colours_ && colour != StatusColour::Progress)
        err_ << ansiColour(colour) << text << "\x1b[0m\n";
    else
        err_ << text << '\n';
    err_.flush();
}

void TerminalHost::showProgress(int position, int maximum) {
    if (quiet_ || !tty_ || maximum <= 0)
        return;
    // Widened to 64 bits so 100 * position cannot overflow int; position 150 of 600 gives 25%,
    // which fills 7 of the 30 cells.
    const int percent = static_cast<int>(100LL * position / maximum);
    const int filled = percent * 30 / 100;
    err_ << '\r' << '[' << QString(filled, QLatin1Char('#'))
         << QString(30 - filled, QLatin1Char(' ')) << "] " << percent << '%';
    err_.flush();
    progressShown_ = true;
    // Reaching the maximum ends the line, so the next text starts on a fresh one.
    if (position >= maximum)
        endProgressLine();
}

void TerminalHost::showIdentification(const DeviceIdentity& identity) {
    identity_ = identity;
}

void TerminalHost::settingsWriteBegins(const DeviceIdentity& identity) {
    writingTo_ = identity.uniqueId;
    // The unique id is kept so settingsWriteEnded marks the same entry complete even if the
    // identity changes meanwhile.
    incomplete_writes::begin(writingTo_, writeCaption_);
}

void TerminalHost::settingsWriteEnded(bool whole) {
    // A partial write leaves the entry recorded, so the window still warns about that controller.
    if (whole)
        incomplete_writes::complete(writingTo_);
    writingTo_.clear();
}

void TerminalHost::reportMisfit(const HardwareFit& fit) {
    if (quiet_)
        return;
    endProgressLine();
    err_ << fit.message << '\n';
    err_.flush();
}

void TerminalHost::setPassword(const QString& password, bool mayAsk) {
    password_ = password;
    mayAsk_ = mayAsk;
}

std::optional<QString> TerminalHost::askPassword() {
    if (!mayAsk_ || quiet_)
        return std::nullopt;
    mayAsk_ = false; // one question a run: a second refusal ends the operation
    endProgressLine();
    err_.flush();
    const std::optional<QString> typed = PromptPassword(
        QStringLiteral("Administrative password for the controller on %1: ").arg(port_),
        [] { return CliStopRequested(); });
    // A typed password replaces the stored one, so later log-ins in the run reuse it.
    if (typed)
        password_ = *typed;
    return typed;
}
