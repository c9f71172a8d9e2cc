/*
 * Builds the SVG markup of one scenario waveform: a viewBox spanning the summed column widths plus
 * the grid lines between them, by the geometry's header height, stretched across the full width
 * since preserveAspectRatio is none. The caption, level line and arrow are appended in that order,
 * each only when present, with non-scaling strokes so line widths stay fixed however the box is
 * stretched.
 */
#include "report/waveform_svg.h"

#include <QStringList>
#include <numeric>

namespace report {
namespace {

// SVG's points form, e.g. (0,5) and (10,5) give "0,5 10,5".
QString points(const std::vector<QPoint>& line) {
    QStringList parts;
    for (const QPoint& p : line)
        parts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString waveformSvg(const scenario::Waveform& wave, const scenario::GridGeometry& g,
                    const QString& caption) {
    // E.g. widths 10, 20 and 30 with gridLine 1 give 60 + 2 = 62 units.
    const int width = std::accumulate(g.widths.begin(), g.widths.end(), 0) +
                      g.gridLine * (int(g.widths.size()) - 1);
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"wave\" "
                                 "viewBox=\"0 0 %1 %2\" preserveAspectRatio=\"none\" "
                                 "width=\"100%\" height=\"%2\">")
                      .arg(width)
                      .arg(g.headerHeight);
    // The caption is escaped for markup; its baseline sits 4 units below the box's vertical
    // middle.
    if (!caption.isEmpty())
        svg += QStringLiteral("<text x=\"4\" y=\"%1\" font-size=\"10\" "
                              "font-family=\"DejaVu Sans, sans-serif\">%2</text>")
                   .arg(g.headerHeight / 2 + 4)
                   .arg(caption.toHtmlEscaped());
    if (!wave.levelLine.empty())
        svg += QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"#0000ff\" "
                              "stroke-width=\"2\" vector-effect=\"non-scaling-stroke\"/>")
                   .arg(points(wave.levelLine));
    // An arrowhead is drawn only together with a shaft.
    if (!wave.arrowShaft.isNull()) {
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#800000\" "
                              "stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>")
                   .arg(wave.arrowShaft.x1())
                   .arg(wave.arrowShaft.y1())
                   .arg(wave.arrowShaft.x2())
                   .arg(wave.arrowShaft.y2());
        if (!wave.arrowHead.empty())
            svg += QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"#800000\" "
                                  "stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>")
                       .arg(points(wave.arrowHead));
    }
    return svg + QStringLiteral("</svg>");
}

} // namespace report
