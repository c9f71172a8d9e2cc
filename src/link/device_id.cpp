/*
 * Turns the raw identification block received from the controller into text for the labels, and
 * judges whether the device and its version are supported. A block is either copied from received
 * bytes or built as a placeholder whose text fields are runs of dashes, shown when identification
 * fails. ParseDeviceId reads each field at its fixed offset: texts stop at the first zero byte or
 * at the field width, version byte pairs become hex, and groups of four little-endian 32-bit words
 * become padded decimal lines, with fixed placeholder text when all four are zero. The support
 * checks compare the parsed name and version string with fixed constants.
 */
#include "link/device_id.h"

#include "config/cp1251.h"

#include <QCoreApplication>
#include <cstring>

// Copies exactly bytes.size() bytes, so `data` must hold at least a whole block.
DeviceIdBlock DeviceIdBlock::fromBytes(const std::uint8_t* data) {
    DeviceIdBlock b;
    std::memcpy(b.bytes.data(), data, b.bytes.size());
    return b;
}

// Only the five text fields are set to '-' here.
DeviceIdBlock DeviceIdBlock::placeholder() {
    DeviceIdBlock b;
    const auto dashes = [&b](int offset, int count) {
        std::memset(b.bytes.data() + offset, '-', static_cast<std::size_t>(count));
    };
    dashes(device_id::kNameOffset, 8);
    dashes(device_id::kModificationOffset, 8);
    dashes(device_id::kDateOffset, 11);
    dashes(device_id::kCountryOffset, 3);
    dashes(device_id::kImeiOffset, 15);
    return b;
}

namespace {

// Text of a field: up to its first zero byte, at most `chars` characters.
QString fieldText(const DeviceIdBlock& b, int offset, int chars) {
    // strnlen bounds the scan to `chars`, so a field without a zero byte stops at its width
    // instead of running into the next field; "ABC" followed by a zero in an 8-wide field gives 3
    // characters.
    const char* p = reinterpret_cast<const char*>(b.bytes.data() + offset);
    return cp1251::decode(p, static_cast<qsizetype>(strnlen(p, static_cast<std::size_t>(chars))));
}

// Little-endian: bytes 01 02 00 00 read as 0x0201, that is 513.
std::uint32_t u32At(const DeviceIdBlock& b, int offset) {
    const std::uint8_t* p = b.bytes.data() + offset;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The minor byte is stored first, at `offset`, and the major byte follows it.
QString versionAt(const DeviceIdBlock& b, int offset) {
    return FormatIdVersion(b.bytes[offset], b.bytes[offset + 1]);
}

// Reads four consecutive words, 16 bytes in all, starting at `offset`.
QString valuesAt(const DeviceIdBlock& b, int offset, const QString& allZeroText) {
    const std::uint32_t v[4] = {u32At(b, offset), u32At(b, offset + 4), u32At(b, offset + 8),
                                u32At(b, offset + 12)};
    return FormatIdValues(v, allZeroText);
}

} // namespace

// The major byte is printed first: minor 0x02 and major 0x0C give "0C.02"; two zero bytes give
// "--.--".
QString FormatIdVersion(std::uint8_t minor, std::uint8_t major) {
    if (minor == 0 && major == 0)
        return QStringLiteral("--.--");
    const auto hex = [](std::uint8_t v) {
        // Two uppercase hex digits with zero padding, so 10 becomes "0A".
        return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    };
    return hex(major) + QLatin1Char('.') + hex(minor);
}

// Each word becomes ten zero-padded decimal digits, enough for any 32-bit value, so 1 becomes
// "0000000001". Two words go on each line, and the second line begins with a space after CR LF.
QString FormatIdValues(const std::uint32_t values[4], const QString& allZeroText) {
    if (values[0] == 0 && values[1] == 0 && values[2] == 0 && values[3] == 0)
        return allZeroText;
    const auto dec = [](std::uint32_t v) {
        return QStringLiteral("%1").arg(v, 10, 10, QLatin1Char('0'));
    };
    return dec(values[0]) + QLatin1Char(' ') + dec(values[1]) + QStringLiteral("\r\n ") +
           dec(values[2]) + QLatin1Char(' ') + dec(values[3]);
}

// 48 spaces followed by a single dash.
QString BoundIdPlaceholder() {
    return QString(48, QLatin1Char(' ')) + QLatin1Char('-');
}

QString UniqueIdPlaceholder() {
    return QStringLiteral("- - - - - - - -  - - - - - - - -\r\n  - - - - - - - -  - - - - - - - -");
}

// Hardware, firmware and loader share one version layout; the two value groups differ only in the
// text shown when all their words are zero.
DeviceIdentity ParseDeviceId(const DeviceIdBlock& b) {
    using namespace device_id;
    DeviceIdentity id;
    id.deviceName = fieldText(b, kNameOffset, kNameChars);
    id.modification = fieldText(b, kModificationOffset, kModificationChars);
    id.hardware = versionAt(b, kHardwareOffset);
    id.firmware = versionAt(b, kFirmwareOffset);
    id.loader = versionAt(b, kLoaderOffset);
    id.date = fieldText(b, kDateOffset, kDateChars);
    id.countryCode = fieldText(b, kCountryOffset, kCountryChars);
    id.boundId = valuesAt(b, kBoundIdOffset, BoundIdPlaceholder());
    id.imei = fieldText(b, kImeiOffset, kImeiChars);
    id.uniqueId = valuesAt(b, kUniqueIdOffset, UniqueIdPlaceholder());
    return id;
}

// Built once, on the first call; versionString() must match one entry exactly, with case counted.
const QStringList& SupportedVersions() {
    static const QStringList versions = {
        QStringLiteral("KL+T407.01.02"),
        QStringLiteral("KL+T407D.01.03"),
        QStringLiteral("KL+T407.01.03"),
        QStringLiteral("KL+T407D.01.04"),
    };
    return versions;
}

QString SupportedDeviceName() {
    return QStringLiteral("RZN460");
}

// Only the name is compared, and it must match in full.
bool IsDeviceSupported(const DeviceIdentity& id) {
    return id.deviceName == SupportedDeviceName();
}

bool IsVersionSupported(const DeviceIdentity& id) {
    return SupportedVersions().contains(id.versionString(), Qt::CaseSensitive);
}

// %1 is filled in after translation, so every translation must keep the placeholder.
QString DeviceNotSupportedText(const QString& deviceName) {
    return QCoreApplication::translate("texts", "Устройство %1 не поддерживается").arg(deviceName);
}

QString VersionNotSupportedText(const QString& version) {
    return QCoreApplication::translate("texts", "Версия %1 не поддерживается").arg(version);
}
