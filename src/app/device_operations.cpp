// The device operations of the "Контроллер" menu, the two transfers of the
// system parameters page and the direct commands of the root page, as the
// window's actions and pages run them. The sequences live in ops/; what they
// show and open is the window's DeviceOperationHost.
#include "app/device_operation_host.h"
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
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cstring>

void MainWindow::initOperations() {
    operations_ = new DeviceOperationHost(*this);
    for (const PanelSpec& spec : panelSpecs())
        if (Page* built = builtPage(spec.firstPage))
            connectPage(built);
}

void MainWindow::connectPage(Page* page) {
    if (!operations_)
        return; // initOperations connects the pages built before it
    if (auto* system = qobject_cast<SystemParametersPage*>(page)) {
        connect(system, &SystemParametersPage::readRequested, this,
                [this] { operations_->readSystemParameters(); });
        connect(system, &SystemParametersPage::programRequested, this,
                [this] { operations_->programSystemParameters(); });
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
    operations_->setWriteCaption(QString::fromUtf8(caption));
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
    // The tooltip names the controllers by their identifiers (the serial numbers they report).
    incompleteWriteMark_->setToolTip(ops::IncompleteWriteText() + QStringLiteral("\n\n") +
                                     controllers.join(QLatin1Char('\n')));
    incompleteWriteMark_->setVisible(!pending.isEmpty());
}

QString MainWindow::incompleteWriteCaption() const {
    // Kept as the operation's own (source) caption; shown in the window's language.
    return tr(incompleteWriteCaption_.toUtf8().constData());
}

QWidget* MainWindow::openCountdown() const {
    return operations_ ? operations_->openCountdown() : nullptr;
}

bool MainWindow::leavesControllerHalfWritten() const {
    return showsIncompleteWrite() || (operations_ && operations_->writing());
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
    // what it replaces is kept for undoReplacementAction_.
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
