#pragma once
// Text rules shared by the pages: how a control's text becomes a stored value.
#include "config/schema/schema.h"

#include <QString>
#include <cstdint>

using schema::Trim;

// Text rules shared by the pages.
namespace fieldtext {
// Removes leading and/or trailing characters up to and including the blank.
QString trim(const QString& text, Trim rule = Trim::Both);
// The whole text as a decimal 32-bit signed integer with an optional sign;
// `fallback` when it is not one.
int toIntOr(const QString& text, int fallback);
// The number made of the digits that follow leading blanks at `from`, 0 when
// there are none; saturates instead of overflowing.
unsigned leadingNumber(const QString& text, qsizetype from = 0);
// An address in the 15-character form "aaa.bbb.ccc.ddd": the numbers at
// positions 0, 4, 8 and 12, each above 255 taken as 255, first one most
// significant.
std::uint32_t ipv4FromMaskedText(const QString& text);
} // namespace fieldtext
