/*
 * Gives device operations the window's services through narrow methods: the port name, the busy
 * flag, the configuration image, the status bar panels and the root status page. Status and
 * progress go to the root page when it exists and are dropped otherwise. The system parameter
 * transfers instead get a short-lived view over their own page, built for one call.
 * settingsWriteBegins and settingsWriteEnded bracket a settings write and keep it recorded as
 * incomplete until it ends whole.
 */
#include "app/device_operation_host.h"

#include "app/main_window.h"
#include "config/schema/page_numbers.h"
#include "monitor/main_status_page.h"
#include "ops/system_parameter_transfers.h"
#include "ops_dialogs/factory_reset_dialog.h"
#include "pages/system_parameters_page.h"
#include "settings/incomplete_writes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

// The system parameters page as its transfers see it.
class SystemParametersPageView final : public SystemParametersView {
public:
    // Holds only references, so it must not outlive its window and page; the callers below build
    // it on the stack for a single transfer.
    SystemParametersPageView(MainWindow& window, SystemParametersPage& page)
        : window_(window), page_(page) {}
    void storePage() override { window_.storePage(pages::kSystemParameters); }
    void loadPage() override { window_.loadPage(pages::kSystemParameters); }
    void showStatus(const QString& text, StatusColour colour) override {
        page_.showMessage(text, colour);
    }
    void showProgress(int position, int maximum) override { page_.showProgress(position, maximum); }
    void enableProgramming() override { page_.enableProgramming(); }

private:
    MainWindow& window_;
    SystemParametersPage& page_;
};

} // namespace

DeviceOperationHost::DeviceOperationHost(MainWindow& window) : window_(window) {}

MainStatusPage* DeviceOperationHost::root() const {
    // Null when the root slot holds no MainStatusPage; every caller checks.
    return qobject_cast<MainStatusPage*>(window_.page(pages::kRoot));
}

void DeviceOperationHost::readSystemParameters() {
    // Does nothing when that page is not a SystemParametersPage.
    if (auto* page = qobject_cast<SystemParametersPage*>(window_.page(pages::kSystemParameters))) {
        SystemParametersPageView view(window_, *page);
        ops::ReadSystemParameters(*this, view);
    }
}

void DeviceOperationHost::programSystemParameters() {
    if (auto* page = qobject_cast<SystemParametersPage*>(window_.page(pages::kSystemParameters))) {
        SystemParametersPageView view(window_, *page);
        ops::ProgramSystemParameters(*this, view);
    }
}

QString DeviceOperationHost::portName() const {
    return window_.portName();
}

QStringList DeviceOperationHost::transactionMessages() const {
    return window_.texts().TransactionMessages;
}

void DeviceOperationHost::showPortOpened(const QString& name) {
    window_.setStatusPanelText(1, name);
}

bool DeviceOperationHost::dropsUserInput() const {
    return window_.dropsUserInput();
}

ConfigImage& DeviceOperationHost::image() {
    return window_.configImage();
}

void DeviceOperationHost::stopMonitoring() {
    window_.stopMonitoring();
}

void DeviceOperationHost::startMonitoring() {
    window_.startMonitoring();
}

void DeviceOperationHost::selectRootPage() {
    window_.selectPage(pages::kRoot);
}

void DeviceOperationHost::setBusy(bool busy) {
    window_.setBusy(busy);
    // repaint paints at once instead of waiting for the event loop, so the busy look appears
    // before the operation goes on.
    if (busy)
        window_.repaint();
}

void DeviceOperationHost::resumeAfter(int ms) {
    window_.resumeAfterRestart(ms);
}

void DeviceOperationHost::showStatus(const QString& text, StatusColour colour) {
    if (MainStatusPage* page = root())
        page->showAction(text, colour);
}

void DeviceOperationHost::showProgress(int position, int maximum) {
    if (MainStatusPage* page = root())
        page->showOperationProgress(position, maximum);
}

void DeviceOperationHost::showIdentification(const DeviceIdentity& identity) {
    if (MainStatusPage* page = root())
        page->showIdentification(identity);
    // The status panel gets the version even when there is no root page.
    window_.setStatusPanelText(2, identity.versionString());
    window_.repaint();
}

void DeviceOperationHost::setConfigFileName(const QString& name) {
    window_.setStatusPanelText(0, name);
}

void DeviceOperationHost::showCommandResult(const QString& text) {
    window_.setStatusPanelText(3, text);
}

bool DeviceOperationHost::clearModesMemory() const {
    const MainStatusPage* page = root();
    // False when there is no root page.
    return page && page->clearsModeMemory();
}

void DeviceOperationHost::reportMisfit(const HardwareFit& fit) {
    // The page named by the fit is selected first, so the warning shows over it.
    window_.selectPage(fit.pageIndex);
    QMessageBox::warning(&window_, HardwareFitCaption(), fit.message, QMessageBox::Ok);
}

bool DeviceOperationHost::factoryResetCountdown() {
    FactoryResetDialog dialog(&window_);
    QObject::connect(&window_, &MainWindow::controllerIdentified, &dialog,
                     &FactoryResetDialog::controllerIdentified);
    // The dialog holds the window's keys: its quit key quits from here too,
    // which first ends the countdown uncompleted.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &dialog);
    QObject::connect(quit, &QShortcut::activated, &window_, &MainWindow::closeWhenFree);
    countdown_ = &dialog;
    // The shortcut is parented to the dialog and goes with it when this method returns.
    return dialog.run();
}

void DeviceOperationHost::settingsWriteBegins(const DeviceIdentity& identity) {
    writingTo_ = identity.uniqueId;
    // The device's unique id is kept, so the end of the write marks the same device.
    incomplete_writes::begin(writingTo_, writeCaption_);
}

void DeviceOperationHost::settingsWriteEnded(bool whole) {
    // Only a whole write clears the record, and a partial one stays listed; the window's mark is
    // refreshed either way.
    if (whole)
        incomplete_writes::complete(writingTo_);
    writingTo_.clear();
    window_.updateIncompleteWriteMark();
}

void DeviceOperationHost::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
