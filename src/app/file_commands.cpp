// The three commands of the "Файл" menu: standard configuration, open, save.
// Opening a file by its name is in file_opening.cpp.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/defaults.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const char* const kSaveCaption = QT_TRANSLATE_NOOP("MainWindow", "Сохранение конфигурации");

void warn(QWidget* parent, const char* caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, MainWindow::tr(caption), text, QMessageBox::Ok, parent);
    box.exec();
}

// The dialogs are kept from one use to the next, and so is the file chosen
// last in their list: a name typed next time could lose to that selection
// and open the previous file. Each use starts with nothing chosen.
void forgetChosenFiles(QFileDialog* dialog) {
    for (auto* view : dialog->findChildren<QAbstractItemView*>())
        view->clearSelection();
}

} // namespace

void MainWindow::newFile() {
    if (!commitEdits())
        return;
    keepReplaced(workingConfiguration(), statusPanelText(0));
    SetSettingsDefaults(configImage());
    loadPage(pageIndex());
    setStatusPanelText(0, WorkingConfigFileName());
}

void MainWindow::openFile() {
    if (!commitEdits())
        return;
    forgetChosenFiles(openDialog_);
    if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty())
        return;
    openConfigurationFile(openDialog_->selectedFiles().constFirst());
}

void MainWindow::saveFile() {
    if (!commitEdits())
        return;
    forgetChosenFiles(saveDialog_);
    saveDialog_->selectFile(statusPanelText(0));
    storePage(pageIndex());
    loadPage(pageIndex());
    if (saveDialog_->exec() != QDialog::Accepted || saveDialog_->selectedFiles().isEmpty())
        return;
    const QString path = QFileInfo(saveDialog_->selectedFiles().constFirst()).absoluteFilePath();
    if (QFileInfo::exists(path)) {
        QMessageBox ask(QMessageBox::Warning, tr(kSaveCaption),
                        tr("Файл уже существует, заменить?"), QMessageBox::Yes | QMessageBox::No,
                        this);
        if (ask.exec() != QMessageBox::Yes)
            return;
    }
    if (WriteConfigFile(configImage(), path) != FileOk) {
        warn(this, kSaveCaption, ConfigFileSaveErrorText());
        return;
    }
    setStatusPanelText(0, QDir::toNativeSeparators(path));
    rememberRecentFile(path);
}
