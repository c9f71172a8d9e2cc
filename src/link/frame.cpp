/*
 * Builds and checks the controller's frames. build writes the start byte, the command, a
 * little-endian 16-bit payload length, the payload and a check byte over everything after the
 * start byte. parse reverses this and rejects any byte run that is not exactly one such frame.
 * Block requests wrap an address and a count in a payload before calling build, and the
 * little-endian helpers serve both directions.
 */
#include "link/frame.h"

#include "config/check_byte.h"

std::uint8_t FrameChecksum(const std::uint8_t* bytes, std::size_t count) {
    return CheckByteOf(bytes, count);
}

std::uint8_t FrameChecksum(const QByteArray& bytes) {
    return FrameChecksum(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
}

namespace frame {

QByteArray modeSwitchLine() {
    return QByteArrayLiteral("BINARY\r");
}

// Low byte first: 0x1234 is appended as 34 12.
void appendU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void appendU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint16_t u16At(const QByteArray& bytes, int offset) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + offset;
    // 0x34 then 0x12 give 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t u32At(const QByteArray& bytes, int offset) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + offset;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

QByteArray build(std::uint8_t command, const QByteArray& payload) {
    QByteArray out;
    out.reserve(payload.size() + kOverhead);
    out.append(static_cast<char>(kStart));
    out.append(static_cast<char>(command));
    appendU16(out, static_cast<std::uint16_t>(payload.size()));
    out.append(payload);
    // The check byte is computed before it is appended and skips the start byte. With an empty
    // payload and command 3 the frame is 05 03 00 00 plus the check byte, which is kOverhead
    // bytes.
    out.append(static_cast<char>(
        FrameChecksum(reinterpret_cast<const std::uint8_t*>(out.constData()) + 1, out.size() - 1)));
    return out;
}

bool checksumMatches(const QByteArray& f) {
    // At least the start byte and the check byte are needed; the check covers the bytes between
    // them.
    if (f.size() < 2)
        return false;
    const auto* p = reinterpret_cast<const std::uint8_t*>(f.constData());
    return FrameChecksum(p + 1, f.size() - 2) == p[f.size() - 1];
}

// The payload is 6 bytes plus the data, so the frame is the data size plus kBlockOverhead.
QByteArray blockWriteRequest(std::uint8_t command, std::uint32_t address, const QByteArray& data) {
    QByteArray payload;
    appendU32(payload, address);
    appendU16(payload, static_cast<std::uint16_t>(data.size()));
    payload.append(data);
    return build(command, payload);
}

QByteArray blockReadRequest(std::uint8_t command, std::uint32_t address, std::uint16_t count) {
    QByteArray payload;
    appendU32(payload, address);
    appendU16(payload, count);
    // The two trailing zero bytes make an 8-byte payload, giving a kBlockRequestSize frame.
    appendU16(payload, 0);
    return build(command, payload);
}

std::optional<Parsed> parse(const QByteArray& f) {
    if (f.size() < kOverhead || static_cast<std::uint8_t>(f[0]) != kStart)
        return std::nullopt;
    // Reading the length is safe only after the size check above has confirmed the header is
    // present.
    const int length = u16At(f, 2);
    // The size must equal the length plus kOverhead exactly, so a frame with trailing bytes is
    // rejected as well as a truncated one; a length of 3 requires 8 bytes.
    if (f.size() != length + kOverhead || !checksumMatches(f))
        return std::nullopt;
    return Parsed{static_cast<std::uint8_t>(f[1]), f.mid(kHeaderSize, length)};
}

} // namespace frame
