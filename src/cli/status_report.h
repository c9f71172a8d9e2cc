#pragma once
// The status command: one status block read and described line by line.
#include "link/link_outcome.h"

#include <QStringList>

class TerminalHost;

// Reads the status block into `lines`; anything but Success means the
// transaction failed and `lines` is untouched.
LinkOutcome ReadStatusReport(TerminalHost& host, QStringList& lines);
