#pragma once
// Item lists of the power pages, part of the catalogue of item_lists.h.
#include <QStringList>

namespace schema::lists {

// Averaging time of the main-supply signal, 2 * 2^k seconds: "2 Sec." .. "256 Sec.".
const QStringList& powerAveragingTimes();
// Shortest interval between power messages, 2 * 2^k minutes: "2 Min." .. "256 Min.".
const QStringList& powerMessageIntervals();
// The four indicator functions the page offers (entries 0, 1, 2 and 7 of the
// window's indicator function table).
const QStringList& indicatorFunctions();
// Temperature action levels, index i for 89 - i degrees: "89° C" .. "-39° C".
const QStringList& temperatureLevels();

} // namespace schema::lists
