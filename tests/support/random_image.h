#pragma once
// Random configurations that pages could have written: every element holds
// a value of its field (a list item, a number in its range, a text of its
// code page and length, any float, any key code, any reserved bits), over
// the standard configuration. The configuration tag stays the standard one,
// since the file header carries its version.
#include "config/defaults.h"
#include "config/schema/differences.h"
#include "config/schema/values.h"

#include <QString>
#include <cstring>
#include <random>

namespace random_image_detail {

inline QString randomText(std::mt19937& gen, std::size_t maxChars) {
    // Latin, Cyrillic, digits and what needs care in a line of text.
    static const QString pool = QStringLiteral("abcXYZ019 АБВЯабвяЁё№\"\\\t.,:;-+()#'");
    std::uniform_int_distribution<std::size_t> length(0, maxChars);
    std::uniform_int_distribution<qsizetype> pick(0, pool.size() - 1);
    QString text;
    for (std::size_t n = length(gen); n > 0; --n)
        text += pool.at(pick(gen));
    return text;
}

inline void randomText(ConfigImage& image, const schema::FieldAt& at, std::mt19937& gen) {
    const schema::Field& f = *at.field;
    const QString text = randomText(gen, f.size - 1);
    if (f.text.copy == schema::TextCopy::Padded)
        image.setTextPadded(at.byte(), f.size, text);
    else
        image.setTextBounded(at.byte(), f.size, text);
}

inline void randomElement(ConfigImage& image, const schema::FieldAt& at, std::mt19937& gen) {
    using schema::Codec;
    const schema::Field& f = *at.field;
    const auto below = [&gen](std::uint32_t n) {
        return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(gen);
    };
    switch (f.codec) {
    case Codec::Unsigned:
    case Codec::Signed:
        if (f.max > f.min) {
            ConfigImage copy = image;
            const int v = f.min + int(below(std::uint32_t(f.max - f.min + 1)));
            schema::setValue(copy, at, v);
            if (schema::value(copy, at) == v)
                image = copy;
            return;
        }
        schema::setRaw(image, at, gen());
        return;
    case Codec::List: {
        ConfigImage copy = image;
        const int index = int(below(std::uint32_t(f.items().size())));
        schema::setValue(copy, at, index);
        if (schema::value(copy, at) == index)
            image = copy;
        return;
    }
    case Codec::Bit:
    case Codec::BitSet:
    case Codec::Reserved:
    case Codec::Cleared:
        if (f.isWholeBytes() && f.size > 4) {
            for (std::size_t i = 0; i < f.size; ++i)
                image.setU8(at.byte() + i, std::uint8_t(gen()));
            return;
        }
        schema::setRaw(image, at, gen());
        return;
    case Codec::TriStateMask: {
        TriStateInputMask mask;
        for (int n = 0; n < 16; ++n)
            mask.setState(n, TriState(below(3)));
        image.setU16(at.byte(), mask.selected);
        image.setU16(at.byte() + 2, mask.full);
        return;
    }
    case Codec::Text:
        if (f.ipv4Unless && schema::raw(image, schema::FieldAt{f.ipv4Unless, at.record}) == 0)
            image.setIpv4(at.byte(), gen());
        else
            randomText(image, at, gen);
        return;
    case Codec::Ipv4:
        image.setIpv4(at.byte(), gen());
        return;
    case Codec::Float: {
        // Any finite float: random bits, the infinite and NaN ones drawn again.
        float v = 0;
        do {
            const std::uint32_t bits = gen();
            std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v));
        image.setF32(at.byte(), v);
        return;
    }
    case Codec::KeyCode:
        for (std::size_t i = 0; i < 8; ++i)
            image.setU8(at.byte() + i, std::uint8_t(gen()));
        return;
    }
}

} // namespace random_image_detail

inline ConfigImage RandomValidImage(std::mt19937& gen) {
    ConfigImage image = DefaultImage();
    // A server address is read by its address type: the types first.
    for (const bool dependent : {false, true})
        for (const schema::FieldAt& at : schema::elementsInImageOrder())
            if ((at.field->ipv4Unless != nullptr) == dependent)
                random_image_detail::randomElement(image, at, gen);
    image.copyFrom(DefaultImage(), 0, 9); // the configuration tag
    return image;
}
