#pragma once
// The field elements whose bits differ between two images, with the value a
// user reads in each. Reserved and cleared bytes count as fields too, so the
// list is empty exactly when the settings blocks are equal byte for byte.
#include "config/config_image.h"
#include "config/schema/schema.h"

#include <QString>
#include <vector>

namespace schema {

struct FieldDifference {
    FieldAt at;
    QString a; // the element as a user reads it in the first image
    QString b; // ... and in the second
};

// Every element of every field, in image order: by first byte, then first
// bit; the fields of one record therefore stay together.
const std::vector<FieldAt>& elementsInImageOrder();

// The elements whose bits differ, in image order. When two different bit
// patterns read the same (bytes after a text's end, a list number without an
// item), both texts also show the stored bytes, so a listed difference is
// always visible.
std::vector<FieldDifference> differences(const ConfigImage& a, const ConfigImage& b);

} // namespace schema
