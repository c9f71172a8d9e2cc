#pragma once
// The report of a configuration file as rzn460-cli makes it: the file read
// over the standard configuration, the program's own (Russian) texts, no
// controller identification.
#include "report/report_document.h"

#include <QString>
#include <optional>

namespace report {

// nullopt, with the reason in `error`, when the file cannot be used.
std::optional<Document> fileReport(const QString& path, bool everything, QString& error);

} // namespace report
