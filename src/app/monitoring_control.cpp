// Start and stop of the live monitoring thread, and the window's side of it:
// the display of what it finds, the password it reads, and the root page's
// direct commands handed to the window's operations.
#include "app/monitoring_control.h"

#include "app/main_window.h"
#include "config/admin_password.h"
#include "monitor/main_status_page.h"
#include "monitor/monitor_display.h"
#include "monitor/monitoring_thread.h"
#include "pages/page.h"

#include <QTimer>
#include <memory>

MonitoringControl::MonitoringControl(MainStatusPage* statusPage, MonitorWindowHooks hooks,
                                     Source source, QObject* parent)
    : QObject(parent), display_(new MonitorDisplay(statusPage, std::move(hooks), this)),
      source_(std::move(source)) {}

MonitoringControl::~MonitoringControl() {
    stop();
}

void MonitoringControl::start() {
    if (thread_)
        return; // at most one monitoring thread
    auto thread = std::make_unique<MonitoringThread>(source_.portName(), source_.gsmStateTexts(),
                                                     *display_, source_.publishedPageIndex);
    // The thread keeps its own copy of the status texts.
    thread->setMessages(source_.transactionMessages());
    thread->start(QThread::NormalPriority);
    thread_ = std::move(thread);
}

void MonitoringControl::stop() {
    if (!thread_)
        return;
    StopMonitorThread(*thread_);
    thread_.reset();
}

int MonitoringControl::cycles() const {
    return thread_ ? thread_->cycles() : -1;
}

void MainWindow::initMonitoring() {
    auto* statusPage = qobject_cast<MainStatusPage*>(page(0));
    MonitorWindowHooks hooks;
    // Why a cell edit was refused stays in panel 3 while the edit is open.
    hooks.setStatusPanel = [this](int panel, const QString& text) {
        if (panel != 3 || !showsEditRefusal())
            setStatusPanelText(panel, text);
    };
    // The live pages register by returning their view from Page::liveView();
    // pages without live fields return nullptr. A reading is only shown on
    // the page on screen, so a panel not built yet is not built for it.
    hooks.liveView = [this](int pageIndex) -> LiveView* {
        Page* p = builtPage(pageIndex);
        return p ? p->liveView() : nullptr;
    };
    // A copy of bytes 20..27, made on the UI thread when the thread asks; the
    // view appends the zero byte of the password command.
    hooks.password = [this] {
        const AdminPasswordBytes password = AdminPassword(image_);
        return QByteArray(reinterpret_cast<const char*>(password.data()),
                          static_cast<qsizetype>(password.size() - 1));
    };
    hooks.identified = [this](bool identified) { emit controllerIdentified(identified); };
    hooks.shownPage = [this] { return shownPage_; };
    MonitoringControl::Source source;
    source.portName = [this] { return portName_; };
    source.publishedPageIndex = [this] { return publishedPageIndex(); };
    source.gsmStateTexts = [this] { return texts_.GsmStateTexts; };
    source.transactionMessages = [this] { return texts_.TransactionMessages; };
    monitoring_ = new MonitoringControl(statusPage, std::move(hooks), std::move(source), this);
    // The root page's commands run as device operations of the window.
    if (statusPage)
        connect(statusPage, &MainStatusPage::commandRequested, this,
                &MainWindow::runControlCommand);
}

void MainWindow::finishMonitoring() {
    monitoringStartTimer_->stop();
    delete monitoring_;
    monitoring_ = nullptr;
}

void MainWindow::startMonitoring() {
    if (monitoring_)
        monitoring_->start();
}

int MainWindow::monitoringCycles() const {
    return monitoring_ ? monitoring_->cycles() : -1;
}

void MainWindow::stopMonitoring() {
    // Whoever stops monitoring uses the port next and restarts monitoring when
    // done: a pending first start or resume must not fire in the middle.
    monitoringStartTimer_->stop();
    if (monitoring_)
        monitoring_->stop();
}
