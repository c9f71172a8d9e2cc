// The schema describes the settings block completely and consistently: every
// bit of bytes 0..5291 belongs to exactly one field element, records lie inside
// the block, fields inside their records, identifiers are unique.
#include "config/image_layout.h"
#include "config/schema/schema.h"
#include "config/schema/values.h"

#include <gtest/gtest.h>

#include <QSet>
#include <array>
#include <vector>

namespace {

using schema::Codec;
using schema::Field;
using schema::FieldAt;

// Bits an element occupies, as (byte, mask) pairs.
std::vector<std::pair<std::size_t, std::uint8_t>> bitsOf(const FieldAt& at) {
    std::vector<std::pair<std::size_t, std::uint8_t>> out;
    // A field that is not whole bytes sits inside a single byte, so it yields one pair whose mask
    // covers bits bitLo..bitHi. A whole-bytes field yields one fully set byte for each of its size
    // bytes.
    if (!at.field->isWholeBytes()) {
        out.emplace_back(at.byte(), ConfigImage::fieldMask(at.bitLo(), at.bitHi()));
        return out;
    }
    for (std::size_t i = 0; i < at.field->size; ++i)
        out.emplace_back(at.byte() + i, 0xFF);
    return out;
}

} // namespace

TEST(SchemaLint, EveryBitOfTheSettingsBlockBelongsToExactlyOneField) {
    // covered keeps one claimed-bit mask per settings byte. owner records which element claimed
    // each bit, at index byte*8+bit, so an overlap report can name both elements.
    std::vector<std::uint8_t> covered(layout::kSettingsSize, 0);
    std::vector<QString> owner(layout::kSettingsSize * 8);
    schema::forEachElement([&](const FieldAt& at) {
        for (const auto& [byte, mask] : bitsOf(at)) {
            // An ASSERT inside the lambda only returns from that call, so the remaining elements
            // are still checked.
            ASSERT_LT(byte, layout::kSettingsSize) << at.id().toStdString();
            for (int b = 0; b < 8; ++b) {
                if (!(mask >> b & 1))
                    continue;
                // The check runs before owner is overwritten, so the message names the element
                // that claimed the bit first.
                EXPECT_FALSE(covered[byte] >> b & 1)
                    << "byte " << byte << " bit " << b << ": " << at.id().toStdString()
                    << " overlaps " << owner[byte * 8 + b].toStdString();
                owner[byte * 8 + b] = at.id();
            }
            covered[byte] |= mask;
        }
    });
    // After every element has been walked, any byte below 0xFF still has bits that no field
    // declares.
    for (std::size_t i = 0; i < covered.size(); ++i)
        EXPECT_EQ(covered[i], 0xFF) << "byte " << i << " has bits no field declares";
}

TEST(SchemaLint, RecordsLieInTheBlockAndFieldsInTheirRecords) {
    for (const schema::Record* r : schema::records()) {
        EXPECT_GT(r->count, 0) << r->name;
        // The last instance of a record must end inside the block. For example, base 4316 with
        // size 122 and count 8 ends at 5292. The size_t casts keep the product from being computed
        // in a narrower type.
        EXPECT_LE(std::size_t(r->base) + std::size_t(r->size) * r->count, layout::kSettingsSize)
            << r->name;
    }
    for (const Field* f : schema::fields()) {
        const std::string name = FieldAt{f}.id().toStdString();
        EXPECT_LE(f->lo, f->hi) << name;
        EXPECT_LE(f->hi, 7) << name;
        // A packed field is one byte wide. Every element, shifted by its bitLo, must keep its
        // width of hi-lo bits at or below bit 7.
        if (!f->isWholeBytes()) {
            EXPECT_EQ(f->size, 1) << name;
            // Every element of a packed field stays inside one byte.
            for (int e = 0; e < f->count; ++e) {
                const FieldAt at{f, 0, e};
                EXPECT_LE(at.bitLo() + (f->hi - f->lo), 7) << name << " element " << e;
            }
        }
        // Placement is checked against record instance 0 only. The last element's end, and the
        // first element's start, must lie within that instance's bytes.
        const FieldAt last{f, 0, f->count - 1};
        const std::size_t end = last.byte() + (f->isWholeBytes() ? f->size : 1);
        EXPECT_LE(end, f->record->start(0) + f->record->size) << name << " leaves its record";
        EXPECT_GE(FieldAt{f}.byte(), f->record->start(0)) << name;
    }
}

TEST(SchemaLint, FieldsAreWellFormedForTheirCodec) {
    for (const Field* f : schema::fields()) {
        const std::string name = FieldAt{f}.id().toStdString();
        // Each codec constrains size or bit range differently. Codecs not listed are not checked
        // here.
        switch (f->codec) {
        case Codec::List:
            ASSERT_NE(f->items, nullptr) << name;
            EXPECT_FALSE(f->items().isEmpty()) << name;
            // A value map must give exactly one stored value per list item.
            if (f->map.kind == schema::MapKind::Values) {
                EXPECT_EQ(f->map.values.size(), std::size_t(f->items().size())) << name;
            }
            break;
        case Codec::TriStateMask:
            EXPECT_EQ(f->size, 4) << name;
            break;
        case Codec::Ipv4:
        case Codec::Float:
            EXPECT_EQ(f->size, 4) << name;
            break;
        case Codec::KeyCode:
            EXPECT_EQ(f->size, 8) << name;
            break;
        case Codec::Text:
            EXPECT_GE(f->size, 2) << name;
            break;
        case Codec::Bit:
            EXPECT_EQ(f->lo, f->hi) << name;
            break;
        case Codec::Unsigned:
        case Codec::Signed:
            EXPECT_LE(f->size, 4) << name;
            break;
        default:
            break;
        }
        // Edited fields say which page edits them; reserved ones are edited by none.
        if (f->codec == Codec::Reserved) {
            EXPECT_EQ(f->pages.rule, schema::PageRule::None) << name;
        } else {
            EXPECT_NE(f->pageRule().rule, schema::PageRule::None) << name;
        }
    }
}

TEST(SchemaLint, IdentifiersAreUniqueAndFindable) {
    QSet<QString> seen;
    // Every element's identifier must be unique. find must return the same field, record and
    // element for it, so identifiers round-trip.
    schema::forEachElement([&](const FieldAt& at) {
        const QString id = at.id();
        EXPECT_FALSE(seen.contains(id)) << id.toStdString();
        seen.insert(id);
        const FieldAt found = schema::find(id);
        EXPECT_EQ(found.field, at.field) << id.toStdString();
        EXPECT_EQ(found.record, at.record) << id.toStdString();
        EXPECT_EQ(found.element, at.element) << id.toStdString();
    });
    // An unknown identifier yields a null field.
    EXPECT_EQ(schema::find(QStringLiteral("no.such")).field, nullptr);
}
