#pragma once
// The way back from displayText: a value as a user reads it (a list item's
// text, a number with or without its unit, a quoted text, a dotted address,
// a float, key-code digits, reserved bytes in hex) stored into its element.
#include "config/config_image.h"
#include "config/schema/schema.h"

#include <QString>

namespace schema {

// Stores `text` into the element of `image`. Returns an empty string when it
// was stored, else why it does not fit the field (and `image` is untouched).
// Only the element's own bits change, with two exceptions that follow the
// bytes displayText shows: a padded text clears the rest of its field, and
// a password reads "(пусто)" (cleared) or "(задан)" (kept as it is).
// A server address is read by the address type the image already holds.
QString parseInto(ConfigImage& image, const FieldAt& at, const QString& text);

// Floats as displayText writes them: the shortest of 7, 8 or 9 significant
// digits that reads back to the very same float.
QString floatText(float value);
// A float in C notation ("12.5", "-1e-05"); false when it is no finite
// number a float can hold.
bool parseFloat(const QString& text, float& out);

// One line of text: a backslash, line breaks, tabs and other control
// characters become escapes ("\\", "\n", "\t", "\x1b"); unescape reverses it
// and returns false on an escape it does not know.
QString escapeControls(const QString& text);
bool unescapeControls(const QString& text, QString& out);

} // namespace schema
