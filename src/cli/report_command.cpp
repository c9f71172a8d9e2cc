/*
 * Runs the report command: with an HTML output named it builds the report document in this process
 * and writes it, otherwise it starts an external helper that writes the PDF. The helper is found
 * through an environment override or two paths relative to this executable. Each failure maps to
 * BadInput.
 */
#include "cli/report_command.h"

#include "report/file_report.h"
#include "report/html_writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr char kHelperName[] = "rzn460-report-pdf";

int writeHtmlReport(const CliOptions& o, QTextStream& err) {
    QString error;
    const std::optional<report::Document> doc = report::fileReport(o.file, o.everything, error);
    if (!doc) {
        err << error << '\n';
        return cli_exit::BadInput;
    }
    if (!report::writeHtml(*doc, o.htmlOut)) {
        err << o.htmlOut << ": cannot be written\n";
        return cli_exit::BadInput;
    }
    return cli_exit::Ok;
}

int writePdfReport(const CliOptions& o, QTextStream& err) {
    const QString helper = ReportPdfHelperPath();
    if (helper.isEmpty()) {
        err << "rzn460-cli: " << kHelperName << " is not installed; no PDF can be written\n";
        return cli_exit::BadInput;
    }
    QStringList args{o.file, o.pdfOut};
    if (o.everything)
        args << QStringLiteral("--all");
    QProcess process;
    // Its messages go straight to our standard error.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The helper's standard output is discarded so it cannot mix into this tool's output.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(helper, args);
    if (!process.waitForStarted()) {
        err << "rzn460-cli: " << helper << " cannot be started\n";
        return cli_exit::BadInput;
    }
    // -1 waits with no timeout, however long the helper runs.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) {
        err << "rzn460-cli: " << kHelperName << " ended abnormally\n";
        return cli_exit::BadInput;
    }
    // A normal exit with a nonzero code gives BadInput without a message here, since the helper's
    // own messages already reached standard error.
    return process.exitCode() == 0 ? cli_exit::Ok : cli_exit::BadInput;
}

} // namespace

QString ReportPdfHelperPath() {
    // A nonempty override is returned without checking that it exists; a bad path shows up as a
    // start failure.
    const QString named = qEnvironmentVariable("RZN460_REPORT_PDF");
    if (!named.isEmpty())
        return named;
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {dir + QLatin1Char('/') + QLatin1String(kHelperName),
          dir + QStringLiteral("/../libexec/rzn460/") + QLatin1String(kHelperName)}) {
        const QFileInfo info(candidate);
        // The first existing executable wins, so a copy beside the program takes precedence over
        // the libexec one.
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

int RunReportCommand(const CliOptions& options, QTextStream& err) {
    // An empty htmlOut selects the PDF writer.
    const int rc =
        options.htmlOut.isEmpty() ? writePdfReport(options, err) : writeHtmlReport(options, err);
    err.flush();
    return rc;
}
