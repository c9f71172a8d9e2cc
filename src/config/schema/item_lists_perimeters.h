#pragma once
// Item lists of the perimeters pages, part of the catalogue of item_lists.h.
#include <QStringList>

namespace schema::lists {

// Arm In modes in the order of their radio buttons (stored 0, 3, 2). The two
// pulse options share their radio caption, so each item is the radio caption
// followed by the caption under it.
const QStringList& perimeterArmInModes();
// "Не применять профиль", "Применить профиль 1" .. "Применить профиль 8".
const QStringList& perimeterProfileChoices();

} // namespace schema::lists
