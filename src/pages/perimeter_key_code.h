#pragma once
// The texts of the touch-key grid as the key table stores them: the key code
// (16 hexadecimal digits, most significant byte first) and the profile cell.
#include <QString>
#include <array>
#include <cstdint>

namespace keycode {

using Bytes = std::array<std::uint8_t, 8>;

// The code cell's text without surrounding blanks, read as an unsigned
// 64-bit hexadecimal number. Empty, or anything but 1..16 hexadecimal
// digits, gives 0 (an empty slot).
std::uint64_t Parse(const QString& cellText);
// The 8 bytes of a code, most significant first.
Bytes ToBytes(std::uint64_t code);
// The bytes as 16 upper-case hexadecimal digits, byte 0 first.
QString Text(const Bytes& bytes);
bool IsEmpty(const Bytes& bytes);

// The profile cell: a decimal number 1..8, or 10..15 as loaded from the
// four profile bits; anything else (blank, "-", 0, 9) gives 0.
unsigned ParseProfile(const QString& cellText);
// What the profile cell shows for a stored profile: the digit, "-" for 0.
QString ProfileText(unsigned profile);

} // namespace keycode
