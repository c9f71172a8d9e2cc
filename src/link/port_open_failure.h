#pragma once
// Why a serial port could not be opened, in words the user can act on: the
// window adds them after its own texts, the command-line tool after its line.
#include <QString>

enum class PortOpenProblem {
    None,             // nothing known (opened, or a channel that cannot tell)
    PermissionDenied, // the user may not open the device
    InUse,            // another program holds the port
    NotFound,         // no such device
    Other,            // the system's own text says why
};

struct PortOpenFailure {
    PortOpenProblem problem = PortOpenProblem::None;
    QString systemText; // the system's wording (Other)
    QString group;      // PermissionDenied: the group that may open the device

    bool known() const { return problem != PortOpenProblem::None; }
};

enum class ReasonLanguage { Russian, English };

// The reason in `language`; empty when nothing is known.
QString PortOpenReason(const PortOpenFailure& failure, ReasonLanguage language);
// The language of the window's reasons: English when the translation the
// window installed says so, otherwise Russian.
ReasonLanguage ShownReasonLanguage();
// The reason in the window's language, for its status texts and boxes.
QString PortOpenReasonText(const PortOpenFailure& failure);
// The reason in English, for rzn460-cli.
QString PortOpenReasonEnglish(const PortOpenFailure& failure);
// `text` followed by ": " and the window's reason, or `text` alone when none is known.
QString WithPortOpenReason(const QString& text, const PortOpenFailure& failure);
