#pragma once
// MainWindow: the main window. Owns the configuration image, the string tables,
// the navigation tree, the sixteen page panels, the actions, menu, toolbar and
// status bar, and runs the page switch.
#include "app/page_table.h"
#include "app/replacement_history.h"
#include "config/config_image.h"
#include "link/control_command.h"
#include "texts/ui_texts.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class BusyInputGuard;
class BusyState;
class DeviceOperationHost;
class MonitoringControl;
class WindowTranslation;
namespace language {
struct WindowTexts;
}
namespace ops {
struct Result;
}
class Page;
class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `portOverride`, when not empty, replaces the port read from the settings file.
    // `makePanel` builds the sixteen panels (tests substitute their own).
    explicit MainWindow(const QString& portOverride = QString(),
                        const PanelFactory& makePanel = createPanel, QWidget* parent = nullptr);
    ~MainWindow() override;

    ConfigImage& configImage() { return image_; }
    const UiTexts& texts() const { return texts_; }
    QString startDirectory() const { return startDirectory_; }
    QString portName() const { return portName_; }

    // The PageIndex of the selected tree node (-1 when none), the page on screen.
    int pageIndex() const;
    int shownPage() const { return shownPage_; }
    // Selects tree node `pageIndex`, which runs the page switch.
    void selectPage(int pageIndex);
    // The page of `pageIndex`, its panel built first if it was not yet.
    Page* page(int pageIndex);
    // The page only when its panel is already built, otherwise nullptr.
    Page* builtPage(int pageIndex) const;
    // Builds every panel not built yet (the language file reaches them all).
    void buildAllPanels();

    // Takes every cell edit still open on the page on screen, before a store.
    // A text a cell refuses stays in its marked editor, its reason shown at
    // it and in status panel 3, and false is returned: the action that would
    // store stops there.
    bool commitEdits();
    // Controls into the image, and the image into controls, for one page.
    void storePage(int pageIndex);
    void loadPage(int pageIndex);

    // The working configuration as the user sees it, the page on screen
    // stored into a copy; the image itself is left as it is.
    ConfigImage workingConfiguration();
    // The configurations whole replacements put aside, for the undo.
    const ReplacementHistory& replacementHistory() const { return history_; }
    // Shows "Различия" between `a` and `b`; a double-click selects a page.
    void showDifferences(const ConfigImage& a, const ConfigImage& b, const QString& labelA,
                         const QString& labelB);

    // Writes the window's current texts as a language file (the template of
    // a translation); false when it cannot be written.
    bool writeLanguageFile(const QString& path);
    // The reading part of openConfigurationFile, without a message: the
    // result of the configuration-file reader (FileOk on success).
    int readConfigurationFile(const QString& path);
    // The recent-file items of "Файл", visible ones first (file_opening.cpp).
    QList<QAction*> recentFileActions() const;

    QString statusPanelText(int panel) const;
    void setStatusPanelText(int panel, const QString& text);
    // Whether panel 3 shows why a cell edit was refused: until that edit is
    // taken or dropped the monitoring leaves the panel alone.
    bool showsEditRefusal() const;

    // The ten actions device operations disable while they run.
    QList<QAction*> busyActions() const;
    // Busy state: while a device operation or a direct command runs the ten
    // actions are off, the root page's commands and dropped files are
    // refused, user input is dropped, and the window refuses to close.
    void setBusy(bool busy);
    bool isBusy() const;
    const BusyState& busyState() const { return *busy_; }
    // True while busy: user input to the window is dropped as it arrives.
    bool dropsUserInput() const;
    // Closes the window as its close button would (a termination signal asks
    // for this): at once when it is free; when an operation keeps it busy
    // without a transfer under way (the factory reset's countdown, a message
    // of the operation, the wait for a restarted controller) that wait is
    // given up, which ends the operation; a transfer under way ends first.
    void closeWhenFree();
    // What a close writes: the settings file, the shown page into the image,
    // and the image into the working file.
    void saveWorkingState();
    // The red mark of a write that did not complete, in the status bar: shown
    // while any controller's last write did not complete, in this run or an
    // earlier one, until a write to that controller completes.
    bool showsIncompleteWrite() const;
    // The operation whose write a half-written controller last got, as its
    // messages are captioned; empty when no controller is half-written.
    QString incompleteWriteCaption() const;
    // The red mark and its tooltip from the half-written controllers kept.
    void updateIncompleteWriteMark();
    // The box that says the controller holds an incomplete configuration.
    void showIncompleteWriteBox(const QString& caption);
    // True when the window leaves a controller half-written: a write under way
    // or one that did not complete.
    bool leavesControllerHalfWritten() const;
    // The six device actions page 55 disables.
    QList<QAction*> deviceActions() const;

    // The port for every transaction, chosen as in the port dialog: kept at close.
    void setPortName(const QString& name) { portName_ = storedPortName_ = name; }
    // After a restart: the monitoring start timer ends the busy state and starts monitoring in
    // `ms` milliseconds, once the controller is back.
    void resumeAfterRestart(int ms);
    // The PageIndex as published for the monitoring thread.
    int publishedPageIndex() const { return publishedPageIndex_.load(); }

signals:
    // Emitted by the monitoring on every identification it makes: true when a
    // supported controller answered, false when none did.
    void controllerIdentified(bool identified);

public slots:
    // File commands (file_commands.cpp).
    void newFile();
    void openFile();
    void saveFile();
    // "Сравнить с файлом..." and the undo of whole replacements
    // (file_commands.cpp).
    void compareWithFile();
    void undoReplacement();
    // Opens `path` as "Открыть файл конфигурации..." opens the file chosen
    // in its dialog, with the same checks and messages (file_opening.cpp).
    // Used for a file given on the command line, dropped on the window or
    // chosen among the recent files.
    void openConfigurationFile(const QString& path);
    // "Отчёт о конфигурации...": asks what to show and where, then writes the
    // working configuration's report (report_command.cpp).
    void saveReport();
    // Writes the report to `path`: HTML for .html/.htm, else PDF. False when
    // it cannot be written.
    bool writeReport(const QString& path, bool everything);

    // Live monitoring (monitoring_control.cpp): start a monitoring thread, and
    // stop it by request-then-wait without blocking the UI thread.
    void startMonitoring();
    void stopMonitoring();
    // Monitoring cycles the running thread has completed; -1 while none runs.
    int monitoringCycles() const;

    // Program settings file and COM port dialog (com_port_settings.cpp).
    int readSettingsFile();  // 0: read, port name set; 1: failure
    int writeSettingsFile(); // 0: written; 1: failure
    void choosePort();

    // The about box.
    void showAbout();

    // Device operations (device_operations.cpp).
    void programController();
    void readController();
    void compareWithController();
    void reconfigureController();
    void restartController();
    void readImei();
    void restoreFactoryConfiguration();
    // A direct command of the root page (device_operations.cpp); ignored while
    // a device operation runs.
    void runControlCommand(const ControlCommand& command);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The caption of the write `run` makes for the warnings it may give.
    ops::Result runWrite(const char* caption, const std::function<ops::Result()>& run);
    void reportWrite(const ops::Result& result, const char* caption);

private:
    void createActions();
    // What follows the busy state: the actions, the input guard, a close
    // asked for meanwhile.
    void followBusyState(bool busy);
    void createMenu();
    void createToolBar();
    void createStatusBar();
    void createCentralArea();
    // Panels are built on first use, and the rest one per event-loop turn
    // once the window has been on screen a moment: the window shows sooner.
    Page* buildPanel(int pageIndex);
    void buildNextPanelWhenIdle();
    // The window's connections to the pages that need them, once built.
    void connectPage(Page* page);
    void createFileDialogs();
    void initialise();
    void pageSelected(QTreeWidgetItem* current);
    void monitoringStartTimeout();
    // While the window waits for a restarted controller, ends that wait
    // without starting monitoring: the window is closing. False when it is
    // not waiting so.
    bool giveUpResumeWait();
    // The factory reset's countdown dialog while it is open, else nullptr.
    QWidget* openCountdown() const;
    void probePort();
    // The language file of the working directory and the translation beside
    // it, read together before anything shows a text (language_commands.cpp).
    void readLanguageFiles();
    // The language file's lines, when there is a valid one.
    void applyLanguageFile();
    language::WindowTexts languageTexts();
    // Puts `before` aside for "Вернуть предыдущую конфигурацию" as the configuration a replacement
    // took away, shown with `fileName`.
    void keepReplaced(const ConfigImage& before, const QString& fileName);
    // The undo and the compare with a file follow the busy state; the undo
    // also whether anything is kept.
    void updateHistoryActions();
    // A .cnt file dropped on the window or any of its controls opens
    // (file_opening.cpp).
    void initFileDrops();
    // The recent files of "Файл", placed before `before` (file_opening.cpp).
    void createRecentFilesMenu(QMenu* fileMenu, QAction* before);
    void rememberRecentFile(const QString& path);
    void updateRecentFilesMenu();

    // Set-up and tear-down of the parts that live in their own files.
    void initMonitoring();
    void finishMonitoring();
    void initOperations();
    void finishOperations();
    MonitoringControl* monitoring_ = nullptr;
    DeviceOperationHost* operations_ = nullptr;
    BusyState* busy_ = nullptr;
    BusyInputGuard* busyInput_ = nullptr;
    QAction* newFileAction_ = nullptr;
    QAction* openFileAction_ = nullptr;
    QAction* saveFileAction_ = nullptr;
    QAction* compareWithFileAction_ = nullptr; // "Сравнить с файлом..."
    QAction* undoReplacementAction_ = nullptr; // "Вернуть предыдущую конфигурацию"
    QAction* reportAction_ = nullptr; // "Отчёт о конфигурации..."
    QAction* programAction_ = nullptr;
    QAction* readAction_ = nullptr;
    QAction* compareAction_ = nullptr;
    QAction* reconfigureAction_ = nullptr;
    QAction* restartAction_ = nullptr;
    QAction* readImeiAction_ = nullptr;
    QAction* factoryResetAction_ = nullptr;
    QAction* portSettingsAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QTreeWidget* pageTree_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QTimer* monitoringStartTimer_ = nullptr;
    QFileDialog* openDialog_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
    QLabel* incompleteWriteMark_ = nullptr;
    QString incompleteWriteCaption_;
    QAction* closeAction_ = nullptr; // "Закрыть"
    QList<QAction*> recentFileActions_;
    QAction* recentFilesSeparator_ = nullptr;
    bool closeWhenFree_ = false;
    // The monitoring start timer is armed to resume after a restart (not for the first start).
    bool waitingForRestart_ = false;

    // The valid language file read at start, and its translation "lng.qm".
    std::optional<QStringList> languageLines_;
    std::unique_ptr<WindowTranslation> translation_;
    ConfigImage image_;
    ReplacementHistory history_;
    UiTexts texts_;
    QString startDirectory_;
    QString portName_;
    // The port kept at close: the one read at start or chosen in the port
    // dialog, never the command line's, which is for one run only.
    QString storedPortName_;
    QString portOverride_;
    int shownPage_ = -1;
    std::atomic<int> publishedPageIndex_{-1};

    PanelFactory makePanel_;
    QTimer* panelBuilder_ = nullptr;
    QStackedWidget* pageArea_ = nullptr;
    std::array<Page*, 56> pages_{};
    std::array<QScrollArea*, 56> frames_{};
    std::array<QLabel*, 4> statusPanels_{};
    std::array<QString, 4> statusTexts_{};
    // The editor whose refused text panel 3 explains.
    QPointer<QWidget> refusedEditor_;
};
