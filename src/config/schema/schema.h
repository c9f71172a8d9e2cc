#pragma once
// The schema of the settings block: one widget-free description of every field
// of image bytes 0..5291. Records say where repeated structures lie; fields say
// which bytes or bits hold what, how they are encoded, which tree pages edit
// them and the caption a user reads next to their control. Pages, the
// round-trip tests, export, diff and compare all work from these tables.
//
// A field is a named constexpr object, so code that binds a control to it
// refers to it by name and the compiler checks that it exists:
//     bindings.bind(phoneEdit, schema::connection::phone);
#include "config/schema/item_lists.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace schema {

// Which tree pages edit a record or a field.
enum class PageRule : std::uint8_t {
    None,       // no page (reserved bytes, the tag)
    Range,      // every page first..last
    PerRecord,  // record k on page first + k
    PerElement, // element k of an array field on page first + k
};

struct Pages {
    PageRule rule = PageRule::None;
    std::int8_t first = -1;
    std::int8_t last = -1;

    constexpr bool has(int page, int record, int element) const {
        switch (rule) {
        case PageRule::None:
            return false;
        case PageRule::Range:
            return page >= first && page <= last;
        case PageRule::PerRecord:
            return page == first + record;
        case PageRule::PerElement:
            return page == first + element;
        }
        return false;
    }
};

constexpr Pages onPage(int page) {
    return {PageRule::Range, std::int8_t(page), std::int8_t(page)};
}
constexpr Pages onPages(int first, int last) {
    return {PageRule::Range, std::int8_t(first), std::int8_t(last)};
}
constexpr Pages perRecord(int firstPage) {
    return {PageRule::PerRecord, std::int8_t(firstPage), std::int8_t(firstPage)};
}
constexpr Pages perElement(int firstPage) {
    return {PageRule::PerElement, std::int8_t(firstPage), std::int8_t(firstPage)};
}

// A repeated structure of the block: `count` records of `size` bytes, record k
// at base + k * size. A group of fields that exists once (the clock settings,
// the GPRS settings) is a record with count 1; field offsets are always
// relative to the record's start.
struct Record {
    const char* name; // identifier prefix: "connection", "input", "clock"
    std::uint16_t base;
    std::uint16_t size;
    std::uint16_t count = 1;
    Pages pages{};
    const char* caption = ""; // what one record is called: "Соединение"

    constexpr std::size_t start(int k) const { return base + std::size_t(size) * std::size_t(k); }
};

enum class Codec : std::uint8_t {
    Unsigned,     // little-endian number of `size` bytes, or bits lo..hi of one byte
    Signed,       // two's complement number of `size` bytes, or of bits lo..hi
    Bit,          // one bit, 1 = on
    BitSet,       // bits lo..hi of one byte, or `size` whole bytes, bit n labelled by items[n]
    List,         // an item index through the field's mapping, in bits lo..hi or whole bytes
    TriStateMask, // 16 three-state boxes: "selected" mask at +0, "full" mask at +2
    Text,         // cp1251 text of `size` bytes
    Ipv4,         // 4 bytes, little-endian, first dotted number most significant
    Float,        // 4-byte IEEE single
    KeyCode,      // 8 bytes, most significant byte first
    Reserved,     // bytes no page edits; they keep what they hold
    Cleared,      // bits no control shows that a page's store writes as 0
};

// How a control's value (a list index, a position) becomes the stored number.
enum class MapKind : std::uint8_t {
    Plain,    // stored = value
    Biased,   // stored = value + bias
    Reversed, // stored = bias - value
    Values,   // stored = values[value]
};

struct ValueMap {
    MapKind kind = MapKind::Plain;
    int bias = 0;
    std::span<const int> values{};
    bool signedStored = false; // the stored bits are a two's complement number
};

enum class TextCopy : std::uint8_t { Padded, Bounded };
enum class Trim : std::uint8_t { Both, Leading, None };

struct TextRule {
    TextCopy copy = TextCopy::Padded;
    Trim trim = Trim::Both;
    bool removeBlanks = false; // blanks inside are removed after the copy
};

struct Field {
    const Record* record;
    const char* name;     // "phone"; the identifier is "connection[3].phone"
    std::uint16_t offset; // from the record start
    Codec codec;
    std::uint16_t size = 1; // bytes of one element (whole-byte codecs)
    std::uint8_t lo = 0;    // bits of a field inside one byte
    std::uint8_t hi = 7;
    std::uint8_t count = 1;       // elements of an array field
    std::uint16_t strideBits = 0; // between elements; 0: size * 8, or the bit width
    const char* caption = "";     // the text a user reads next to the control
    Pages pages{};                // PageRule::None: the record's pages
    ItemList items = nullptr;     // List: its items; BitSet: the name of each bit
    ValueMap map{};               // List and Unsigned: control value <-> stored number
    TextRule text{};
    int min = 0; // range of the control's value (numbers)
    int max = 0;
    const char* unit = ""; // shown after a number: "Sec.", "В"
    // Text: the first four bytes hold an IPv4 address unless this field of
    // the same record is non-zero (a server address is a number or a name).
    const Field* ipv4Unless = nullptr;
    // A password: shown only as set or empty, never as its characters.
    bool secret = false;

    // Bits one element occupies inside a byte: (hi - lo + 1) for a sub-byte
    // field, 8 for whole bytes.
    constexpr int width() const { return isWholeBytes() ? 8 * size : hi - lo + 1; }
    constexpr bool isWholeBytes() const { return lo == 0 && hi == 7; }
    constexpr int stride() const {
        return strideBits ? strideBits : (isWholeBytes() ? 8 * size : hi - lo + 1);
    }
    constexpr Pages pageRule() const {
        return pages.rule == PageRule::None && codec != Codec::Reserved ? record->pages : pages;
    }
    constexpr bool onPage(int page, int rec, int element) const {
        return pageRule().has(page, rec, element);
    }
};

// One element of one record of a field: what a control is bound to.
struct FieldAt {
    const Field* field;
    int record = 0;
    int element = 0;

    // Where the element lies: its first byte and, for sub-byte fields, its bits.
    constexpr std::size_t byte() const {
        const std::size_t bit = std::size_t(field->lo) + std::size_t(field->stride()) * element;
        return field->record->start(record) + field->offset + bit / 8;
    }
    constexpr int bitLo() const {
        return field->isWholeBytes() ? 0 : int((field->lo + field->stride() * element) % 8);
    }
    constexpr int bitHi() const {
        return field->isWholeBytes() ? 7 : bitLo() + field->hi - field->lo;
    }
    // Identifier as users and scripts read it: "connection[3].phone",
    // "perimeter[1].action[5]", "clock.timeZone" (numbers from 1).
    QString id() const;
};

// Every record and every field of the settings block, in image order.
std::span<const Record* const> records();
std::span<const Field* const> fields();

// The fields of page 55, which lie outside the settings block.
std::span<const Field* const> systemParameterFields();

// Calls f(FieldAt) for every element of every record of every field.
template <typename F> void forEachElement(F&& f) {
    for (const Field* field : fields())
        for (int r = 0; r < field->record->count; ++r)
            for (int e = 0; e < field->count; ++e)
                f(FieldAt{field, r, e});
}

// The field element with this identifier, or a FieldAt whose field is null.
FieldAt find(const QString& id);

} // namespace schema
