// The schema of the clock, power, scenario and profile regions against the
// default image and the record layouts: each identifier names the bytes and bits
// the layout gives it, reads the default the page tables give, and writes its
// stored number through its mapping without touching the neighbouring bits.
#include "config/defaults.h"
#include "config/schema/schema.h"
#include "config/schema/values.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

schema::FieldAt Find(const char* id) {
    const schema::FieldAt at = schema::find(QString::fromLatin1(id));
    EXPECT_NE(at.field, nullptr) << id;
    return at;
}

struct DefaultCase {
    const char* id;
    const char* text;              // displayText of the default image
    std::optional<int> value = {}; // the control's value, where it matters
};

TEST(SchemaSystemValues, DefaultImageReadsAsThePageTablesSay) {
    const DefaultCase cases[] = {
        // Clock: biased signed list, bit, 16-bit bit set, task fields all zero.
        {"clock.timeZone", "(GMT+3:00) Москва, Санкт-Петербург, Тула", 15},
        {"clock.dstEnable", "нет"},
        {"clock.infoInputs", "—"},
        {"clock.infoOutputs", "—"},
        {"task[1].enabled", "нет"},
        {"task[4].weekdays", "—"},
        {"task[8].hour", "0", 0},
        {"task[8].outputAction", "нет реакции", 0},
        // Power: packed lists and bits of byte 2808, output/action pairs.
        {"mainPower.averagingTime", "4 Sec.", 1},
        {"mainPower.lossMessage", "да"},
        {"mainPower.messageInterval", "32 Min.", 4},
        {"mainPower.returnMessage", "да"},
        {"mainPower.changeGpsPosition", "нет"},
        {"mainPower.lossOutput", "Реле 1", 0},
        {"mainPower.returnAction", "нет реакции", 0},
        // Battery borders 40 % and 20 %: track-bar positions 60 and 80.
        {"battery.firstBorder", "60", 60},
        {"battery.secondBorder", "80", 80},
        {"battery.firstBorderMessage", "да"},
        {"battery.secondBorderMessage", "да"},
        {"battery.dischargeGpsPosition", "нет"},
        {"indication.function", "Показывать состояние входов 1-8 на индикаторах In1-In8", 0},
        {"indication.alarmBlinking", "да"},
        {"indication.ledsOffWhenClosed", "нет"},
        {"indication.inputsOnArmOut", "нет"},
        // Temperature: signed borders, reversed signed level lists.
        {"temperature.event", "да"},
        {"temperature.lowBorder", "-25° C", -25},
        {"temperature.highBorder", "60° C", 60},
        {"temperature.lowLevel", "-20° C", 109},
        {"temperature.highLevel", "-15° C", 104},
        {"tamper.enable", "да"},
        {"tamper.inversion", "нет"},
        {"tamper.output", "Реле 1", 0},
        {"tamper.action", "нет реакции", 0},
        // Scenarios: word 0 and segment words, including the stale word
        // behind the end word of scenarios 8..14.
        {"scenario[1].repetitions", "0", 0},
        {"scenario[1].segment[1]", "32769"},
        {"scenario[1].segment[2]", "1"},
        {"scenario[1].segment[3]", "0"},
        {"scenario[3].segment[3]", "32778"},
        {"scenario[4].repetitions", "1", 1},
        {"scenario[5].segment[1]", "1"},
        {"scenario[5].segment[4]", "32768"},
        {"scenario[7].segment[1]", "32773"},
        {"scenario[14].segment[2]", "0"},
        {"scenario[14].segment[3]", "32768"},
        {"scenario[14].segment[16]", "0"},
        // Profiles: names, thresholds of every input block, actions.
        {"profile[1].name", "\"КОМФОРТ\""},
        {"profile[2].name", "\"ЭКОНОМ\""},
        {"profile[8].name", "\"ПРОФИЛЬ8\""},
        {"profile[1].inputEnabled[1]", "нет"},
        {"profile[4].lowerThreshold[1]", "1365", 1365},
        {"profile[4].lowerThreshold[16]", "1365", 1365},
        {"profile[8].upperThreshold[16]", "2730", 2730},
        {"profile[5].actions[7]", "нет реакции", 0},
    };
    const ConfigImage& image = DefaultImage();
    for (const DefaultCase& c : cases) {
        const schema::FieldAt at = Find(c.id);
        if (!at.field)
            continue;
        EXPECT_EQ(schema::displayText(image, at).toStdString(), c.text) << c.id;
        if (c.value) {
            EXPECT_EQ(schema::value(image, at), *c.value) << c.id;
        }
    }
}

struct PlaceCase {
    const char* id;
    std::size_t byte;
    int lo;
    int hi;
};

TEST(SchemaSystemValues, ElementsLieWhereTheRecordTablesPutThem) {
    const PlaceCase cases[] = {
        {"clock.timeZone", 2672, 0, 7},
        {"clock.infoInputs", 2676, 0, 7},
        {"clock.infoOutputs", 2678, 0, 6},
        {"task[3].weekdays", 2680 + 32 + 4, 0, 6},
        {"task[8].action", 2680 + 112 + 12, 2, 7},
        {"task[8].minute", 2680 + 112 + 6, 0, 5},
        {"mainPower.messageInterval", 2808, 4, 6},
        {"battery.firstBorderAction", 2816, 3, 7},
        {"indication.inputsOnArmOut", 2817, 7, 7},
        {"temperature.highLevelOutput", 2848, 0, 2},
        {"tamper.action", 2850, 3, 7},
        {"scenario[14].segment[16]", 2196 + 34 * 13 + 32, 0, 7},
        {"profile[2].inputEnabled[9]", 4316 + 122 + 18 + 6 * 8, 0, 0},
        {"profile[8].upperThreshold[16]", 4316 + 122 * 7 + 22 + 6 * 15, 0, 7},
        {"profile[1].actions[7]", 4316 + 114 + 6, 0, 7},
    };
    for (const PlaceCase& c : cases) {
        const schema::FieldAt at = Find(c.id);
        if (!at.field)
            continue;
        EXPECT_EQ(at.byte(), c.byte) << c.id;
        EXPECT_EQ(at.bitLo(), c.lo) << c.id;
        EXPECT_EQ(at.bitHi(), c.hi) << c.id;
    }
}

TEST(SchemaSystemValues, ProfilesAreEditedOnTheirOwnPageAndTheRestOnOnePage) {
    const schema::FieldAt name3 = Find("profile[3].name");
    ASSERT_NE(name3.field, nullptr);
    EXPECT_TRUE(name3.field->onPage(49, name3.record, name3.element));
    EXPECT_FALSE(name3.field->onPage(47, name3.record, name3.element));

    const schema::FieldAt task8 = Find("task[8].outputAction");
    ASSERT_NE(task8.field, nullptr);
    EXPECT_TRUE(task8.field->onPage(14, task8.record, task8.element));
    const schema::FieldAt segment = Find("scenario[14].segment[16]");
    ASSERT_NE(segment.field, nullptr);
    EXPECT_TRUE(segment.field->onPage(45, segment.record, segment.element));
    const schema::FieldAt tamper = Find("tamper.action");
    ASSERT_NE(tamper.field, nullptr);
    EXPECT_TRUE(tamper.field->onPage(15, tamper.record, tamper.element));
    // Unused bytes belong to no page.
    const schema::FieldAt unused = Find("task[2].unused15");
    ASSERT_NE(unused.field, nullptr);
    EXPECT_FALSE(unused.field->onPage(14, unused.record, unused.element));
}

struct WriteCase {
    const char* id;
    int value;           // the control's value given to setValue
    std::size_t byte;    // the byte it lands in
    std::uint8_t before; // that byte before the write
    std::uint8_t after;  // and after it
};

TEST(SchemaSystemValues, WritesStoreThroughTheMappingAndKeepOtherBits) {
    const WriteCase cases[] = {
        // First and last time zone: -12 is 0xF4, +13 is 13.
        {"clock.timeZone", 0, 2672, 0x03, 0xF4},
        {"clock.timeZone", 25, 2672, 0x03, 13},
        // Hour 25 and minute 6 keep the untouched bits 5-7 and 6-7 of their bytes.
        {"task[2].hour", 25, 2696 + 5, 0xE0, 0xF9},
        {"task[2].minute", 6, 2696 + 6, 0xC0, 0xC6},
        // "Управление Выходом 2" with "сценарий 3": kind 3, OutputIndex 3, action 5.
        {"task[2].action", 3, 2696 + 12, 0x03, 0x0F},
        {"task[2].parameter", 3, 2696 + 13, 0x00, 0x03},
        {"task[2].outputAction", 5, 2696 + 14, 0x00, 0x05},
        // First border at track-bar position 10 is 90 %; its message bit stays.
        {"battery.firstBorder", 10, 2813, 0xA8, 0x80 | 90},
        // Level list index 79 is 10 degrees, index 128 is -39.
        {"temperature.highLevel", 79, 2847, 0xF1, 10},
        {"temperature.lowLevel", 128, 2845, 0xEC, 0xD9},
        // Output 5 with "сценарий 14" on the tamper event.
        {"tamper.output", 6, 2850, 0x00, 0x06},
        {"tamper.action", 16, 2850, 0x06, 0x86},
        {"profile[3].inputEnabled[16]", 1, 4316 + 244 + 18 + 90, 0xFE, 0xFF},
    };
    for (const WriteCase& c : cases) {
        const schema::FieldAt at = Find(c.id);
        if (!at.field)
            continue;
        ConfigImage image = DefaultImage();
        image.setU8(c.byte, c.before);
        schema::setValue(image, at, c.value);
        EXPECT_EQ(image.u8(c.byte), c.after) << c.id;
        EXPECT_EQ(schema::value(image, at), c.value) << c.id;
    }
}

struct ItemCase {
    const char* id; // a field that shows the list
    int index;
    const char* text;
};

TEST(SchemaSystemValues, ListsHoldTheItemsInIndexOrder) {
    const ItemCase cases[] = {
        {"clock.timeZone", 0, "(GMT-12:00)"},
        {"clock.timeZone", 11, "(GMT-1:00)"},
        {"clock.timeZone", 12, "(GMT) Время по Гринвичу: Дублин, Лондон"},
        {"clock.timeZone", 13, "(GMT+1:00)"},
        {"clock.timeZone", 14, "(GMT+2:00) Киев, Харьков"},
        {"clock.timeZone", 22, "(GMT+10:00) Владивосток"},
        {"clock.timeZone", 25, "(GMT+13:00)"},
        {"clock.infoOutputs", 2, "Вых.1"},
        {"task[1].weekdays", 6, "Вс"},
        {"mainPower.averagingTime", 7, "256 Sec."},
        {"mainPower.messageInterval", 0, "2 Min."},
        {"indication.function", 3, "Установлена плата расширенной индикации"},
        {"temperature.lowLevel", 0, "89° C"},
        {"temperature.lowLevel", 89, "0° C"},
        {"temperature.lowLevel", 128, "-39° C"},
    };
    for (const ItemCase& c : cases) {
        const schema::FieldAt at = Find(c.id);
        if (!at.field)
            continue;
        ASSERT_NE(at.field->items, nullptr) << c.id;
        ASSERT_LT(c.index, at.field->items().size()) << c.id;
        EXPECT_EQ(at.field->items().at(c.index).toStdString(), c.text) << c.id;
    }
    EXPECT_EQ(Find("clock.timeZone").field->items().size(), 26);
    EXPECT_EQ(Find("temperature.highLevel").field->items().size(), 129);
    EXPECT_EQ(Find("indication.function").field->items().size(), 4);
    EXPECT_EQ(schema::lists::taskActions().size(), 18);
    EXPECT_EQ(schema::lists::taskActions().at(17).toStdString(), "Применить профиль 8");
    EXPECT_EQ(schema::lists::taskPerimeters().at(6).toStdString(), "Все периметры");
}

} // namespace
