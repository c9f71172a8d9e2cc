#pragma once
// The status command: one status block read, and described line by line or
// as a JSON object with stable English keys (the controller's clock in
// ISO 8601, without a zone: it is the controller's own local time).
#include "link/link_outcome.h"
#include "status/status_block.h"

#include <QJsonObject>
#include <QStringList>

class TerminalHost;

// Reads the status block into `block`; anything but Success means the
// transaction failed and `block` is untouched.
LinkOutcome ReadStatusBlock(TerminalHost& host, StatusBlock& block);

QStringList StatusLines(const StatusBlock& s);
QJsonObject StatusJson(const StatusBlock& s);
