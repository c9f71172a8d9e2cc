/*
 * Finds the schema field elements whose bits differ between two images. elementsInImageOrder
 * collects every element once and sorts it by first bit. differences walks that list, compares
 * each element with sameBits and describes both sides with displayText. When the two texts come
 * out equal, it adds the stored bits, or for a secret field only a marker, so that every listed
 * difference can be seen.
 */
#include "config/schema/differences.h"

#include "config/schema/values.h"

#include <QStringList>
#include <algorithm>

namespace schema {
namespace {

// The stored bits of an element: hex bytes for whole-byte fields, the
// binary digits of a field inside one byte.
QString storedBits(const ConfigImage& image, const FieldAt& at) {
    const Field& f = *at.field;
    // A field inside one byte prints its bits padded to its width. For example, lo 2 and hi 4
    // holding 5 gives 0b101.
    if (!f.isWholeBytes())
        return QStringLiteral("0b%1").arg(image.bits(at.byte(), at.bitLo(), at.bitHi()),
                                          f.hi - f.lo + 1, 2, QLatin1Char('0'));
    QStringList parts;
    for (std::size_t i = 0; i < f.size; ++i)
        parts
            << QStringLiteral("%1").arg(image.u8(at.byte() + i), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

std::size_t firstBit(const FieldAt& at) {
    return at.byte() * 8 + std::size_t(at.bitLo());
}

} // namespace

const std::vector<FieldAt>& elementsInImageOrder() {
    // Built on the first call and shared afterwards. stable_sort keeps the forEachElement order
    // for elements that start at the same bit.
    static const std::vector<FieldAt> ordered = [] {
        std::vector<FieldAt> all;
        forEachElement([&](const FieldAt& at) { all.push_back(at); });
        std::stable_sort(all.begin(), all.end(), [](const FieldAt& x, const FieldAt& y) {
            return firstBit(x) < firstBit(y);
        });
        return all;
    }();
    return ordered;
}

std::vector<FieldDifference> differences(const ConfigImage& a, const ConfigImage& b) {
    std::vector<FieldDifference> out;
    for (const FieldAt& at : elementsInImageOrder()) {
        if (sameBits(a, b, at))
            continue;
        FieldDifference d{at, displayText(a, at), displayText(b, at)};
        // Only b gets a suffix, so neither stored password is shown, not even as raw bytes.
        if (d.a == d.b && at.field->secret) {
            // Two passwords differ: say so without showing either.
            d.b += QStringLiteral(QT_TRANSLATE_NOOP("texts", ", другой"));
        } else if (d.a == d.b) {
            d.a += QStringLiteral(" [%1]").arg(storedBits(a, at));
            d.b += QStringLiteral(" [%1]").arg(storedBits(b, at));
        }
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace schema
