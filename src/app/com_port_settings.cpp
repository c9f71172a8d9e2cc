// The program settings file and the COM port dialog of the main window.
#include "app/main_window.h"
#include "app/port_settings_dialog.h"
#include "settings/port_memory.h"
#include "settings/settings_file.h"

int MainWindow::readSettingsFile() {
    QString name;
    if (!port_memory::read(startDirectory_ + settings_file::fileName(), name))
        return 1;
    portName_ = name;
    return 0;
}

int MainWindow::writeSettingsFile() {
    return port_memory::write(startDirectory_ + settings_file::fileName(), storedPortName_);
}

void MainWindow::choosePort() {
    if (isBusy())
        return;
    // No transaction may use the port while it is being changed.
    stopMonitoring();
    const QString before = portName_;
    {
        PortSettingsDialog dialog(portName_, this);
        dialog.setWindowTitle(texts_.ComPortDialogTitle);
        dialog.setOpenErrorText(texts_.ComPortOpenErrorText);
        connect(&dialog, &PortSettingsDialog::portStateChanged, this,
                [this](const QString& text) { setStatusPanelText(1, text); });
        const bool accepted = dialog.exec() == QDialog::Accepted;
        portName_ = dialog.portName();
        // A port chosen here is the user's and kept, even one that is the
        // command line's; a dialog cancelled untouched keeps what was kept.
        if (accepted || portName_ != before)
            storedPortName_ = portName_;
    }
    startMonitoring();
}
