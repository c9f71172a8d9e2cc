#pragma once
// Fields of the control-scenario page: fourteen records of 17 little-endian
// words, all edited as the rows of one grid.
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"

namespace schema::scenarios {

inline constexpr Record scenario{.name = "scenario",
                                 .base = 2196,
                                 .size = 34,
                                 .count = 14,
                                 .pages = onPage(pages::kScenarios),
                                 .caption = QT_TRANSLATE_NOOP("texts", "Сценарий")};

// 1 = not cyclic ("ЦИКЛ" cleared); otherwise "ЦИКЛ" with this count, 0 = endless.
inline constexpr Field repetitions{.record = &scenario,
                                   .name = "repetitions",
                                   .offset = 0,
                                   .codec = Codec::Unsigned,
                                   .size = 2,
                                   .caption = QT_TRANSLATE_NOOP("texts", "Количество повторений"),
                                   .min = 0,
                                   .max = 65535};
// A segment word: bit 15 = level, bits 0-14 = duration in 100 ms steps; the
// first zero duration ends the list and its bit 15 is the level after the end.
// The page shows the start level (column "ВЫС"/"НИЗ") and the durations; the
// later levels alternate. Words after the end word are kept as they are.
inline constexpr Field segment{
    .record = &scenario,
    .name = "segment",
    .offset = 2,
    .codec = Codec::Unsigned,
    .size = 2,
    .count = 16,
    .caption = QT_TRANSLATE_NOOP("texts", "Время импульса, шаг 100 мС (бит 15: уровень)"),
    .min = 0,
    .max = 65535};

inline constexpr const Record* kRecords[] = {&scenario};
inline constexpr const Field* kFields[] = {&repetitions, &segment};

} // namespace schema::scenarios
