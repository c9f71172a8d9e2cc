#pragma once
// A scenario's waveform as inline SVG: the level line (blue, 2 px) and the
// repeat arrow of a cyclic scenario (dark red, 1 px), as the scenario grid
// draws them, over the width of the whole grid row.
#include "page_rules/scenario_rules.h"

#include <QString>

namespace report {

// `geometry` gives the coordinates the waveform was computed in; the SVG
// stretches them across its box (`caption` is written at its left).
QString waveformSvg(const scenario::Waveform& wave, const scenario::GridGeometry& geometry,
                    const QString& caption);

} // namespace report
