#include "link/port_open_failure.h"

#include <QCoreApplication>

namespace {

// The reasons in the program's two languages: Russian, the window's own, and
// English, rzn460-cli's and the English window's. %1: the group that may open
// the device.
struct Reason {
    PortOpenProblem problem;
    const char* russian;
    const char* english;
};

const Reason kReasons[] = {
    {PortOpenProblem::PermissionDenied,
     "нет прав доступа к порту. Добавьте себя в группу %1 "
     "(sudo usermod -aG %1 $USER) и войдите в систему заново",
     "permission denied: add yourself to the %1 group "
     "(sudo usermod -aG %1 $USER) and log in again"},
    {PortOpenProblem::InUse, "порт занят другой программой",
     "the port is in use by another program"},
    {PortOpenProblem::NotFound, "такого порта нет", "no such port"},
};

} // namespace

QString PortOpenReason(const PortOpenFailure& f, ReasonLanguage language) {
    if (f.problem == PortOpenProblem::Other)
        return f.systemText;
    for (const Reason& r : kReasons)
        if (r.problem == f.problem) {
            const QString text =
                QString::fromUtf8(language == ReasonLanguage::English ? r.english : r.russian);
            return f.problem == PortOpenProblem::PermissionDenied ? text.arg(f.group) : text;
        }
    return QString();
}

ReasonLanguage ShownReasonLanguage() {
    // A translation the window installed names the language of its reasons
    // here; without one they are Russian.
    //: The language of the reasons a port cannot be opened: "en" shows the
    //: English reasons rzn460-cli prints, anything else the Russian ones.
    const QString language = QCoreApplication::translate("PortOpenFailure", "ru");
    return language == QLatin1String("en") ? ReasonLanguage::English : ReasonLanguage::Russian;
}

QString PortOpenReasonText(const PortOpenFailure& failure) {
    return PortOpenReason(failure, ShownReasonLanguage());
}

QString PortOpenReasonEnglish(const PortOpenFailure& failure) {
    return PortOpenReason(failure, ReasonLanguage::English);
}

QString WithPortOpenReason(const QString& text, const PortOpenFailure& failure) {
    const QString reason = PortOpenReasonText(failure);
    if (reason.isEmpty())
        return text;
    return text + QStringLiteral(": ") + reason;
}
