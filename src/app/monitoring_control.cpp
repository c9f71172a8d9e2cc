// Start and stop of the live monitoring thread, and the window's side of it:
// the display of what it finds, the password it reads, and the root page's
// direct commands handed to the window's operations.
#include "app/main_window.h"
#include "config/admin_password.h"
#include "monitor/main_status_page.h"
#include "monitor/monitor_display.h"
#include "monitor/monitoring_thread.h"
#include "pages/page.h"

#include <QTimer>
#include <memory>

struct MainWindow::MonitoringState {
    MonitorDisplay* display = nullptr; // child of the window
    std::unique_ptr<MonitoringThread> thread;
};

void MainWindow::initMonitoring() {
    monitoring_ = new MonitoringState;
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
    monitoring_->display = new MonitorDisplay(statusPage, std::move(hooks), this);
    // The root page's commands run as device operations of the window.
    if (statusPage)
        connect(statusPage, &MainStatusPage::commandRequested, this,
                &MainWindow::runControlCommand);
}

void MainWindow::finishMonitoring() {
    stopMonitoring();
    delete monitoring_;
    monitoring_ = nullptr;
}

void MainWindow::startMonitoring() {
    if (!monitoring_ || monitoring_->thread)
        return; // at most one monitoring thread
    auto thread =
        std::make_unique<MonitoringThread>(portName_, texts_.GsmStateTexts, *monitoring_->display,
                                           [this] { return publishedPageIndex(); });
    // The thread keeps its own copy of the status texts.
    thread->setMessages(texts_.TransactionMessages);
    thread->start(QThread::NormalPriority);
    monitoring_->thread = std::move(thread);
}

int MainWindow::monitoringCycles() const {
    if (!monitoring_ || !monitoring_->thread)
        return -1;
    return monitoring_->thread->cycles();
}

void MainWindow::stopMonitoring() {
    // Whoever stops monitoring uses the port next and restarts monitoring when
    // done: a pending first start or resume must not fire in the middle.
    monitoringStartTimer->stop();
    if (!monitoring_ || !monitoring_->thread)
        return;
    StopMonitorThread(*monitoring_->thread);
    monitoring_->thread.reset();
}
