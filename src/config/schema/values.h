#pragma once
// Reading and writing one field element of an image, and its value as a user
// reads it. Packed fields are written by read-modify-write: only the element's
// own bits change.
#include "config/config_image.h"
#include "config/schema/schema.h"

namespace schema {

// The stored number of a numeric element (Unsigned, Signed, Bit, BitSet, List,
// Cleared; at most 4 bytes), zero-extended.
std::uint32_t raw(const ConfigImage& image, const FieldAt& at);
// Writes the number masked to the element's bits or bytes.
void setRaw(ConfigImage& image, const FieldAt& at, std::uint32_t value);

// The control's value of a List or Unsigned element through the field's map: a
// list index (-1 when the stored number has no item), a position, a number.
int value(const ConfigImage& image, const FieldAt& at);
// Stores a control's value through the map; a list index of -1 (no item
// selected) leaves the stored number as it is.
void setValue(ConfigImage& image, const FieldAt& at, int value);

// The element as a user reads it: the item text of a list, the dotted address,
// the number with its unit, the text in quotes, the bytes of reserved ones.
// What follows a text's terminator, when it is not all zero, follows the text
// as hex bytes in brackets, up to the last byte that is not zero
// ("\"\" [69 6E 74 ...]"). A value that would not
// read back to its very bits (parseInto) is shown as those bits:
// "(хранится: HH HH ...)" for whole bytes, "(хранится: N)" for bits inside a
// byte. So every element of any image reads back to what it holds.
QString displayText(const ConfigImage& image, const FieldAt& at);
// The prefix of that stored form.
QString storedPrefix();

// Whether two images hold the same bits for the element.
bool sameBits(const ConfigImage& a, const ConfigImage& b, const FieldAt& at);

// Sets the element's bits in `mask` (an image-sized bit mask of what a page
// may write).
void markBits(ConfigImage& mask, const FieldAt& at);

} // namespace schema
