// The device operations of the "Контроллер" menu, the two transfers of the
// system parameters page and the direct commands of the root page. The
// sequences live in ops/; this file is the window's side of them: which
// controls show their texts and progress, which timer resumes monitoring,
// which dialogs they open.
#include "app/main_window.h"
#include "config/image_layout.h"
#include "config/schema/page_numbers.h"
#include "monitor/main_status_page.h"
#include "ops/clock_commands.h"
#include "ops/configuration_transfers.h"
#include "ops/control_commands.h"
#include "ops/operation_host.h"
#include "ops/system_parameter_transfers.h"
#include "ops_dialogs/factory_reset_dialog.h"
#include "pages/clock_page.h"
#include "pages/identification_group.h"
#include "pages/status_colour.h"
#include "pages/system_parameters_page.h"
#include "settings/incomplete_writes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <cstring>

namespace {

// The system parameters page as its transfers see it.
class SystemParametersPageView final : public SystemParametersView {
public:
    SystemParametersPageView(MainWindow& form, SystemParametersPage& page)
        : form_(form), page_(page) {}
    void storePage() override { form_.storePage(pages::kSystemParameters); }
    void loadPage() override { form_.loadPage(pages::kSystemParameters); }
    void showStatus(const QString& text, StatusColour colour) override {
        page_.showMessage(text, colour);
    }
    void showProgress(int position, int maximum) override { page_.showProgress(position, maximum); }
    void enableProgramming() override { page_.BitBtnProgSysPar->setEnabled(true); }

private:
    MainWindow& form_;
    SystemParametersPage& page_;
};

} // namespace

// The main window as the operations' host.
struct MainWindow::OperationsState final : public OperationHost {
    explicit OperationsState(MainWindow& f) : form(f) {}

    MainWindow& form;
    // The caption of the operation that writes, and the controller a write
    // under way goes to (empty when none is).
    QString writeCaption;
    QString writingTo;

    // The root page; null where a test substitutes the panel.
    MainStatusPage* root() const { return qobject_cast<MainStatusPage*>(form.page(pages::kRoot)); }

    QString portName() const override { return form.portName(); }
    QStringList transactionMessages() const override { return form.texts().TransactionMessages; }
    void showPortOpened(const QString& name) override { form.setStatusPanelText(1, name); }
    bool dropsUserInput() const override { return form.dropsUserInput(); }
    ConfigImage& image() override { return form.configImage(); }

    void stopMonitoring() override { form.stopMonitoring(); }
    void startMonitoring() override { form.startMonitoring(); }
    void selectRootPage() override { form.selectPage(pages::kRoot); }
    void setBusy(bool busy) override {
        form.setBusy(busy);
        if (busy)
            form.repaint();
    }
    // monitoringStartTimer is the window's one-shot resume timer: when it fires it starts
    // monitoring and leaves the busy state.
    void resumeAfter(int ms) override { form.resumeAfterRestart(ms); }

    void showStatus(const QString& text, StatusColour colour) override {
        if (MainStatusPage* page = root())
            page->showAction(text, colour);
    }
    void showProgress(int position, int maximum) override {
        if (MainStatusPage* page = root())
            page->showOperationProgress(position, maximum);
    }
    void showIdentification(const DeviceIdentity& identity) override {
        if (MainStatusPage* page = root())
            page->showIdentification(identity);
        form.setStatusPanelText(2, identity.versionString());
        form.repaint();
    }
    void setConfigFileName(const QString& name) override { form.setStatusPanelText(0, name); }
    void showCommandResult(const QString& text) override { form.setStatusPanelText(3, text); }

    bool clearModesMemory() const override {
        const MainStatusPage* page = root();
        return page && page->clearsModeMemory();
    }
    void reportMisfit(const HardwareFit& fit) override {
        form.selectPage(fit.pageIndex);
        QMessageBox::warning(&form, HardwareFitCaption(), fit.message, QMessageBox::Ok);
    }
    bool factoryResetCountdown() override {
        FactoryResetDialog dialog(&form);
        QObject::connect(&form, &MainWindow::controllerIdentified, &dialog,
                         &FactoryResetDialog::controllerIdentified);
        // The dialog holds the window's keys: its quit key quits from here
        // too, which first ends the countdown uncompleted.
        auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &dialog);
        QObject::connect(quit, &QShortcut::activated, &form, &MainWindow::closeWhenFree);
        dialog.exec();
        return dialog.completed();
    }
    void settingsWriteBegins(const DeviceIdentity& identity) override {
        writingTo = identity.uniqueId;
        incomplete_writes::begin(writingTo, writeCaption);
    }
    void settingsWriteEnded(bool whole) override {
        if (whole)
            incomplete_writes::complete(writingTo);
        writingTo.clear();
        form.updateIncompleteWriteMark();
    }
    void copyToClipboard(const QString& text) override {
        QGuiApplication::clipboard()->setText(text);
    }

    SystemParametersPage* systemPage() const {
        return qobject_cast<SystemParametersPage*>(form.page(pages::kSystemParameters));
    }
    void BitBtnReadSysParClick() {
        if (SystemParametersPage* page = systemPage()) {
            SystemParametersPageView view(form, *page);
            ops::ReadSystemParameters(*this, view);
        }
    }
    void BitBtnProgSysParClick() {
        if (SystemParametersPage* page = systemPage()) {
            SystemParametersPageView view(form, *page);
            ops::ProgramSystemParameters(*this, view);
        }
    }
};

void MainWindow::initOperations() {
    operations_ = new OperationsState(*this);
    for (const PanelSpec& spec : panelSpecs())
        if (Page* built = builtPage(spec.firstPage))
            connectPage(built);
}

void MainWindow::connectPage(Page* page) {
    if (!operations_)
        return; // initOperations connects the pages built before it
    if (auto* system = qobject_cast<SystemParametersPage*>(page)) {
        connect(system->BitBtnReadSysPar, &QPushButton::clicked, this,
                [this] { operations_->BitBtnReadSysParClick(); });
        connect(system->BitBtnProgSysPar, &QPushButton::clicked, this,
                [this] { operations_->BitBtnProgSysParClick(); });
    }
    // The clock page's "Установить" and "Синхро.": a device operation of the
    // window; false when nothing was sent.
    if (auto* clock = qobject_cast<ClockPage*>(page))
        clock->setClockSender([this](const std::function<clocktime::ClockBytes()>& clockAtSending) {
            if (isBusy())
                return ClockPage::ClockResult{false, false, tr("программа занята")};
            QString text;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const ops::Result r = ops::SetControllerClock(*operations_, clockAtSending, &text);
            QApplication::restoreOverrideCursor();
            return ClockPage::ClockResult{ops::CommandWasSent(r.outcome), bool(r), text};
        });
}

void MainWindow::finishOperations() {
    delete operations_;
    operations_ = nullptr;
}

// After a write that did not complete the controller's flash may hold a mix
// of new and old settings, which takes effect at its next restart. The status
// line says so only until monitoring replaces it, so the window says it in a
// box and keeps a red mark until a write to that controller completes; the
// fact is kept in the user's settings, so the next start says it again.
ops::Result MainWindow::runWrite(const char* caption, const std::function<ops::Result()>& run) {
    operations_->writeCaption = QString::fromUtf8(caption);
    const ops::Result result = run();
    reportWrite(result, caption);
    return result;
}

void MainWindow::reportWrite(const ops::Result& result, const char* caption) {
    // A window that is closing has nobody to answer a box: the fact is kept
    // for the next start and said on standard error as the window ends.
    if (result.writeIncomplete && !closeWhenFree_)
        showIncompleteWriteBox(tr(caption));
}

void MainWindow::showIncompleteWriteBox(const QString& caption) {
    QMessageBox box(QMessageBox::Warning, caption, ops::IncompleteWriteText(), QMessageBox::Ok,
                    this);
    box.exec();
}

void MainWindow::updateIncompleteWriteMark() {
    const QList<incomplete_writes::Entry> pending = incomplete_writes::pending();
    QStringList controllers;
    for (const incomplete_writes::Entry& e : pending)
        controllers << e.controller.simplified();
    incompleteWriteCaption_ = pending.isEmpty() ? QString() : pending.first().operation;
    // The tooltip names the controllers by their identifiers (iLabelDevSN).
    incompleteWriteMark_->setToolTip(ops::IncompleteWriteText() + QStringLiteral("\n\n") +
                                     controllers.join(QLatin1Char('\n')));
    incompleteWriteMark_->setVisible(!pending.isEmpty());
}

QString MainWindow::incompleteWriteCaption() const {
    // Kept as the operation's own (source) caption; shown in the window's language.
    return tr(incompleteWriteCaption_.toUtf8().constData());
}

bool MainWindow::leavesControllerHalfWritten() const {
    return showsIncompleteWrite() || (operations_ && !operations_->writingTo.isEmpty());
}

void MainWindow::programController() {
    // The operation stores the page on screen first.
    if (!commitEdits())
        return;
    runWrite(QT_TR_NOOP("Программирование"),
             [this] { return ops::ProgramConfiguration(*operations_); });
}

// Whether the settings block of two images differs.
static bool settingsDiffer(const ConfigImage& a, const ConfigImage& b) {
    return std::memcmp(a.data() + layout::kSettingsOffset, b.data() + layout::kSettingsOffset,
                       layout::kSettingsSize) != 0;
}

void MainWindow::readController() {
    // The operation stores the page on screen first.
    if (!commitEdits())
        return;
    // The operation stores the page on screen before it replaces the image;
    // what it replaces is kept for undoReplacementAction.
    const ConfigImage before = workingConfiguration();
    const QString beforeName = statusPanelText(0);
    const ops::Outcome outcome = ops::ReadConfiguration(*operations_).outcome;
    if (outcome == ops::Outcome::Done || outcome == ops::Outcome::ForeignConfiguration ||
        settingsDiffer(before, image_))
        keepReplaced(before, beforeName);
}

void MainWindow::compareWithController() {
    // The operation stores the page on screen first.
    if (!commitEdits())
        return;
    // The compare reads the controller's whole settings block: the dialog
    // says which fields differ without a second read.
    ConfigImage controller = image_;
    const ops::Result r = ops::CompareConfiguration(*operations_, &controller);
    if (r.outcome == ops::Outcome::DataDiffer)
        showDifferences(controller, image_, tr("Контроллер"), tr("Текущая конфигурация"));
}

void MainWindow::reconfigureController() {
    // The operation stores the page on screen first.
    if (!commitEdits())
        return;
    runWrite(QT_TR_NOOP("Реконфигурирование"), [this] { return ops::Reconfigure(*operations_); });
}

void MainWindow::restartController() {
    // The operation stores the page on screen first.
    if (!commitEdits())
        return;
    ops::RestartController(*operations_);
}

void MainWindow::readImei() {
    // The operation stores the page on screen first.
    if (!commitEdits())
        return;
    ops::CopyImei(*operations_);
}

void MainWindow::restoreFactoryConfiguration() {
    // The operation stores the page on screen first.
    if (!commitEdits())
        return;
    // The factory configuration replaces the settings too: keep what it took.
    const ConfigImage before = workingConfiguration();
    const QString beforeName = statusPanelText(0);
    runWrite(QT_TR_NOOP("Сброс конфигурации"), [this, &before, &beforeName] {
        const ops::Result result = ops::RestoreFactoryConfiguration(*operations_);
        if (settingsDiffer(before, image_))
            keepReplaced(before, beforeName);
        return result;
    });
}

void MainWindow::runControlCommand(const ControlCommand& command) {
    // A device operation holds the port: a command now would cut in.
    if (isBusy())
        return;
    ops::SendControlCommand(*operations_, command);
}
