#pragma once
// The report as one self-contained HTML file: styles inline in its head,
// waveforms as inline SVG, nothing fetched from elsewhere.
#include "report/report_document.h"

#include <QString>

namespace report {

QString toHtml(const Document& doc);
// Writes the HTML (UTF-8) to `path`; false when it cannot be written.
bool writeHtml(const Document& doc, const QString& path);

} // namespace report
