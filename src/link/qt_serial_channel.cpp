#include "link/qt_serial_channel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The device Qt opens for `name`: a path as given, else under /dev.
QString devicePath(const QString& name) {
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
}

// The group that may open the device, as the user should join it: the
// device's own group when that is one a user may join (dialout on Debian,
// uucp elsewhere), else dialout.
QString deviceGroup(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) == 0)
        if (const group* g = ::getgrgid(st.st_gid)) {
            const QString name = QString::fromLocal8Bit(g->gr_name);
            if (name != QLatin1String("root") && name != QLatin1String("tty"))
                return name;
        }
    return QStringLiteral("dialout");
}
#endif

// Qt reports a device the user may not open and one another program holds
// (its exclusive mode or lock file) alike as a permission error: ask the
// system which of the two it is.
PortOpenFailure describeOpenFailure(const QString& name, const QSerialPort& port) {
    PortOpenFailure f;
    switch (port.error()) {
    case QSerialPort::NoError:
        return f;
    case QSerialPort::DeviceNotFoundError:
        f.problem = PortOpenProblem::NotFound;
        return f;
    case QSerialPort::PermissionError: {
#ifdef Q_OS_UNIX
        const QByteArray path = QFile::encodeName(devicePath(name));
        if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
            f.problem = PortOpenProblem::PermissionDenied;
            f.group = deviceGroup(path);
            return f;
        }
#endif
        f.problem = PortOpenProblem::InUse;
        return f;
    }
    default:
        f.problem = PortOpenProblem::Other;
        f.systemText = port.errorString();
        return f;
    }
}

} // namespace

QtSerialChannel::QtSerialChannel() : port_(std::make_unique<QSerialPort>()) {}

QtSerialChannel::~QtSerialChannel() {
    close();
}

bool QtSerialChannel::open(const QString& name) {
    port_->setPortName(name);
    port_->setBaudRate(serial_timing::kBaudRate);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    openFailure_ = {};
    if (!port_->open(QIODevice::ReadWrite)) {
        openFailure_ = describeOpenFailure(name, *port_);
        return false;
    }
    // Lines a pseudo-terminal does not have: failing to raise them is harmless,
    // and the error must not count against the exchanges that follow.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    port_->clearError();
    return port_->isOpen();
}

void QtSerialChannel::close() {
    if (port_->isOpen())
        port_->close();
}

bool QtSerialChannel::isOpen() const {
    return port_->isOpen();
}

// Qt 6.4 reports a vanished device as a read error with a stale message; a
// resource or unsupported-operation error means the same to us.
bool QtSerialChannel::portFailed() const {
    switch (port_->error()) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
        return false;
    default:
        return true;
    }
}

bool QtSerialChannel::purge() {
    if (!port_->isOpen())
        return false;
    port_->clearError();
    // Stale input only: write() has handed every byte to the system already,
    // and clearing the output side would drop what the other end has not
    // taken yet (on a pseudo-terminal a busy peer may take a while).
    port_->clear(QSerialPort::Input);
    return !portFailed();
}

bool QtSerialChannel::write(const QByteArray& bytes) {
    if (!port_->isOpen())
        return false;
    port_->clearError();
    const QDeadlineTimer deadline(serial_timing::writeTotalMs(bytes.size()), Qt::PreciseTimer);
    const qint64 queued = lineFree_.hasExpired() ? 0 : lineFree_.remainingTime();
    lineFree_.setRemainingTime(queued + serial_timing::wireMs(static_cast<int>(bytes.size())),
                               Qt::PreciseTimer);
    if (port_->write(bytes) != bytes.size() || portFailed())
        return false;
    while (port_->bytesToWrite() > 0) {
        if (deadline.hasExpired())
            return false;
        port_->waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
        if (portFailed())
            return false;
    }
    return true;
}

bool QtSerialChannel::read(int n, QByteArray& out) {
    out.clear();
    if (!port_->isOpen())
        return false;
    port_->clearError();
    const qint64 sending = lineFree_.hasExpired() ? 0 : lineFree_.remainingTime();
    const QDeadlineTimer total(sending + serial_timing::readTotalMs(n), Qt::PreciseTimer);
    QDeadlineTimer gap(Qt::PreciseTimer); // armed by every byte that arrives
    while (out.size() < n) {
        if (port_->bytesAvailable() > 0) {
            out.append(port_->read(n - out.size()));
            if (portFailed())
                return false;
            gap.setRemainingTime(serial_timing::kReadIntervalMs, Qt::PreciseTimer);
            continue;
        }
        qint64 wait = total.remainingTime();
        if (!out.isEmpty())
            wait = std::min(wait, gap.remainingTime());
        if (wait <= 0)
            break;
        if (!port_->waitForReadyRead(static_cast<int>(wait)) && portFailed())
            return false;
    }
    return true;
}
