/*
 * Renders a report::Document as one self-contained HTML string and writes it to disk. toHtml emits
 * the head with its inline stylesheet, the title, info table and summary, then one section per
 * document section through fieldTable and gridTable. Every document text passes through esc.
 * writeHtml encodes the text as UTF-8 and replaces the target through QSaveFile only when commit
 * succeeds.
 */
#include "report/html_writer.h"

#include "report/waveform_svg.h"

#include <QSaveFile>
#include <numeric>

namespace report {
namespace {

// The first section starts a printed page. Headings avoid a break right after them, differing rows
// are bold, and waveform cells have no padding, so the SVG fills the row.
const char kStyle[] = R"(
body { font-family: "DejaVu Sans", sans-serif; font-size: 10pt; margin: 2em; color: #000; }
h1 { font-size: 18pt; margin-bottom: 0.2em; }
h2 { font-size: 13pt; margin: 1.4em 0 0.4em; page-break-after: avoid; break-after: avoid; }
h3 { font-size: 11pt; margin: 1em 0 0.3em; page-break-after: avoid; break-after: avoid; }
p.subtitle { font-size: 12pt; margin-top: 0; }
section.page { page-break-before: auto; }
section.first { page-break-before: always; break-before: page; }
table { border-collapse: collapse; margin: 0.3em 0 0.8em; }
th, td { border: 1px solid #999; padding: 2px 5px; text-align: left; vertical-align: top; }
th { background: #e8e8e8; }
table.fields { width: 100%; }
table.fields td.caption { width: 45%; }
table.grid { width: 100%; font-size: 8pt; }
table.fixed { table-layout: fixed; }
table.grid td, table.grid th { overflow-wrap: anywhere; }
tr.differs td { font-weight: bold; }
td.wave { padding: 0; border-top: none; }
svg.wave { display: block; }
)";

QString esc(const QString& s) {
    return s.toHtmlEscaped();
}

QString cellRow(const QStringList& cells, const char* tag) {
    QString row = QStringLiteral("<tr>");
    for (const QString& c : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), esc(c));
    return row + QStringLiteral("</tr>\n");
}

// In differences-only mode a third column holds the standard value and no row is bolded. Otherwise
// rows whose differs flag is set get the bold class.
QString fieldTable(const Document& doc, const Section& s) {
    QString h = QStringLiteral("<table class=\"fields\">\n<thead>");
    QStringList headers{doc.captionHeader, doc.valueHeader};
    if (doc.onlyDifferences)
        headers << doc.standardHeader;
    h += cellRow(headers, "th") + QStringLiteral("</thead>\n<tbody>\n");
    for (const FieldRow& r : s.fields) {
        h += r.differs && !doc.onlyDifferences ? QStringLiteral("<tr class=\"differs\">")
                                               : QStringLiteral("<tr>");
        h += QStringLiteral("<td class=\"caption\">%1</td><td>%2</td>")
                 .arg(esc(r.caption), esc(r.value));
        if (doc.onlyDifferences)
            h += QStringLiteral("<td>%1</td>").arg(esc(r.standard));
        h += QStringLiteral("</tr>\n");
    }
    return h + QStringLiteral("</tbody></table>\n");
}

// Column weights become percentages of their sum: weights 1, 2, 1 give 25.00%, 50.00% and 25.00%.
// Only grids with weights get the fixed table layout.
QString gridTable(const Document& doc, const Grid& g) {
    QString h =
        QStringLiteral("<h3>%1</h3>\n<table class=\"grid%2\">\n")
            .arg(esc(g.title), g.columnWeights.empty() ? QString() : QStringLiteral(" fixed"));
    if (!g.columnWeights.empty()) {
        const int total = std::accumulate(g.columnWeights.begin(), g.columnWeights.end(), 0);
        h += QStringLiteral("<colgroup>");
        for (int w : g.columnWeights)
            h += QStringLiteral("<col style=\"width:%1%\"/>")
                     .arg(QString::number(100.0 * w / total, 'f', 2));
        h += QStringLiteral("</colgroup>\n");
    }
    h += QStringLiteral("<thead>") + cellRow(g.headers, "th") +
         QStringLiteral("</thead>\n<tbody>\n");
    for (std::size_t i = 0; i < g.rows.size(); ++i) {
        // rowDiffers may be shorter than rows, and rows past its end count as not differing.
        const bool marked = !doc.onlyDifferences && i < g.rowDiffers.size() && g.rowDiffers[i];
        QString row = cellRow(g.rows[i], "td");
        if (marked)
            row.replace(0, 4, QStringLiteral("<tr class=\"differs\">"));
        h += row;
        // A waveform row follows its data row only when the grid has a geometry and that waveform
        // has a level line. It spans all header columns.
        if (i < g.waveforms.size() && g.waveGeometry && !g.waveforms[i].levelLine.empty())
            h += QStringLiteral("<tr><td class=\"wave\" colspan=\"%1\">%2</td></tr>\n")
                     .arg(g.headers.size())
                     .arg(waveformSvg(g.waveforms[i], *g.waveGeometry, g.waveCaption));
    }
    return h + QStringLiteral("</tbody></table>\n");
}

} // namespace

QString toHtml(const Document& doc) {
    QString h =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                       "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n")
            .arg(esc(doc.language), esc(doc.title), QLatin1String(kStyle));
    h += QStringLiteral("<h1>%1</h1>\n<p class=\"subtitle\">%2</p>\n")
             .arg(esc(doc.title), esc(doc.subtitle));
    h += QStringLiteral("<table class=\"info\">\n");
    for (const auto& [caption, value] : doc.info)
        h += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(esc(caption), esc(value));
    h += QStringLiteral("</table>\n<p class=\"mode\">%1</p>\n").arg(esc(doc.modeText));
    h += QStringLiteral("<h2>%1</h2>\n<p class=\"summary\">%2</p>\n")
             .arg(esc(doc.summaryTitle), esc(doc.summaryText));
    // Without summary lines the table is left out, but the summary title and text still appear.
    if (!doc.summary.empty()) {
        h += QStringLiteral("<table class=\"summary\">\n<thead>") +
             cellRow({doc.summaryPageHeader, doc.summaryCountHeader}, "th") +
             QStringLiteral("</thead>\n");
        for (const SummaryLine& l : doc.summary)
            h += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                     .arg(esc(l.caption))
                     .arg(l.differences);
        h += QStringLiteral("</table>\n");
    }
    // Only the first section gets the "first" class and so the forced page break.
    bool first = true;
    for (const Section& s : doc.sections) {
        h += QStringLiteral("<section class=\"page%1\" data-page=\"%2\">\n<h2>%3</h2>\n")
                 .arg(first ? QStringLiteral(" first") : QString())
                 .arg(s.page)
                 .arg(esc(s.caption));
        first = false;
        if (!s.note.isEmpty())
            h += QStringLiteral("<p class=\"note\">%1</p>\n").arg(esc(s.note));
        if (!s.fields.empty())
            h += fieldTable(doc, s);
        for (const Grid& g : s.grids)
            h += gridTable(doc, g);
        h += QStringLiteral("</section>\n");
    }
    return h + QStringLiteral("</body>\n</html>\n");
}

bool writeHtml(const Document& doc, const QString& path) {
    QSaveFile file(path);
    // If open fails, nothing is written. commit returns false when any write failed, leaving an
    // existing file unchanged.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(toHtml(doc).toUtf8());
    return file.commit();
}

} // namespace report
