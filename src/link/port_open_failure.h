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

// The reason in Russian, for the window's status texts and boxes; empty when
// nothing is known.
QString PortOpenReasonText(const PortOpenFailure& failure);
// The same in English, for rzn460-cli.
QString PortOpenReasonEnglish(const PortOpenFailure& failure);
// `text` followed by ": " and the Russian reason, or `text` alone when none is known.
QString WithPortOpenReason(const QString& text, const PortOpenFailure& failure);
