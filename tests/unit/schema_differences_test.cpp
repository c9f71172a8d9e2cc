// The list of differing field elements: empty for equal settings blocks, one
// entry naming exactly the field whose bits changed, both values as a user
// reads them, image order, and no difference lost or invented on random images.
#include "config/defaults.h"
#include "config/image_layout.h"
#include "config/schema/differences.h"
#include "config/schema/values.h"
#include "support/field_lookup.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using schema::FieldAt;
using schema::FieldDifference;

std::string ids(const std::vector<FieldDifference>& diffs) {
    std::string s;
    for (const FieldDifference& d : diffs)
        s += d.at.id().toStdString() + " ";
    return s;
}

bool same(const FieldAt& x, const FieldAt& y) {
    return x.field == y.field && x.record == y.record && x.element == y.element;
}

// For every bit of the settings block, the index (in image order) of the
// element that holds it.
std::vector<int> ownerOfEachBit() {
    std::vector<int> owner(layout::kSettingsSize * 8, -1);
    const auto& elements = schema::elementsInImageOrder();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const FieldAt& e = elements[i];
        const std::size_t bytes = e.field->isWholeBytes() ? e.field->size : 1;
        for (std::size_t b = 0; b < bytes; ++b)
            for (int bit = e.bitLo(); bit <= e.bitHi(); ++bit)
                owner[(e.byte() + b) * 8 + std::size_t(bit)] = int(i);
    }
    return owner;
}

} // namespace

TEST(SchemaDifferences, EqualSettingsBlocksHaveNoDifferenceWhateverLiesBeyond) {
    const ConfigImage a = DefaultImage();
    EXPECT_TRUE(schema::differences(a, a).empty());
    // Mode memory, system parameters and the control-phone list are not fields
    // of the settings block.
    ConfigImage b = a;
    b.setU8(layout::kSettingsSize, 0x5A);
    b.setU8(ConfigImage::size() - 1, 0xA5);
    EXPECT_TRUE(schema::differences(a, b).empty());
}

TEST(SchemaDifferences, OneChangedBitOfAPackedFieldNamesThatFieldOnly) {
    const ConfigImage base = DefaultImage();
    // A named case with both values as the page shows them: byte 12 bit 3 is
    // "Всегда подтверждать выполнение SMS команды", on by default.
    {
        const FieldAt ack = at("common.acknowledge");
        ConfigImage changed = base;
        changed.setBit(ack.byte(), ack.bitLo(), false);
        const auto diffs = schema::differences(base, changed);
        ASSERT_EQ(diffs.size(), 1u) << ids(diffs);
        EXPECT_EQ(diffs[0].at.id(), QStringLiteral("common.acknowledge"));
        EXPECT_EQ(diffs[0].a, QStringLiteral("да"));
        EXPECT_EQ(diffs[0].b, QStringLiteral("нет"));
    }
    // Every element that shares its byte with others: flipping its lowest bit
    // lists it alone, with two different texts.
    int packed = 0;
    for (const FieldAt& e : schema::elementsInImageOrder()) {
        if (e.field->isWholeBytes())
            continue;
        ++packed;
        ConfigImage changed = base;
        changed.setU8(e.byte(), static_cast<std::uint8_t>(base.u8(e.byte()) ^ (1u << e.bitLo())));
        const auto diffs = schema::differences(base, changed);
        ASSERT_EQ(diffs.size(), 1u) << e.id().toStdString() << ": " << ids(diffs);
        EXPECT_TRUE(same(diffs[0].at, e)) << e.id().toStdString() << " reported as " << ids(diffs);
        EXPECT_NE(diffs[0].a, diffs[0].b) << e.id().toStdString();
    }
    EXPECT_GT(packed, 0);
}

TEST(SchemaDifferences, AChangedTextIsOneDifferenceWithBothTexts) {
    const ConfigImage base = DefaultImage();
    const FieldAt phone = at("connection[3].phone");
    ConfigImage changed = base;
    changed.setTextPadded(phone.byte(), phone.field->size, QStringLiteral("+79161234567"));
    auto diffs = schema::differences(base, changed);
    ASSERT_EQ(diffs.size(), 1u) << ids(diffs);
    EXPECT_EQ(diffs[0].at.id(), QStringLiteral("connection[3].phone"));
    EXPECT_EQ(diffs[0].a, QStringLiteral("\"\""));
    EXPECT_EQ(diffs[0].b, QStringLiteral("\"+79161234567\""));

    // Cyrillic text: the SMS password "rilo" becomes "пароль".
    const FieldAt sms = at("common.smsPassword");
    changed = base;
    changed.setTextPadded(sms.byte(), sms.field->size, QStringLiteral("пароль"));
    diffs = schema::differences(base, changed);
    ASSERT_EQ(diffs.size(), 1u) << ids(diffs);
    EXPECT_EQ(diffs[0].a, QStringLiteral("\"rilo\""));
    EXPECT_EQ(diffs[0].b, QStringLiteral("\"пароль\""));

    // A byte after the text's end shows after the text, up to the last byte
    // that is not zero.
    changed = base;
    changed.setU8(sms.byte() + 6, 0x41);
    diffs = schema::differences(base, changed);
    ASSERT_EQ(diffs.size(), 1u) << ids(diffs);
    EXPECT_EQ(diffs[0].a, QStringLiteral("\"rilo\""));
    EXPECT_EQ(diffs[0].b, QStringLiteral("\"rilo\" [00 41]"));
}

TEST(SchemaDifferences, TheAdministrativePasswordIsNeverShown) {
    ConfigImage a = DefaultImage();
    ConfigImage b = a;
    a.setTextPadded(20, 9, QStringLiteral("secret1"));
    b.setTextPadded(20, 9, QStringLiteral("secret2"));
    const std::vector<FieldDifference> d = schema::differences(a, b);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].at.id(), QStringLiteral("common.systemPassword"));
    EXPECT_EQ(d[0].a, QStringLiteral("(задан)"));
    EXPECT_EQ(d[0].b, QStringLiteral("(задан), другой"));
    b.setTextPadded(20, 9, QString());
    const std::vector<FieldDifference> e = schema::differences(a, b);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].b, QStringLiteral("(пусто)"));
}

TEST(SchemaDifferences, ReservedBytesCountAsFields) {
    const ConfigImage base = DefaultImage();
    ConfigImage changed = base;
    changed.setU8(3084, 61); // reserved byte, 60 by default
    const auto diffs = schema::differences(base, changed);
    ASSERT_EQ(diffs.size(), 1u) << ids(diffs);
    EXPECT_EQ(diffs[0].at.field->codec, schema::Codec::Reserved);
    EXPECT_NE(diffs[0].a, diffs[0].b);
}

// On random images with a few random bits flipped anywhere in the image: the
// list is empty exactly when bytes 0..5291 are equal, it holds each element
// that owns a flipped bit once and nothing else, and it is in image order.
TEST(SchemaDifferences, RandomImagesListExactlyTheElementsOfTheChangedBits) {
    const std::vector<int> owner = ownerOfEachBit();
    ASSERT_EQ(std::count(owner.begin(), owner.end(), -1), 0);
    const auto& elements = schema::elementsInImageOrder();
    std::mt19937 gen(20240601);
    for (int round = 0; round < 300; ++round) {
        ConfigImage a;
        for (auto& byte : a.bytes())
            byte = static_cast<std::uint8_t>(gen());
        ConfigImage b = a;
        std::set<int> expected;
        const int flips = round % 5; // 0..4 bits; several may hit one element
        for (int k = 0; k < flips; ++k) {
            // Half of the flips inside the settings block, half anywhere.
            const std::size_t limit = k % 2 ? ConfigImage::size() : layout::kSettingsSize;
            const std::size_t bit =
                std::uniform_int_distribution<std::size_t>(0, limit * 8 - 1)(gen);
            b.setU8(bit / 8, static_cast<std::uint8_t>(b.u8(bit / 8) ^ (1u << (bit % 8))));
        }
        // What really differs, computed from the bytes (two flips may cancel).
        for (std::size_t bit = 0; bit < layout::kSettingsSize * 8; ++bit)
            if (a.bit(bit / 8, int(bit % 8)) != b.bit(bit / 8, int(bit % 8)))
                expected.insert(owner[bit]);
        const bool settingsEqual = std::equal(a.data(), a.data() + layout::kSettingsSize, b.data());

        const auto diffs = schema::differences(a, b);
        ASSERT_EQ(diffs.empty(), settingsEqual) << "round " << round;
        std::vector<int> listed;
        for (const FieldDifference& d : diffs) {
            const auto it = std::find_if(elements.begin(), elements.end(),
                                         [&](const FieldAt& e) { return same(e, d.at); });
            ASSERT_NE(it, elements.end());
            listed.push_back(int(it - elements.begin()));
            EXPECT_NE(d.a, d.b) << d.at.id().toStdString();
        }
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end())) << ids(diffs);
        EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), expected) << "round " << round;
        EXPECT_EQ(listed.size(), expected.size()) << ids(diffs);
    }
}

TEST(SchemaDifferences, ImageOrderKeepsEachRecordTogether) {
    const auto& elements = schema::elementsInImageOrder();
    std::size_t total = 0;
    schema::forEachElement([&](const FieldAt&) { ++total; });
    ASSERT_EQ(elements.size(), total);
    for (std::size_t i = 1; i < elements.size(); ++i) {
        const FieldAt& x = elements[i - 1];
        const FieldAt& y = elements[i];
        ASSERT_LT(x.byte() * 8 + std::size_t(x.bitLo()), y.byte() * 8 + std::size_t(y.bitLo()))
            << x.id().toStdString() << " before " << y.id().toStdString();
    }
    // Connection 1's last field comes before connection 2's first.
    const auto pos = [&](const char* id) {
        const FieldAt f = at(id);
        return std::find_if(elements.begin(), elements.end(),
                            [&](const FieldAt& e) { return same(e, f); }) -
               elements.begin();
    };
    EXPECT_LT(pos("connection[1].smsProfile"), pos("connection[2].phone"));
    EXPECT_LT(pos("connection[2].phone"), pos("connection[2].group"));
}
