#pragma once
// Item lists of the clock pages, part of the catalogue of item_lists.h.
#include <QStringList>

namespace schema::lists {

// The 26 time zones, index i for the offset i - 12 hours from GMT:
// "(GMT-12:00)" .. "(GMT+13:00)", some with the cities of the zone.
const QStringList& timeZones();
// Outputs of the information message, bit = OutputIndex: "Р1", "Р2", "Вых.1" .. "Вых.5".
const QStringList& infoOutputNames();
// Weekdays of a task, bit 0 Monday .. bit 6 Sunday: "Пн" .. "Вс".
const QStringList& weekdays();
// The 18 items of a task's action list: "Нет действия", the two modes, the
// seven relays and outputs, "Применить профиль 1" .. "Применить профиль 8".
const QStringList& taskActions();
// The perimeter choice of a mode-change task: "Периметр 1" .. "Все периметры".
const QStringList& taskPerimeters();

} // namespace schema::lists
