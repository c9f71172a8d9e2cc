/*
 * Reads and writes one schema element of a ConfigImage: raw() and setRaw() move its stored bits,
 * value() and setValue() apply the sign and the ValueMap between stored numbers and control
 * values, and readableText() renders each codec as a user reads it. displayText() checks that
 * rendering by parsing it back through parseInto into a copy and comparing the element's bits with
 * sameBits; when they differ, it shows the stored hex or number instead. markBits() sets an
 * element's bits in a mask image.
 */
#include "config/schema/values.h"

#include "config/schema/parse.h"

#include <QStringList>
#include <cstring>

namespace schema {
namespace {

// Whole-byte fields count at most 4 bytes because raw() reads no more; a 2-byte field is 16 bits
// wide, and bits 2..4 are 3 bits wide.
int bitWidth(const FieldAt& at) {
    return at.field->isWholeBytes() ? 8 * std::min<int>(at.field->size, 4)
                                    : at.field->hi - at.field->lo + 1;
}

// Sign-extends a stored number of `width` bits.
int signExtend(std::uint32_t v, int width) {
    if (width >= 32)
        return static_cast<int>(v);
    const std::uint32_t sign = 1u << (width - 1);
    // XOR and subtraction turn a set top bit negative: with width 3, v = 6 gives (6^4)-4 = -2, and
    // v = 3 gives (3^4)-4 = 3.
    return static_cast<int>((v ^ sign) - sign);
}

QString hexBytes(const ConfigImage& image, std::size_t off, std::size_t n) {
    QStringList parts;
    for (std::size_t i = 0; i < n; ++i)
        parts << QStringLiteral("%1").arg(image.u8(off + i), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

QString withUnit(const QString& number, const Field& f) {
    if (!*f.unit)
        return number;
    // Degrees follow the number directly, as the page lists write them.
    const QString unit = QString::fromUtf8(f.unit);
    return unit.startsWith(QChar(0x00B0)) ? number + unit : number + QLatin1Char(' ') + unit;
}

QString bitName(const Field& f, int n) {
    // A bit beyond the item list is named by its number from 1, so bit 0 with no item reads "1".
    if (f.items && n < f.items().size())
        return f.items().at(n);
    return QString::number(n + 1);
}

} // namespace

std::uint32_t raw(const ConfigImage& image, const FieldAt& at) {
    const Field& f = *at.field;
    const std::size_t off = at.byte();
    if (!f.isWholeBytes())
        return image.bits(off, at.bitLo(), at.bitHi());
    std::uint32_t v = 0;
    // Little-endian: the byte at the highest offset is shifted in first, so bytes 34 12 read as
    // 0x1234; bytes past the fourth are ignored.
    for (int i = std::min<int>(f.size, 4) - 1; i >= 0; --i)
        v = (v << 8) | image.u8(off + i);
    return v;
}

void setRaw(ConfigImage& image, const FieldAt& at, std::uint32_t value) {
    const Field& f = *at.field;
    const std::size_t off = at.byte();
    if (!f.isWholeBytes()) {
        image.setBits(off, at.bitLo(), at.bitHi(), value);
        return;
    }
    // Writes the low byte first, mirroring raw(); only min(size, 4) bytes change.
    for (int i = 0; i < std::min<int>(f.size, 4); ++i, value >>= 8)
        image.setU8(off + i, static_cast<std::uint8_t>(value));
}

int value(const ConfigImage& image, const FieldAt& at) {
    const Field& f = *at.field;
    const std::uint32_t r = raw(image, at);
    // Sign extension comes before any mapping, so Biased and Reversed work on the signed stored
    // number.
    const int stored = f.map.signedStored || f.codec == Codec::Signed ? signExtend(r, bitWidth(at))
                                                                      : static_cast<int>(r);
    int v = stored;
    switch (f.map.kind) {
    case MapKind::Plain:
        break;
    case MapKind::Biased:
        v = stored - f.map.bias;
        break;
    case MapKind::Reversed:
        v = f.map.bias - stored;
        break;
    // A stored number missing from values gives -1 and returns at once, before the List range
    // check.
    case MapKind::Values: {
        v = -1;
        for (std::size_t i = 0; i < f.map.values.size(); ++i)
            if (f.map.values[i] == stored) {
                v = static_cast<int>(i);
                break;
            }
        return v;
    }
    }
    // An index outside the items, or a List with no items, reads as -1, which means no selection.
    if (f.codec == Codec::List && (v < 0 || !f.items || v >= f.items().size()))
        return -1;
    return v;
}

void setValue(ConfigImage& image, const FieldAt& at, int v) {
    const Field& f = *at.field;
    int stored = v;
    // A list without a selection shows no item because the stored number
    // names none; nobody chose anything, so the stored number stays.
    if (f.codec == Codec::List && v < 0)
        return;
    switch (f.map.kind) {
    case MapKind::Plain:
        break;
    case MapKind::Biased:
        stored = v + f.map.bias;
        break;
    case MapKind::Reversed:
        stored = f.map.bias - v;
        break;
    case MapKind::Values:
        stored = v >= 0 && std::size_t(v) < f.map.values.size() ? f.map.values[v] : -1;
        break;
    }
    // A negative stored number goes out as its two's complement bits, so -1 in a 1-byte whole
    // field is written as 0xFF.
    setRaw(image, at, static_cast<std::uint32_t>(stored));
}

// " [HH HH ...]" for the bytes of a text field that follow its text and its
// terminator, up to the last that is not zero; empty when all are zero.
QString textTail(const ConfigImage& image, std::size_t from, std::size_t end) {
    // Trailing zeros are dropped: if the bytes from `from` are 0A 00 00, the tail is " [0A]".
    while (end > from && image.u8(end - 1) == 0)
        --end;
    if (end == from)
        return {};
    return QStringLiteral(" [%1]").arg(hexBytes(image, from, end - from));
}

// The bytes after a text's first zero byte (none when the text fills the
// field).
QString afterText(const ConfigImage& image, std::size_t off, std::size_t size) {
    // Only the first zero byte ends the text; if any later byte is not zero, the bytes after it
    // are shown in brackets.
    for (std::size_t i = 0; i < size; ++i)
        if (image.u8(off + i) == 0)
            return textTail(image, off + i + 1, off + size);
    return {};
}

QString readableText(const ConfigImage& image, const FieldAt& at) {
    const Field& f = *at.field;
    const std::size_t off = at.byte();
    switch (f.codec) {
    case Codec::Unsigned:
    case Codec::Signed:
        return withUnit(QString::number(value(image, at)), f);
    case Codec::Bit:
        return lists::offOn().at(raw(image, at) ? 1 : 0);
    case Codec::BitSet: {
        QStringList on;
        const std::uint32_t r = raw(image, at);
        // Each set bit of the raw number is listed by name: raw 0x05 lists the names of bits 0 and
        // 2.
        for (int n = 0; n < bitWidth(at); ++n)
            if (r >> n & 1u)
                on << bitName(f, n);
        return on.isEmpty() ? QStringLiteral("—") : on.join(QStringLiteral(", "));
    }
    case Codec::List: {
        const int index = value(image, at);
        if (index < 0)
            return QStringLiteral(QT_TRANSLATE_NOOP("texts", "(нет элемента для ")) +
                   QString::number(raw(image, at)) + QLatin1Char(')');
        return f.items().at(index);
    }
    case Codec::TriStateMask: {
        const TriStateInputMask m{image.u16(off), image.u16(off + 2)};
        QStringList parts;
        for (int n = 0; n < 16; ++n) {
            const TriState s = m.state(n);
            if (s == TriState::Checked)
                parts << bitName(f, n);
            else if (s == TriState::Greyed)
                parts << bitName(f, n) + QStringLiteral(QT_TRANSLATE_NOOP("texts", " (частично)"));
        }
        return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(", "));
    }
    case Codec::Text:
        if (f.secret)
            return image.text(off, f.size).isEmpty()
                       ? QStringLiteral(QT_TRANSLATE_NOOP("texts", "(пусто)"))
                       : QStringLiteral(QT_TRANSLATE_NOOP("texts", "(задан)"));
        // While the ipv4Unless field of the same record reads 0, the first four bytes are a dotted
        // address, and any non-zero bytes after them appear as a hex tail.
        if (f.ipv4Unless && raw(image, FieldAt{f.ipv4Unless, at.record}) == 0)
            return image.ipv4Text(off) + textTail(image, off + 4, off + f.size);
        return QLatin1Char('"') + image.text(off, f.size) + QLatin1Char('"') +
               afterText(image, off, f.size);
    case Codec::Ipv4:
        return image.ipv4Text(off);
    case Codec::Float:
        return withUnit(floatText(image.f32(off)), f);
    case Codec::KeyCode:
        // Eight bytes as 16 hex digits with no blanks, in image order.
        return hexBytes(image, off, 8).remove(QLatin1Char(' '));
    case Codec::Reserved:
    case Codec::Cleared:
        if (!f.isWholeBytes())
            return QString::number(raw(image, at));
        return hexBytes(image, off, f.size);
    }
    return {};
}

QString storedText(const ConfigImage& image, const FieldAt& at) {
    const Field& f = *at.field;
    const QString stored =
        f.isWholeBytes() ? hexBytes(image, at.byte(), f.size) : QString::number(raw(image, at));
    return storedPrefix() + stored + QLatin1Char(')');
}

QString storedPrefix() {
    return QStringLiteral(QT_TRANSLATE_NOOP("texts", "(хранится: "));
}

QString displayText(const ConfigImage& image, const FieldAt& at) {
    const QString text = readableText(image, at);
    // A password is never shown, not even as bytes.
    if (at.field->secret)
        return text;
    // What a user reads must read back to the very bits (a number beyond its
    // field's range, a float that is no number, a character the code page
    // lacks): when it does not, the stored bits are shown instead.
    ConfigImage back = image;
    // Parsing into a copy leaves `image` as it is; the text is shown only if it parses and
    // reproduces the element bit for bit.
    if (!parseInto(back, at, text).isEmpty() || !sameBits(back, image, at))
        return storedText(image, at);
    return text;
}

bool sameBits(const ConfigImage& a, const ConfigImage& b, const FieldAt& at) {
    const Field& f = *at.field;
    const std::size_t off = at.byte();
    if (!f.isWholeBytes())
        return a.bits(off, at.bitLo(), at.bitHi()) == b.bits(off, at.bitLo(), at.bitHi());
    // Whole-byte fields compare all `size` bytes, not only the first 4 that raw() reads.
    return std::memcmp(a.data() + off, b.data() + off, f.size) == 0;
}

void markBits(ConfigImage& mask, const FieldAt& at) {
    const Field& f = *at.field;
    const std::size_t off = at.byte();
    if (!f.isWholeBytes()) {
        // A sub-byte field marks only bits bitLo..bitHi of its byte; a whole-byte field marks each
        // of its `size` bytes.
        mask.setBits(off, at.bitLo(), at.bitHi(), 0xFFu);
        return;
    }
    mask.fill(off, f.size, 0xFF);
}

} // namespace schema
