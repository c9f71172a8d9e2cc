// The generic store and load of bound fields, on a small panel that has one
// control of every kind bound to a record declared here.
#include "config/schema/values.h"
#include "pages/field_bindings.h"
#include "support/connection_pages_support.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

using pagetest::randomImage;
using schema::Codec;
using schema::Field;

// Offset of the first record in the image. Field offsets count from the start of the shown record,
// so record 1 begins at kBase + 60.
constexpr std::size_t kBase = 100;

// Every list field takes its items from this one static list of three entries, and each of the
// panel's lists is filled from it too. A stored value is therefore valid only when it maps to
// index 0, 1 or 2.
const QStringList& abc() {
    static const QStringList items{"a", "b", "c"};
    return items;
}

// Two records of 60 bytes at kBase.
constexpr schema::Record kRecord{.name = "test", .base = kBase, .size = 60, .count = 2};
// Bits 2..4 of byte 0 hold a three-bit value. Values 0..2 select an item, and 3..7 match none.
constexpr Field kList{.record = &kRecord,
                      .name = "list",
                      .offset = 0,
                      .codec = Codec::List,
                      .lo = 2,
                      .hi = 4,
                      .items = abc};
// Bit 6 of byte 0, in the same byte as kList. Bits 0, 1, 5 and 7 of that byte belong to no field.
constexpr Field kCheck{
    .record = &kRecord, .name = "check", .offset = 0, .codec = Codec::Bit, .lo = 6, .hi = 6};
// Two 16-bit words at offsets 1 and 3, one bit per box. A bit set in the word at 3 makes its box
// Checked whatever the word at 1 holds. A bit set only at 1 makes it PartiallyChecked. On store,
// any box that is not Unchecked sets its bit at 1, and only Checked boxes set their bit at 3.
constexpr Field kBoxes{
    .record = &kRecord, .name = "boxes", .offset = 1, .codec = Codec::TriStateMask, .size = 4};
// Uses the default text rules, which the tests show trim both ends, cut to size - 1 characters and
// zero-fill the rest.
constexpr Field kPadded{
    .record = &kRecord, .name = "padded", .offset = 5, .codec = Codec::Text, .size = 6};
// Bounded copy keeps blanks and writes one terminator. The bytes after the terminator keep their
// old values.
constexpr Field kBounded{.record = &kRecord,
                         .name = "bounded",
                         .offset = 11,
                         .codec = Codec::Text,
                         .size = 6,
                         .text = {schema::TextCopy::Bounded, Trim::None}};
// Only leading blanks are trimmed, so a trailing blank is stored as part of the text.
constexpr Field kKeyWord{.record = &kRecord,
                         .name = "keyWord",
                         .offset = 17,
                         .codec = Codec::Text,
                         .size = 5,
                         .text = {schema::TextCopy::Padded, Trim::Leading}};
// With the third flag set, blanks inside the text are removed as well as at both ends.
constexpr Field kPhone{.record = &kRecord,
                       .name = "phone",
                       .offset = 22,
                       .codec = Codec::Text,
                       .size = 16,
                       .text = {schema::TextCopy::Padded, Trim::Both, true}};
// Per the IntegerRules table, numbers above the maximum and -1 both store 65535. Text that does
// not parse, empty text and "1 2" store 0, and so does a number too long such as 99999999999.
constexpr Field kWrap{.record = &kRecord,
                      .name = "wrap",
                      .offset = 38,
                      .codec = Codec::Unsigned,
                      .size = 2,
                      .min = 0,
                      .max = 65535};
// One byte with IntRule::Clamp. Out-of-range and unparsable text stores the nearest bound, and "x"
// stores 1. A load shows the raw byte even when it is below the minimum.
constexpr Field kClamp{.record = &kRecord,
                       .name = "clamp",
                       .offset = 40,
                       .codec = Codec::Unsigned,
                       .min = 1,
                       .max = 247};
// Read with IntRule::LeadingDigits from a masked edit, so blank fill before the digits does not
// stop the parse.
constexpr Field kPort{.record = &kRecord,
                      .name = "port",
                      .offset = 41,
                      .codec = Codec::Unsigned,
                      .size = 2,
                      .min = 0,
                      .max = 65535};
// Claimed through custom() with no control. It is listed by fields(), but no widget loads or
// stores it.
constexpr Field kNothing{
    .record = &kRecord, .name = "nothing", .offset = 43, .codec = Codec::Unsigned};
// Four boxes in bits 4..7 of byte 44; bits 0..3 belong to no binding.
constexpr Field kModes{.record = &kRecord,
                       .name = "modes",
                       .offset = 44,
                       .codec = Codec::Bit,
                       .lo = 4,
                       .hi = 4,
                       .count = 4};
// A 16-bit set at 45, one box per bit.
constexpr Field kSet{
    .record = &kRecord, .name = "set", .offset = 45, .codec = Codec::BitSet, .size = 2};
// Radio-like values {0, 3, 2}, and a list stored as 89 - index.
constexpr int kModeValues[] = {0, 3, 2};
// Bits 0..1 of byte 47 hold kModeValues[index], so item 1 is stored as 3 and item 2 as 2. A stored
// 1 maps to no item. Bits 2..7 of the byte are never touched.
constexpr Field kMapped{.record = &kRecord,
                        .name = "mapped",
                        .offset = 47,
                        .codec = Codec::List,
                        .lo = 0,
                        .hi = 1,
                        .items = abc,
                        .map = {schema::MapKind::Values, 0, kModeValues}};
// The stored byte is 89 - index. 88 loads as item 1 and 89 as item 0, while 7 would be index 82
// and shows no item.
constexpr Field kReversed{.record = &kRecord,
                          .name = "reversed",
                          .offset = 48,
                          .codec = Codec::List,
                          .items = abc,
                          .map = {schema::MapKind::Reversed, 89}};
// The byte is read as signed and stored as index - 1. 0xFF is -1 and loads as item 0, and item 2
// stores 1.
constexpr Field kSigned{.record = &kRecord,
                        .name = "signed",
                        .offset = 49,
                        .codec = Codec::List,
                        .items = abc,
                        .map = {schema::MapKind::Biased, -1, {}, true}};

// Builds one control per field and binds each in the constructor. fields() reports bound fields in
// this binding order. Every control is a child of the panel, so Qt deletes them with it.
struct Panel : QWidget {
    Panel() {
        list = add<SelectList>("List");
        list->setItems(abc());
        check = add<QCheckBox>("Check");
        // Sixteen boxes, one per bit of kBoxes' two 16-bit words.
        for (int n = 1; n <= 16; ++n)
            boxes[n - 1] = add<TriStateBox>(qPrintable(QStringLiteral("Box%1").arg(n)));
        padded = add<MaskEdit>("Padded");
        bounded = add<MaskEdit>("Bounded");
        keyWord = add<MaskEdit>("KeyWord");
        phone = add<MaskEdit>("Phone");
        // The fill character is a blank, so the unused places of the mask appear as spaces in the
        // masked text.
        phone->setEditMask(QStringLiteral("#99999999999999;1; "));
        wrap = add<LineEdit>("Wrap");
        clamp = add<LineEdit>("Clamp");
        port = add<MaskEdit>("Port");
        // With blank fill, the five places of this mask show a load of 8080 as " 8080".
        port->setEditMask(QStringLiteral("!99999;1; "));
        for (auto& b : modes)
            b = add<QCheckBox>("Mode");
        for (auto& b : set)
            b = add<QCheckBox>("Set");
        mapped = add<SelectList>("Mapped");
        mapped->setItems(abc());
        reversed = add<SelectList>("Reversed");
        reversed->setItems(abc());
        signedList = add<SelectList>("Signed");
        signedList->setItems(abc());
        otherRecord = add<QCheckBox>("OtherRecord");

        fields.bind(list, kList);
        fields.bind(check, kCheck);
        fields.bind(boxes, kBoxes);
        fields.bind(padded, kPadded);
        fields.bind(bounded, kBounded);
        fields.bind(keyWord, kKeyWord);
        fields.bind(phone, kPhone);
        fields.bind(wrap, kWrap);
        fields.bind(clamp, kClamp, IntRule::Clamp);
        fields.bind(port, kPort, IntRule::LeadingDigits);
        fields.custom(kNothing);
        // Unlike bind, bindEach gives each element of the array its own field slot. For kModes
        // that is the next bit, 4 through 7, and for kSet one bit of the 16-bit word.
        fields.bindEach(modes, kModes);
        fields.bindEach(set, kSet);
        fields.bind(mapped, kMapped);
        fields.bind(reversed, kReversed);
        fields.bind(signedList, kSigned);
        // Always the second record, whichever record the page shows.
        fields.bind(otherRecord, kCheck, 0, 1);
    }
    // Creates a control parented to the panel, which takes ownership, and names it for lookup.
    template <typename T> T* add(const char* name) {
        auto* w = new T(this);
        w->setObjectName(QString::fromLatin1(name));
        return w;
    }

    SelectList* list;
    QCheckBox* check;
    std::array<TriStateBox*, 16> boxes;
    MaskEdit *padded, *bounded, *keyWord, *phone, *port;
    LineEdit *wrap, *clamp;
    std::array<QCheckBox*, 4> modes;
    std::array<QCheckBox*, 16> set;
    SelectList *mapped, *reversed, *signedList;
    QCheckBox* otherRecord;
    FieldBindings fields;
};

// 0b1010'0011 has bits 2..4 = 000, so it loads index 0. 0b1000'1011 has 010, so it loads index 2.
// Storing index 1 and the check turns 0b1000'1011 into 0b1000'0111 and then sets bit 6, giving
// 0b1100'0111.
TEST(FieldBindings, ListAndCheckChangeOnlyTheirBits) {
    Panel p;
    ConfigImage image = randomImage(1);
    image.setU8(kBase, 0b1010'0011);
    p.fields.load(image, 0);
    EXPECT_EQ(p.list->currentIndex(), 0);
    EXPECT_FALSE(p.check->isChecked());
    image.setU8(kBase, 0b1000'1011); // list value 2, check bit 6 clear
    p.fields.load(image, 0);
    EXPECT_EQ(p.list->currentIndex(), 2);
    EXPECT_FALSE(p.check->isChecked());
    p.list->selectIndex(1);
    p.check->setChecked(true);
    p.fields.store(image, 0);
    EXPECT_EQ(image.u8(kBase), 0b1100'0111) << "bits 0, 1, 5, 7 keep their values";
}

// A list that shows no item because the stored value names none keeps that
// value: the user did not choose anything.
TEST(FieldBindings, ListWithoutMatchingItemKeepsTheStoredValue) {
    Panel p;
    // Each value from 3 to 7 fits the three bits but has no item among the three entries. A new
    // random image is used per value.
    for (unsigned v = 3; v <= 7; ++v) {
        ConfigImage image = randomImage(v);
        image.setBits(kBase, 2, 4, v);
        const ConfigImage before = image;
        p.fields.load(image, 0);
        EXPECT_EQ(p.list->currentIndex(), -1);
        p.fields.store(image, 0);
        EXPECT_EQ(image.u8(kBase), before.u8(kBase)) << "the whole byte as it was";
        // A choice of the user is stored.
        p.list->selectIndex(1);
        p.fields.store(image, 0);
        EXPECT_EQ(image.bits(kBase, 2, 4), 1u);
    }
}

// Words are written from the default image, which the tests rely on starting empty.
TEST(FieldBindings, TriStateMasksStoreAndLoad) {
    Panel p;
    ConfigImage image;
    // Input 1 greyed, input 2 checked, input 16 full bit without selected bit.
    image.setU16(kBase + 1, 0b0000'0000'0000'0011);
    image.setU16(kBase + 3, 0b1000'0000'0000'0010);
    p.fields.load(image, 0);
    EXPECT_EQ(p.boxes[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(p.boxes[1]->checkState(), Qt::Checked);
    EXPECT_EQ(p.boxes[15]->checkState(), Qt::Checked);
    EXPECT_EQ(p.boxes[2]->checkState(), Qt::Unchecked);
    p.boxes[5]->setCheckState(Qt::PartiallyChecked);
    p.fields.store(image, 0);
    EXPECT_EQ(image.u16(kBase + 1), 0b1000'0000'0010'0011);
    EXPECT_EQ(image.u16(kBase + 3), 0b1000'0000'0000'0010);
}

TEST(FieldBindings, TextCopyRules) {
    Panel p;
    ConfigImage image;
    // Fills bytes 105..142 with 0xAA, which covers every text field. The tests can then tell bytes
    // the store writes from bytes it leaves alone.
    image.fill(kBase + 5, 38, 0xAA);
    p.padded->setMaskedText(QStringLiteral("  abcdefgh  "));
    p.bounded->setMaskedText(QStringLiteral(" ab "));
    p.keyWord->setMaskedText(QStringLiteral("  Ба "));
    // Mask placeholders and inner blanks drop out, leaving eight characters. The store zeros bytes
    // 8..15 of the 16-byte field.
    p.phone->setMaskedText(QStringLiteral("+7 912 34 5"));
    p.fields.store(image, 0);
    // Padded: trimmed, cut to size - 1, zero-filled.
    EXPECT_EQ(image.text(kBase + 5, 6), QStringLiteral("abcde"));
    EXPECT_EQ(image.u8(kBase + 10), 0);
    // Bounded: blanks kept, one zero, then the old bytes.
    EXPECT_EQ(image.text(kBase + 11, 6), QStringLiteral(" ab "));
    EXPECT_EQ(image.u8(kBase + 15), 0);
    EXPECT_EQ(image.u8(kBase + 16), 0xAA);
    // Leading blanks only; the trailing blank belongs to the word; cp1251.
    EXPECT_EQ(image.u8(kBase + 17), 0xC1);
    EXPECT_EQ(image.text(kBase + 17, 5), QStringLiteral("Ба "));
    // Blanks inside removed; the field stays zero-terminated.
    EXPECT_EQ(image.text(kBase + 22, 16), QStringLiteral("+7912345"));
    for (std::size_t i = 8; i < 16; ++i)
        EXPECT_EQ(image.u8(kBase + 22 + i), 0) << i;
}

TEST(FieldBindings, UnterminatedTextLoadsWithinItsField) {
    Panel p;
    ConfigImage image;
    // All six bytes are 'x', and the next field starts with 'y'. The load must stop at the field's
    // end and keep only the size - 1 characters a store would write.
    image.fill(kBase + 5, 6, 'x'); // no zero inside the field
    image.setU8(kBase + 11, 'y');
    p.fields.load(image, 0);
    // The edit shows what a store keeps: five characters and the terminator.
    EXPECT_EQ(p.padded->maskedText(), QStringLiteral("xxxxx"));
    p.fields.store(image, 0);
    EXPECT_EQ(image.text(kBase + 5, 6), QStringLiteral("xxxxx"));
    EXPECT_EQ(image.u8(kBase + 10), 0);
}

TEST(FieldBindings, IntegerRules) {
    struct Case {
        const char* text;
        unsigned expected;
    };
    const Case wrap[] = {{"70000", 65535}, {"65535", 65535}, {"abc", 0},
                         {"", 0},          {"-1", 65535},    {" 12 ", 12},
                         {"+7", 7},        {"1 2", 0},       {"99999999999", 0}};
    const Case clamp[] = {{"999", 247}, {"247", 247}, {"0", 1}, {"-3", 1}, {"x", 1}, {" 5 ", 5}};
    const Case port[] = {{"70000", 65535}, {"  502", 502}, {"", 0}, {"65535", 65535}};
    Panel p;
    ConfigImage image;
    // All the cases write to the same two bytes. Each store replaces the previous value, so each
    // check sees only its own case.
    for (const Case& c : wrap) {
        p.wrap->setText(QString::fromLatin1(c.text));
        p.fields.store(image, 0);
        EXPECT_EQ(image.u16(kBase + 38), c.expected) << c.text;
    }
    // After the last wrap case, the edit still holds the text that stored 0. Only text that
    // trimming changes is written back, as the next store shows.
    EXPECT_EQ(p.wrap->text(), QStringLiteral("99999999999"));
    p.wrap->setText(QStringLiteral("  42 "));
    p.fields.store(image, 0);
    EXPECT_EQ(p.wrap->text(), QStringLiteral("42")) << "the trimmed text goes back into the edit";
    for (const Case& c : clamp) {
        p.clamp->setText(QString::fromLatin1(c.text));
        p.fields.store(image, 0);
        EXPECT_EQ(image.u8(kBase + 40), c.expected) << c.text;
    }
    for (const Case& c : port) {
        p.port->setMaskedText(QString::fromLatin1(c.text));
        p.fields.store(image, 0);
        EXPECT_EQ(image.u16(kBase + 41), c.expected) << c.text;
    }
    image.setU16(kBase + 38, 65535);
    image.setU8(kBase + 40, 0);
    image.setU16(kBase + 41, 8080);
    // Load writes raw values back to the edits without applying min, max or the rule.
    p.fields.load(image, 0);
    EXPECT_EQ(p.wrap->text(), QStringLiteral("65535"));
    EXPECT_EQ(p.clamp->text(), QStringLiteral("0"));
    EXPECT_EQ(p.port->maskedText(), QStringLiteral(" 8080"));
}

// Runs three load and store round trips while record 0 is shown. Each byte of the image is then
// compared, masking out the bits that bound fields own: byte 0 keeps bits 0, 1, 5 and 7, byte 44
// its low nibble, and byte 47 bits 2..7. Byte 160 keeps all but bit 6, which is the second
// record's check.
TEST(FieldBindings, BytesNoFieldClaimsSurviveRepeatedLoadsAndStores) {
    Panel p;
    ConfigImage image = randomImage(42);
    const ConfigImage before = image;
    for (int round = 0; round < 3; ++round) {
        p.fields.load(image, 0);
        p.fields.store(image, 0);
    }
    for (std::size_t i = 0; i < ConfigImage::size(); ++i) {
        if (i == kBase) {
            EXPECT_EQ(image.u8(i) & 0b1010'0011, before.u8(i) & 0b1010'0011);
            continue;
        }
        if (i == kBase + 44) {
            EXPECT_EQ(image.u8(i) & 0x0F, before.u8(i) & 0x0F);
            continue;
        }
        if (i == kBase + 47) {
            EXPECT_EQ(image.u8(i) & 0xFC, before.u8(i) & 0xFC);
            continue;
        }
        if (i == kBase + 60) { // bit 6 of the second record: the fixed binding
            EXPECT_EQ(image.u8(i) & 0xBF, before.u8(i) & 0xBF);
            continue;
        }
        // Bytes 101..149 are owned by fields whose values a round trip may normalise, so they are
        // not compared.
        if (i > kBase && i < kBase + 50)
            continue; // the declared fields
        ASSERT_EQ(image.u8(i), before.u8(i)) << "offset " << i;
    }
}

TEST(FieldBindings, ArraysBitSetsAndMappedValues) {
    Panel p;
    ConfigImage image;
    // Bits 4..7 of 0b1010'0101 are 0, 1, 0, 1, so modes 1 and 3 load checked. 0x8001 sets bits 0
    // and 15 of the set.
    image.setU8(kBase + 44, 0b1010'0101);
    image.setU16(kBase + 45, 0x8001);
    image.setU8(kBase + 47, 3);    // value 3 is item 1
    image.setU8(kBase + 48, 88);   // 89 - 88 = item 1
    image.setU8(kBase + 49, 0xFF); // -1 + 1 = item 0
    image.setU8(kBase + 60, 0x40); // second record's check
    p.fields.load(image, 0);
    EXPECT_FALSE(p.modes[0]->isChecked());
    EXPECT_TRUE(p.modes[1]->isChecked());
    EXPECT_FALSE(p.modes[2]->isChecked());
    EXPECT_TRUE(p.modes[3]->isChecked());
    EXPECT_TRUE(p.set[0]->isChecked());
    EXPECT_TRUE(p.set[15]->isChecked());
    EXPECT_FALSE(p.set[7]->isChecked());
    EXPECT_EQ(p.mapped->currentIndex(), 1);
    EXPECT_EQ(p.reversed->currentIndex(), 1);
    EXPECT_EQ(p.signedList->currentIndex(), 0);
    EXPECT_TRUE(p.otherRecord->isChecked());

    p.modes[0]->setChecked(true);
    p.set[8]->setChecked(true);
    p.mapped->selectIndex(2);
    p.reversed->selectIndex(0);
    p.signedList->selectIndex(2);
    p.otherRecord->setChecked(false);
    // Checking mode 0 sets bit 4, giving 0b1011'0101, and set[8] adds 0x0100. Item 2 of mapped
    // stores kModeValues[2] = 2, reversed item 0 stores 89 - 0, and signed item 2 stores 2 - 1.
    p.fields.store(image, 0);
    EXPECT_EQ(image.u8(kBase + 44), 0b1011'0101) << "bits 0..3 keep their values";
    EXPECT_EQ(image.u16(kBase + 45), 0x8101);
    EXPECT_EQ(image.u8(kBase + 47), 2);
    EXPECT_EQ(image.u8(kBase + 48), 89);
    EXPECT_EQ(image.u8(kBase + 49), 1);
    EXPECT_EQ(image.u8(kBase + 60), 0);

    // A stored value without an item leaves the list empty, and the empty
    // list keeps the stored value.
    image.setU8(kBase + 47, 1);
    image.setU8(kBase + 48, 7);
    p.fields.load(image, 0);
    EXPECT_EQ(p.mapped->currentIndex(), -1);
    EXPECT_EQ(p.reversed->currentIndex(), -1);
    p.fields.store(image, 0);
    EXPECT_EQ(image.u8(kBase + 47) & 3, 1);
    EXPECT_EQ(image.u8(kBase + 48), 7);
}

TEST(FieldBindings, TheShownRecordDecidesWhereFieldsLie) {
    Panel p;
    ConfigImage image;
    // The text lies in record 1, 60 bytes past record 0. Loading record 1 must find it at kBase +
    // 65.
    image.setTextPadded(kBase + 60 + 5, 6, QStringLiteral("rec2"));
    p.fields.load(image, 1);
    EXPECT_EQ(p.padded->maskedText(), QStringLiteral("rec2"));
    p.padded->setMaskedText(QStringLiteral("new"));
    p.fields.store(image, 1);
    EXPECT_EQ(image.text(kBase + 60 + 5, 6), QStringLiteral("new"));
    EXPECT_EQ(image.text(kBase + 5, 6), QString()) << "the first record is untouched";
}

// The second binding of kCheck, the fixed one to record 1, is not listed again. kNothing is listed
// even though it has no control.
TEST(FieldBindings, ListsEveryBoundFieldOnce) {
    Panel p;
    const std::vector<const Field*> bound = p.fields.fields();
    const std::vector<const Field*> expected = {
        &kList,  &kCheck, &kBoxes,   &kPadded, &kBounded, &kKeyWord, &kPhone,    &kWrap,
        &kClamp, &kPort,  &kNothing, &kModes,  &kSet,     &kMapped,  &kReversed, &kSigned};
    EXPECT_EQ(bound, expected);
}

// The text has four blank-padded groups of up to three digits. The first group becomes the highest
// byte. A group above 255 saturates to 0xFF, and blank or empty groups give 0.
TEST(FieldText, Ipv4FromMaskedText) {
    struct Case {
        const char* text;
        std::uint32_t expected;
    } cases[] = {
        {"192.168.  1. 20", 0xC0A80114u}, {"300.  1.  2.  3", 0xFF010203u},
        {"   .   .   .   ", 0},           {"", 0},
        {"  1.2  .3  .  4", 0x01020304u}, {"999.999.999.999", 0xFFFFFFFFu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldtext::ipv4FromMaskedText(QString::fromLatin1(c.text)), c.expected) << c.text;
}

} // namespace
