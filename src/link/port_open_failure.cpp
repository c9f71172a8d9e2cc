#include "link/port_open_failure.h"

QString PortOpenReasonText(const PortOpenFailure& f) {
    switch (f.problem) {
    case PortOpenProblem::None:
        break;
    case PortOpenProblem::PermissionDenied:
        return QStringLiteral("нет прав доступа к порту. Добавьте себя в группу %1 "
                              "(sudo usermod -aG %1 $USER) и войдите в систему заново")
            .arg(f.group);
    case PortOpenProblem::InUse:
        return QStringLiteral("порт занят другой программой");
    case PortOpenProblem::NotFound:
        return QStringLiteral("такого порта нет");
    case PortOpenProblem::Other:
        return f.systemText;
    }
    return QString();
}

QString PortOpenReasonEnglish(const PortOpenFailure& f) {
    switch (f.problem) {
    case PortOpenProblem::None:
        break;
    case PortOpenProblem::PermissionDenied:
        return QStringLiteral("permission denied: add yourself to the %1 group "
                              "(sudo usermod -aG %1 $USER) and log in again")
            .arg(f.group);
    case PortOpenProblem::InUse:
        return QStringLiteral("the port is in use by another program");
    case PortOpenProblem::NotFound:
        return QStringLiteral("no such port");
    case PortOpenProblem::Other:
        return f.systemText;
    }
    return QString();
}

QString WithPortOpenReason(const QString& text, const PortOpenFailure& failure) {
    const QString reason = PortOpenReasonText(failure);
    if (reason.isEmpty())
        return text;
    return text + QStringLiteral(": ") + reason;
}
