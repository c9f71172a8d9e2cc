/*
 * Lists the serial ports to offer. systemPorts collects QSerialPortInfo's ports, sorts them by
 * name in numeric collation, drops repeated names and hands the list to withStableNames. That
 * function reads the by-id links once, in name order, and after each port inserts a copy named
 * after every link whose canonical target is the port's device.
 */
#include "app/serial_port_list.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

namespace serial_port_list {

QString byIdFolder() {
    return QStringLiteral("/dev/serial/by-id");
}

std::vector<SerialPortEntry> withStableNames(const std::vector<SerialPortEntry>& ports,
                                             const QString& byIdDir) {
    // Each link once, by the device it resolves to.
    std::vector<std::pair<QString, QString>> links; // device, link path
    // An empty folder name skips the scan, so each port keeps only its own entry.
    if (!byIdDir.isEmpty()) {
        const QFileInfoList entries = QDir(byIdDir).entryInfoList(
            QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& link : entries)
            if (link.isSymLink())
                links.emplace_back(link.canonicalFilePath(), link.absoluteFilePath());
    }
    std::vector<SerialPortEntry> out;
    for (const SerialPortEntry& port : ports) {
        out.push_back(port);
        const QString device = QFileInfo(port.systemLocation).canonicalFilePath();
        // A location that cannot be resolved gets no stable names. For example, /dev/ttyUSB0 with
        // two links to it yields three entries.
        if (device.isEmpty())
            continue;
        for (const auto& [target, path] : links)
            if (target == device) {
                SerialPortEntry stable = port;
                stable.name = path;
                out.push_back(stable);
            }
    }
    return out;
}

std::vector<SerialPortEntry> systemPorts(const QString& byIdDir) {
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back({info.portName(), info.systemLocation(), info.description(),
                         info.manufacturer(), info.serialNumber()});
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), [&](const SerialPortEntry& a, const SerialPortEntry& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    // unique drops only adjacent repeats, which the sort has made adjacent; the first entry of
    // each name stays.
    ports.erase(std::unique(ports.begin(), ports.end(),
                            [](const SerialPortEntry& a, const SerialPortEntry& b) {
                                return a.name == b.name;
                            }),
                ports.end());
    return withStableNames(ports, byIdDir);
}

} // namespace serial_port_list
