#include "app/main_window.h"

#include "app/about_box.h"
#include "app/busy_input_guard.h"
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
    QAction* TForm1::*member;
    const char* name;
    const char* caption;
    const char* hint;
    QKeyCombination key; // Qt::Key(0): none
    QStyle::StandardPixmap icon;
};

// The action list: names, captions, hints and function keys.
const ActionSpec kActions[] = {
    {&TForm1::FileNew1, "FileNew1", "",
     QT_TRANSLATE_NOOP("TForm1", "Установить стандартную конфигурацию"), Qt::Key(0),
     QStyle::SP_FileIcon},
    // Ctrl+O and Ctrl+S: the keys every desktop program opens and saves with.
    {&TForm1::FileOpen1, "FileOpen1", "", QT_TRANSLATE_NOOP("TForm1", "Открыть файл конфигурации"),
     Qt::CTRL | Qt::Key_O, QStyle::SP_DialogOpenButton},
    {&TForm1::FileSave1, "FileSave1", "",
     QT_TRANSLATE_NOOP("TForm1", "Сохранить текущую конфигурацию в файл"), Qt::CTRL | Qt::Key_S,
     QStyle::SP_DialogSaveButton},
    {&TForm1::FileCompare1, "FileCompare1", QT_TRANSLATE_NOOP("TForm1", "Сравнить с файлом..."),
     QT_TRANSLATE_NOOP("TForm1", "Сравнить текущую конфигурацию с файлом конфигурации"), Qt::Key(0),
     QStyle::SP_FileDialogContentsView},
    {&TForm1::FileUndo1, "FileUndo1",
     QT_TRANSLATE_NOOP("TForm1", "Вернуть предыдущую конфигурацию"),
     QT_TRANSLATE_NOOP("TForm1", "Вернуть конфигурацию, замененную последней"), Qt::Key(0),
     QStyle::SP_ArrowBack},
    {&TForm1::Programm, "Programm", QT_TRANSLATE_NOOP("TForm1", "Программировать"),
     QT_TRANSLATE_NOOP("TForm1", "Загрузить конфигурацию в контроллер и перезапустить"), Qt::Key_F5,
     QStyle::SP_ArrowDown},
    {&TForm1::ReadConf, "ReadConf", QT_TRANSLATE_NOOP("TForm1", "Считать"),
     QT_TRANSLATE_NOOP("TForm1", "Считать конфигурацию контроллера"), Qt::Key_F6,
     QStyle::SP_ArrowUp},
    {&TForm1::CompareConf, "CompareConf", QT_TRANSLATE_NOOP("TForm1", "Сравнить"),
     QT_TRANSLATE_NOOP("TForm1", "Сравнить текущую конфигурацию с конфигурацией контроллера"),
     Qt::Key_F7, QStyle::SP_FileDialogContentsView},
    {&TForm1::Reconfigurate, "Reconfigurate", QT_TRANSLATE_NOOP("TForm1", "Реконфигурировать"),
     QT_TRANSLATE_NOOP("TForm1", "Загрузить конфигурацию в контроллер, без перезапуска"),
     Qt::Key_F8, QStyle::SP_BrowserReload},
    {&TForm1::Reset, "Reset", QT_TRANSLATE_NOOP("TForm1", "Перезапустить"),
     QT_TRANSLATE_NOOP("TForm1", "Перезапустить контроллер"), Qt::Key_F9,
     QStyle::SP_MediaSkipBackward},
    {&TForm1::ReadIMEICode, "ReadIMEICode", "", "", Qt::Key_F10, QStyle::SP_FileLinkIcon},
    {&TForm1::FactoryConfig, "FactoryConfig", "", "", Qt::Key(0), QStyle::SP_DialogResetButton},
    {&TForm1::ComPortConfig, "ComPortConfig", QT_TRANSLATE_NOOP("TForm1", "COM порт..."),
     QT_TRANSLATE_NOOP("TForm1", "Настройка COM порта"), Qt::Key(0), QStyle::SP_ComputerIcon},
    {&TForm1::Abaut, "Abaut", QT_TRANSLATE_NOOP("TForm1", "О программе..."), "", Qt::Key(0),
     QStyle::SP_MessageBoxInformation},
};

struct MenuItem {
    QAction* TForm1::*action; // nullptr: separator, or "Закрыть" when caption is set
    const char* caption;
    const char* name = nullptr; // the menu item's name, which a language file addresses
};

struct MenuSpec {
    const char* title;
    std::vector<MenuItem> items;
    const char* name = nullptr;
};

} // namespace

TForm1::TForm1(const QString& portOverride, const PanelFactory& makePanel, QWidget* parent)
    : QMainWindow(parent), portOverride_(portOverride), makePanel_(makePanel) {
    readLanguageFiles();
    setWindowTitle(QStringLiteral("RZN Configurator"));
    // Construction: the image gets its full defaults before anything touches it.
    SetAllDefaults(image_);
    texts_ = UiTexts::shown();

    createActions();
    createMenu();
    createToolBar();
    createCentralArea();
    createStatusBar();
    createFileDialogs();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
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
    FormCreate();
    Timer2->start();
    // Opens centred on its screen (the frame is added by the window manager
    // later, so the client area is what is centred).
    if (const QScreen* screen = this->screen())
        move(CentredTopLeft(frameGeometry().size(), screen->availableGeometry()));
}

TForm1::~TForm1() {
    finishMonitoring();
    finishOperations();
}

void TForm1::createActions() {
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
    connect(FileNew1, &QAction::triggered, this, &TForm1::FileNew1Execute);
    connect(FileOpen1, &QAction::triggered, this, &TForm1::FileOpen1Execute);
    connect(FileSave1, &QAction::triggered, this, &TForm1::FileSave1Execute);
    FileUndo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(FileCompare1, &QAction::triggered, this, &TForm1::FileCompare1Execute);
    connect(FileUndo1, &QAction::triggered, this, &TForm1::FileUndo1Execute);
    // The busy state is ComPortConfig's enabled state.
    connect(ComPortConfig, &QAction::changed, this, &TForm1::updateHistoryActions);
    updateHistoryActions();
    connect(Programm, &QAction::triggered, this, &TForm1::ProgrammExecute);
    connect(ReadConf, &QAction::triggered, this, &TForm1::ReadConfExecute);
    connect(CompareConf, &QAction::triggered, this, &TForm1::CompareConfExecute);
    connect(Reconfigurate, &QAction::triggered, this, &TForm1::ReconfigurateExecute);
    connect(Reset, &QAction::triggered, this, &TForm1::ResetExecute);
    connect(ReadIMEICode, &QAction::triggered, this, &TForm1::ReadIMEICodeExecute);
    connect(FactoryConfig, &QAction::triggered, this, &TForm1::FactoryConfigExecute);
    connect(ComPortConfig, &QAction::triggered, this, &TForm1::ComPortConfigExecute);
    connect(Abaut, &QAction::triggered, this, &TForm1::AbautExecute);
}

void TForm1::createMenu() {
    const std::vector<MenuSpec> menus = {
        // "&" marks each item's mnemonic (Alt with the letter).
        {QT_TRANSLATE_NOOP("TForm1", "&Файл"),
         {{&TForm1::FileNew1, QT_TRANSLATE_NOOP("TForm1", "&Установить стандартную конфигурацию"),
           "N2"},
          {&TForm1::FileOpen1, QT_TRANSLATE_NOOP("TForm1", "&Открыть файл конфигурации..."), "N3"},
          {&TForm1::FileSave1,
           QT_TRANSLATE_NOOP("TForm1", "&Сохранить текущую конфигурацию в файл..."), "N13"},
          {nullptr, nullptr},
          {&TForm1::FileCompare1, QT_TRANSLATE_NOOP("TForm1", "С&равнить с файлом...")},
          {&TForm1::FileUndo1, QT_TRANSLATE_NOOP("TForm1", "&Вернуть предыдущую конфигурацию")},
          {nullptr, nullptr},
          {nullptr, QT_TRANSLATE_NOOP("TForm1", "&Закрыть"), "N7"}},
         "N1"},
        {QT_TRANSLATE_NOOP("TForm1", "&Настройка"),
         {{&TForm1::ComPortConfig, QT_TRANSLATE_NOOP("TForm1", "&COM порт..."), "COMPortSetup"}},
         "N8"},
        {QT_TRANSLATE_NOOP("TForm1", "&Контроллер"),
         {{&TForm1::Programm, QT_TRANSLATE_NOOP("TForm1", "&Программировать"), "N10"},
          {&TForm1::ReadConf, QT_TRANSLATE_NOOP("TForm1", "&Считать конфигурацию"), "N11"},
          {&TForm1::CompareConf, QT_TRANSLATE_NOOP("TForm1", "Срав&нить конфигурацию"), "N12"},
          {nullptr, nullptr},
          {&TForm1::ReadIMEICode,
           QT_TRANSLATE_NOOP("TForm1", "Считать &IMEI контроллера в буфер обмена"),
           "ReadIMEICode1"},
          {nullptr, nullptr},
          {&TForm1::Reconfigurate, QT_TRANSLATE_NOOP("TForm1", "Ре&конфигурировать"),
           "Reconfigurate1"},
          {&TForm1::Reset, QT_TRANSLATE_NOOP("TForm1", "Пере&запустить (Системный сброс)"),
           "Reset1"},
          {&TForm1::FactoryConfig,
           QT_TRANSLATE_NOOP("TForm1", "&Восстановить заводскую конфигурацию"), "N5"}},
         "N9"},
        {"&?", {{&TForm1::Abaut, QT_TRANSLATE_NOOP("TForm1", "&О программе..."), "N15"}}},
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

void TForm1::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("ToolBar1"));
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
    for (QAction* a : {FileNew1, FileOpen1, FileSave1})
        add(a, Qt::ToolButtonIconOnly);
    bar->addSeparator();
    for (QAction* a : {Programm, ReadConf, CompareConf})
        add(a, Qt::ToolButtonTextBesideIcon);
    bar->addSeparator();
    for (QAction* a : {Reconfigurate, Reset})
        add(a, Qt::ToolButtonTextBesideIcon);
}

void TForm1::createStatusBar() {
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

bool TForm1::showsIncompleteWrite() const {
    return !incompleteWriteMark_->isHidden();
}

void TForm1::createCentralArea() {
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);

    TreeView1 = new QTreeWidget(Splitter1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setFixedWidth(kTreeWidth);
    // A caption the fixed width cuts shows whole as the node's tooltip.
    TreeView1->setItemDelegate(new navigation::CaptionTipDelegate(TreeView1));
    // Long captions scroll sideways instead of being cut.
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Keep the selection visible when the tree loses the focus.
    QPalette pal = TreeView1->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    TreeView1->setPalette(pal);

    pageArea_ = new QStackedWidget(Splitter1);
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
    connect(panelBuilder_, &QTimer::timeout, this, &TForm1::buildNextPanelWhenIdle);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({kTreeWidth, kClientWidth - kTreeWidth});
    // The tree width is fixed: the splitter refuses every drag.
    Splitter1->handle(1)->setEnabled(false);
    Splitter1->handle(1)->setCursor(Qt::ArrowCursor);
    setCentralWidget(Splitter1);

    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { TreeView1Change(current); });
}

void TForm1::createFileDialogs() {
    const QString filter = tr("Файлы конфигурации (*.cnt)");
    OpenDialog1 = new QFileDialog(this, tr("Открытие файла конфигурации"), QString(), filter);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setDefaultSuffix(QStringLiteral("cnt"));
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setSizeGripEnabled(true);

    SaveDialog1 = new QFileDialog(this, tr("Сохранение конфигурации"), QString(), filter);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setDefaultSuffix(QStringLiteral("cnt"));
    // The window asks its own replace question.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1->setSizeGripEnabled(true);
}

void TForm1::FormCreate() {
    const QString cwd = QDir::currentPath();
    // The whole working directory: a shortened path would name a folder that
    // does not exist, where the settings file could be neither read nor written.
    StartDirectory = cwd.isEmpty() ? QString() : cwd + QLatin1Char('/');
    OpenDialog1->setDirectory(StartDirectory);
    SaveDialog1->setDirectory(StartDirectory);

    setWindowTitle(tr("Конфигуратор GSM контроллера RZN460"));
    navigation::buildTree(TreeView1, navigation::treeText(texts_.PageCaptions));
    texts_.PageCaptions[pages::kRoot] = TreeView1->topLevelItem(0)->text(0);
    TreeView1->expandAll();
    selectPage(pages::kRoot);
    applyLanguageFile();
    // The status page's test lists from the tables as the language file left them.
    if (Page* root = page(pages::kRoot))
        root->prepare(pages::kRoot);

    // The port: the settings file's, COM1 when it cannot be read; the command
    // line overrides both for this run and is not kept.
    if (ReadSettingsFile() != 0)
        portName_ = QStringLiteral("COM1");
    storedPortName_ = portName_;
    if (!portOverride_.isEmpty())
        portName_ = portOverride_;

    if (ReadConfigFile(image_, WorkingConfigFileName()) != FileOk)
        SetSettingsDefaults(image_);
    setStatusPanelText(0, WorkingConfigFileName());
    probePort();
}

void TForm1::probePort() {
    // The same channel every transaction opens (it raises DTR and RTS).
    const auto channel = DefaultSerialChannelFactory()();
    const bool open = channel->open(portName_);
    setStatusPanelText(1, open ? portName_ : QStringLiteral("NC"));
    channel->close();
}

void TForm1::AbautExecute() {
    TAboutBox box(this);
    box.setWindowTitle(texts_.AboutTitle);
    box.versionsCaption = texts_.AboutVersionsText;
    box.exec();
}

void TForm1::Timer2Timer() {
    Timer2->stop();
    waitingForRestart_ = false;
    startMonitoring();
    setBusy(false);
}

void TForm1::resumeAfterRestart(int ms) {
    waitingForRestart_ = true;
    Timer2->start(ms);
}

bool TForm1::giveUpResumeWait() {
    if (!waitingForRestart_ || !Timer2->isActive())
        return false;
    Timer2->stop();
    waitingForRestart_ = false;
    setBusy(false);
    return true;
}

QList<QAction*> TForm1::busyActions() const {
    return {Programm,      ReadConf,  CompareConf, FactoryConfig, Reset,
            Reconfigurate, FileOpen1, FileSave1,   FileNew1,      ComPortConfig};
}

void TForm1::setBusy(bool busy) {
    busyInput_->setActive(busy);
    for (QAction* a : busyActions())
        a->setEnabled(!busy);
    // The system-parameter page keeps the six device actions off while shown.
    if (!busy && ShownPage == pages::kSystemParameters)
        for (QAction* a : deviceActions())
            a->setEnabled(false);
    // From the event loop, once whatever ended the busy state has returned.
    if (!busy && closeWhenFree_)
        QTimer::singleShot(0, this, &TForm1::closeWhenFree);
}

bool TForm1::isBusy() const {
    return !ComPortConfig->isEnabled();
}

void TForm1::closeWhenFree() {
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
    if (QWidget* dialog = QApplication::activeModalWidget())
        dialog->close();
    else
        giveUpResumeWait();
}

bool TForm1::dropsUserInput() const {
    return busyInput_->isActive();
}

QList<QAction*> TForm1::deviceActions() const {
    return {Programm, ReadConf, CompareConf, Reconfigurate, Reset, FactoryConfig};
}

int TForm1::pageIndex() const {
    return navigation::pageIndexOf(TreeView1->currentItem());
}

void TForm1::selectPage(int pageIndex) {
    if (QTreeWidgetItem* item = navigation::itemAt(TreeView1, pageIndex))
        TreeView1->setCurrentItem(item);
}

Page* TForm1::builtPage(int pageIndex) const {
    return pageIndex >= 0 && pageIndex < navigation::kPageCount ? pages_[pageIndex] : nullptr;
}

Page* TForm1::page(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= navigation::kPageCount)
        return nullptr;
    return pages_[pageIndex] ? pages_[pageIndex] : buildPanel(pageIndex);
}

Page* TForm1::buildPanel(int pageIndex) {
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

void TForm1::buildAllPanels() {
    for (const PanelSpec& spec : panelSpecs())
        page(spec.firstPage);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The panels not built yet follow once the first picture is on screen.
    if (!event->spontaneous() && !panelBuilder_->isActive())
        panelBuilder_->start(kIdlePanelBuildDelayMs);
}

void TForm1::buildNextPanelWhenIdle() {
    for (const PanelSpec& spec : panelSpecs())
        if (!pages_[spec.firstPage]) {
            buildPanel(spec.firstPage);
            // One panel per turn of the event loop: input and painting go between.
            panelBuilder_->start(0);
            return;
        }
}

bool TForm1::commitEdits() {
    // Only the page on screen can hold an open edit: leaving a page takes
    // its edits or does not leave it.
    const std::optional<EditRefusal> refused = pages::commitOpenEdits(builtPage(ShownPage));
    if (!refused)
        return true;
    setStatusPanelText(3, refused->reason);
    refusedEditor_ = refused->where;
    return false;
}

bool TForm1::showsEditRefusal() const {
    // A closed editor is hidden at once and deleted later.
    return refusedEditor_ && refusedEditor_->isVisible();
}

void TForm1::StorePage(int pageIndex) {
    if (pageIndex == pages::kRoot || pageIndex == pages::kOutputCommon)
        return;
    if (Page* p = page(pageIndex))
        p->storePage(image_, pageIndex);
}

void TForm1::LoadPage(int pageIndex) {
    if (pageIndex == pages::kRoot || pageIndex == pages::kOutputCommon)
        return;
    if (Page* p = page(pageIndex))
        p->loadPage(image_, pageIndex);
}

void TForm1::TreeView1Change(QTreeWidgetItem* current) {
    const int P = navigation::pageIndexOf(current);
    if (P < 0)
        return;
    // A cell edit the page cannot take keeps the page on screen.
    if (P != ShownPage && !commitEdits()) {
        if (QTreeWidgetItem* shown = navigation::itemAt(TreeView1, ShownPage)) {
            const QSignalBlocker quiet(TreeView1);
            TreeView1->setCurrentItem(shown);
        }
        return;
    }
    // 1. Store the page being left.
    if (ShownPage == pages::kSystemParameters) {
        for (QAction* a : deviceActions())
            a->setEnabled(true);
        StorePage(pages::kSystemParameters);
    } else if (ShownPage > pages::kRoot && ShownPage != pages::kOutputCommon) {
        StorePage(ShownPage);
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
        LoadPage(P);
    target->aligned(P);
    pageArea_->setCurrentWidget(frames_[P]);
    // 3.
    ShownPage = P;
    publishedPageIndex_.store(P);
}

QString TForm1::statusPanelText(int panel) const {
    return statusTexts_.at(panel);
}

void TForm1::setStatusPanelText(int panel, const QString& text) {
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

void TForm1::closeEvent(QCloseEvent* event) {
    // A device operation holds ComPortConfig disabled: closing during one of
    // its transfers would cut it off. Only the wait for a restarted
    // controller is given up, since nothing is under way on the line then.
    const bool waitingForRestart = waitingForRestart_ && Timer2->isActive();
    if ((isBusy() && !waitingForRestart) || !commitEdits()) {
        event->ignore();
        return;
    }
    giveUpResumeWait();
    saveWorkingState();
    event->accept();
}

void TForm1::saveWorkingState() {
    WriteSettingsFile();
    // While an operation runs its page was stored when it began, and a write
    // may be reading the image on its own thread: the page is not stored again.
    // Ended by the system, the window cannot ask: a cell edit it can take is
    // taken, one it refuses is left out.
    if (!isBusy()) {
        commitEdits();
        StorePage(pageIndex());
    }
    WriteConfigFile(image_, WorkingConfigFileName());
}
