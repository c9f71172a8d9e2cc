// What whole replacements of the working configuration leave behind: the
// configuration they took away, brought back by "Вернуть предыдущую
// конфигурацию", and "Различия" between two configurations, after
// "Сравнить" and "Сравнить с файлом...".
#include "app/differences_dialog.h"
#include "app/main_window.h"
#include "app/navigation_tree.h"
#include "config/config_file.h"
#include "config/schema/differences.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTreeWidget>

ConfigImage MainWindow::workingConfiguration() {
    // Storing a page writes only its own fields; the image gets its bytes back
    // so that the command that asks changes nothing by asking.
    const ConfigImage image = image_;
    storePage(pageIndex());
    ConfigImage working = image_;
    image_ = image;
    return working;
}

void MainWindow::keepReplaced(const ConfigImage& before, const QString& fileName) {
    history_.push(before, fileName);
    updateHistoryActions();
}

void MainWindow::updateHistoryActions() {
    const bool busy = isBusy();
    undoReplacementAction_->setEnabled(!busy && !history_.empty());
    compareWithFileAction_->setEnabled(!busy);
}

void MainWindow::undoReplacement() {
    if (!commitEdits())
        return;
    // A device operation transfers the image: it must not change meanwhile.
    if (isBusy())
        return;
    QString fileName;
    if (!history_.restore(image_, fileName))
        return;
    loadPage(pageIndex());
    setStatusPanelText(0, fileName);
    updateHistoryActions();
}

void MainWindow::showDifferences(const ConfigImage& a, const ConfigImage& b, const QString& labelA,
                                 const QString& labelB) {
    QStringList captions;
    for (int p = 0; p < navigation::kPageCount; ++p) {
        const QTreeWidgetItem* item = navigation::itemAt(pageTree_, p);
        captions << (item ? item->text(0) : QString());
    }
    DifferencesDialog dialog(schema::differences(a, b), captions, labelA, labelB, this);
    connect(&dialog, &DifferencesDialog::pageRequested, this, &MainWindow::selectPage);
    dialog.exec();
}

void MainWindow::compareWithFile() {
    if (!commitEdits())
        return;
    if (isBusy())
        return;
    const QString caption = tr("Сравнение с файлом");
    QFileDialog dialog(this, caption, openDialog_->directory().absolutePath(),
                       tr("Файлы конфигурации (*.cnt)"));
    dialog.setObjectName(QStringLiteral("CompareDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    ConfigImage file = image_;
    if (const int result = ReadConfigFile(file, path); result != FileOk) {
        QMessageBox box(QMessageBox::Warning, caption, ConfigFileOpenErrorText(result),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    showDifferences(file, workingConfiguration(), QFileInfo(path).fileName(),
                    tr("Текущая конфигурация"));
}
