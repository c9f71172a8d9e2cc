#pragma once
// DeviceOperationHost: the main window as the host of the device operations
// (ops/). It shows an operation's status, progress and identification on the
// root page and in the status bar, keeps the window busy meanwhile, runs the
// factory reset's countdown dialog, and keeps the fact of a settings write
// that did not complete beyond the run.
#include "ops/operation_host.h"

#include <QPointer>
#include <QWidget>

class MainStatusPage;
class MainWindow;

class DeviceOperationHost final : public OperationHost {
public:
    explicit DeviceOperationHost(MainWindow& window);

    // The caption of the operation whose write comes next, as its warnings
    // are captioned (kept with a write that does not complete).
    void setWriteCaption(const QString& caption) { writeCaption_ = caption; }
    // True while a settings write is under way.
    bool writing() const { return !writingTo_.isEmpty(); }
    // The factory reset's countdown dialog while it is open, else nullptr.
    QWidget* openCountdown() const { return countdown_.data(); }

    // The two transfers of the system parameters page.
    void readSystemParameters();
    void programSystemParameters();

    QString portName() const override;
    QStringList transactionMessages() const override;
    void showPortOpened(const QString& name) override;
    bool dropsUserInput() const override;
    ConfigImage& image() override;

    void stopMonitoring() override;
    void startMonitoring() override;
    void selectRootPage() override;
    void setBusy(bool busy) override;
    // The window's one-shot monitoring start timer ends the busy state and
    // starts monitoring when it fires.
    void resumeAfter(int ms) override;

    void showStatus(const QString& text, StatusColour colour) override;
    void showProgress(int position, int maximum) override;
    void showIdentification(const DeviceIdentity& identity) override;
    void setConfigFileName(const QString& name) override;
    void showCommandResult(const QString& text) override;

    bool clearModesMemory() const override;
    void reportMisfit(const HardwareFit& fit) override;
    bool factoryResetCountdown() override;
    void settingsWriteBegins(const DeviceIdentity& identity) override;
    void settingsWriteEnded(bool whole) override;
    void copyToClipboard(const QString& text) override;

private:
    // The root page; null where a test substitutes the panel.
    MainStatusPage* root() const;

    MainWindow& window_;
    QString writeCaption_;
    // The controller a write under way goes to (empty when none is).
    QString writingTo_;
    QPointer<QWidget> countdown_;
};
