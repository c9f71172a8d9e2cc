// rzn460-report-pdf: writes the PDF report of a configuration file for
// `rzn460-cli report --pdf`, which links no QtGui and runs this instead.
//   rzn460-report-pdf FILE.cnt OUT.pdf [--all]
// Exit status as rzn460-cli's: 0 written, 4 bad arguments, a file that cannot
// be read or a PDF that cannot be written.
#include "report/file_report.h"
#include "report_pdf/pdf_writer.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Needs no display: the offscreen platform unless one is chosen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    const bool everything = args.removeAll(QStringLiteral("--all")) > 0;
    if (args.size() != 2) {
        err << "usage: rzn460-report-pdf FILE.cnt OUT.pdf [--all]\n";
        return 4;
    }
    QString error;
    const std::optional<report::Document> doc = report::fileReport(args[0], everything, error);
    if (!doc) {
        err << error << '\n';
        return 4;
    }
    if (!report::writePdf(*doc, args[1])) {
        err << args[1] << ": cannot be written\n";
        return 4;
    }
    return 0;
}
