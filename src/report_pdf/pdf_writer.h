#pragma once
// The report as an A4 PDF, written by Qt's own PDF writer: DejaVu Sans (with
// Cyrillic), a page number at the foot of every page, a heading always kept
// on the page of what follows it, table headers repeated on every page a
// table runs onto, each scenario's waveform under its row. Needs QtGui.
#include "report/report_document.h"

#include <QString>

namespace report {

// False when the file cannot be written.
bool writePdf(const Document& doc, const QString& path);

} // namespace report
