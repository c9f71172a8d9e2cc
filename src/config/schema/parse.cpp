/*
 * Turns the text form of a field back into the bytes of a ConfigImage. parseInto first catches the
 * stored-number form, then picks a reader by the field's codec; every reader returns an empty
 * QString on success or an error message. Several readers work on a copy of the image and commit
 * it only when reading the value back gives what was asked, so a failure there leaves the image
 * unchanged. floatText and parseFloat form a bit-exact float round trip, and escapeControls and
 * unescapeControls undo each other for control characters.
 */
#include "config/schema/parse.h"

#include "config/cp1251.h"
#include "config/schema/values.h"

#include <QRegularExpression>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstring>

namespace schema {
namespace {

// The text of a set with no members; parseBitSet and parseTriState store an empty set for it.
const QString kEmptySet = QStringLiteral("—");
// The mark after a name in a tri-state list; splitNames flags such a name with 0x100, and
// parseTriState stores it as Greyed.
const QString kPartial = QStringLiteral(" (частично)");

// Whole-byte fields count at most four bytes, so 32 bits at most; a bit range with lo 3 and hi 6
// gives 4 bits.
int bitWidth(const Field& f) {
    return f.isWholeBytes() ? 8 * std::min<int>(f.size, 4) : f.hi - f.lo + 1;
}

// Without an items list, or past its end, bit n is named by n + 1, so bit 0 is "1".
QString bitName(const Field& f, int n) {
    if (f.items && n < f.items().size())
        return f.items().at(n);
    return QString::number(n + 1);
}

// The number without the field's unit, which may follow it with or without
// a blank.
QString withoutUnit(const QString& text, const Field& f) {
    QString t = text.trimmed();
    const QString unit = QString::fromUtf8(f.unit);
    // For example, "15 Sec." with unit "Sec." leaves "15"; text without the unit comes back
    // trimmed.
    if (!unit.isEmpty() && t.endsWith(unit))
        t = t.chopped(unit.size()).trimmed();
    return t;
}

// Splits "a, b, c" into the names of `count` bits, longest name first, so a
// name that holds ", " itself is still found. False on a part that is no name.
bool splitNames(QString text, int count, const Field& f, std::vector<int>& bits,
                QString* rest = nullptr) {
    bits.clear();
    while (!text.isEmpty()) {
        // Each round keeps the longest name that starts the text and is followed by the end, by ",
        // " or, when rest is given, by the partial mark. With names "A" and "A, B", the text "A,
        // B" therefore yields the single longer name.
        int best = -1;
        qsizetype bestLength = 0;
        for (int n = 0; n < count; ++n) {
            const QString name = bitName(f, n);
            if (name.size() <= bestLength || !text.startsWith(name))
                continue;
            const QString after = text.mid(name.size());
            if (after.isEmpty() || after.startsWith(QLatin1String(", ")) ||
                (rest && after.startsWith(kPartial))) {
                best = n;
                bestLength = name.size();
            }
        }
        if (best < 0)
            return false;
        text = text.mid(bestLength);
        bits.push_back(best);
        if (rest) {
            // The caller reads what follows this name (a partial mark).
            const bool partial = text.startsWith(kPartial);
            if (partial)
                text = text.mid(kPartial.size());
            // Bit indexes stay below 0x100, so the flag sits above them, and parseTriState splits
            // it off with & 0xFF and & 0x100.
            bits.back() |= partial ? 0x100 : 0;
        }
        // Anything other than ", " left after a name means the text is not a list of names.
        if (text.startsWith(QLatin1String(", ")))
            text = text.mid(2);
        else if (!text.isEmpty())
            return false;
    }
    return true;
}

QString notFit(const QString& what) {
    return QStringLiteral("%1 does not fit this field").arg(what);
}

// A number of the control (List index, Unsigned, Signed) through the map.
QString storeNumber(ConfigImage& image, const FieldAt& at, int v, const QString& shown) {
    // The write goes to a copy and is read back. If value gives a different number, the field's
    // encoding cannot hold v, and the image stays as it was.
    ConfigImage copy = image;
    setValue(copy, at, v);
    if (value(copy, at) != v)
        return notFit(shown);
    image = std::move(copy);
    return {};
}

QString parseNumber(ConfigImage& image, const FieldAt& at, const QString& text) {
    const Field& f = *at.field;
    bool ok = false;
    const int v = withoutUnit(text, f).toInt(&ok, 10);
    if (!ok)
        return QStringLiteral("not a number: %1").arg(text);
    // The range is checked only when max > min, so a field with equal bounds takes any number its
    // bits can hold.
    if (f.max > f.min && (v < f.min || v > f.max))
        return QStringLiteral("%1 is outside %2..%3").arg(v).arg(f.min).arg(f.max);
    return storeNumber(image, at, v, text);
}

QString parseList(ConfigImage& image, const FieldAt& at, const QString& text) {
    const Field& f = *at.field;
    const QStringList& items = f.items();
    qsizetype index = items.indexOf(text);
    // Blanks around an item (" -") do not survive a line of text.
    for (qsizetype i = 0; index < 0 && i < items.size(); ++i)
        if (items.at(i).trimmed() == text.trimmed())
            index = i;
    // The index is written to a copy and read back, so an index the field cannot encode leaves the
    // image untouched.
    if (index >= 0) {
        ConfigImage copy = image;
        setValue(copy, at, int(index));
        const int back = value(copy, at);
        // Equal texts count as the same item.
        if (back < 0 || items.at(back) != items.at(index))
            return notFit(text);
        image = std::move(copy);
        return {};
    }
    // A stored number without an item, as displayText shows it.
    static const QString prefix = QStringLiteral("(нет элемента для ");
    // For example, "(нет элемента для 7)" stores raw 7. The read-back rejects a number too wide
    // for the field, and a non-number fails through ok.
    if (text.startsWith(prefix) && text.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        const uint n = text.mid(prefix.size(), text.size() - prefix.size() - 1).toUInt(&ok, 10);
        ConfigImage copy = image;
        setRaw(copy, at, n);
        if (!ok || raw(copy, at) != n)
            return notFit(text);
        image = std::move(copy);
        return {};
    }
    return QStringLiteral("no such item: %1").arg(text);
}

QString parseBitSet(ConfigImage& image, const FieldAt& at, const QString& text) {
    const Field& f = *at.field;
    std::uint32_t bits = 0;
    if (text != kEmptySet) {
        std::vector<int> on;
        if (!splitNames(text, bitWidth(f), f, on))
            return QStringLiteral("not a list of this field's names: %1").arg(text);
        for (const int n : on)
            bits |= 1u << n;
    }
    // Every bit that is not named ends up cleared, since the whole raw value is replaced.
    setRaw(image, at, bits);
    return {};
}

QString parseTriState(ConfigImage& image, const FieldAt& at, const QString& text) {
    const Field& f = *at.field;
    TriStateInputMask mask;
    if (text != kEmptySet) {
        std::vector<int> on;
        QString unused;
        if (!splitNames(text, 16, f, on, &unused))
            return QStringLiteral("not a list of this field's names: %1").arg(text);
        // The low byte is the input index and 0x100 marks it Greyed; names without the mark become
        // Checked.
        for (const int n : on)
            mask.setState(n & 0xFF, n & 0x100 ? TriState::Greyed : TriState::Checked);
    }
    // The mask goes out as two 16-bit words: selected at the field's byte and full two bytes
    // further on.
    image.setU16(at.byte(), mask.selected);
    image.setU16(at.byte() + 2, mask.full);
    return {};
}

// Splits "VALUE [HH HH ...]" into the value and the bytes in brackets, which
// are what followed a text's terminator. Without brackets the tail is empty.
bool splitTail(const QString& text, QString& value, QByteArray& tail) {
    static const QRegularExpression withTail(
        QStringLiteral("^(.*) \\[((?:[0-9A-Fa-f]{2} )*[0-9A-Fa-f]{2})\\]$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = withTail.match(text);
    tail.clear();
    // The quote test keeps brackets that sit inside a quoted text. For a quoted "x [41]", the
    // captured value part would not end with a quote, so the whole line stays the value.
    if (!m.hasMatch() || m.captured(1).endsWith(QLatin1Char('"')) != text.startsWith('"')) {
        value = text;
        return false;
    }
    value = m.captured(1);
    // For example, "41 00 FF" becomes the three bytes 0x41, 0x00 and 0xFF.
    tail = QByteArray::fromHex(m.captured(2).remove(QLatin1Char(' ')).toLatin1());
    return true;
}

// A quoted text into `size` bytes: padded (the rest zero) or bounded (one
// zero after it, the rest kept). A text of all `size` bytes has no zero, as
// displayText reads such a field. Bytes in brackets after it fill the field
// after the terminator; there must be exactly as many as that leaves.
QString parseText(ConfigImage& image, const FieldAt& at, const QString& whole) {
    const Field& f = *at.field;
    QString text;
    QByteArray tail;
    const bool hasTail = splitTail(whole, text, tail);
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"')))
        return QStringLiteral("a text must be in double quotes: %1").arg(whole);
    const QString inner = text.mid(1, text.size() - 2);
    QByteArray bytes;
    for (const QChar c : inner) {
        unsigned char b = 0;
        // U+0000 would end the text early and is refused, as is any character that
        // cp1251::fromUnicode cannot map to one byte.
        if (c.unicode() == 0 || !cp1251::fromUnicode(c, b))
            return QStringLiteral("the character U+%1 cannot be stored")
                .arg(unsigned(c.unicode()), 4, 16, QLatin1Char('0'));
        bytes.append(char(b));
    }
    // A text of exactly f.size bytes passes and gets no terminator.
    if (std::size_t(bytes.size()) > f.size)
        return QStringLiteral("longer than %1 characters: %2").arg(f.size).arg(text);
    const std::size_t length = std::size_t(bytes.size());
    // The tail needs room after the terminator: a 16-byte field holding a 10-byte text takes at
    // most 5 tail bytes.
    if (hasTail && length + 1 + std::size_t(tail.size()) > f.size)
        return QStringLiteral("at most %1 bytes after the text fit: %2")
            .arg(f.size > length ? f.size - length - 1 : 0)
            .arg(whole);
    const std::size_t off = at.byte();
    // Padded fields are zeroed first; bounded ones keep whatever follows the terminator unless a
    // tail is given.
    if (f.text.copy == TextCopy::Padded)
        image.fill(off, f.size, 0);
    std::memcpy(image.data() + off, bytes.constData(), length);
    if (length < f.size)
        image.setU8(off + length, 0);
    if (hasTail) {
        // The bytes after the terminator: the tail, then zeros.
        const std::size_t rest = off + length + 1;
        image.fill(rest, f.size - length - 1, 0);
        std::memcpy(image.data() + rest, tail.constData(), std::size_t(tail.size()));
    }
    return {};
}

QString parseHexBytes(ConfigImage& image, std::size_t off, std::size_t size, QString text) {
    text.remove(QLatin1Char(' '));
    // Blanks are dropped first, so "0A FF" and "0AFF" both give the two bytes 0x0A and 0xFF.
    if (std::size_t(text.size()) != 2 * size)
        return QStringLiteral("%1 bytes in hex expected: %2").arg(size).arg(text);
    // The bytes go into a copy, so a bad pair halfway through leaves the image unchanged.
    ConfigImage copy = image;
    for (std::size_t i = 0; i < size; ++i) {
        bool ok = false;
        const uint b = text.mid(qsizetype(2 * i), 2).toUInt(&ok, 16);
        if (!ok)
            return QStringLiteral("not hex bytes: %1").arg(text);
        copy.setU8(off + i, std::uint8_t(b));
    }
    image = std::move(copy);
    return {};
}

} // namespace

QString parseStored(ConfigImage& image, const FieldAt& at, const QString& stored) {
    const Field& f = *at.field;
    if (f.isWholeBytes())
        return parseHexBytes(image, at.byte(), f.size, stored);
    bool ok = false;
    // A bit field takes a decimal below 2^width; lo 3 and hi 5 give 3 bits, so 0..7.
    const uint n = stored.trimmed().toUInt(&ok, 10);
    if (!ok || n >= (1u << (f.hi - f.lo + 1)))
        return notFit(stored);
    setRaw(image, at, n);
    return {};
}

QString parseInto(ConfigImage& image, const FieldAt& at, const QString& text) {
    const Field& f = *at.field;
    const std::size_t off = at.byte();
    // Secret fields never take the stored-number form, so a password's text always reaches the
    // Text branch.
    if (!f.secret && text.startsWith(storedPrefix()) && text.endsWith(QLatin1Char(')')))
        return parseStored(
            image, at, text.mid(storedPrefix().size(), text.size() - storedPrefix().size() - 1));
    switch (f.codec) {
    case Codec::Unsigned:
    case Codec::Signed:
        return parseNumber(image, at, text);
    case Codec::Bit: {
        // The position in offOn is the stored bit: the first item stores 0 and the second stores
        // 1.
        const qsizetype i = lists::offOn().indexOf(text.trimmed());
        if (i < 0)
            return QStringLiteral("expected %1: %2")
                .arg(lists::offOn().join(QStringLiteral(" or ")), text);
        setRaw(image, at, std::uint32_t(i));
        return {};
    }
    case Codec::BitSet:
        return parseBitSet(image, at, text);
    case Codec::List:
        return parseList(image, at, text);
    case Codec::TriStateMask:
        return parseTriState(image, at, text);
    case Codec::Text:
        // An unquoted password text must be one of two markers, and "(пусто)" zero-fills the
        // field. A quoted text falls through to the readers below.
        if (f.secret && !text.startsWith(QLatin1Char('"'))) {
            // Files never carry a password: "(задан)" keeps the one the image has.
            if (text == QStringLiteral("(пусто)"))
                image.fill(off, f.size, 0);
            else if (text != QStringLiteral("(задан)"))
                return QStringLiteral("a password reads (пусто), (задан) or a quoted text");
            return {};
        }
        // When the field named by ipv4Unless reads 0 in the same record, this text field holds a
        // 4-byte address instead of text.
        if (f.ipv4Unless && raw(image, FieldAt{f.ipv4Unless, at.record}) == 0) {
            // The bytes after the address, as a name of the other type left them.
            QString dotted;
            QByteArray tail;
            const bool hasTail = splitTail(text, dotted, tail);
            std::uint32_t address = 0;
            if (!ConfigImage::parseIpv4(dotted, address))
                return QStringLiteral("an IPv4 address expected for this address type: %1")
                    .arg(text);
            // The tail follows directly after the 4 address bytes, so at most f.size - 4 bytes
            // fit. Without a tail, the bytes after the address are left as they are.
            if (hasTail && std::size_t(tail.size()) > std::size_t(f.size) - 4)
                return QStringLiteral("at most %1 bytes after the address fit: %2")
                    .arg(f.size - 4)
                    .arg(text);
            image.setIpv4(off, address);
            if (hasTail) {
                image.fill(off + 4, f.size - 4, 0);
                std::memcpy(image.data() + off + 4, tail.constData(), std::size_t(tail.size()));
            }
            return {};
        }
        return parseText(image, at, text);
    case Codec::Ipv4: {
        std::uint32_t address = 0;
        if (!ConfigImage::parseIpv4(text, address))
            return QStringLiteral("not an IPv4 address: %1").arg(text);
        image.setIpv4(off, address);
        return {};
    }
    case Codec::Float: {
        float v = 0;
        if (!parseFloat(withoutUnit(text, f), v))
            return QStringLiteral("not a finite number: %1").arg(text);
        image.setF32(off, v);
        return {};
    }
    case Codec::KeyCode:
        // A key code is always 8 bytes of hex.
        return parseHexBytes(image, off, 8, text);
    case Codec::Reserved:
    case Codec::Cleared:
        // The same rules as parseStored apply, but without the surrounding prefix.
        if (f.isWholeBytes())
            return parseHexBytes(image, off, f.size, text);
        {
            bool ok = false;
            const uint n = text.trimmed().toUInt(&ok, 10);
            if (!ok || n >= (1u << (f.hi - f.lo + 1)))
                return notFit(text);
            setRaw(image, at, n);
            return {};
        }
    }
    // Reached only for a codec value outside the cases above.
    return QStringLiteral("this field cannot be read from text");
}

QString floatText(float value) {
    QString text;
    // Tries 7, 8 and 9 significant digits and keeps the first text that parses back to the
    // identical bits; 9 digits round-trip any finite float. memcmp compares bits, so 0 and -0
    // differ. For a value parseFloat refuses, such as infinity or NaN, the loop ends with the
    // 9-digit text.
    for (int digits = 7; digits <= 9; ++digits) {
        text = QString::number(double(value), 'g', digits);
        float back = 0;
        if (parseFloat(text, back) && std::memcmp(&back, &value, sizeof value) == 0)
            break;
    }
    return text;
}

bool parseFloat(const QString& text, float& out) {
    QByteArray latin = text.trimmed().toLatin1();
    // std::from_chars does not accept a leading '+', so it is removed by hand; "+1.5" reads as
    // 1.5.
    if (latin.startsWith('+'))
        latin.remove(0, 1);
    if (latin.isEmpty())
        return false;
    float v = 0;
    const char* end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, v);
    // The whole text must be consumed and the result must be finite; out is left untouched on
    // failure.
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

QString escapeControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The backslash is doubled first, so a literal backslash followed by n cannot be taken for
        // an escaped newline on the way back. Other control characters become \x and two lowercase
        // hex digits; ESC (0x1B) gives \x1b.
        if (u == u'\\')
            out += QLatin1String("\\\\");
        else if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == u'\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7F)
            out += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

bool unescapeControls(const QString& text, QString& out) {
    out.clear();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape, and it fails the whole text.
        if (++i >= text.size())
            return false;
        switch (text.at(i).unicode()) {
        case u'\\':
            out += QLatin1Char('\\');
            break;
        case u'n':
            out += QLatin1Char('\n');
            break;
        case u'r':
            out += QLatin1Char('\r');
            break;
        case u't':
            out += QLatin1Char('\t');
            break;
        case u'x': {
            bool ok = false;
            const uint code = text.mid(i + 1, 2).toUInt(&ok, 16);
            // \x needs exactly two hex digits after it, which i then skips. On any failure, out
            // holds only what was decoded so far.
            if (!ok || text.mid(i + 1, 2).size() != 2)
                return false;
            out += QChar(char16_t(code));
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace schema
