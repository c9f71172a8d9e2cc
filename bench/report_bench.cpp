// The configuration report of all 56 tree pages ("everything") of a
// configuration whose every field element differs from the standard: the
// document built, then written as HTML and as an A4 PDF. Prints the median
// and the maximum of several runs beside the goal of 2 s for the whole
// "everything" report.
#include "config/defaults.h"
#include "config/schema/differences.h"
#include "config/schema/values.h"
#include "report/html_writer.h"
#include "report/report_builder.h"
#include "report_pdf/pdf_writer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kGoalSeconds = 2.0;

// Every element one above its standard number where it has one, texts
// filled, so that every row and every grid row is there and differs.
ConfigImage busyConfiguration() {
    ConfigImage image = DefaultImage();
    for (const schema::FieldAt& at : schema::elementsInImageOrder()) {
        if (at.field->codec == schema::Codec::Text && !at.field->secret) {
            image.setTextPadded(at.byte(), at.field->size,
                                QStringLiteral("Текст %1").arg(at.id()).left(at.field->size - 1));
        } else if (at.field->size <= 4) {
            schema::setRaw(image, at, schema::raw(image, at) + 1);
        }
    }
    return image;
}

struct Timing {
    std::vector<double> seconds;
    double median() {
        std::sort(seconds.begin(), seconds.end());
        return seconds[seconds.size() / 2];
    }
    double maximum() const { return *std::max_element(seconds.begin(), seconds.end()); }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const ConfigImage image = busyConfiguration();
    report::ReportInput input;
    input.texts = UiTexts::russian();
    input.pageCaptions = input.texts.PageCaptions;
    input.fileName = QStringLiteral("busy.cnt");
    input.created = QDateTime::currentDateTime();
    input.everything = true;

    Timing html, pdf;
    int sections = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        const report::Document doc = report::buildDocument(image, input);
        sections = int(std::count_if(doc.sections.begin(), doc.sections.end(),
                                     [](const report::Section& s) { return s.page >= 0; }));
        if (!report::writeHtml(doc, dir.filePath(QStringLiteral("r.html"))))
            return 1;
        html.seconds.push_back(t.nsecsElapsed() / 1e9);
        t.restart();
        const report::Document again = report::buildDocument(image, input);
        if (!report::writePdf(again, dir.filePath(QStringLiteral("r.pdf"))))
            return 1;
        pdf.seconds.push_back(t.nsecsElapsed() / 1e9);
    }
    out << "report of every page (" << sections + 1 << " tree pages, "
        << schema::differences(image, DefaultImage()).size() << " differing elements), " << kRuns
        << " runs\n";
    out << QStringLiteral("  HTML: median %1 s, max %2 s (goal %3 s, ratio %4)\n")
               .arg(html.median(), 0, 'f', 3)
               .arg(html.maximum(), 0, 'f', 3)
               .arg(kGoalSeconds, 0, 'f', 1)
               .arg(html.median() / kGoalSeconds, 0, 'f', 2);
    out << QStringLiteral("  PDF:  median %1 s, max %2 s (goal %3 s, ratio %4)\n")
               .arg(pdf.median(), 0, 'f', 3)
               .arg(pdf.maximum(), 0, 'f', 3)
               .arg(kGoalSeconds, 0, 'f', 1)
               .arg(pdf.median() / kGoalSeconds, 0, 'f', 2);
    return 0;
}
