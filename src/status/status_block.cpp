/*
 * Decodes fixed offsets of the controller's reply blocks. fromBytes copies a reply into a zeroed
 * array, so each accessor reads a defined byte even from a short reply; multi-byte fields are
 * assembled little-endian.
 */
#include "status/status_block.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies at most N bytes: a longer reply is cut at N and a shorter one leaves its tail zero.
template <std::size_t N> void copyInto(std::array<std::uint8_t, N>& out, const QByteArray& data) {
    out.fill(0);
    const std::size_t n = std::min<std::size_t>(N, static_cast<std::size_t>(data.size()));
    std::memcpy(out.data(), data.constData(), n);
}

} // namespace

StatusBlock StatusBlock::fromBytes(const QByteArray& data) {
    StatusBlock b;
    copyInto(b.bytes, data);
    return b;
}

std::array<std::uint8_t, 6> StatusBlock::clock() const {
    return {bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]};
}

std::uint16_t StatusBlock::inputValue(int n) const {
    if (n < 1 || n > 16)
        return 0;
    // Input 1 starts at byte 6 and input 16 at byte 36, two bytes each, low byte first; an n
    // outside 1..16 gives 0.
    const std::size_t at = static_cast<std::size_t>(2 * n + 4);
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

bool StatusBlock::inputValuesValid() const {
    return ((bytes[41] & 0x40) != 0 && bytes[40] != 0) || (bytes[41] & 0x20) != 0;
}

std::uint16_t StatusBlock::inputStates() const {
    return static_cast<std::uint16_t>(bytes[44] | (bytes[45] << 8));
}

// Bytes 52..55, low byte first, are copied bit for bit into a float through memcpy.
float StatusBlock::balance() const {
    const std::uint32_t raw = static_cast<std::uint32_t>(bytes[52]) |
                              (static_cast<std::uint32_t>(bytes[53]) << 8) |
                              (static_cast<std::uint32_t>(bytes[54]) << 16) |
                              (static_cast<std::uint32_t>(bytes[55]) << 24);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

KeyCodeBlock KeyCodeBlock::fromBytes(const QByteArray& data) {
    KeyCodeBlock b;
    copyInto(b.bytes, data);
    return b;
}

// Byte 0x0A prints as "0A": field width 2 with '0' fill keeps every byte two digits, and toUpper
// turns the hex letters to capitals.
QString KeyCodeBlock::code() const {
    QString out;
    for (int i = 0; i < 8; ++i)
        out +=
            QStringLiteral("%1").arg(bytes[static_cast<std::size_t>(i)], 2, 16, QLatin1Char('0'));
    return out.toUpper();
}
