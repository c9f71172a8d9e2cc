#pragma once
// The command-line tool's side of the device operations: status texts and
// progress on standard error, the working configuration in memory, nothing of
// a window. It remembers the identification and the last text shown, for the
// lines the tool prints; why an operation failed is its outcome.
#include "ops/operation_host.h"

#include <QTextStream>

class TerminalHost : public OperationHost {
public:
    TerminalHost(const QString& portName, bool clearModes);

    QString portName() const override { return port_; }
    ConfigImage& image() override { return image_; }

    void stopMonitoring() override {}
    void startMonitoring() override {}
    void selectRootPage() override {}
    void setBusy(bool) override {}
    void resumeAfter(int) override {}

    void showStatus(const QString& text, StatusColour colour) override;
    void showProgress(int position, int maximum) override;
    void showIdentification(const DeviceIdentity& identity) override;
    void setConfigFileName(const QString&) override {}
    bool clearModesMemory() const override { return clearModes_; }
    void reportMisfit(const HardwareFit& fit) override;
    // The command-line tool offers no factory reset: never confirmed.
    bool factoryResetCountdown() override { return false; }
    // The tool prints the IMEI itself: there is no clipboard to fill.
    void copyToClipboard(const QString&) override {}
    // Asks on the terminal, without echo, once per run and only when allowed.
    std::optional<QString> askPassword() override;
    // A controller left half-written is kept in the user's settings, which
    // the window reads at its start, until a write to it completes; the
    // window's warning then carries `caption`.
    void settingsWriteBegins(const DeviceIdentity& identity) override;
    void settingsWriteEnded(bool whole) override;
    void setWriteCaption(const QString& caption) { writeCaption_ = caption; }

    // The run's administrative password; `mayAsk`: a refused log-in may ask
    // for another on the terminal.
    void setPassword(const QString& password, bool mayAsk);
    // The password given, or the one typed at the prompt.
    const QString& password() const { return password_; }

    // Texts go nowhere (used while waiting for a controller).
    void setQuiet(bool quiet) { quiet_ = quiet; }
    // Forgets what the previous operation showed.
    void clearRecord();

    const DeviceIdentity& identity() const { return identity_; }
    const QString& lastStatus() const { return lastStatus_; }

private:
    void endProgressLine();

    QString port_;
    bool clearModes_;
    ConfigImage image_;
    bool quiet_ = false;
    bool tty_ = false;
    bool colours_ = false; // a terminal, and NO_COLOR not set
    bool progressShown_ = false;
    QTextStream err_;
    DeviceIdentity identity_;
    QString lastStatus_;
    QString password_;
    bool mayAsk_ = false;
    QString writeCaption_;
    QString writingTo_;
};
