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

const char* const kSaveCaption = QT_TRANSLATE_NOOP("TForm1", "Сохранение конфигурации");

void warn(QWidget* parent, const char* caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, TForm1::tr(caption), text, QMessageBox::Ok, parent);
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

void TForm1::FileNew1Execute() {
    if (!commitEdits())
        return;
    keepReplaced(workingConfiguration(), statusPanelText(0));
    SetSettingsDefaults(configImage());
    LoadPage(pageIndex());
    setStatusPanelText(0, WorkingConfigFileName());
}

void TForm1::FileOpen1Execute() {
    if (!commitEdits())
        return;
    forgetChosenFiles(OpenDialog1);
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    openConfigurationFile(OpenDialog1->selectedFiles().constFirst());
}

void TForm1::FileSave1Execute() {
    if (!commitEdits())
        return;
    forgetChosenFiles(SaveDialog1);
    SaveDialog1->selectFile(statusPanelText(0));
    StorePage(pageIndex());
    LoadPage(pageIndex());
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return;
    const QString path = QFileInfo(SaveDialog1->selectedFiles().constFirst()).absoluteFilePath();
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
