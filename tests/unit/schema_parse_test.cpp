// Values as a user reads them, stored back into their fields: every codec of
// the schema, the text form of whole configurations and its errors.
#include "config/defaults.h"
#include "config/schema/differences.h"
#include "config/schema/parse.h"
#include "config/schema/text_import.h"
#include "config/schema/values.h"
#include "support/field_lookup.h"
#include "support/qt_print.h"
#include "support/random_image.h"

#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// The text form of an image as export writes it: identifier, caption, value.
QString textOf(const ConfigImage& image) {
    QStringList lines;
    for (const schema::FieldAt& f : schema::elementsInImageOrder())
        lines << f.id() + QStringLiteral("  ") +
                     schema::escapeControls(QString::fromUtf8(f.field->caption)) +
                     QStringLiteral("  ") + schema::escapeControls(schema::displayText(image, f));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Bytes 0..5291 equal, but for the administrative password, which the text
// shows only as set or empty. Differences name their fields.
void expectSameSettings(const ConfigImage& got, const ConfigImage& want) {
    for (const schema::FieldDifference& d : schema::differences(got, want))
        if (d.at.id() != QStringLiteral("common.systemPassword"))
            ADD_FAILURE() << d.at.id() << ": " << d.a << " instead of " << d.b;
}

TEST(SchemaParse, TheTextOfAnyValidImageReadsBackToItsBytes) {
    std::mt19937 gen(18);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const ConfigImage source = RandomValidImage(gen);
        ConfigImage image = DefaultImage();
        const auto errors = schema::importText(textOf(source), image);
        ASSERT_TRUE(errors.empty()) << errors.front().line << ": " << errors.front().message;
        expectSameSettings(image, source);
    }
}

// Any settings block a file can hold, not only what the pages write: bytes
// after a text's end, numbers beyond their field's range, list values without
// an item, floats that are no numbers. The text reads back to every byte.
TEST(SchemaParse, TheTextOfAnyBytesReadsBackToThem) {
    std::mt19937 gen(4601);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        ConfigImage source = DefaultImage();
        for (std::size_t i = 9; i < 5292; ++i)
            source.setU8(i, std::uint8_t(gen()));
        // Files never carry the password.
        source.fill(20, 9, 0);
        ConfigImage image = DefaultImage();
        const auto errors = schema::importText(textOf(source), image);
        for (const schema::ImportError& e : errors)
            ADD_FAILURE() << e.line << ": " << e.message;
        expectSameSettings(image, source);
        ASSERT_EQ(std::memcmp(image.data(), source.data(), 5292), 0);
    }
}

// What follows a text's terminator comes back too: an empty access point over
// the standard one, a phone followed by old digits, an address of type IPv4
// with a name's bytes behind it.
TEST(SchemaParse, BytesAfterATextsEndAreShownAndReadBack) {
    ConfigImage source = DefaultImage();
    const schema::FieldAt apn = at("gprs.apn");
    source.setU8(apn.byte(), 0); // "" over "internet.mts.ru"
    const schema::FieldAt phone = at("connection[2].phone");
    source.setTextPadded(phone.byte(), 16, QStringLiteral("89161234567"));
    source.setU8(phone.byte() + 3, 0); // "891", then "61234567"
    const QString shown = schema::displayText(source, apn);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\"\""))) << shown;
    EXPECT_NE(shown, QStringLiteral("\"\""));
    ConfigImage image = DefaultImage();
    image.fill(apn.byte(), 33, 0);
    const auto errors = schema::importText(textOf(source), image);
    ASSERT_TRUE(errors.empty()) << errors.front().message;
    EXPECT_EQ(std::memcmp(image.data(), source.data(), 5292), 0);
    // A text without a tail reads as before: padded ones clear the rest.
    ConfigImage plain = source;
    EXPECT_EQ(schema::parseInto(plain, phone, QStringLiteral("\"123\"")), "");
    for (std::size_t i = 3; i < 16; ++i)
        EXPECT_EQ(plain.u8(phone.byte() + i), 0) << i;
    // A tail ends at its last byte that is not zero; zeros follow it. One
    // longer than the field's rest is refused.
    EXPECT_EQ(schema::parseInto(plain, phone, QStringLiteral("\"123\" [41]")), "");
    EXPECT_EQ(plain.u8(phone.byte() + 4), 0x41);
    for (std::size_t i = 5; i < 16; ++i)
        EXPECT_EQ(plain.u8(phone.byte() + i), 0) << i;
    EXPECT_NE(schema::parseInto(plain, phone,
                                QStringLiteral("\"123\" [41 41 41 41 41 41 41 41 41 41 41 41 41]")),
              "");
}

TEST(SchemaParse, FloatsReadBackToTheSameBitsInTheFewestDigits) {
    const struct {
        float value;
        const char* text;
    } shown[] = {{0.0f, "0"},
                 {10.0f, "10"},
                 {12.5f, "12.5"},
                 {0.1f, "0.1"},
                 {-3.25e-5f, "-3.25e-05"},
                 {1234567.0f, "1234567"},
                 {16777216.0f, "16777216"}};
    for (const auto& s : shown)
        EXPECT_EQ(schema::floatText(s.value), QString::fromUtf8(s.text));
    std::mt19937 gen(5);
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t bits = gen();
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v))
            continue;
        float back = 0;
        ASSERT_TRUE(schema::parseFloat(schema::floatText(v), back)) << schema::floatText(v);
        ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << schema::floatText(v);
    }
    float v = 0;
    for (const char* bad : {"", "abc", "1,5", "inf", "nan", "1e39", "1.5x"})
        EXPECT_FALSE(schema::parseFloat(QString::fromUtf8(bad), v)) << bad;
}

TEST(SchemaParse, EscapesReadBackAndUnknownOnesAreRefused) {
    const QString text =
        QStringLiteral("a\\b\"c\nd\re\tf") + QChar(0x1B) + QChar(0x7F) + QStringLiteral("ё\\n");
    const QString escaped = schema::escapeControls(text);
    EXPECT_EQ(escaped, QStringLiteral("a\\\\b\"c\\nd\\re\\tf\\x1b\\x7fё\\\\n"));
    QString back;
    ASSERT_TRUE(schema::unescapeControls(escaped, back));
    EXPECT_EQ(back, text);
    for (const char* bad : {"\\", "a\\q", "\\x1", "\\xZZ"})
        EXPECT_FALSE(schema::unescapeControls(QString::fromUtf8(bad), back)) << bad;
}

// Other spellings a person may type: a number without its unit, a list item
// without its blanks, names of bits and three-state inputs.
TEST(SchemaParse, ValuesAsAPersonWritesThem) {
    const struct {
        const char* id;
        const char* typed;
        const char* shown; // displayText afterwards
    } cases[] = {
        {"temperature.lowBorder", "-30", "-30° C"},
        {"temperature.highBorder", "70° C", "70° C"},
        {"input[2].intercomNumber", "-", " -"},
        {"input[2].intercomNumber", "5", "5"},
        {"connection[1].voiceInputs", "Вх. 2 (частично), Вх. 10, Вх. 1",
         "Вх. 1, Вх. 2 (частично), Вх. 10"},
        {"connection[1].voiceInputs", "—", "—"},
        {"touchKey[1].code", "01 23 45 67 89 AB CD EF", "0123456789ABCDEF"},
        {"server[1].address", "10.1.2.3", "10.1.2.3"},
        {"input[1].scaleMax", "2.5e3", "2500"},
        {"common.systemPassword", "\"1234\"", "(задан)"},
        {"common.systemPassword", "(пусто)", "(пусто)"},
        {"block.unused9", "01 02 03", "01 02 03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ConfigImage image = DefaultImage();
        const schema::FieldAt f = at(c.id);
        ASSERT_EQ(schema::parseInto(image, f, QString::fromUtf8(c.typed)), QString());
        EXPECT_EQ(schema::displayText(image, f), QString::fromUtf8(c.shown));
    }
    // A padded text clears the rest of its field; a bounded one keeps it.
    ConfigImage image = DefaultImage();
    const schema::FieldAt name = at("input[1].name");
    ASSERT_EQ(name.field->text.copy, schema::TextCopy::Padded);
    ASSERT_EQ(schema::parseInto(image, name, QStringLiteral("\"ab\"")), QString());
    for (std::size_t i = 2; i < name.field->size; ++i)
        EXPECT_EQ(image.u8(name.byte() + i), 0);
    const schema::FieldAt type = at("server[2].addressType");
    const schema::FieldAt address = at("server[2].address");
    ASSERT_EQ(schema::parseInto(image, type, type.field->items().at(1)), QString());
    image.fill(address.byte(), address.field->size, 'z');
    ASSERT_EQ(schema::parseInto(image, address, QStringLiteral("\"srv\"")), QString());
    EXPECT_EQ(image.u8(address.byte() + 3), 0);
    EXPECT_EQ(image.u8(address.byte() + 4), 'z');
    // A text of every byte of its field has no terminating zero.
    const schema::FieldAt phone = at("connection[1].phone");
    const QString full(int(phone.field->size), QLatin1Char('7'));
    ASSERT_EQ(schema::parseInto(image, phone, QLatin1Char('"') + full + QLatin1Char('"')),
              QString());
    EXPECT_EQ(schema::displayText(image, phone), QLatin1Char('"') + full + QLatin1Char('"'));
}

TEST(SchemaParse, ValuesThatDoNotFitLeaveTheImageAsItWas) {
    const struct {
        const char* id;
        const char* value;
        const char* says; // part of the reason
    } cases[] = {
        {"common.modbusAddress", "248", "outside 1..247"},
        {"common.modbusAddress", "0", "outside 1..247"},
        {"common.modbusAddress", "twelve", "not a number"},
        {"temperature.lowBorder", "-25 Min.", "not a number"},
        {"common.dialPriority", "по кругу", "no such item"},
        {"common.acknowledge", "может быть", "expected нет or да"},
        {"common.callPause", "(нет элемента для 4096)", "does not fit"},
        {"gprs.apn", "internet", "double quotes"},
        {"gprs.apn", "\"☃\"", "U+2603"},
        {"connection[1].phone", "\"12345678901234567\"", "longer than 16"},
        {"gprs.dns1", "1.2.3", "not an IPv4 address"},
        {"gprs.dns1", "1.2.3.256", "not an IPv4 address"},
        {"server[1].address", "\"name\"", "an IPv4 address expected"},
        {"connection[1].voiceInputs", "Вх. 1, Вх. 17", "not a list of this field's names"},
        {"input[1].scaleMin", "1e40", "not a finite number"},
        {"touchKey[1].code", "0123456789ABCDE", "8 bytes in hex"},
        {"touchKey[1].code", "0123456789ABCDEG", "not hex"},
        {"block.unused9", "00 00", "3 bytes in hex"},
        {"input[1].unused53", "8", "does not fit"},
        {"common.systemPassword", "secret", "(пусто), (задан)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.value);
        ConfigImage image = DefaultImage();
        const QString why = schema::parseInto(image, at(c.id), QString::fromUtf8(c.value));
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.says))) << why;
        EXPECT_TRUE(image == DefaultImage());
    }
}

TEST(SchemaParse, TextLinesNameTheirErrorsAndLeaveUnnamedFieldsAlone) {
    ConfigImage image = DefaultImage();
    // Identifiers alone, with the caption, after comments and blank lines;
    // the address type after the address it decides.
    const QString good = QStringLiteral("# a comment\n"
                                        "\n"
                                        "common.modbusAddress 17\n"
                                        "gprs.apn  Имя APN  \"x\\\\y\"\r\n"
                                        "server[3].address   \"example.org\"\n"
                                        "server[3].addressType  Тип адреса  %1\n")
                             .arg(at("server[3].addressType").field->items().at(1));
    const auto ok = schema::importText(good, image);
    ASSERT_TRUE(ok.empty()) << ok.front().line << ": " << ok.front().message;
    EXPECT_EQ(schema::displayText(image, at("common.modbusAddress")), QStringLiteral("17"));
    // What the shorter name left of the standard one follows it.
    EXPECT_EQ(schema::displayText(image, at("gprs.apn")),
              QStringLiteral("\"x\\y\" [72 6E 65 74 2E 6D 74 73 2E 72 75]"));
    EXPECT_EQ(schema::displayText(image, at("server[3].address")),
              QStringLiteral("\"example.org\""));
    const auto differ = schema::differences(DefaultImage(), image);
    EXPECT_EQ(differ.size(), 4u);

    const QString bad = QStringLiteral("common.modbusAddress 17\n"
                                       "common.nothing 1\n"
                                       "common.modbusAddress 18\n"
                                       "gprs.apn\n"
                                       "gprs.apnLogin \"a\\qb\"\n"
                                       "gprs.dns1 300.1.1.1\n"
                                       "connection[9].phone \"1\"\n");
    const auto errors = schema::importText(bad, image);
    const struct {
        int line;
        const char* says;
    } expected[] = {{2, "unknown field identifier: common.nothing"},
                    {3, "common.modbusAddress was given on line 1 already"},
                    {4, "gprs.apn has no value"},
                    {5, "backslash escape"},
                    {6, "gprs.dns1: not an IPv4 address"},
                    {7, "unknown field identifier: connection[9].phone"}};
    ASSERT_EQ(errors.size(), std::size(expected));
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i].line, expected[i].line);
        EXPECT_TRUE(errors[i].message.contains(QString::fromUtf8(expected[i].says)))
            << errors[i].message;
    }
}

} // namespace
