#pragma once
// Item lists of the connections pages, part of the catalogue of item_lists.h.
#include <QStringList>

namespace schema::lists {} // namespace schema::lists
