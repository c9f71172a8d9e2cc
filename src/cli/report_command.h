#pragma once
// `rzn460-cli report FILE.cnt --pdf OUT.pdf | --html OUT.html [--all]`: the
// configuration as a readable document. The HTML is written here; the PDF
// needs QtGui, which this tool does not link, so the small helper
// rzn460-report-pdf (installed with it) writes it.
#include "cli/cli_options.h"

#include <QTextStream>

// Returns the exit status: Ok, or BadInput when the file cannot be read or
// the report cannot be written (the reason on `err`).
int RunReportCommand(const CliOptions& options, QTextStream& err);

// Where the PDF helper is: beside this program (the build tree), else in
// ../libexec/rzn460/ (installed); RZN460_REPORT_PDF names another.
QString ReportPdfHelperPath();
