// A visit without an edit changes nothing but what a rule prescribes. Every
// page is loaded and stored, on random images and on crafted images in which
// every field takes every value it can hold (every bit pattern of the small
// fields, the edges of the 16-bit numbers, special floats, texts with and
// without terminator, blanks and bytes after their end). The bytes afterwards
// must equal the bytes before with the normalisations of one table applied:
// a change the table does not list fails, and so does a listed normalisation
// that no image shows or that the page no longer makes.
#include "app/page_table.h"
#include "config/cp1251.h"
#include "config/schema/differences.h"
#include "config/schema/fields_clock.h"
#include "config/schema/fields_connections.h"
#include "config/schema/fields_inputs.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/fields_power.h"
#include "config/schema/fields_profiles.h"
#include "config/schema/fields_scenarios.h"
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"
#include "config/schema/values.h"
#include "pages/page.h"
#include "support/connection_pages_support.h"
#include "texts/ui_texts.h"
#include "widgets/mask_edit.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <random>

namespace {

using schema::Codec;
using schema::Field;
using schema::FieldAt;

// ---------------------------------------------------------------------------
// The normalisations: what a load and a store without an edit may change,
// each with the rule that prescribes it. A row applies to the elements of the
// fields it matches on its pages; `apply` makes the change in `expected`
// (which already holds the changes of the rows above it) when the value
// before the visit shows `from`, and says whether it changed anything.

struct Normalisation {
    // Only the failure message of the final test prints this text; `covers` tests the numbers
    // `first` and `last`, so a row written as "21..36, 47..54" is checked as the single range
    // 21..54.
    const char* pages;
    int first;
    int last;
    // `fieldName`, `from` and `to` appear in the final test's message when a row never fires, and
    // `from` also labels, per element, the rows that changed it in the report of `check`.
    const char* fieldName;
    // The rows pick their fields by codec or by comparing the field's address with a schema
    // object, so a row names a field by the object itself and not by its name.
    bool (*matches)(const Field&);
    const char* from;
    const char* to;
    const char* reason;
    // Every row in the table ignores `before` and reads `expected`, so it sees what the rows above
    // it made of the same element. Its return value is what `check` counts in `fired`, which the
    // last test requires to be above zero for each row.
    bool (*apply)(const ConfigImage& before, ConfigImage& expected, const FieldAt& at);

    // The page range is inclusive at both ends. Pages inside the range only meet the row through
    // the elements `elementsOf` gives them.
    bool covers(int page, const Field& f) const {
        return page >= first && page <= last && matches(f);
    }
};

// Text helpers on the bytes of a field.
std::size_t textLength(const ConfigImage& image, const FieldAt& at) {
    // `byte()` is the element's offset in the image; the text is the run of bytes from there.
    const std::size_t off = at.byte();
    // Counts bytes up to the first zero, capped at the field size. With size 8 and bytes "ab\0…"
    // it gives 2; with no zero in the field it gives 8, which is the case the first text row looks
    // for.
    std::size_t n = 0;
    while (n < at.field->size && image.u8(off + n) != 0)
        ++n;
    return n;
}

// Text fields are told apart by their codec alone; every text row starts from this test.
bool isText(const Field& f) {
    return f.codec == Codec::Text;
}

// A server address of the IPv4 type holds no text.
bool holdsText(const ConfigImage& image, const FieldAt& at) {
    // `ipv4Unless` names a companion field read in the same record. Without one the field always
    // holds text; with one, a raw value of 0 there means the bytes hold no text, and the
    // terminator row leaves them alone.
    const Field& f = *at.field;
    return !f.ipv4Unless || schema::raw(image, FieldAt{f.ipv4Unless, at.record}) != 0;
}

// Writes `text` (bytes) and a zero at the field start; the bytes after the
// old text's end keep their values.
bool rewriteText(ConfigImage& image, const FieldAt& at, const QByteArray& text) {
    // The write covers positions 0..old, the old characters and their terminator, capped at the
    // field size. Old "  ab" (old = 4) rewritten as "ab" gives 'a', 'b', then zeros at 2..4, with
    // bytes 5 onwards untouched.
    const std::size_t off = at.byte();
    const std::size_t old = textLength(image, at);
    bool changed = false;
    for (std::size_t i = 0; i <= old && i < at.field->size; ++i) {
        // Positions past the new text get zero, so the first of them ends the new text.
        const std::uint8_t b = i < std::size_t(text.size()) ? std::uint8_t(text[qsizetype(i)]) : 0;
        changed |= image.u8(off + i) != b;
        image.setU8(off + i, b);
    }
    // True only when some byte in the rewritten span took a different value.
    return changed;
}

// Copies only the characters before the terminator, never the zero itself.
QByteArray textBytes(const ConfigImage& image, const FieldAt& at) {
    return QByteArray(reinterpret_cast<const char*>(image.data() + at.byte()),
                      qsizetype(textLength(image, at)));
}

// Thresholds are recognised by address; `lowerOf` relies on these four objects being the only ones
// that can reach it.
bool inputThreshold(const Field& f) {
    return &f == &schema::inputs::lowThreshold || &f == &schema::inputs::highThreshold;
}
bool profileThreshold(const Field& f) {
    return &f == &schema::profiles::lowerThreshold || &f == &schema::profiles::upperThreshold;
}

// The pair partner of a threshold element: the lower one of the same input.
FieldAt lowerOf(const FieldAt& upper) {
    // Any field that is not the input's upper threshold is taken as the profile's upper threshold.
    // The only caller is the upper-threshold row, whose `matches` admits just those two. Record
    // and element are kept, so the pair shares its input or profile.
    if (upper.field == &schema::inputs::highThreshold)
        return {&schema::inputs::lowThreshold, upper.record, upper.element};
    return {&schema::profiles::lowerThreshold, upper.record, upper.element};
}

// Built once on the first call. `check` applies the rows in this order to one `expected` image, so
// order matters: trimming works on a text the terminator row has already cut to N-1 characters,
// and padding uses the trimmed length.
const std::vector<Normalisation>& normalisations() {
    static const std::vector<Normalisation> table = {
        // Texts: the common text rules and the pages' own.
        {"all", 0, 55, "every text", isText, "no zero byte within the field",
         "the last byte zero: N-1 characters and the terminator",
         "a text of N bytes holds at most N-1 characters and a zero byte",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Text fields in IPv4 mode, and texts that already end before the last byte, are left
             // as they are. Otherwise the last byte becomes zero, so a 16-byte field with no zero
             // keeps 15 characters.
             if (!holdsText(e, at) || textLength(e, at) < at.field->size)
                 return false;
             e.setU8(at.byte() + at.field->size - 1, 0);
             return true;
         }},
        {"all", 0, 55, "every text its page trims",
         [](const Field& f) { return isText(f) && f.text.trim != schema::Trim::None; },
         "blanks or control characters before or after the text", "the text without them",
         "leading and trailing blanks are removed unless the page keeps them "
         "(the key word of page 1 keeps its trailing ones)",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // `first` and `last` bound the kept characters. Bytes are compared as unsigned, so
             // values 0x80 and above are never taken as blanks; values up to 0x20 are.
             QByteArray t = textBytes(e, at);
             qsizetype first = 0, last = t.size();
             while (first < last && std::uint8_t(t[first]) <= ' ')
                 ++first;
             // Only `Trim::Both` strips the end as well; any other non-None trim strips leading
             // bytes only.
             if (at.field->text.trim == schema::Trim::Both)
                 while (last > first && std::uint8_t(t[last - 1]) <= ' ')
                     --last;
             return rewriteText(e, at, t.mid(first, last - first));
         }},
        {"all", 0, 55, "every padded text",
         [](const Field& f) { return isText(f) && f.text.copy == schema::TextCopy::Padded; },
         "bytes after the terminator that are not zero", "zero",
         "the padded copy fills the rest of the field with zero bytes",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Zeroes from the current terminator to the field's end, after any trimming above has
             // moved that terminator.
             bool changed = false;
             for (std::size_t i = textLength(e, at); i < at.field->size; ++i) {
                 changed |= e.u8(at.byte() + i) != 0;
                 e.setU8(at.byte() + i, 0);
             }
             return changed;
         }},
        {"1..9", 1, 9, "phone numbers",
         [](const Field& f) { return isText(f) && f.text.removeBlanks; },
         "blanks inside the number", "the number without them",
         "the stores of pages 1..9 remove the blanks of a phone number",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Every blank inside the number is removed, not only those at the ends.
             QByteArray t = textBytes(e, at);
             t.replace(' ', QByteArray());
             const bool changed = rewriteText(e, at, t);
             // After the rewrite the rest of the field is zeroed as well, so a phone number ends
             // zero-padded whether or not the padded-text row matched it.
             for (std::size_t i = std::size_t(t.size()); i < at.field->size; ++i)
                 e.setU8(at.byte() + i, 0);
             return changed;
         }},

        // Bits no control shows, written as 0 by every store.
        {"14, 16..19", 14, 19, "cleared bits",
         [](const Field& f) { return f.codec == Codec::Cleared; }, "any bit set", "0",
         "page 14 (task +0 bits 1-7, 2678 bit 7) and pages 16..19 (B+50): written as 0 by every "
         "store",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // `raw` and `setRaw` work on the element as the schema lays it out, the same calls
             // the crafted images use for fields narrower than a byte, so single cleared bits and
             // whole cleared bytes are handled alike.
             if (schema::raw(e, at) == 0)
                 return false;
             schema::setRaw(e, at, 0);
             return true;
         }},

        // Three-state boxes.
        {"all", 0, 55, "three-state input boxes",
         [](const Field& f) { return f.codec == Codec::TriStateMask; },
         "a full bit without its selected bit", "both bits: the box checked",
         "a full bit without its selected bit loads as checked",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // A tri-state element is two 16-bit masks: the selected word at the element's start
             // and the full word 2 bytes after it. A full bit missing from `selected` is ORed in
             // and `full` stays; selected 0x0001 with full 0x0003 becomes selected 0x0003.
             const std::uint16_t selected = e.u16(at.byte());
             const std::uint16_t full = e.u16(at.byte() + 2);
             if ((full & ~selected) == 0)
                 return false;
             e.setU16(at.byte(), std::uint16_t(selected | full));
             return true;
         }},

        // Thresholds of the inputs and the profiles.
        {"21..36, 47..54", 21, 54, "thresholds",
         [](const Field& f) { return inputThreshold(f) || profileThreshold(f); }, "above 4095",
         "4095", "a track bar keeps its position within 0..4095",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Compared as an unsigned 16-bit value, so the crafted edges 4096, 0x8000 and 0xFFFF
             // all become 4095.
             if (e.u16(at.byte()) <= 4095)
                 return false;
             e.setU16(at.byte(), 4095);
             return true;
         }},
        {"21..36, 47..54", 21, 54, "upper thresholds",
         [](const Field& f) {
             return &f == &schema::inputs::highThreshold || &f == &schema::profiles::upperThreshold;
         },
         "below the lower threshold", "the lower threshold",
         "the load sets the upper, then the lower track bar, which "
         "pushes the upper one up",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Reads the lower threshold of the same record and element from `expected`, that is,
             // as the rows already run on that element have left it, and raises the upper one to
             // it; lower 300 with upper 100 stores upper 300.
             const std::uint16_t lower = e.u16(lowerOf(at).byte());
             if (e.u16(at.byte()) >= lower)
                 return false;
             e.setU16(at.byte(), lower);
             return true;
         }},

        // Scale ends.
        {"21..36", 21, 36, "input[].scaleMin",
         [](const Field& f) { return &f == &schema::inputs::scaleMin; }, "equal finite ends v, v",
         "v-1 and v+1, or the nearest floats that differ where a float cannot hold those",
         "equal ends are stored as min-1 and max+1",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // The scale maximum of the same input record. The row is matched on `scaleMin` only,
             // so the pair is adjusted once per input.
             const std::size_t maxAt = FieldAt{&schema::inputs::scaleMax, at.record}.byte();
             const float min = e.f32(at.byte());
             const float max = e.f32(maxAt);
             // NaN never equals itself, and infinite ends are excluded, so only equal finite ends
             // are spread.
             if (min != max || !std::isfinite(min))
                 return false;
             constexpr float inf = std::numeric_limits<float>::infinity();
             // The arithmetic runs in double, so adding or subtracting 1 is exact before the
             // result is rounded back to float.
             float lo = float(double(min) - 1), hi = float(double(max) + 1);
             // When ±1 rounds back to the same float the next float is taken instead. For
             // 16777216, 16777215 is exact but 16777217 rounds back to 16777216, so the upper end
             // becomes 16777218.
             lo = lo == min ? std::nextafter(min, -inf) : lo;
             hi = hi == max ? std::nextafter(max, inf) : hi;
             // At the largest float the next step up is infinity; in that case the end keeps its
             // value.
             e.setF32(at.byte(), std::isinf(lo) ? min : lo);
             e.setF32(maxAt, std::isinf(hi) ? max : hi);
             return true;
         }},

        // Page 1.
        {"1", 1, 1, "common.systemPassword",
         [](const Field& f) { return &f == &schema::connections::systemPassword; }, "a password",
         "empty",
         "without \"Использовать административный пароль\" ticked "
         "(a box no byte holds, clear until the user ticks it) the password is discarded",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // The whole field is zeroed, bytes after the terminator included, not just its first
             // byte.
             bool changed = false;
             for (std::size_t i = 0; i < at.field->size; ++i) {
                 changed |= e.u8(at.byte() + i) != 0;
                 e.setU8(at.byte() + i, 0);
             }
             return changed;
         }},
        {"1", 1, 1, "common.modbusAddress",
         [](const Field& f) { return &f == &schema::connections::modbusAddress; },
         "0, or above 247", "1, or 247", "the address is kept within 1..247",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // 0 becomes 1 and 248 and above become 247.
             const unsigned v = schema::raw(e, at);
             if (v >= 1 && v <= 247)
                 return false;
             schema::setRaw(e, at, v == 0 ? 1 : 247);
             return true;
         }},

        // Page 10.
        {"10", 10, 10, "gprs.strategy",
         [](const Field& f) { return &f == &schema::connections::strategy; },
         "a period of 253 or 254 (5-minute steps)", "252",
         "the period is shown in minutes and read back as q = m div 5, 252 if q >= 253",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // 253 and 254 become 252. Only these two values change; 255, the always-connected
             // strategy the `onlineTime` row tests for, is left alone.
             const unsigned v = schema::raw(e, at);
             if (v != 253 && v != 254)
                 return false;
             schema::setRaw(e, at, 252);
             return true;
         }},
        {"10", 10, 10, "gprs.blockTime",
         [](const Field& f) { return &f == &schema::connections::blockTime; },
         "0, or above 252 (5-minute steps)", "1, or 252",
         "minutes read back as q = m div 5, then 252 if q >= 253, 1 if q = 0",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // 0 becomes 1 and 253 and above become 252.
             const unsigned v = schema::raw(e, at);
             if (v >= 1 && v <= 252)
                 return false;
             schema::setRaw(e, at, v == 0 ? 1 : 252);
             return true;
         }},
        {"10", 10, 10, "gprs.connectingTries, gprs.pingPeriod",
         [](const Field& f) {
             return &f == &schema::connections::connectingTries ||
                    &f == &schema::connections::pingPeriod;
         },
         "0", "1",
         "the index is the value - 1, or 0 when the value is 0; the store "
         "writes index + 1",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // 0 becomes 1; any other value is kept.
             if (schema::raw(e, at) != 0)
                 return false;
             schema::setRaw(e, at, 1);
             return true;
         }},
        {"10", 10, 10, "gprs.onlineTime",
         [](const Field& f) { return &f == &schema::connections::onlineTime; },
         "any duration while the strategy is \"Всегда подключен к серверу\" (255)", "30",
         "the duration is 30 whenever the strategy is always connected",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // `FieldAt` with the field only names its first record. The strategy row above never
             // turns a value into 255 or 255 into anything else, so this test gives the same
             // answer before or after it.
             if (schema::raw(e, FieldAt{&schema::connections::strategy}) != 255 ||
                 schema::raw(e, at) == 30)
                 return false;
             schema::setRaw(e, at, 30);
             return true;
         }},
        {"10", 10, 10, "server[2..3].deliveryTime",
         [](const Field& f) { return &f == &schema::connections::deliveryTime; },
         "a time other than server 1's", "server 1's",
         "page 10 shows server 1's time and writes it into all three server records",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Server 1 is record 0. For record 0 itself the comparison is always equal, so only
             // records 1 and 2 can change.
             const unsigned first = schema::raw(e, FieldAt{at.field, 0});
             if (schema::raw(e, at) == first)
                 return false;
             schema::setRaw(e, at, first);
             return true;
         }},

        // Page 14: the task's action as its lists show it.
        {"14", 14, 14, "task[].action, parameter, outputAction",
         [](const Field& f) { return &f == &schema::clock::action; },
         "a kind above 4; a kind 3 naming a profile (bits 0-3 of +13 at 7..14) or nothing "
         "(15); a kind 4 naming no profile; a perimeter choice above 6; an output action above 16",
         "kind 0 with +13 = 0; kind 4 with +13 = the profile; kind 0; kind 0 with +13 = 0; "
         "0xFF (an empty list)",
         "the lists show only the parameters of the task's kind; a kind-0 task keeps the parameter "
         "no list "
         "shows",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // The task's kind, parameter (+13) and output action (+14) are read together and
             // written back together. Kind 1 or 2 with a parameter above 6 gets 0xFF; kind 3 with
             // low nibble x: up to 6 keeps it and clamps an output action above 16 to 0xFF, 7..14
             // becomes kind 4 with profile x-7 (0x29 gives profile 2), 15 becomes kind 0 with
             // parameter 0; kind 4 above 7, or any kind above 4, becomes kind 0 with parameter 0.
             const FieldAt param{&schema::clock::parameter, at.record};
             const FieldAt output{&schema::clock::outputAction, at.record};
             const unsigned kind = schema::raw(e, at);
             const unsigned p13 = schema::raw(e, param);
             const unsigned p14 = schema::raw(e, output);
             unsigned k = kind, q13 = p13, q14 = p14;
             if (kind == 1 || kind == 2) {
                 q13 = p13 <= 6 ? p13 : 0xFF;
             } else if (kind == 3) {
                 const unsigned x = p13 & 0x0F;
                 if (x <= 6)
                     q14 = p14 <= 16 ? p14 : 0xFF;
                 else if (x <= 14)
                     k = 4, q13 = x - 7;
                 else
                     k = 0, q13 = 0;
             } else if (kind == 4) {
                 if (p13 > 7)
                     k = 0, q13 = 0;
             } else if (kind > 4) {
                 k = 0, q13 = 0;
             }
             // Kind 0 falls through every branch and is never changed.
             if (k == kind && q13 == p13 && q14 == p14)
                 return false;
             schema::setRaw(e, at, k);
             schema::setRaw(e, param, q13);
             schema::setRaw(e, output, q14);
             return true;
         }},

        // Page 15: the borders as their track bars keep them.
        {"15", 15, 15, "battery.firstBorder, secondBorder",
         [](const Field& f) { return &f == &schema::power::firstBorder; },
         "a first border above 90 %, a second one above the first, a border above 100 %",
         "90 %; the first border; the borders their track bars can show",
         "the first border is at most 90 %, the second never above the first; the "
         "load runs these rules (95 loads as 90 and is stored back as 90)",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // A border is handled as its complement 100 - raw, clamped to 0..100. The row is
             // matched on `firstBorder` only, so both borders are settled in one pass.
             const FieldAt second{&schema::power::secondBorder};
             const int w0 = std::clamp(100 - int(schema::raw(e, at)), 0, 100);
             const int a0 = std::clamp(100 - int(schema::raw(e, second)), 0, 100);
             // First 95, second 50: w0 = 5 is raised to 10 and a0 = 50 is not below it, so the
             // result is 90 and 50. First 60, second 80: w0 = 40 and a0 = 20 is below it, so w and
             // a both become 20 and both borders end at 80.
             int w = std::max(w0, 10);
             int a = a0;
             if (a0 < w) {
                 w = std::max(a0, 10);
                 a = std::max(a0, w);
             }
             const unsigned first = unsigned(100 - w), last = unsigned(100 - a);
             if (first == schema::raw(e, at) && last == schema::raw(e, second))
                 return false;
             schema::setRaw(e, at, first);
             schema::setRaw(e, second, last);
             return true;
         }},
        {"15", 15, 15, "temperature.lowBorder, highBorder",
         [](const Field& f) { return &f == &schema::power::highBorder; },
         "a lower border outside -32..80 °C or less than 2 °C below the upper; an upper one "
         "outside -30..82 °C",
         "the nearer limit; 2 °C below the upper border",
         "the temperature rules keep the lower border within -32..80, the upper within "
         "-30..82 and the lower at least 2 °C below the upper; the load runs them",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Both borders are signed bytes. The upper is clamped to -30..82, then the lower to
             // -32..80 and to at most upper - 2; low 50 with high 40 gives low 38, and high -128
             // gives -30.
             const FieldAt lowAt{&schema::power::lowBorder};
             const int low0 = std::int8_t(e.u8(lowAt.byte()));
             const int high0 = std::int8_t(e.u8(at.byte()));
             const int high = std::clamp(high0, -30, 82);
             const int low = std::min(std::clamp(low0, -32, 80), high - 2);
             if (low == low0 && high == high0)
                 return false;
             e.setU8(lowAt.byte(), std::uint8_t(std::int8_t(low)));
             e.setU8(at.byte(), std::uint8_t(std::int8_t(high)));
             return true;
         }},

        // Pages 16..19.
        {"16..19", 16, 19, "input[].perimeterLink[]",
         [](const Field& f) { return &f == &schema::inputs::perimeterLink; }, "3", "0",
         "the values 0 and 3 load as a clear box",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Only 3 changes; the other values are kept.
             if (schema::raw(e, at) != 3)
                 return false;
             schema::setRaw(e, at, 0);
             return true;
         }},
        {"16..19", 16, 19, "perimeter[].armDelay",
         [](const Field& f) { return &f == &schema::perimeters::armDelay; }, "above 240 s", "240 s",
         "the up-down control of the delay ranges over 0..240",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // 241 and above become 240.
             if (schema::raw(e, at) <= 240)
                 return false;
             schema::setRaw(e, at, 240);
             return true;
         }},
        // The key grid.
        {"16..19", 16, 19, "touchKey[] of an empty slot",
         [](const Field& f) { return &f == &schema::perimeters::code; },
         "a name, rights or a profile in a slot whose code is zero", "none: zero",
         "an empty slot shows no name, no rights, no profile, and is stored without "
         "rights",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // A slot is empty only when all 8 bytes of its code are zero; the row is matched on
             // `code`, so it runs once per key slot.
             for (std::size_t i = 0; i < 8; ++i)
                 if (e.u8(at.byte() + i) != 0)
                     return false;
             const FieldAt name{&schema::perimeters::userName, at.record};
             // The rights are cleared as the whole byte that holds element 0 of `mayArm`, so any
             // other bits in that byte go with it.
             const FieldAt rights{&schema::perimeters::mayArm, at.record, 0};
             const FieldAt profile{&schema::perimeters::profile, at.record};
             bool changed = schema::raw(e, profile) != 0 || e.u8(rights.byte()) != 0;
             schema::setRaw(e, profile, 0);
             e.setU8(rights.byte(), 0);
             for (std::size_t i = 0; i < name.field->size; ++i) {
                 changed |= e.u8(name.byte() + i) != 0;
                 e.setU8(name.byte() + i, 0);
             }
             return changed;
         }},
        {"16..19", 16, 19, "touchKey[].profile",
         [](const Field& f) { return &f == &schema::perimeters::profile; }, "9", "0 (none)",
         "a profile outside 1..8 is stored as none; a loaded 10..15 is kept, since "
         "only a load can bring it",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // Only 9 becomes none. 10..15 are kept, as the reason says, and 1..8 are valid
             // profiles.
             if (schema::raw(e, at) != 9)
                 return false;
             schema::setRaw(e, at, 0);
             return true;
         }},

        // Page 45: the segments as the grid shows them.
        {"45", 45, 45, "scenario[].segment[]",
         [](const Field& f) { return &f == &schema::scenarios::segment; },
         "level bits that do not alternate from the first segment's, an end word whose level "
         "is not the one that follows",
         "the alternating levels; the end word's level by the cycle rule",
         "only the start level is shown, the others follow from the alternation; "
         "the store writes the end word's level by the scenario's cycle",
         [](const ConfigImage&, ConfigImage& e, const FieldAt& at) {
             // The row acts on element 0 only, so a record's sixteen words are settled in one
             // pass. Each word holds a duration in its low 15 bits and the level in bit 15. `n`
             // counts the leading words with a non-zero duration, at most 16.
             if (at.element != 0)
                 return false;
             const std::size_t base = at.byte(); // word 1 of the record
             // A repetition count of 1 is the only non-cyclic case; every other value counts as
             // cyclic.
             const bool cyclic =
                 schema::raw(e, FieldAt{&schema::scenarios::repetitions, at.record}) != 1;
             bool changed = false;
             const auto put = [&](int w, std::uint16_t v) {
                 changed |= e.u16(base + 2 * std::size_t(w)) != v;
                 e.setU16(base + 2 * std::size_t(w), v);
             };
             int n = 0;
             while (n < 16 && (e.u16(base + 2 * std::size_t(n)) & 0x7FFF) != 0)
                 ++n;
             // Without segments no start level is shown: it reads as low.
             std::uint16_t level = n > 0 ? e.u16(base) & 0x8000 : 0;
             n = 0;
             // The durations are kept and the levels alternate from the first segment's. Three
             // segments starting high become high, low, high.
             while (n < 16 && (e.u16(base + 2 * std::size_t(n)) & 0x7FFF) != 0) {
                 put(n, std::uint16_t((e.u16(base + 2 * std::size_t(n)) & 0x7FFF) | level));
                 level ^= 0x8000;
                 ++n;
             }
             // The end word gets the level that follows the last segment when not cyclic, and the
             // last segment's own level when cyclic: in the example low, or high. Its duration
             // bits are already zero, since that is where counting stopped. With all 16 words in
             // use no end word is written.
             if (n < 16)
                 put(n, cyclic ? std::uint16_t(level ^ 0x8000) : level);
             return changed;
         }},
    };
    return table;
}

// ---------------------------------------------------------------------------
// The images.

ConfigImage randomBytes(unsigned seed) {
    // Seeded, so each seed gives the same image on every run. The test passes seed·1000 + page, so
    // every page gets its own image for each seed.
    ConfigImage image = pagetest::randomImage(seed);
    image.copyFrom(pagetest::defaultImage(), 0, 9); // the configuration tag
    return image;
}

// As k runs 0..255, k + 29·salt takes every value modulo 256, so each field one byte wide or
// narrower sees every bit pattern.
constexpr int kCraftedImages = 256;

// Image k: every element of at most one byte holds (k + salt) within its
// width, so over all k it takes every value; 16-bit numbers take the edges
// of their range and spread values; floats special values, with equal ends
// now and then; texts every byte value at every place, a terminator at every
// place or none, blanks before and after.
ConfigImage craftedImage(int k) {
    // The edges are used for 16-bit fields in images 0..39 only, picked by (k + salt) mod 10.
    static const std::uint16_t edges[] = {0,    1,      2,      4094,   4095,
                                          4096, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
    static const float floats[] = {0.0f,
                                   -0.0f,
                                   1.0f,
                                   -1.0f,
                                   5.0f,
                                   0.5f,
                                   16777216.0f,
                                   33554432.0f,
                                   1e30f,
                                   std::numeric_limits<float>::max(),
                                   -std::numeric_limits<float>::max(),
                                   std::numeric_limits<float>::infinity(),
                                   -std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::denorm_min(),
                                   1e-45f,
                                   -50.0f,
                                   150.0f};
    // 18 values, picked by (k + salt) mod 18, so neighbouring float fields of one image get
    // different values.
    constexpr int kFloats = int(sizeof floats / sizeof floats[0]);
    ConfigImage image = pagetest::defaultImage();
    // Seeded from k, so crafted image k is the same on every run; it supplies only the 16-bit
    // values from image 40 on.
    std::mt19937 gen(unsigned(k) * 7919u);
    // `salt` grows by one with each element crafted, so elements of the same image get different
    // values at the same k.
    int salt = 0;
    const auto craft = [&](const FieldAt& at) {
        ++salt;
        const Field& f = *at.field;
        const std::size_t off = at.byte();
        if (f.codec == Codec::Text) {
            // `end` runs over 0..size. With size 8 and k + salt = 13, 13 mod 9 = 4 puts the
            // terminator at byte 4; 8 leaves the field with no terminator.
            const std::size_t end = std::size_t(k + salt) % (f.size + 1); // f.size: none
            // Every byte value but zero at every place; zero ends the text.
            for (std::size_t i = 0; i < f.size; ++i)
                image.setU8(off + i, std::max<std::uint8_t>(
                                         std::uint8_t((k + 7 * int(i) + salt) & 0xFF), 1));
            // Every fourth image starts each text with a blank; the next one puts a blank just
            // before the terminator.
            if (k % 4 == 1)
                image.setU8(off, ' ');
            // `end > 1` keeps the trailing blank off the first byte. When `end` equals the size,
            // the blank lands on the field's last byte.
            if (k % 4 == 2 && end > 1)
                image.setU8(off + end - 1, ' ');
            // With no room left, the text runs to the end of the field without a zero.
            if (end < f.size)
                image.setU8(off + end, 0);
            return;
        }
        if (f.codec == Codec::Float) {
            image.setF32(off, floats[(k + salt) % kFloats]);
            return;
        }
        // Fields narrower than a byte, or exactly one byte wide, go through `setRaw`, the same
        // call the rows use to read and write them.
        if (!f.isWholeBytes() || f.size == 1) {
            schema::setRaw(image, at, std::uint32_t(k + 29 * salt));
            return;
        }
        if (f.size == 2) {
            // From image 40 on, 16-bit fields take random values, so values beyond the listed
            // edges occur too.
            const std::uint16_t v = k < 40 ? edges[(k + salt) % 10] : std::uint16_t(gen());
            image.setU16(off, v);
            return;
        }
        // Any other field wider than 2 bytes gets a pattern that differs byte by byte and image by
        // image.
        for (std::size_t i = 0; i < f.size; ++i)
            image.setU8(off + i, std::uint8_t(k + 31 * int(i) + salt));
    };
    // The same two sources, walked in the same order, as `elementsOf` uses, so every element a
    // page can edit is crafted.
    for (const FieldAt& at : schema::elementsInImageOrder())
        craft(at);
    for (const Field* f : schema::systemParameterFields())
        for (int r = 0; r < f->record->count; ++r)
            for (int e = 0; e < f->count; ++e)
                craft({f, r, e});
    // Empty key slots: every fourth slot has no code.
    for (int r = 0; r < schema::perimeters::touchKey.count; ++r)
        if ((k + r) % 4 == 0)
            image.fill(FieldAt{&schema::perimeters::code, r}.byte(), 8, 0);
    // Equal scale ends in every third image.
    if (k % 3 == 0)
        for (int r = 0; r < schema::inputs::input.count; ++r)
            image.setF32(FieldAt{&schema::inputs::scaleMax, r}.byte(),
                         image.f32(FieldAt{&schema::inputs::scaleMin, r}.byte()));
    // Crafting writes over the tag bytes as well, so they are restored last, after the key-slot
    // and scale adjustments.
    image.copyFrom(pagetest::defaultImage(), 0, 9);
    return image;
}

// The elements a page edits, in image order.
std::vector<FieldAt> elementsOf(int page) {
    // Image-ordered elements come first, then the system parameters record by record and element
    // by element. `check` applies the rows in this order, so it decides which element a row sees
    // first.
    std::vector<FieldAt> out;
    for (const FieldAt& at : schema::elementsInImageOrder())
        if (at.field->onPage(page, at.record, at.element))
            out.push_back(at);
    for (const schema::Field* f : schema::systemParameterFields())
        for (int r = 0; r < f->record->count; ++r)
            for (int e = 0; e < f->count; ++e)
                if (f->onPage(page, r, e))
                    out.push_back({f, r, e});
    return out;
}

// A fixture with one panel object per panel spec, shared by every page in that spec's range.
class UneditedVisit : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    // The panels own the pages; `visits` holds raw pointers into them, so both stay alive for the
    // whole test.
    std::vector<std::unique_ptr<Page>> panels;
    struct PageVisit {
        Page* page;
        int pageIndex;
        std::vector<FieldAt> elements;
    };
    std::vector<PageVisit> visits;

    // Per table row: how often it changed an image.
    std::map<const Normalisation*, int> fired;

    // One visit per page index, each with the elements that page edits worked out once. The
    // assertion checks only the count against `pages::kCount`, not that the ranges are distinct.
    void SetUp() override {
        for (const PanelSpec& spec : panelSpecs()) {
            panels.emplace_back(createPanel(spec, texts, nullptr));
            for (int p = spec.firstPage; p <= spec.lastPage; ++p)
                visits.push_back({panels.back().get(), p, elementsOf(p)});
        }
        ASSERT_EQ(visits.size(), std::size_t(pages::kCount));
    }

    // Loads and stores `v` on `before`; compares with the table's expectation.
    void check(const PageVisit& v, const ConfigImage& before, const char* kind, int n) {
        ConfigImage after = before;
        // The same panel object serves every page in its range and every image, so it is prepared
        // for this index before each load. The load and the store both work on `after`, a copy,
        // and `before` stays as it was.
        v.page->prepare(v.pageIndex);
        v.page->loadPage(after, v.pageIndex);
        v.page->storePage(after, v.pageIndex);

        // `expected` starts as `before`. Each element gets every covering row in table order, so a
        // row sees that element as the rows above it left it.
        ConfigImage expected = before;
        std::map<std::size_t, QStringList> appliedAt; // element index -> rows
        for (std::size_t k = 0; k < v.elements.size(); ++k) {
            const FieldAt& at = v.elements[k];
            for (const Normalisation& rule : normalisations()) {
                if (!rule.covers(v.pageIndex, *at.field))
                    continue;
                if (rule.apply(before, expected, at)) {
                    ++fired[&rule];
                    // Records each row's `from` text under the element it changed, to be shown in
                    // the report.
                    appliedAt[k] << QString::fromUtf8(rule.from);
                }
            }
        }
        // The whole image is compared, so a write outside the page's elements also fails, and is
        // filed below under "bytes of no field".
        if (std::memcmp(after.data(), expected.data(), ConfigImage::size()) == 0)
            return;
        // Name the elements that differ, with what the table expected; the
        // report groups them by page and field.
        int named = 0;
        for (std::size_t k = 0; k < v.elements.size(); ++k) {
            const FieldAt& at = v.elements[k];
            // Compares only this element's bits, so a mismatch is named by field rather than by
            // byte.
            if (schema::sameBits(after, expected, at))
                continue;
            ++named;
            // Every bracketed number becomes [], so all records and elements of a field on this
            // page count under one key.
            QString field = at.id();
            field.replace(QRegularExpression(QStringLiteral("\\[\\d+\\]")), QStringLiteral("[]"));
            Unexplained& u = unexplained[{v.pageIndex, field.toStdString()}];
            // Only the first failure of each key keeps an example; later ones only raise the
            // count.
            if (u.count++ == 0)
                u.example =
                    std::string(kind) + " image " + std::to_string(n) + ", " +
                    at.id().toStdString() + ": " + shown(before, at) + " became " +
                    shown(after, at) + ", the table expects " + shown(expected, at) +
                    (appliedAt.count(k) ? " (rows: " + appliedAt[k].join("; ").toStdString() + ")"
                                        : std::string(" (no row)"));
        }
        // Some bytes differ yet no listed element does, so the difference is filed under a key of
        // its own, with a byte listing as the example.
        if (named == 0) {
            Unexplained& u = unexplained[{v.pageIndex, "bytes of no field"}];
            if (u.count++ == 0)
                u.example = pagetest::differences(expected, after);
        }
    }

    struct Unexplained {
        int count = 0;
        std::string example;
    };
    // Keyed by page and field with its indices stripped; being a map, the report comes out in page
    // order.
    std::map<std::pair<int, std::string>, Unexplained> unexplained;

    // One failure per key, carrying the count and the first example, however many visits failed.
    void reportUnexplained() {
        for (const auto& [where, u] : unexplained)
            ADD_FAILURE() << "page " << where.first << ", " << where.second << ": " << u.count
                          << " visits differ from the table; the first: " << u.example;
    }

    // The value as a user reads it; a text also as its bytes.
    static std::string shown(const ConfigImage& image, const FieldAt& at) {
        // For a text, the display value is followed by all its bytes in hex, so bytes after the
        // terminator show as well.
        std::string out = schema::displayText(image, at).toStdString();
        if (at.field->codec == Codec::Text)
            out += " {" +
                   QByteArray(reinterpret_cast<const char*>(image.data() + at.byte()),
                              qsizetype(at.field->size))
                       .toHex(' ')
                       .toStdString() +
                   "}";
        return out;
    }
};

TEST_F(UneditedVisit, ChangesNothingButTheTablesNormalisations) {
    // Eight random images per page, each a different image for every seed and page.
    for (unsigned seed = 1; seed <= 8; ++seed)
        for (const PageVisit& v : visits)
            check(v, randomBytes(seed * 1000 + unsigned(v.pageIndex)), "random", int(seed));
    // Each crafted image is built once and checked on every page.
    for (int k = 0; k < kCraftedImages; ++k) {
        const ConfigImage crafted = craftedImage(k);
        for (const PageVisit& v : visits)
            check(v, crafted, "crafted", k);
    }
    // Failures are reported only after every image has run, so the counts cover the whole run.
    reportUnexplained();
    // Both ways: every normalisation the table lists happened somewhere.
    for (const Normalisation& rule : normalisations())
        EXPECT_GT(fired[&rule], 0) << "pages " << rule.pages << ", " << rule.fieldName << ": \""
                                   << rule.from << "\" never became \"" << rule.to
                                   << "\"; remove the row or find the image that shows it";
}

} // namespace
