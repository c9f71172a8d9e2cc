#pragma once
// The catalogue of item lists: every list of the configuration pages whose
// item index is stored, built once in index order. Lists of one page area
// are declared in their own header below; all live in namespace schema::lists.
// The window's replaceable string tables start from these texts.
#include <QStringList>

namespace schema {

// A list of the catalogue: a function that returns the list, built once.
using ItemList = const QStringList& (*)();

namespace lists {

// Relay and output names, "Реле 1" .. "Выход 5" (OutputIndex order).
const QStringList& outputNames();
// OutputAction items as the window's string table has them:
// "Нет реакции", "Включить", "Выключить", "сценарий 1" .. "сценарий 14".
const QStringList& outputActionNames();
// The same 17 actions in lower case, as the page lists show them.
const QStringList& outputActions();
// "1 Min." .. "16 Min.".
const QStringList& minutes16();
// "Вх. 1" .. "Вх. 16": the name of each bit of an input mask.
const QStringList& inputNumbers();
// "ОХРАНА 1" .. "ОХРАНА 4" and "НАБЛЮДЕНИЕ 1" .. "НАБЛЮДЕНИЕ 4".
const QStringList& armNames();
const QStringList& disarmNames();
// "нет", "да": how a flag reads in export, diff and compare.
const QStringList& offOn();

} // namespace lists
} // namespace schema

#include "config/schema/item_lists_clock.h"
#include "config/schema/item_lists_connections.h"
#include "config/schema/item_lists_inputs.h"
#include "config/schema/item_lists_outputs.h"
#include "config/schema/item_lists_perimeters.h"
#include "config/schema/item_lists_power.h"
#include "config/schema/item_lists_profiles.h"
#include "config/schema/item_lists_scenarios.h"
