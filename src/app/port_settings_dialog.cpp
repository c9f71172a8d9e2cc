#include "app/port_settings_dialog.h"

#include "widgets/wheel_focus.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kClientWidth = 197;
constexpr int kClientHeight = 130;
// Characters of a port name the list shows without widening the dialog; the
// open list is as wide as its longest name.
constexpr int kShownNameChars = 34;

// Whether `name` is the window's designed default "COM1" on a system whose
// ports have other names: the list does not start on it there.
bool isForeignDefault(const QString& name) {
#ifdef Q_OS_WIN
    Q_UNUSED(name);
    return false;
#else
    return name == QLatin1String("COM1");
#endif
}

QString orDash(const QString& s) {
    return s.trimmed().isEmpty() ? QStringLiteral("—") : s.trimmed();
}

// A reason as a sentence of its own.
QString sentence(const QString& reason) {
    if (reason.isEmpty())
        return reason;
    QString s = reason;
    s[0] = s[0].toUpper();
    return s.endsWith(QLatin1Char('.')) ? s : s + QLatin1Char('.');
}

} // namespace

PortSettingsDialog::PortSettingsDialog(const QString& portName, QWidget* parent)
    : PortSettingsDialog(portName, serial_port_list::systemPorts(), parent) {}

PortSettingsDialog::PortSettingsDialog(const QString& portName,
                                       const std::vector<SerialPortEntry>& ports, QWidget* parent)
    : QDialog(parent), portName_(portName), ports_(ports) {
    setObjectName(QStringLiteral("FormCOMPortConfig"));
    setWindowTitle(tr("Выбор COM порта"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    openErrorText_ =
        tr("Не возможно открыть указанный COM порт, возможно он занят другим приложением.");

    portList_ = new QComboBox(this);
    portList_->setObjectName(QStringLiteral("ComComboBox1"));
    // A typed name or path is accepted as well as a listed port.
    portList_->setEditable(true);
    portList_->setInsertPolicy(QComboBox::NoInsert);
    portList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    portList_->setMinimumContentsLength(kShownNameChars);
    wheelfocus::guard(portList_);
    for (const SerialPortEntry& port : ports_) {
        portList_->addItem(port.name);
        portList_->setItemData(portList_->count() - 1, port.description, Qt::ToolTipRole);
    }
    // The window starts on "COM1" without a settings file; elsewhere than on
    // Windows that is no port, so the list starts on the first adapter that
    // tells its maker or serial number (a USB adapter, where a controller is
    // usually attached), else on nothing.
    QString shown = portName_;
    if (isForeignDefault(shown)) {
        const auto adapter =
            std::find_if(ports_.begin(), ports_.end(), [](const SerialPortEntry& p) {
                return !p.manufacturer.isEmpty() || !p.serialNumber.isEmpty();
            });
        shown = adapter != ports_.end() ? adapter->name : QString();
    } else if (!shown.isEmpty() && portList_->findText(shown) < 0)
        portList_->insertItem(0, shown);
    portList_->setCurrentText(shown);
    portList_->view()->setMinimumWidth(portList_->view()->sizeHintForColumn(0) + 24);

    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("LabelPortDetails"));
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(portList_, &QComboBox::currentTextChanged, this, &PortSettingsDialog::showDetails);
    showDetails(portList_->currentText());

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    connect(ok, &QPushButton::clicked, this, &PortSettingsDialog::tryChosenPort);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portList_);
    layout->addWidget(details_);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(QSize(kClientWidth, kClientHeight).expandedTo(sizeHint()));
}

PortSettingsDialog::~PortSettingsDialog() = default;

void PortSettingsDialog::showDetails(const QString& typed) {
    const QString name = typed.trimmed();
    // A listed name, or a typed path that leads to a listed device.
    const QString device = QFileInfo(name).canonicalFilePath();
    const auto match = std::find_if(ports_.begin(), ports_.end(), [&](const SerialPortEntry& p) {
        return p.name == name ||
               (!device.isEmpty() && QFileInfo(p.systemLocation).canonicalFilePath() == device);
    });
    const SerialPortEntry none;
    const SerialPortEntry& port = match != ports_.end() ? *match : none;
    details_->setText(tr("Устройство: %1\nОписание: %2\nПроизводитель: "
                         "%3\nСерийный номер: %4")
                          .arg(orDash(port.systemLocation), orDash(port.description),
                               orDash(port.manufacturer), orDash(port.serialNumber)));
}

bool PortSettingsDialog::openPort() {
    openFailure_ = {};
    if (port_ && port_->isOpen())
        return true;
    port_.reset();
    if (portName_.trimmed().isEmpty())
        return false;
    SerialChannelFactory factory = DefaultSerialChannelFactory();
    std::unique_ptr<SerialChannel> channel = factory ? factory() : nullptr;
    if (!channel)
        return false;
    if (!channel->open(portName_) || !channel->isOpen()) {
        openFailure_ = channel->openFailure();
        return false;
    }
    port_ = std::move(channel);
    return true;
}

void PortSettingsDialog::reportPortState() {
    emit portStateChanged(port_ && port_->isOpen() ? portName_ : QStringLiteral("NC"));
}

void PortSettingsDialog::tryChosenPort() {
    if (port_)
        port_.reset(); // another name: the previous port is let go first
    portName_ = portList_->currentText().trimmed();
    const bool opened = openPort();
    if (!opened) {
        // The designed text, and after it what the system said.
        const QString reason = sentence(PortOpenReasonText(openFailure_));
        QMessageBox::warning(this, windowTitle(),
                             reason.isEmpty() ? openErrorText_
                                              : openErrorText_ + QStringLiteral("\n\n") + reason);
    }
    reportPortState();
    if (opened)
        accept();
}

void PortSettingsDialog::done(int result) {
    openPort(); // a port that cannot be opened shows "NC"; nothing more to say
    reportPortState();
    port_.reset(); // closes it
    QDialog::done(result);
}
