/*
 * Turns a configuration image into a report Document by comparing each field element with the
 * standard image and filing the results into sections keyed by tree page. build() fills the title
 * block, then walks every element in image order and every system parameter through addElement,
 * which counts differences per page and either adds a field row, leaves grid cells for later, or
 * files hidden and page-less bytes under page -1. The record grids, profile input grids and
 * scenario grid are then built whole. Finally rows with equal adjacent captions are merged,
 * sections are copied into the document by page with page -1 last, and the per-page counts become
 * the summary.
 */
#include "report/report_builder.h"

#include "config/defaults.h"
#include "config/schema/differences.h"
#include "config/schema/field_page.h"
#include "config/schema/fields_clock.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/fields_profiles.h"
#include "config/schema/fields_scenarios.h"
#include "config/schema/page_numbers.h"
#include "config/schema/parse.h"
#include "config/schema/shown_text.h"
#include "config/schema/values.h"
#include "report/report_texts.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

namespace report {
namespace {

using schema::Codec;
using schema::Field;
using schema::FieldAt;
using schema::Record;

// Bytes the user never edits: shown only when they differ from the standard.
bool hidden(const Field& f) {
    // Reserved and cleared bytes count as hidden: addElement files them under page -1 only when
    // they differ, and addRecordGrid leaves them out of its columns.
    return f.codec == Codec::Reserved || f.codec == Codec::Cleared;
}

// A grid of records: every element of its fields is a cell of the record's
// row, and the grid belongs to the first page of the record.
const Record* const kRecordGrids[] = {&schema::clock::task, &schema::perimeters::touchKey};
// Fields whose elements are the rows of a grid of their record's page: the
// sixteen input boundaries of a profile.
const Field* const kElementGridFields[] = {&schema::profiles::inputEnabled,
                                           &schema::profiles::lowerThreshold,
                                           &schema::profiles::upperThreshold};

// Records shown as a grid: those above and the scenarios, whose grid is the
// window's own.
bool isRecordGrid(const Record* r) {
    // The scenario record is matched apart from kRecordGrids because addScenarioGrid, not
    // addRecordGrid, builds its grid; elements of any record matched here are only counted by
    // addElement.
    return r == &schema::scenarios::scenario ||
           std::find(std::begin(kRecordGrids), std::end(kRecordGrids), r) != std::end(kRecordGrids);
}
// Matches by pointer identity, so only the very Field objects listed in kElementGridFields count.
bool isElementGridField(const Field* f) {
    return std::find(std::begin(kElementGridFields), std::end(kElementGridFields), f) !=
           std::end(kElementGridFields);
}

// The element's value as a user reads it, on one line as export prints it.
// A text field's value is the configuration's own and is never translated.
QString valueText(const ConfigImage& image, const FieldAt& at) {
    const QString text = schema::displayText(image, at);
    // Every non-text field and every secret field goes through schema::shown, so only a non-secret
    // text value stays as stored; escapeControls keeps the result on one line.
    const bool ownText = at.field->codec == Codec::Text && !at.field->secret;
    return schema::escapeControls(ownText ? text : schema::shown(text));
}

QString numbered(const QString& word, int n) {
    return word + QLatin1Char(' ') + QString::number(n);
}

// What tells the elements of one page apart: the record when the page shows
// several records of it, the element when it shows several elements.
QString rowCaption(const FieldAt& at) {
    const Field& f = *at.field;
    // A field whose caption is an empty string is captioned by its identifier instead.
    QString caption = *f.caption ? schema::shownCaption(f) : at.id();
    const schema::Pages rule = f.pageRule();
    // Adds the record's one-based number, e.g. record index 2 gives "… — <record caption> 3";
    // skipped when the page rule already gives each record its own page.
    if (f.record->count > 1 && rule.rule != schema::PageRule::PerRecord)
        caption +=
            QStringLiteral(" — ") + numbered(schema::shown(f.record->caption), at.record + 1);
    // The element part is chosen in order: the bit field's item name, then the output-name or
    // input-number list when the field's count equals that list's length, else the one-based
    // element number.
    if (f.count > 1 && rule.rule != schema::PageRule::PerElement) {
        QString element;
        if (f.codec == Codec::Bit && f.items && at.element < f.items().size())
            element = schema::shown(f.items().at(at.element));
        else if (f.count == schema::lists::outputNames().size())
            element = schema::shown(schema::lists::outputNames().at(at.element));
        else if (f.count == schema::lists::inputNumbers().size())
            element = schema::shown(schema::lists::inputNumbers().at(at.element));
        else
            element = QString::number(at.element + 1);
        caption += QStringLiteral(" — ") + element;
    }
    return caption;
}

// Fields the page shows on one line under one caption (a relay and its
// action) are one row: their values in order, "; " between them.
void mergeSameCaptions(Section& s) {
    std::vector<FieldRow> merged;
    for (FieldRow& r : s.fields) {
        // Only neighbouring rows with equal captions merge, so the order rows were pushed in
        // matters; the merged row differs if any part of it does.
        if (!merged.empty() && merged.back().caption == r.caption) {
            FieldRow& m = merged.back();
            m.value += QStringLiteral("; ") + r.value;
            m.standard += QStringLiteral("; ") + r.standard;
            m.differs = m.differs || r.differs;
            continue;
        }
        merged.push_back(std::move(r));
    }
    s.fields = std::move(merged);
}

struct Builder {
    const ConfigImage& image;
    const ConfigImage& standard;
    const ReportInput& in;
    Document doc;
    // Sections by page; the bytes no page edits under -1.
    std::map<int, Section> sections;
    // Differing values per page, counting grid cells too; build turns these counts into the
    // summary.
    std::map<int, int> differences;

    Section& section(int page) {
        // try_emplace creates a section only on first use, so caption and depth are set once and
        // later calls return the same section.
        auto [it, added] = sections.try_emplace(page);
        if (added) {
            it->second.page = page;
            if (page >= 0) {
                it->second.caption = in.pageCaptions.value(page);
                // Depth is at least 1 whatever treeDepth returns.
                it->second.depth = std::max(1, pages::treeDepth(page));
            } else {
                it->second.caption =
                    ReportText::tr("Байты, которые не редактирует ни одна страница");
            }
        }
        return it->second;
    }

    // Compares the element's bits in the two images, not its displayed text.
    bool differs(const FieldAt& at) const { return !schema::sameBits(image, standard, at); }

    void addFieldRow(int page, const FieldAt& at) {
        const bool d = differs(at);
        // A differing element is always counted and shown; an equal one is shown only when
        // everything is asked for.
        if (d)
            ++differences[page];
        if (!d && !in.everything)
            return;
        section(page).fields.push_back(
            {rowCaption(at), valueText(image, at), valueText(standard, at), d});
    }

    void addElement(const FieldAt& at) {
        const int page = schema::firstPageOf(at);
        // These elements ignore `everything`: they appear only when they differ from the standard.
        if (hidden(*at.field) || page < 0) {
            // Shown only when not as standard, named by the identifier.
            if (differs(at)) {
                ++differences[-1];
                const QString caption = *at.field->caption
                                            ? at.id() + QStringLiteral(" (") +
                                                  schema::shownCaption(*at.field) + QLatin1Char(')')
                                            : at.id();
                section(-1).fields.push_back(
                    {caption, valueText(image, at), valueText(standard, at), true});
            }
            return;
        }
        // Grid cells are only counted here; the grid builders called after the element walk add
        // the rows, so adding one now would show it twice.
        if (isRecordGrid(at.field->record) || isElementGridField(at.field)) {
            if (differs(at))
                ++differences[page];
            return; // the grids are made whole below
        }
        addFieldRow(page, at);
    }

    // A grid of the records of `record`, on its first page.
    void addRecordGrid(const Record& record) {
        // Columns are the record's non-hidden fields in schema order, one per element; a field of
        // count 3 gives three headers, its caption followed by 1, 2 and 3.
        Grid grid;
        grid.title = schema::shown(record.caption);
        grid.headers << QStringLiteral("№");
        std::vector<const Field*> columns;
        for (const Field* f : schema::fields())
            if (f->record == &record && !hidden(*f)) {
                columns.push_back(f);
                for (int e = 0; e < f->count; ++e)
                    grid.headers << (f->count > 1
                                         ? schema::shownCaption(*f) + QString::number(e + 1)
                                         : schema::shownCaption(*f));
            }
        for (int r = 0; r < record.count; ++r) {
            QStringList row{QString::number(r + 1)};
            bool rowDiffers = false;
            for (const Field* f : columns)
                for (int e = 0; e < f->count; ++e) {
                    const FieldAt at{f, r, e};
                    row << valueText(image, at);
                    rowDiffers = rowDiffers || differs(at);
                }
            // A row is kept when any cell differs or everything is shown; a grid left with no rows
            // adds nothing.
            if (!rowDiffers && !in.everything)
                continue;
            grid.rows.push_back(row);
            grid.rowDiffers.push_back(rowDiffers);
        }
        if (!grid.rows.empty())
            section(record.pages.first).grids.push_back(std::move(grid));
    }

    // The sixteen input boundaries of each profile, a row per input.
    void addProfileInputGrids() {
        // All three boundary fields are read through the first one's record and count; profile r's
        // grid goes on page record.pages.first + r, e.g. profile index 2 two pages after the
        // first.
        const Record& record = *kElementGridFields[0]->record;
        const int inputs = kElementGridFields[0]->count;
        for (int r = 0; r < record.count; ++r) {
            Grid grid;
            grid.title = ReportText::tr("Границы тревожной зоны входов");
            grid.headers << ReportText::tr("Вход");
            for (const Field* f : kElementGridFields)
                grid.headers << schema::shownCaption(*f);
            for (int e = 0; e < inputs; ++e) {
                // Each input's row is labelled with its entry in the input-number list.
                QStringList row{schema::shown(schema::lists::inputNumbers().at(e))};
                bool rowDiffers = false;
                for (const Field* f : kElementGridFields) {
                    const FieldAt at{f, r, e};
                    row << valueText(image, at);
                    rowDiffers = rowDiffers || differs(at);
                }
                if (!rowDiffers && !in.everything)
                    continue;
                grid.rows.push_back(row);
                grid.rowDiffers.push_back(rowDiffers);
            }
            if (!grid.rows.empty())
                section(record.pages.first + r).grids.push_back(std::move(grid));
        }
    }

    // The scenario grid as the window shows it, a waveform under each row.
    void addScenarioGrid() {
        const Record& record = schema::scenarios::scenario;
        Grid grid;
        grid.title = schema::shown(record.caption);
        grid.headers << ReportText::tr("Сценарий") << in.texts.CycleText << ReportText::tr("Повт.")
                     << ReportText::tr("Ур.");
        for (int m = 1; m <= scenario::kSegments; ++m)
            grid.headers << QString::number(m);
        scenario::GridGeometry g;
        // The window's proportions: a wide first column, equal columns after it.
        g.widths[0] = 110;
        for (int c = 1; c < scenario::kColumns; ++c)
            g.widths[std::size_t(c)] = 46;
        g.gridLine = 0;
        grid.waveGeometry = g;
        grid.columnWeights.assign(g.widths.begin(), g.widths.end());
        grid.waveCaption = in.texts.SignalShapeText;
        // loadRow is passed j, while FieldAt takes j - 1 as the record index.
        for (int j = 1; j <= record.count; ++j) {
            bool rowDiffers = false;
            // A scenario row differs when any element of any field of the scenario record differs
            // at that record index.
            for (const Field* f : schema::fields())
                if (f->record == &record)
                    for (int e = 0; e < f->count; ++e)
                        rowDiffers = rowDiffers || differs(FieldAt{f, j - 1, e});
            if (!rowDiffers && !in.everything)
                continue;
            const QStringList cells = scenario::loadRow(image, j, in.texts);
            grid.rows.push_back(cells);
            grid.rowDiffers.push_back(rowDiffers);
            // The waveform is computed from the row's displayed cells in the same geometry stored
            // on the grid, so its coordinates match waveGeometry.
            grid.waveforms.push_back(scenario::waveform(cells, 1, g, in.texts));
        }
        if (!grid.rows.empty())
            section(pages::kScenarios).grids.push_back(std::move(grid));
    }

    void addInfo() {
        doc.info.emplace_back(ReportText::tr("Дата и время"),
                              in.created.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        doc.info.emplace_back(ReportText::tr("Файл конфигурации"),
                              in.fileName.isEmpty() ? ReportText::tr("(не сохранена в файле)")
                                                    : in.fileName);
        // Without a known controller identity, only the date and the file are listed.
        if (!in.identity)
            return;
        const DeviceIdentity& id = *in.identity;
        const auto line = [](const QString& s) {
            // Controller strings may hold CRLF; they are joined with spaces and runs of whitespace
            // collapsed so each value stays one line.
            return QString(s).replace(QLatin1String("\r\n"), QLatin1String(" ")).simplified();
        };
        doc.info.emplace_back(ReportText::tr("Устройство"), line(id.deviceName));
        doc.info.emplace_back(ReportText::tr("Модификация"), line(id.modification));
        doc.info.emplace_back(ReportText::tr("Версия аппаратной части"), line(id.hardware));
        doc.info.emplace_back(ReportText::tr("Версия микропрограммы"), line(id.firmware));
        doc.info.emplace_back(ReportText::tr("Версия загрузчика"), line(id.loader));
        doc.info.emplace_back(ReportText::tr("IMEI"), line(id.imei));
        doc.info.emplace_back(ReportText::tr("Уникальный идентификатор"), line(id.uniqueId));
    }

    void build() {
        // Marked for the translator: the language code of the report's texts.
        doc.language = ReportText::tr("ru");
        doc.title = ReportText::tr("Отчёт о конфигурации");
        doc.subtitle = in.pageCaptions.value(pages::kRoot);
        doc.onlyDifferences = !in.everything;
        doc.modeText = in.everything
                           ? ReportText::tr("Показаны все параметры; отличающиеся от стандартной "
                                            "конфигурации выделены.")
                           : ReportText::tr("Показаны только параметры, отличающиеся от "
                                            "стандартной конфигурации.");
        doc.captionHeader = ReportText::tr("Параметр");
        doc.valueHeader = ReportText::tr("Значение");
        doc.standardHeader = ReportText::tr("Стандартное значение");
        doc.pageWord = ReportText::tr("Страница %1 из %2");
        doc.summaryTitle = ReportText::tr("Отличия от стандартной конфигурации");
        doc.summaryPageHeader = ReportText::tr("Страница");
        doc.summaryCountHeader = ReportText::tr("Отличающихся значений");
        addInfo();

        // Two passes feed addElement: every element in image order, then each record and element
        // of each system parameter field.
        for (const FieldAt& at : schema::elementsInImageOrder())
            addElement(at);
        for (const Field* f : schema::systemParameterFields())
            for (int r = 0; r < f->record->count; ++r)
                for (int e = 0; e < f->count; ++e)
                    addElement(FieldAt{f, r, e});
        // Within a section, grids appear in the order these calls add them.
        for (const Record* r : kRecordGrids)
            addRecordGrid(*r);
        addProfileInputGrids();
        addScenarioGrid();

        // Every page in the tree's order when everything is shown.
        if (in.everything)
            for (int p = 1; p < pages::kCount; ++p)
                section(p);
        // Setting the note creates this section if absent, which is why an empty one is dropped
        // below when only differences are shown.
        section(pages::kSystemParameters).note =
            ReportText::tr("Эти значения не сохраняются в файле конфигурации.");
        for (auto& [page, s] : sections)
            mergeSameCaptions(s);
        // std::map iterates in ascending page order, which puts -1 first; it is skipped here and
        // appended afterwards.
        for (auto& [page, s] : sections) {
            if (page == pages::kSystemParameters && !in.everything && s.fields.empty() &&
                s.grids.empty())
                continue;
            if (page >= 0)
                doc.sections.push_back(std::move(s));
        }
        // The bytes no page edits come last.
        if (auto it = sections.find(-1); it != sections.end())
            doc.sections.push_back(std::move(it->second));

        // Only sections present in the document with a non-zero count enter the summary table and
        // the total.
        int total = 0;
        for (const Section& s : doc.sections) {
            const auto it = differences.find(s.page);
            if (it == differences.end() || it->second == 0)
                continue;
            total += it->second;
            doc.summary.push_back({s.caption, it->second});
        }
        // E.g. 5 differing values on 2 pages fill %1 with 5 and %2 with 2.
        doc.summaryText = total == 0
                              ? ReportText::tr("Конфигурация совпадает со стандартной.")
                              : ReportText::tr("Отличающихся значений: %1, на страницах: %2.")
                                    .arg(total)
                                    .arg(doc.summary.size());
    }
};

} // namespace

Document buildDocument(const ConfigImage& image, const ReportInput& input) {
    // The standard configuration is DefaultImage(); doc, sections and differences start empty.
    Builder b{image, DefaultImage(), input, {}, {}, {}};
    b.build();
    return std::move(b.doc);
}

QString reportFileLabel(const QString& path) {
    // An empty path gives an empty label; otherwise only the file name, without its directory.
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

} // namespace report
