#include "app/main_window.h"

#include "app/about_box.h"
#include "app/busy_input_guard.h"
#include "app/busy_state.h"
#include "app/caption_tip_delegate.h"
#include "app/navigation_tree.h"
#include "app/page_table.h"
#include "app/window_placement.h"
#include "app/window_translation.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/page_numbers.h"
#include "link/serial_channel.h"
#include "ops/configuration_transfers.h"
#include "pages/page.h"
#include "pages/pending_edits.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int kClientWidth = 925;
constexpr int kClientHeight = 554;
constexpr int kTreeWidth = 209;
// How long after the window first shows the panels not built yet start to
// be built in the background.
constexpr int kIdlePanelBuildDelayMs = 300;

struct ActionSpec {
    QAction* MainWindow::*member; // private: the table lives in createActions
    const char* name;
    const char* caption;
    const char* hint;
    QKeyCombination key; // Qt::Key(0): none
    QStyle::StandardPixmap icon;
};

struct MenuItem {
    QAction* MainWindow::*action; // nullptr: separator, or "Закрыть" when caption is set
    const char* caption;
    const char* name = nullptr; // the menu item's name, which a language file addresses
};

struct MenuSpec {
    const char* title;
    std::vector<MenuItem> items;
    const char* name = nullptr;
};

} // namespace

MainWindow::MainWindow(const QString& portOverride, const PanelFactory& makePanel, QWidget* parent)
    : QMainWindow(parent), portOverride_(portOverride), makePanel_(makePanel) {
    readLanguageFiles();
    setWindowTitle(QStringLiteral("RZN Configurator"));
    // Construction: the image gets its full defaults before anything touches it.
    SetAllDefaults(image_);
    texts_ = UiTexts::shown();

    busy_ = new BusyState(this);
    createActions();
    createMenu();
    createToolBar();
    createCentralArea();
    createStatusBar();
    createFileDialogs();

    monitoringStartTimer_ = new QTimer(this);
    monitoringStartTimer_->setObjectName(QStringLiteral("Timer2"));
    monitoringStartTimer_->setSingleShot(true);
    monitoringStartTimer_->setInterval(500);
    connect(monitoringStartTimer_, &QTimer::timeout, this, &MainWindow::monitoringStartTimeout);
    busyInput_ = new BusyInputGuard(this);
    // The quit key reaches the window even while it is busy: like the close
    // button, it ends a wait that is not a transfer and is refused during one.
    busyInput_->letThrough(closeAction_->shortcut());

    // Fixed client area; the menu bar sits above it.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // A .cnt file dropped anywhere on the window opens (file_opening.cpp).
    initFileDrops();
    // The installed icon of the program's menu entry.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rzn460-config")));

    initMonitoring();
    initOperations();
    initialise();
    monitoringStartTimer_->start();
    // Opens centred on its screen (the frame is added by the window manager
    // later, so the client area is what is centred).
    if (const QScreen* screen = this->screen())
        move(CentredTopLeft(frameGeometry().size(), screen->availableGeometry()));
}

MainWindow::~MainWindow() {
    finishMonitoring();
    finishOperations();
}

void MainWindow::createActions() {
    // The action list: names, captions, hints and function keys.
    static const ActionSpec kActions[] = {
        {&MainWindow::newFileAction_, "FileNew1", "",
         QT_TRANSLATE_NOOP("MainWindow", "Установить стандартную конфигурацию"), Qt::Key(0),
         QStyle::SP_FileIcon},
        // Ctrl+O and Ctrl+S: the keys every desktop program opens and saves with.
        {&MainWindow::openFileAction_, "FileOpen1", "",
         QT_TRANSLATE_NOOP("MainWindow", "Открыть файл конфигурации"), Qt::CTRL | Qt::Key_O,
         QStyle::SP_DialogOpenButton},
        {&MainWindow::saveFileAction_, "FileSave1", "",
         QT_TRANSLATE_NOOP("MainWindow", "Сохранить текущую конфигурацию в файл"),
         Qt::CTRL | Qt::Key_S, QStyle::SP_DialogSaveButton},
        {&MainWindow::compareWithFileAction_, "FileCompare1",
         QT_TRANSLATE_NOOP("MainWindow", "Сравнить с файлом..."),
         QT_TRANSLATE_NOOP("MainWindow", "Сравнить текущую конфигурацию с файлом конфигурации"),
         Qt::Key(0), QStyle::SP_FileDialogContentsView},
        {&MainWindow::undoReplacementAction_, "FileUndo1",
         QT_TRANSLATE_NOOP("MainWindow", "Вернуть предыдущую конфигурацию"),
         QT_TRANSLATE_NOOP("MainWindow", "Вернуть конфигурацию, замененную последней"), Qt::Key(0),
         QStyle::SP_ArrowBack},
        {&MainWindow::reportAction_, "FileReport1",
         QT_TRANSLATE_NOOP("MainWindow", "Отчёт о конфигурации..."),
         QT_TRANSLATE_NOOP("MainWindow", "Сохранить конфигурацию как документ PDF или HTML"),
         Qt::Key(0), QStyle::SP_FileDialogDetailedView},
        {&MainWindow::programAction_, "Programm",
         QT_TRANSLATE_NOOP("MainWindow", "Программировать"),
         QT_TRANSLATE_NOOP("MainWindow", "Загрузить конфигурацию в контроллер и перезапустить"),
         Qt::Key_F5, QStyle::SP_ArrowDown},
        {&MainWindow::readAction_, "ReadConf", QT_TRANSLATE_NOOP("MainWindow", "Считать"),
         QT_TRANSLATE_NOOP("MainWindow", "Считать конфигурацию контроллера"), Qt::Key_F6,
         QStyle::SP_ArrowUp},
        {&MainWindow::compareAction_, "CompareConf", QT_TRANSLATE_NOOP("MainWindow", "Сравнить"),
         QT_TRANSLATE_NOOP("MainWindow",
                           "Сравнить текущую конфигурацию с конфигурацией контроллера"),
         Qt::Key_F7, QStyle::SP_FileDialogContentsView},
        {&MainWindow::reconfigureAction_, "Reconfigurate",
         QT_TRANSLATE_NOOP("MainWindow", "Реконфигурировать"),
         QT_TRANSLATE_NOOP("MainWindow", "Загрузить конфигурацию в контроллер, без перезапуска"),
         Qt::Key_F8, QStyle::SP_BrowserReload},
        {&MainWindow::restartAction_, "Reset", QT_TRANSLATE_NOOP("MainWindow", "Перезапустить"),
         QT_TRANSLATE_NOOP("MainWindow", "Перезапустить контроллер"), Qt::Key_F9,
         QStyle::SP_MediaSkipBackward},
        {&MainWindow::readImeiAction_, "ReadIMEICode", "", "", Qt::Key_F10,
         QStyle::SP_FileLinkIcon},
        {&MainWindow::factoryResetAction_, "FactoryConfig", "", "", Qt::Key(0),
         QStyle::SP_DialogResetButton},
        {&MainWindow::portSettingsAction_, "ComPortConfig",
         QT_TRANSLATE_NOOP("MainWindow", "COM порт..."),
         QT_TRANSLATE_NOOP("MainWindow", "Настройка COM порта"), Qt::Key(0),
         QStyle::SP_ComputerIcon},
        {&MainWindow::aboutAction_, "Abaut", QT_TRANSLATE_NOOP("MainWindow", "О программе..."), "",
         Qt::Key(0), QStyle::SP_MessageBoxInformation},
    };
    for (const ActionSpec& s : kActions) {
        auto* a = new QAction(style()->standardIcon(s.icon), tr(s.caption), this);
        a->setObjectName(QString::fromLatin1(s.name));
        // A tooltip only: a status tip would replace the four status panels
        // while the pointer rests on a toolbar button.
        a->setToolTip(tr(s.hint));
        if (s.key.toCombined() != 0)
            a->setShortcut(QKeySequence(s.key));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a); // function keys work whatever has the focus
        this->*s.member = a;
    }
    connect(newFileAction_, &QAction::triggered, this, &MainWindow::newFile);
    connect(openFileAction_, &QAction::triggered, this, &MainWindow::openFile);
    connect(saveFileAction_, &QAction::triggered, this, &MainWindow::saveFile);
    undoReplacementAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(compareWithFileAction_, &QAction::triggered, this, &MainWindow::compareWithFile);
    connect(undoReplacementAction_, &QAction::triggered, this, &MainWindow::undoReplacement);
    connect(reportAction_, &QAction::triggered, this, &MainWindow::saveReport);
    connect(busy_, &BusyState::changed, this, &MainWindow::followBusyState);
    updateHistoryActions();
    connect(programAction_, &QAction::triggered, this, &MainWindow::programController);
    connect(readAction_, &QAction::triggered, this, &MainWindow::readController);
    connect(compareAction_, &QAction::triggered, this, &MainWindow::compareWithController);
    connect(reconfigureAction_, &QAction::triggered, this, &MainWindow::reconfigureController);
    connect(restartAction_, &QAction::triggered, this, &MainWindow::restartController);
    connect(readImeiAction_, &QAction::triggered, this, &MainWindow::readImei);
    connect(factoryResetAction_, &QAction::triggered, this,
            &MainWindow::restoreFactoryConfiguration);
    connect(portSettingsAction_, &QAction::triggered, this, &MainWindow::choosePort);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::createMenu() {
    const std::vector<MenuSpec> menus = {
        // "&" marks each item's mnemonic (Alt with the letter).
        {QT_TRANSLATE_NOOP("MainWindow", "&Файл"),
         {{&MainWindow::newFileAction_,
           QT_TRANSLATE_NOOP("MainWindow", "&Установить стандартную конфигурацию"), "N2"},
          {&MainWindow::openFileAction_,
           QT_TRANSLATE_NOOP("MainWindow", "&Открыть файл конфигурации..."), "N3"},
          {&MainWindow::saveFileAction_,
           QT_TRANSLATE_NOOP("MainWindow", "&Сохранить текущую конфигурацию в файл..."), "N13"},
          {nullptr, nullptr},
          {&MainWindow::compareWithFileAction_,
           QT_TRANSLATE_NOOP("MainWindow", "С&равнить с файлом...")},
          {&MainWindow::undoReplacementAction_,
           QT_TRANSLATE_NOOP("MainWindow", "&Вернуть предыдущую конфигурацию")},
          {&MainWindow::reportAction_, QT_TRANSLATE_NOOP("MainWindow", "О&тчёт о конфигурации...")},
          {nullptr, nullptr},
          {nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Закрыть"), "N7"}},
         "N1"},
        {QT_TRANSLATE_NOOP("MainWindow", "&Настройка"),
         {{&MainWindow::portSettingsAction_, QT_TRANSLATE_NOOP("MainWindow", "&COM порт..."),
           "COMPortSetup"}},
         "N8"},
        {QT_TRANSLATE_NOOP("MainWindow", "&Контроллер"),
         {{&MainWindow::programAction_, QT_TRANSLATE_NOOP("MainWindow", "&Программировать"), "N10"},
          {&MainWindow::readAction_, QT_TRANSLATE_NOOP("MainWindow", "&Считать конфигурацию"),
           "N11"},
          {&MainWindow::compareAction_, QT_TRANSLATE_NOOP("MainWindow", "Срав&нить конфигурацию"),
           "N12"},
          {nullptr, nullptr},
          {&MainWindow::readImeiAction_,
           QT_TRANSLATE_NOOP("MainWindow", "Считать &IMEI контроллера в буфер обмена"),
           "ReadIMEICode1"},
          {nullptr, nullptr},
          {&MainWindow::reconfigureAction_, QT_TRANSLATE_NOOP("MainWindow", "Ре&конфигурировать"),
           "Reconfigurate1"},
          {&MainWindow::restartAction_,
           QT_TRANSLATE_NOOP("MainWindow", "Пере&запустить (Системный сброс)"), "Reset1"},
          {&MainWindow::factoryResetAction_,
           QT_TRANSLATE_NOOP("MainWindow", "&Восстановить заводскую конфигурацию"), "N5"}},
         "N9"},
        {"&?",
         {{&MainWindow::aboutAction_, QT_TRANSLATE_NOOP("MainWindow", "&О программе..."), "N15"}}},
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuSpec& m : menus) {
        QMenu* menu = bar->addMenu(tr(m.title));
        if (m.name)
            menu->setObjectName(QString::fromLatin1(m.name));
        for (const MenuItem& item : m.items) {
            if (!item.caption) {
                menu->addSeparator();
                continue;
            }
            if (!item.action) {
                // "Закрыть", with the usual key of a program's last item; the
                // recent files come before it.
                QAction* close = menu->addAction(tr(item.caption), this, &QWidget::close);
                close->setObjectName(QString::fromLatin1(item.name));
                close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
                closeAction_ = close;
                createRecentFilesMenu(menu, close);
                continue;
            }
            // The menu item shows its own caption but runs the action and
            // follows its enabled state; the key is shown, not bound twice.
            QAction* target = this->*item.action;
            QString text = tr(item.caption);
            if (!target->shortcut().isEmpty())
                text += QLatin1Char('\t') + target->shortcut().toString(QKeySequence::NativeText);
            QAction* proxy = menu->addAction(target->icon(), text);
            proxy->setObjectName(item.name ? QString::fromLatin1(item.name)
                                           : target->objectName() + QStringLiteral("Item"));
            proxy->setEnabled(target->isEnabled());
            connect(proxy, &QAction::triggered, target, &QAction::trigger);
            connect(target, &QAction::changed, proxy,
                    [proxy, target] { proxy->setEnabled(target->isEnabled()); });
        }
    }
}

void MainWindow::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("ToolBar1"));
    toolBar_ = bar;
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    const auto add = [bar](QAction* a, Qt::ToolButtonStyle st) {
        bar->addAction(a);
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
            b->setToolButtonStyle(st);
            b->setAutoRaise(true);
        }
    };
    for (QAction* a : {newFileAction_, openFileAction_, saveFileAction_})
        add(a, Qt::ToolButtonIconOnly);
    bar->addSeparator();
    for (QAction* a : {programAction_, readAction_, compareAction_})
        add(a, Qt::ToolButtonTextBesideIcon);
    bar->addSeparator();
    for (QAction* a : {reconfigureAction_, restartAction_})
        add(a, Qt::ToolButtonTextBesideIcon);
}

void MainWindow::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const int widths[4] = {500, 60, 100, 250};
    const Qt::Alignment align[4] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter,
                                    Qt::AlignLeft};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setFixedWidth(widths[i]);
        label->setAlignment(align[i] | Qt::AlignVCenter);
        bar->addWidget(label, i == 3 ? 1 : 0);
        statusPanels_[i] = label;
    }
    setStatusPanelText(1, QStringLiteral("NC"));

    incompleteWriteMark_ = new QLabel(bar);
    incompleteWriteMark_->setObjectName(QStringLiteral("IncompleteWriteMark"));
    const int side = fontMetrics().height();
    incompleteWriteMark_->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    incompleteWriteMark_->hide();
    bar->addPermanentWidget(incompleteWriteMark_);
    // A controller an earlier run left half-written is marked from the start.
    updateIncompleteWriteMark();
}

bool MainWindow::showsIncompleteWrite() const {
    return !incompleteWriteMark_->isHidden();
}

void MainWindow::createCentralArea() {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setChildrenCollapsible(false);

    pageTree_ = new QTreeWidget(splitter);
    pageTree_->setObjectName(QStringLiteral("TreeView1"));
    pageTree_->setHeaderHidden(true);
    pageTree_->setIndentation(19);
    pageTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pageTree_->setSelectionMode(QAbstractItemView::SingleSelection);
    pageTree_->setFixedWidth(kTreeWidth);
    // A caption the fixed width cuts shows whole as the node's tooltip.
    pageTree_->setItemDelegate(new navigation::CaptionTipDelegate(pageTree_));
    // Long captions scroll sideways instead of being cut.
    pageTree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pageTree_->header()->setStretchLastSection(false);
    pageTree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Keep the selection visible when the tree loses the focus.
    QPalette pal = pageTree_->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    pageTree_->setPalette(pal);

    pageArea_ = new QStackedWidget(splitter);
    pageArea_->setObjectName(QStringLiteral("PageArea"));
    // One frame per panel; the panel itself is built when first needed.
    for (const PanelSpec& spec : panelSpecs()) {
        auto* frame = new QScrollArea(pageArea_);
        frame->setWidgetResizable(true);
        frame->setFrameShape(QFrame::NoFrame);
        // The frame only holds its page: Tab passes it by, so Shift+Tab from
        // a page's first control does not stop on something that shows no
        // focus.
        frame->setFocusPolicy(Qt::NoFocus);
        pageArea_->addWidget(frame);
        for (int p = spec.firstPage; p <= spec.lastPage; ++p)
            frames_[p] = frame;
    }
    panelBuilder_ = new QTimer(this);
    panelBuilder_->setSingleShot(true);
    connect(panelBuilder_, &QTimer::timeout, this, &MainWindow::buildNextPanelWhenIdle);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kTreeWidth, kClientWidth - kTreeWidth});
    // The tree width is fixed: the splitter refuses every drag.
    splitter->handle(1)->setEnabled(false);
    splitter->handle(1)->setCursor(Qt::ArrowCursor);
    setCentralWidget(splitter);

    connect(pageTree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { pageSelected(current); });
}

void MainWindow::createFileDialogs() {
    const QString filter = tr("Файлы конфигурации (*.cnt)");
    openDialog_ = new QFileDialog(this, tr("Открытие файла конфигурации"), QString(), filter);
    openDialog_->setObjectName(QStringLiteral("OpenDialog1"));
    openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    openDialog_->setFileMode(QFileDialog::ExistingFile);
    openDialog_->setDefaultSuffix(QStringLiteral("cnt"));
    openDialog_->setOption(QFileDialog::DontUseNativeDialog);
    openDialog_->setSizeGripEnabled(true);

    saveDialog_ = new QFileDialog(this, tr("Сохранение конфигурации"), QString(), filter);
    saveDialog_->setObjectName(QStringLiteral("SaveDialog1"));
    saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
    saveDialog_->setFileMode(QFileDialog::AnyFile);
    saveDialog_->setDefaultSuffix(QStringLiteral("cnt"));
    // The window asks its own replace question.
    saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
    saveDialog_->setOption(QFileDialog::DontUseNativeDialog);
    saveDialog_->setSizeGripEnabled(true);
}

void MainWindow::initialise() {
    const QString cwd = QDir::currentPath();
    // The whole working directory: a shortened path would name a folder that
    // does not exist, where the settings file could be neither read nor written.
    startDirectory_ = cwd.isEmpty() ? QString() : cwd + QLatin1Char('/');
    openDialog_->setDirectory(startDirectory_);
    saveDialog_->setDirectory(startDirectory_);

    setWindowTitle(tr("Конфигуратор GSM контроллера RZN460"));
    navigation::buildTree(pageTree_, navigation::treeText(texts_.PageCaptions));
    texts_.PageCaptions[pages::kRoot] = pageTree_->topLevelItem(0)->text(0);
    pageTree_->expandAll();
    selectPage(pages::kRoot);
    applyLanguageFile();
    // The status page's test lists from the tables as the language file left them.
    if (Page* root = page(pages::kRoot))
        root->prepare(pages::kRoot);

    // The port: the settings file's, COM1 when it cannot be read; the command
    // line overrides both for this run and is not kept.
    if (readSettingsFile() != 0)
        portName_ = QStringLiteral("COM1");
    storedPortName_ = portName_;
    if (!portOverride_.isEmpty())
        portName_ = portOverride_;

    if (ReadConfigFile(image_, WorkingConfigFileName()) != FileOk)
        SetSettingsDefaults(image_);
    setStatusPanelText(0, WorkingConfigFileName());
    probePort();
}

void MainWindow::probePort() {
    // The same channel every transaction opens (it raises DTR and RTS).
    const auto channel = DefaultSerialChannelFactory()();
    const bool open = channel->open(portName_);
    setStatusPanelText(1, open ? portName_ : QStringLiteral("NC"));
    channel->close();
}

void MainWindow::showAbout() {
    AboutBox box(this);
    box.setWindowTitle(texts_.AboutTitle);
    box.setVersionsCaption(texts_.AboutVersionsText);
    box.exec();
}

void MainWindow::monitoringStartTimeout() {
    monitoringStartTimer_->stop();
    waitingForRestart_ = false;
    startMonitoring();
    setBusy(false);
}

void MainWindow::resumeAfterRestart(int ms) {
    waitingForRestart_ = true;
    monitoringStartTimer_->start(ms);
}

bool MainWindow::giveUpResumeWait() {
    if (!waitingForRestart_ || !monitoringStartTimer_->isActive())
        return false;
    monitoringStartTimer_->stop();
    waitingForRestart_ = false;
    setBusy(false);
    return true;
}

QList<QAction*> MainWindow::busyActions() const {
    return {programAction_, readAction_,        compareAction_,  factoryResetAction_,
            restartAction_, reconfigureAction_, openFileAction_, saveFileAction_,
            newFileAction_, portSettingsAction_};
}

void MainWindow::setBusy(bool busy) {
    busy_->setBusy(busy);
}

void MainWindow::followBusyState(bool busy) {
    busyInput_->setActive(busy);
    for (QAction* a : busyActions())
        a->setEnabled(!busy);
    // The system-parameter page keeps the six device actions off while shown.
    if (!busy && shownPage_ == pages::kSystemParameters)
        for (QAction* a : deviceActions())
            a->setEnabled(false);
    // From the event loop, once whatever ended the busy state has returned.
    updateHistoryActions();
    if (!busy && closeWhenFree_)
        QTimer::singleShot(0, this, &MainWindow::closeWhenFree);
}

bool MainWindow::isBusy() const {
    return busy_->isBusy();
}

void MainWindow::closeWhenFree() {
    closeWhenFree_ = true;
    if (!isBusy()) {
        if (close())
            closeWhenFree_ = false;
        return;
    }
    // Whatever ends the busy state closes the window then (setBusy). What
    // keeps it busy without a transfer is given up now: an operation's
    // dialog is closed, which ends its operation (a countdown closed this
    // way did not complete), and the wait for a restarted controller ends.
    if (QWidget* countdown = openCountdown())
        countdown->close();
    else if (QWidget* dialog = QApplication::activeModalWidget())
        dialog->close();
    else
        giveUpResumeWait();
}

bool MainWindow::dropsUserInput() const {
    return busyInput_->isActive();
}

QList<QAction*> MainWindow::deviceActions() const {
    return {programAction_,     readAction_,    compareAction_,
            reconfigureAction_, restartAction_, factoryResetAction_};
}

int MainWindow::pageIndex() const {
    return navigation::pageIndexOf(pageTree_->currentItem());
}

void MainWindow::selectPage(int pageIndex) {
    if (QTreeWidgetItem* item = navigation::itemAt(pageTree_, pageIndex))
        pageTree_->setCurrentItem(item);
}

Page* MainWindow::builtPage(int pageIndex) const {
    return pageIndex >= 0 && pageIndex < navigation::kPageCount ? pages_[pageIndex] : nullptr;
}

Page* MainWindow::page(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= navigation::kPageCount)
        return nullptr;
    return pages_[pageIndex] ? pages_[pageIndex] : buildPanel(pageIndex);
}

Page* MainWindow::buildPanel(int pageIndex) {
    const PanelSpec* spec = panelSpecFor(pageIndex);
    if (!spec)
        return nullptr;
    QScrollArea* frame = frames_[pageIndex];
    Page* built = makePanel_(*spec, texts_, frame);
    frame->setWidget(built);
    // The page and the frame show the window's own background: filling it
    // twice more on every switch cost a fifth of the switch.
    built->setAutoFillBackground(false);
    frame->viewport()->setAutoFillBackground(false);
    for (int p = spec->firstPage; p <= spec->lastPage; ++p)
        pages_[p] = built;
    connectPage(built);
    return built;
}

void MainWindow::buildAllPanels() {
    for (const PanelSpec& spec : panelSpecs())
        page(spec.firstPage);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The panels not built yet follow once the first picture is on screen.
    if (!event->spontaneous() && !panelBuilder_->isActive())
        panelBuilder_->start(kIdlePanelBuildDelayMs);
}

void MainWindow::buildNextPanelWhenIdle() {
    for (const PanelSpec& spec : panelSpecs())
        if (!pages_[spec.firstPage]) {
            buildPanel(spec.firstPage);
            // One panel per turn of the event loop: input and painting go between.
            panelBuilder_->start(0);
            return;
        }
}

bool MainWindow::commitEdits() {
    // Only the page on screen can hold an open edit: leaving a page takes
    // its edits or does not leave it.
    const std::optional<EditRefusal> refused = pages::commitOpenEdits(builtPage(shownPage_));
    if (!refused)
        return true;
    setStatusPanelText(3, refused->reason);
    refusedEditor_ = refused->where;
    return false;
}

bool MainWindow::showsEditRefusal() const {
    // A closed editor is hidden at once and deleted later.
    return refusedEditor_ && refusedEditor_->isVisible();
}

void MainWindow::storePage(int pageIndex) {
    if (pageIndex == pages::kRoot || pageIndex == pages::kOutputCommon)
        return;
    if (Page* p = page(pageIndex))
        p->storePage(image_, pageIndex);
}

void MainWindow::loadPage(int pageIndex) {
    if (pageIndex == pages::kRoot || pageIndex == pages::kOutputCommon)
        return;
    if (Page* p = page(pageIndex))
        p->loadPage(image_, pageIndex);
}

void MainWindow::pageSelected(QTreeWidgetItem* current) {
    const int P = navigation::pageIndexOf(current);
    if (P < 0)
        return;
    // A cell edit the page cannot take keeps the page on screen.
    if (P != shownPage_ && !commitEdits()) {
        if (QTreeWidgetItem* shown = navigation::itemAt(pageTree_, shownPage_)) {
            const QSignalBlocker quiet(pageTree_);
            pageTree_->setCurrentItem(shown);
        }
        return;
    }
    // 1. Store the page being left.
    if (shownPage_ == pages::kSystemParameters) {
        for (QAction* a : deviceActions())
            a->setEnabled(true);
        storePage(pages::kSystemParameters);
    } else if (shownPage_ > pages::kRoot && shownPage_ != pages::kOutputCommon) {
        storePage(shownPage_);
    }
    // 2. Title, preparation, load, bring to front.
    const PanelSpec* spec = panelSpecFor(P);
    Page* target = page(P);
    if (QLabel* title = target->titleLabel(); title && spec->titleLabel)
        title->setText(current->text(0));
    if (P == 55)
        for (QAction* a : deviceActions())
            a->setEnabled(false);
    target->prepare(P);
    if (spec->loadOnEntry)
        loadPage(P);
    target->aligned(P);
    pageArea_->setCurrentWidget(frames_[P]);
    // 3.
    shownPage_ = P;
    publishedPageIndex_.store(P);
}

QString MainWindow::statusPanelText(int panel) const {
    return statusTexts_.at(panel);
}

void MainWindow::setStatusPanelText(int panel, const QString& text) {
    // A text wider than its panel is cut and whole in the tooltip: a file or
    // port path (panels 0 and 1) shows its end, the part that tells one from
    // another; a version or a message shows its beginning, where it starts.
    statusTexts_.at(panel) = text;
    QLabel* label = statusPanels_.at(panel);
    const int room = label->width() - 2 * label->frameWidth() - 4;
    const Qt::TextElideMode mode = panel <= 1 ? Qt::ElideLeft : Qt::ElideRight;
    const QString shown = label->fontMetrics().elidedText(text, mode, room);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A device operation keeps the window busy: closing during one of its
    // transfers would cut it off. Only the wait for a restarted
    // controller is given up, since nothing is under way on the line then.
    const bool waitingForRestart = waitingForRestart_ && monitoringStartTimer_->isActive();
    // The factory reset's countdown sends nothing either: the close gives it
    // up, uncompleted, and the window closes once the operation has ended.
    if (isBusy() && openCountdown()) {
        event->ignore();
        closeWhenFree();
        return;
    }
    if ((isBusy() && !waitingForRestart) || !commitEdits()) {
        event->ignore();
        return;
    }
    giveUpResumeWait();
    saveWorkingState();
    event->accept();
}

void MainWindow::saveWorkingState() {
    writeSettingsFile();
    // While an operation runs its page was stored when it began, and a write
    // may be reading the image on its own thread: the page is not stored again.
    // Ended by the system, the window cannot ask: a cell edit it can take is
    // taken, one it refuses is left out.
    if (!isBusy()) {
        commitEdits();
        storePage(pageIndex());
    }
    WriteConfigFile(image_, WorkingConfigFileName());
}
