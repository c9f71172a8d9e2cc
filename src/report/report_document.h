#pragma once
// The configuration report as a document: a title block, a summary of what
// differs from the standard configuration, then one section per tree page in
// tree order, each a table of captions and values and the page's grids. The
// HTML and PDF writers only lay this out; every text in it is final (in the
// window's language, values as export shows them).
#include "page_rules/scenario_rules.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace report {

// One row of a section's field table.
struct FieldRow {
    QString caption;
    QString value;
    QString standard; // the value in the standard configuration
    bool differs = false;
};

// A grid of the page (tasks, keys, scenarios, a profile's input boundaries):
// a row per record or element, a column per field element.
struct Grid {
    QString title;
    QStringList headers; // the first one heads the row labels
    std::vector<QStringList> rows;
    std::vector<bool> rowDiffers;
    // Scenarios: the waveform of each row, drawn under it across columns
    // 1.. of the grid as the window draws it over its grid; the geometry's
    // widths are the grid's column widths in waveform units.
    std::vector<scenario::Waveform> waveforms;
    std::optional<scenario::GridGeometry> waveGeometry;
    QString waveCaption; // the label beside a waveform: "Форма сигнала"
    // Relative widths of the columns (empty: equal).
    std::vector<int> columnWeights;
};

struct Section {
    int page = -1; // PageIndex; -1 for the bytes no page edits
    QString caption;
    int depth = 1; // the node's depth in the tree (1 or 2)
    QString note;  // a line under the heading, may be empty
    std::vector<FieldRow> fields;
    std::vector<Grid> grids;
};

// A line of the summary: a page and how many of its values differ.
struct SummaryLine {
    QString caption;
    int differences = 0;
};

struct Document {
    QString language;                              // "ru" or "en": the HTML's lang
    QString title;                                 // "Отчёт о конфигурации"
    QString subtitle;                              // the tree's root caption
    std::vector<std::pair<QString, QString>> info; // date, file, identification
    QString modeText;                              // which fields the sections show
    QString summaryTitle;
    QString summaryText; // "N значений на M страницах" or "none"
    std::vector<SummaryLine> summary;
    QString summaryPageHeader, summaryCountHeader; // the summary table's columns
    bool onlyDifferences = true;
    // Column headings of the field tables.
    QString captionHeader, valueHeader, standardHeader;
    QString pageWord; // "Страница %1 из %2" for the PDF's page numbers
    std::vector<Section> sections;
};

} // namespace report
