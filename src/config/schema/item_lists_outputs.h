#pragma once
// Item lists of the outputs pages, part of the catalogue of item_lists.h.
#include <QStringList>

namespace schema::lists {

// Switching type for remote control: "уровень", "сценарий 1" .. "сценарий 14".
const QStringList& outputSwitchingTypes();

} // namespace schema::lists
