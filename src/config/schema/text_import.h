#pragma once
// The text form of a configuration, as `rzn460-cli export` writes it, read
// back into an image: one element a line, "identifier  caption  value", the
// caption optional, control characters escaped. Empty lines and lines that
// start with '#' are skipped.
#include "config/config_image.h"

#include <QString>
#include <vector>

namespace schema {

struct ImportError {
    int line = 0; // from 1
    QString message;
};

// Stores every line's value into `image`; elements the text does not name
// keep what `image` holds. Returns every line that cannot be used (an
// unknown identifier, a value that does not fit, an element named twice);
// when there is any, `image` may hold part of the text and must not be used.
std::vector<ImportError> importText(const QString& text, ConfigImage& image);

} // namespace schema
