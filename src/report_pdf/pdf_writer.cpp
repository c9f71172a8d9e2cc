/*
 * Renders a report Document to an A4 PDF in two passes over the same layout code. writePdf first
 * runs Pages without a painter, which measures every text and table and takes the same page breaks
 * to learn the page count; a second Pages with a real painter repeats those decisions and paints,
 * so each footer can give its page out of the total. Pages keeps one vertical cursor y_, moving to
 * a new page when content would pass bottom_, and builds TableSpecs from the info block, the
 * summary, field rows and grids. Headings reserve room for what follows them so none is left alone
 * at a page foot.
 */
#include "report_pdf/pdf_writer.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <memory>
#include <numeric>

namespace report {
namespace {

constexpr int kDpi = 300;
// Screen pixels (the window's 96 dpi) in device units.
constexpr qreal kPx = kDpi / 96.0;
const QColor kWaveLine(0, 0, 255);
const QColor kWaveArrow(128, 0, 0);

QFont font(qreal points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A table to lay out: relative column widths, a header row, body rows.
struct TableSpec {
    std::vector<qreal> weights;
    QStringList headers;
    std::vector<QStringList> rows;
    std::vector<bool> bold;
    // Optional: a waveform row after body row i.
    const Grid* grid = nullptr;
    qreal fontPoints = 9;
    qreal pad = 10; // around a cell's text
};

// Column widths after their contents: the longest cell, or the longest word
// of the header, within bounds.
std::vector<qreal> contentWeights(const Grid& g) {
    std::vector<qreal> w;
    for (int c = 0; c < g.headers.size(); ++c) {
        qsizetype longest = 0;
        for (const QString& word : g.headers.at(c).split(QLatin1Char(' ')))
            longest = std::max(longest, word.size());
        for (const QStringList& row : g.rows)
            longest = std::max(longest, row.value(c).size());
        // E.g. a header "Lower bound" over cells "12" gives 5; a 40-character cell gives the cap
        // of 24, an empty column the floor of 3.
        w.push_back(qreal(std::clamp<qsizetype>(longest, 3, 24)));
    }
    return w;
}

// Lays the document out page by page. The first pass only measures (no
// painter) and counts the pages; the second paints with the count known.
class Pages {
public:
    // totalPages is read only by footer, which paints nothing without a painter, so the measuring
    // pass can pass 0.
    Pages(QPdfWriter& writer, QPainter* painter, const Document& doc, int totalPages)
        : writer_(writer), p_(painter), doc_(doc), total_(totalPages) {
        width_ = writer.width();
        // bottom_ leaves footerHeight device units at the foot of each page for the page number.
        bottom_ = writer.height() - footerHeight();
    }

    int pageCount() const { return page_; }

    void run() {
        title();
        // Only the first section forces a new page after the title block; the rest flow on, and
        // the last page's footer is drawn at the end.
        bool first = true;
        for (const Section& s : doc_.sections) {
            if (first)
                newPage();
            first = false;
            section(s);
        }
        footer();
    }

private:
    qreal footerHeight() const { return 70; }

    std::unique_ptr<QTextLayout> layout(const QString& text, const QFont& f, qreal width,
                                        qreal* height) const {
        // The writer is the paint device, so both passes measure text at the PDF's resolution and
        // break identically.
        auto l = std::make_unique<QTextLayout>(text, f, &writer_);
        QTextOption option;
        // Wraps at word boundaries, or inside a word wider than the line.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        l->setTextOption(option);
        l->beginLayout();
        qreal y = 0;
        for (;;) {
            QTextLine line = l->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        l->endLayout();
        *height = y;
        return l;
    }

    qreal textHeight(const QString& text, const QFont& f, qreal width) const {
        qreal h = 0;
        // The layout is built and discarded; only its height is kept.
        layout(text, f, width, &h);
        return h;
    }

    void drawText(const QString& text, const QFont& f, qreal x, qreal y, qreal width,
                  qreal* height) {
        auto l = layout(text, f, width, height);
        // Without a painter the layout is still built, so the height comes out the same in both
        // passes.
        if (p_)
            l->draw(p_, QPointF(x, y));
    }

    void footer() {
        if (!p_)
            return;
        p_->setFont(font(8));
        p_->setPen(Qt::black);
        // E.g. on page 2 of 5, pageWord's %1 becomes 2 and %2 becomes 5.
        p_->drawText(QRectF(0, bottom_ + 20, width_, footerHeight() - 20), Qt::AlignCenter,
                     doc_.pageWord.arg(page_).arg(total_));
    }

    void newPage() {
        // The leaving page's footer is drawn first; page_ advances in both passes, so pageCount
        // matches the painted pages.
        footer();
        if (p_)
            writer_.newPage();
        ++page_;
        y_ = 0;
    }

    void ensure(qreal height) {
        // At the top of a page content is placed even when taller than the page, so it cannot
        // force a run of empty pages.
        if (y_ > 0 && y_ + height > bottom_)
            newPage();
    }

    void paragraph(const QString& text, const QFont& f, qreal spaceAfter) {
        qreal h = textHeight(text, f, width_);
        ensure(h);
        // ensure may move y_ to a new page first; h then takes the drawn height, equal to the
        // measured one.
        drawText(text, f, 0, y_, width_, &h);
        y_ += h + spaceAfter;
    }

    qreal headingHeight(const QString& text, const QFont& f) const {
        // 20 units above the text, 10 below it.
        return textHeight(text, f, width_) + 30;
    }

    // A heading stays on the page of the first `following` units after it.
    void heading(const QString& text, const QFont& f, qreal following) {
        const qreal h = headingHeight(text, f);
        ensure(h + following);
        qreal drawn = 0;
        drawText(text, f, 0, y_ + 20, width_, &drawn);
        y_ += h;
    }

    std::vector<qreal> columnWidths(const TableSpec& t) const {
        // Weights are relative, e.g. 40, 30, 30 on a 2000-unit width give 800, 600 and 600.
        const qreal total = std::accumulate(t.weights.begin(), t.weights.end(), 0.0);
        std::vector<qreal> w;
        for (qreal x : t.weights)
            w.push_back(width_ * x / total);
        return w;
    }

    static constexpr qreal kPad = 10;
    // Set by tableStart and table before measuring, since rowHeight and drawRow read it.
    qreal pad_ = kPad; // of the table being laid out

    qreal rowHeight(const QStringList& cells, const std::vector<qreal>& widths,
                    const QFont& f) const {
        qreal h = 0;
        for (std::size_t c = 0; c < widths.size(); ++c)
            h = std::max(h, textHeight(cells.value(int(c)), f, widths[c] - 2 * pad_));
        return h + 2 * pad_;
    }

    void drawRow(const QStringList& cells, const std::vector<qreal>& widths, const QFont& f,
                 qreal h, bool header) {
        qreal x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (p_) {
                // Header cells get a light grey fill; every cell gets a grey border 2 units wide.
                if (header)
                    p_->fillRect(QRectF(x, y_, widths[c], h), QColor(232, 232, 232));
                p_->setPen(QPen(QColor(153, 153, 153), 2));
                p_->drawRect(QRectF(x, y_, widths[c], h));
                p_->setPen(Qt::black);
            }
            qreal drawn = 0;
            drawText(cells.value(int(c)), f, x + pad_, y_ + pad_, widths[c] - 2 * pad_, &drawn);
            x += widths[c];
        }
        y_ += h;
    }

    qreal waveHeight() const { return 28 * kPx; }

    void drawWave(const Grid& g, std::size_t i) {
        const scenario::GridGeometry& geo = *g.waveGeometry;
        // Waveform units map linearly onto the page: the summed widths span the full width and
        // headerHeight spans waveHeight.
        const qreal units = std::accumulate(geo.widths.begin(), geo.widths.end(), 0.0);
        const qreal sx = width_ / units;
        const qreal sy = waveHeight() / geo.headerHeight;
        const qreal y0 = y_;
        const auto at = [&](const QPoint& p) { return QPointF(p.x() * sx, y0 + p.y() * sy); };
        if (p_) {
            p_->setPen(QPen(QColor(153, 153, 153), 2));
            p_->drawRect(QRectF(0, y0, width_, waveHeight()));
            p_->setPen(Qt::black);
            p_->setFont(font(7));
            // The caption is confined to the first column's scaled width.
            p_->drawText(QRectF(kPad, y0, geo.widths[0] * sx, waveHeight()),
                         Qt::AlignVCenter | Qt::AlignLeft, g.waveCaption);
            const scenario::Waveform& w = g.waveforms[i];
            QPolygonF line;
            for (const QPoint& p : w.levelLine)
                line << at(p);
            // Line widths are the window's 2 px and 1 px, converted with kPx.
            p_->setPen(QPen(kWaveLine, 2 * kPx, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p_->drawPolyline(line);
            if (!w.arrowShaft.isNull()) {
                p_->setPen(QPen(kWaveArrow, 1 * kPx));
                p_->drawLine(at(w.arrowShaft.p1()), at(w.arrowShaft.p2()));
                QPolygonF head;
                for (const QPoint& p : w.arrowHead)
                    head << at(p);
                if (!head.isEmpty())
                    p_->drawPolyline(head);
            }
        }
        y_ += waveHeight();
    }

    bool hasWave(const TableSpec& t, std::size_t i) const {
        // A wave row needs a grid table with geometry, a waveform for that row and a non-empty
        // level line.
        return t.grid && t.grid->waveGeometry && i < t.grid->waveforms.size() &&
               !t.grid->waveforms[i].levelLine.empty();
    }

    // Height of the header and the first row: what a heading keeps with it.
    qreal tableStart(const TableSpec& t) {
        pad_ = t.pad;
        const std::vector<qreal> widths = columnWidths(t);
        qreal h = rowHeight(t.headers, widths, font(t.fontPoints, true));
        if (!t.rows.empty())
            h += rowHeight(t.rows.front(), widths, font(t.fontPoints, t.bold.front())) +
                 (hasWave(t, 0) ? waveHeight() : 0);
        return h;
    }

    void table(const TableSpec& t) {
        pad_ = t.pad;
        const std::vector<qreal> widths = columnWidths(t);
        const QFont headerFont = font(t.fontPoints, true);
        const qreal headerHeight = rowHeight(t.headers, widths, headerFont);
        ensure(tableStart(t));
        drawRow(t.headers, widths, headerFont, headerHeight, true);
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const QFont f = font(t.fontPoints, i < t.bold.size() && t.bold[i]);
            const qreal h = rowHeight(t.rows[i], widths, f);
            const qreal wave = hasWave(t, i) ? waveHeight() : 0;
            // A row and its waveform move together; after a break the header row is repeated.
            if (y_ + h + wave > bottom_) {
                newPage();
                drawRow(t.headers, widths, headerFont, headerHeight, true);
            }
            drawRow(t.rows[i], widths, f, h, false);
            if (wave > 0)
                drawWave(*t.grid, i);
        }
        // 30 units of space after every table.
        y_ += 30;
    }

    TableSpec fieldTable(const Section& s) const {
        TableSpec t;
        t.headers << doc_.captionHeader << doc_.valueHeader;
        t.weights = {45, 55};
        // When only differences are shown a standard column is added and no row is bold; otherwise
        // differing rows are bold.
        if (doc_.onlyDifferences) {
            t.headers << doc_.standardHeader;
            t.weights = {40, 30, 30};
        }
        for (const FieldRow& r : s.fields) {
            QStringList row{r.caption, r.value};
            if (doc_.onlyDifferences)
                row << r.standard;
            t.rows.push_back(row);
            t.bold.push_back(r.differs && !doc_.onlyDifferences);
        }
        return t;
    }

    TableSpec gridTable(const Grid& g) const {
        TableSpec t;
        t.headers = g.headers;
        t.rows = g.rows;
        for (std::size_t i = 0; i < g.rows.size(); ++i)
            t.bold.push_back(!doc_.onlyDifferences && i < g.rowDiffers.size() && g.rowDiffers[i]);
        if (!g.columnWeights.empty())
            t.weights.assign(g.columnWeights.begin(), g.columnWeights.end());
        else
            t.weights = contentWeights(g);
        t.grid = &g;
        // Grids of more than 12 columns use 6 pt, others 7.5 pt, with half the usual padding.
        t.fontPoints = g.headers.size() > 12 ? 6 : 7.5;
        t.pad = 5;
        return t;
    }

    void title() {
        paragraph(doc_.title, font(20, true), 10);
        paragraph(doc_.subtitle, font(12), 40);
        TableSpec info;
        info.weights = {35, 65};
        info.headers << doc_.captionHeader << doc_.valueHeader;
        for (const auto& [caption, value] : doc_.info) {
            info.rows.push_back({caption, value});
            info.bold.push_back(false);
        }
        table(info);
        paragraph(doc_.modeText, font(10), 30);
        const QFont h2 = font(13, true);
        // The summary heading stays with the summary sentence.
        heading(doc_.summaryTitle, h2, textHeight(doc_.summaryText, font(10), width_));
        paragraph(doc_.summaryText, font(10), 20);
        if (!doc_.summary.empty()) {
            TableSpec t;
            t.weights = {80, 20};
            t.headers = QStringList{doc_.summaryPageHeader, doc_.summaryCountHeader};
            for (const SummaryLine& l : doc_.summary) {
                t.rows.push_back({l.caption, QString::number(l.differences)});
                t.bold.push_back(false);
            }
            table(t);
        }
    }

    void section(const Section& s) {
        const QFont h2 = font(s.depth > 1 ? 12 : 14, true);
        // What the heading must stay with: the note, then the field table's header and first row,
        // or failing that the first grid's title and start.
        qreal following = 0;
        if (!s.note.isEmpty())
            following += textHeight(s.note, font(9), width_) + 10;
        if (!s.fields.empty())
            following += tableStart(fieldTable(s));
        else if (!s.grids.empty())
            following += headingHeight(s.grids.front().title, font(11, true)) +
                         tableStart(gridTable(s.grids.front()));
        heading(s.caption, h2, following);
        if (!s.note.isEmpty())
            paragraph(s.note, font(9), 10);
        if (!s.fields.empty())
            table(fieldTable(s));
        for (const Grid& g : s.grids) {
            const TableSpec t = gridTable(g);
            heading(g.title, font(11, true), tableStart(t));
            table(t);
        }
    }

    QPdfWriter& writer_;
    QPainter* p_;
    const Document& doc_;
    int total_;
    int page_ = 1;
    qreal y_ = 0;
    qreal width_ = 0;
    qreal bottom_ = 0;
};

} // namespace

bool writePdf(const Document& doc, const QString& path) {
    // QPdfWriter reports no failure to open its file: check it can be written.
    {
        // Opening for writing creates or truncates the file; it closes at the end of the block,
        // before QPdfWriter opens it.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("rzn460"));
    // QMarginsF order is left, top, right, bottom: 15 mm on three sides, 12 mm at the foot.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
    Pages measure(writer, nullptr, doc, 0);
    measure.run();
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    Pages pages(writer, &painter, doc, measure.pageCount());
    pages.run();
    // The result of end() is whether finishing the PDF succeeded.
    return painter.end();
}

} // namespace report
