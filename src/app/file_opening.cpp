// Opening a configuration file by its name: from the open dialog, the command
// line, a drop on the window or the recent files of "Файл", always with the
// checks and messages of "Открыть файл конфигурации...".
#include "app/main_window.h"
#include "app/recent_files.h"
#include "config/config_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

// The first local .cnt file among the dropped URLs, or an empty text.
QString droppedConfigurationFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).suffix().compare(QLatin1String("cnt"), Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}

// Takes a drag of a .cnt file to any widget of `form` (the window itself or a
// control: an edit field would take the file's name as text) and opens the
// file when it is dropped.
class FileDrops : public QObject {
public:
    explicit FileDrops(MainWindow* form) : QObject(form), form_(form) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FileDrops() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != form_)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedConfigurationFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        // While a device operation runs the window takes no file.
        if (form_->isBusy()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (type == QEvent::Drop)
            form_->openConfigurationFile(path);
        return true;
    }

private:
    MainWindow* form_;
};

} // namespace

void MainWindow::initFileDrops() {
    setAcceptDrops(true);
    new FileDrops(this);
}

int MainWindow::readConfigurationFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    // The edits, the page on screen included, are kept for undoReplacementAction_.
    const ConfigImage before = workingConfiguration();
    const QString beforeName = statusPanelText(0);
    const int result = ReadConfigFile(configImage(), full);
    if (result != FileOk)
        return result;
    keepReplaced(before, beforeName);
    // The page on screen is not stored first: the file replaces its edits.
    loadPage(pageIndex());
    setStatusPanelText(0, QDir::toNativeSeparators(full));
    rememberRecentFile(full);
    return result;
}

void MainWindow::openConfigurationFile(const QString& path) {
    // The configuration it replaces is kept with the page on screen stored.
    if (!commitEdits())
        return;
    const int result = readConfigurationFile(path);
    if (result == FileOk)
        return;
    // A recent file that is gone is taken off the list.
    if (!QFileInfo::exists(path)) {
        recent_files::remove(QFileInfo(path).absoluteFilePath());
        updateRecentFilesMenu();
    }
    QMessageBox box(QMessageBox::Warning, tr("Открытие файла конфигурации"),
                    ConfigFileOpenErrorText(result), QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::createRecentFilesMenu(QMenu* fileMenu, QAction* before) {
    // Numbered items, hidden while they have no file, then a separator.
    fileMenu->setToolTipsVisible(true);
    for (int i = 0; i < recent_files::kMax; ++i) {
        auto* item = new QAction(fileMenu);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, item] {
            if (!isBusy())
                openConfigurationFile(item->data().toString());
        });
        // They open files: they follow "Открыть файл конфигурации...".
        connect(openFileAction_, &QAction::changed, item,
                [this, item] { item->setEnabled(openFileAction_->isEnabled()); });
        fileMenu->insertAction(before, item);
        recentFileActions_ << item;
    }
    recentFilesSeparator_ = fileMenu->insertSeparator(before);
    updateRecentFilesMenu();
}

void MainWindow::rememberRecentFile(const QString& path) {
    recent_files::add(path);
    updateRecentFilesMenu();
}

void MainWindow::updateRecentFilesMenu() {
    const QStringList files = recent_files::load();
    for (int i = 0; i < recentFileActions_.size(); ++i) {
        QAction* item = recentFileActions_.at(i);
        const bool used = i < files.size();
        item->setVisible(used);
        if (!used)
            continue;
        const QString native = QDir::toNativeSeparators(files.at(i));
        // The whole path while it is short, its middle left out when long.
        const auto* menu = qobject_cast<QWidget*>(item->parent());
        QString shown =
            menu ? menu->fontMetrics().elidedText(native, Qt::ElideMiddle, 420) : native;
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        item->setToolTip(native);
        item->setData(files.at(i));
    }
    recentFilesSeparator_->setVisible(!files.isEmpty());
}

QList<QAction*> MainWindow::recentFileActions() const {
    return recentFileActions_;
}
