#pragma once
// Item lists of the profiles pages, part of the catalogue of item_lists.h.
#include <QStringList>

namespace schema::lists {} // namespace schema::lists
