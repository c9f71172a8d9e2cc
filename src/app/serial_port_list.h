#pragma once
// The serial ports the port dialog offers: each port the system reports with
// its description, maker and serial number, followed by its stable names
// under /dev/serial/by-id (which keep naming the same adapter whichever
// ttyUSBn it gets).
#include <QString>
#include <vector>

struct SerialPortEntry {
    QString name;           // what the user chooses: ttyUSB0, COM3 or a by-id path
    QString systemLocation; // the device: /dev/ttyUSB0, \\.\COM3
    QString description;
    QString manufacturer;
    QString serialNumber;
};

namespace serial_port_list {

// The folder of the stable names on Linux.
QString byIdFolder();

// The ports the system reports, in natural order (COM2 before COM10), each
// followed by the links in `byIdDir` that lead to it.
std::vector<SerialPortEntry> systemPorts(const QString& byIdDir = byIdFolder());

// `ports` with, after each, an entry per link in `byIdDir` that resolves to
// its device (the link's path as name, the port's details), links in name order.
std::vector<SerialPortEntry> withStableNames(const std::vector<SerialPortEntry>& ports,
                                             const QString& byIdDir);

} // namespace serial_port_list
