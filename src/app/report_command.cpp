// "Файл → Отчёт о конфигурации...": the working configuration as a PDF or
// HTML document, in the window's language, with the controller's
// identification when the window has one.
#include "app/main_window.h"
#include "app/report_dialog.h"
#include "monitor/main_status_page.h"
#include "report/html_writer.h"
#include "report/report_builder.h"
#include "report_pdf/pdf_writer.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// QT_TRANSLATE_NOOP only marks the text for the "MainWindow" context; tr(kReportCaption) looks it
// up when it is shown.
const char kReportCaption[] = QT_TRANSLATE_NOOP("MainWindow", "Отчёт о конфигурации");

// The identification the root page shows, when a controller was identified.
std::optional<DeviceIdentity> knownIdentity(MainWindow& window) {
    // Page 0 is taken as the root page; if it is not a MainStatusPage, the report gets no
    // identity.
    auto* root = qobject_cast<MainStatusPage*>(window.builtPage(0));
    if (!root)
        return std::nullopt;
    const DeviceIdentity& id = root->shownIdentification();
    // An identity equal to the one parsed from the placeholder block means nothing was read, so
    // none is reported.
    if (id == ParseDeviceId(DeviceIdBlock::placeholder()))
        return std::nullopt;
    return id;
}

} // namespace

bool MainWindow::writeReport(const QString& path, bool everything) {
    report::ReportInput input;
    input.texts = texts_;
    input.pageCaptions = texts_.PageCaptions;
    input.fileName = statusPanelText(0);
    input.created = QDateTime::currentDateTime();
    input.identity = knownIdentity(*this);
    input.everything = everything;
    const report::Document doc = report::buildDocument(workingConfiguration(), input);
    // The type follows the suffix, case-insensitively: "a.HTM" is written as HTML, and "a.pdf" or
    // "a.txt" as PDF.
    const bool html = path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
                      path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
    return html ? report::writeHtml(doc, path) : report::writePdf(doc, path);
}

void MainWindow::saveReport() {
    // Pending edits go into the working configuration first, so the report shows them; if that
    // fails, the command ends without a message.
    if (!commitEdits())
        return;
    ReportDialog choice(this);
    if (choice.exec() != QDialog::Accepted)
        return;
    const QString pdfFilter = tr("Документ PDF (*.pdf)");
    const QString htmlFilter = tr("Страница HTML (*.html *.htm)");
    QFileDialog files(this, tr(kReportCaption), QString(),
                      pdfFilter + QStringLiteral(";;") + htmlFilter);
    files.setObjectName(QStringLiteral("ReportSaveDialog"));
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog is used, and below its selected name filter is compared with htmlFilter.
    files.setOption(QFileDialog::DontUseNativeDialog);
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    QString path = files.selectedFiles().constFirst();
    // The type is the filter's: a name without its suffix gets it.
    const bool html = files.selectedNameFilter() == htmlFilter;
    // With the PDF filter, "report" becomes "report.pdf" and "report.htm" becomes
    // "report.htm.pdf"; with the HTML filter, "report.htm" stays as it is.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (html && suffix != QLatin1String("html") && suffix != QLatin1String("htm"))
        path += QStringLiteral(".html");
    else if (!html && suffix != QLatin1String("pdf"))
        path += QStringLiteral(".pdf");
    // The path in the warning uses the platform's separators, as the user typed it.
    if (!writeReport(path, choice.everything()))
        QMessageBox(QMessageBox::Warning, tr(kReportCaption),
                    tr("Не удалось записать файл %1").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, this)
            .exec();
}
