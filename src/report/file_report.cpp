#include "report/file_report.h"

#include "config/config_file.h"
#include "config/defaults.h"
#include "report/report_builder.h"

namespace report {

// Defaults are set first, so anything the file does not supply keeps its standard value. Any
// result other than FileOk yields the path and that code's message. The report uses the built-in
// Russian texts and takes the current time as its creation time.
std::optional<Document> fileReport(const QString& path, bool everything, QString& error) {
    ConfigImage image;
    SetAllDefaults(image);
    const int rc = ReadConfigFile(image, path);
    if (rc != FileOk) {
        error = path + QStringLiteral(": ") + ConfigFileOpenErrorText(rc);
        return std::nullopt;
    }
    ReportInput input;
    input.texts = UiTexts::russian();
    input.pageCaptions = input.texts.PageCaptions;
    input.fileName = reportFileLabel(path);
    input.created = QDateTime::currentDateTime();
    input.everything = everything;
    return buildDocument(image, input);
}

} // namespace report
