#pragma once
// PortSettingsDialog: the COM port dialog. Lists the ports the system reports
// with their stable /dev/serial/by-id names (and accepts a typed name or path:
// pseudo-terminals are not listed), shows the chosen port's description, maker
// and serial number, tries to open the chosen one and says why it cannot, and
// reports the port state for status-bar panel 1 on every attempt and on every
// close. The port is left closed.
#include "app/serial_port_list.h"
#include "link/serial_channel.h"

#include <QDialog>
#include <QString>
#include <memory>

class QComboBox;
class QLabel;

class PortSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Lists the system's ports; `ports` replaces them (tests).
    explicit PortSettingsDialog(const QString& portName, QWidget* parent = nullptr);
    PortSettingsDialog(const QString& portName, const std::vector<SerialPortEntry>& ports,
                       QWidget* parent = nullptr);
    ~PortSettingsDialog() override;

    // The port name as the dialog leaves it: the last one "OK" tried.
    QString portName() const { return portName_; }

    // The text shown when the chosen port cannot be opened (the language
    // file may replace it).
    void setOpenErrorText(const QString& text) { openErrorText_ = text; }

signals:
    // Status-bar panel 1: the port name while it can be opened, otherwise "NC".
    void portStateChanged(const QString& panelText);

public slots:
    void done(int result) override;

private:
    // "OK": lets the previous port go, tries the chosen one, says why it
    // cannot be opened or closes the dialog.
    void tryChosenPort();
    void showDetails(const QString& name);
    bool openPort();
    void reportPortState();

    QComboBox* portList_ = nullptr; // listed ports; a name or path may be typed
    // The chosen port's device, description, maker and serial number.
    QLabel* details_ = nullptr;
    QString openErrorText_;
    QString portName_;
    std::vector<SerialPortEntry> ports_;
    std::unique_ptr<SerialChannel> port_;
    PortOpenFailure openFailure_; // why the last attempt failed
};
