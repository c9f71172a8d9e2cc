// The declarations of the inputs, relays and outputs, perimeters and touch-key
// regions read the default image as its tables give it, and their codecs,
// mappings, packed bits and per-element pages put values where the pages
// store them.
#include "config/defaults.h"
#include "config/schema/fields_inputs.h"
#include "config/schema/fields_outputs.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/page_numbers.h"
#include "config/schema/values.h"

#include <gtest/gtest.h>

namespace {

using schema::FieldAt;

FieldAt at(const char* id) {
    const FieldAt f = schema::find(QString::fromUtf8(id));
    EXPECT_NE(f.field, nullptr) << id;
    return f;
}

struct Shown {
    const char* id;
    const char* text; // as displayText gives it, UTF-8
};

TEST(SchemaChannelsValues, DefaultImageReadsAsTheDefaultTables) {
    const Shown cases[] = {
        // Common input settings: byte 356 = 7, byte 357 = 0.
        {"inputCommon.sensorPowerMode", "Питание всегда подано"},
        {"inputCommon.loopPowerResetTime", "40  Sec."},
        {"inputCommon.rescanDelay", "0  Sec."},
        {"inputCommon.powerUpScanDelay", "0 Sec."},
        // Input records: texts, packed lists and bits, 16-bit numbers, floats, arrays.
        {"input[1].name", "\"ВХОД1\""},
        {"input[16].name", "\"ВХОД16\""},
        {"input[7].activeName", "\"АКТИВЕН\""},
        {"input[7].inactiveName", "\"НЕАКТИВЕН\""},
        {"input[2].averagingTime", "240 mSec."},
        {"input[2].activeLevel", "Свободный (Нижн. гр. <= Uвх. <= Верхн. гр.)"},
        {"input[2].alwaysWatched", "нет"},
        {"input[9].delayTime", "0 Sec."},
        {"input[9].outputDrive", "тревожным событием, с учетом блокировки"},
        {"input[12].sensorType", "Дискретный"},
        {"input[12].powerSource", "Другое"},
        {"input[12].alarmTries", "без ограничения"},
        {"input[12].intercomNumber", " -"},
        {"input[12].activationCount", "1"},
        {"input[12].alarmWindow", "10 Сек."},
        {"input[3].recoveryTime", "0 Мин"},
        {"input[4].lowThreshold", "1365"},
        {"input[4].highThreshold", "2730"},
        {"input[5].scaleMin", "0"},
        {"input[5].scaleMax", "10"},
        {"input[5].activationActions[7]", "нет реакции"},
        {"input[5].deactivationActions[1]", "нет реакции"},
        {"input[16].perimeterLink[4]", "0"},
        // Relay and output records: +51 = 0xA0.
        {"output[1].name", "\"РЕЛЕ1\""},
        {"output[2].name", "\"РЕЛЕ2\""},
        {"output[3].name", "\"ВЫХОД1\""},
        {"output[7].name", "\"ВЫХОД5\""},
        {"output[4].activeName", "\"ВКЛ\""},
        {"output[4].inactiveName", "\"ВЫКЛ\""},
        {"output[6].switchingType", "уровень"},
        {"output[6].enabled", "да"},
        {"output[6].inverted", "нет"},
        {"output[6].remoteControl", "да"},
        // Perimeters: value-mapped radio group, hidden profile lists, key table.
        {"perimeter[1].name", "\"ПЕРИМЕТР1\""},
        {"perimeter[4].name", "\"ПЕРИМЕТР4\""},
        {"perimeter[2].armDelay", "0 Сек."},
        {"perimeter[2].armInMode", "Переход в режим ОХРАНА - импульс > 3 Сек.; "
                                   "Переход в режим НАБЛЮДЕНИЕ - импульс < 3 Сек."},
        {"perimeter[3].countdownActions[7]", "нет реакции"},
        {"perimeter[3].armProfile", "Не применять профиль"},
        {"perimeterOutput.showMode[3]", "нет"},
        {"touchKey[32].code", "0000000000000000"},
        {"touchKey[1].userName", "\"\""},
        {"touchKey[1].mayDisarm[4]", "нет"},
        {"touchKey[1].profile", "0"},
    };
    const ConfigImage& image = DefaultImage();
    for (const Shown& c : cases) {
        const FieldAt f = at(c.id);
        if (f.field) {
            EXPECT_EQ(schema::displayText(image, f), QString::fromUtf8(c.text)) << c.id;
        }
    }
}

// Bytes written into a default image and what the declared field makes of them.
struct Crafted {
    const char* id;
    std::size_t byte;
    std::uint8_t stored;
    int value; // the control's value: list index (-1: no item), number
};

TEST(SchemaChannelsValues, StoredBytesMapToTheControlsValues) {
    const Crafted cases[] = {
        // Arm In mode of perimeter 2 (byte 3087 + 51 + 18): buttons store 0, 3, 2.
        {"perimeter[2].armInMode", 3156, 0, 0},
        {"perimeter[2].armInMode", 3156, 3, 1},
        {"perimeter[2].armInMode", 3156, 2, 2},
        {"perimeter[2].armInMode", 3156, 1, -1},
        // Input 3 (base 544): level in bits 4-6 and 24-hour bit 7 of +52.
        {"input[3].activeLevel", 544 + 52, 0xD2, 5},
        {"input[3].alwaysWatched", 544 + 52, 0xD2, 1},
        {"input[3].averagingTime", 544 + 52, 0xD2, 2},
        // Sensor type in bits 1-3 of +55; bit 0 is not part of it.
        {"input[3].sensorType", 544 + 55, 0x09, 4},
        // Intercom number in bits 4-7 of +62: 9 has no item.
        {"input[3].intercomNumber", 544 + 62, 0x80, 8},
        {"input[3].intercomNumber", 544 + 62, 0x90, -1},
        // Input 3's link to perimeter 4 in bits 6-7 of +56.
        {"input[3].perimeterLink[4]", 544 + 56, 0x80, 2},
        {"input[3].perimeterLink[1]", 544 + 56, 0x80, 0},
        // Output 3 (base 1936) switching type in bits 0-4 of +51.
        {"output[3].switchingType", 1936 + 51, 0xAE, 14},
        // Perimeter 3 shows its mode on output 2: bit 5 of 2817.
        {"perimeterOutput.showMode[2]", 2817, 0x20, 1},
        {"perimeterOutput.showMode[1]", 2817, 0x20, 0},
        // Key slot 2 (base 3324): disarming by perimeter 3 is bit 5 of +25.
        {"touchKey[2].mayDisarm[3]", 3324 + 25, 0x20, 1},
        {"touchKey[2].mayArm[3]", 3324 + 25, 0x20, 0},
        // Profile in bits 0-3 of +26; bits 4-7 are not part of it.
        {"touchKey[2].profile", 3324 + 26, 0xF5, 5},
    };
    for (const Crafted& c : cases) {
        ConfigImage image = DefaultImage();
        image.setU8(c.byte, c.stored);
        const FieldAt f = at(c.id);
        if (f.field) {
            EXPECT_EQ(schema::value(image, f), c.value) << c.id << " from " << int(c.stored);
        }
    }
}

TEST(SchemaChannelsValues, WritingAnElementChangesOnlyItsOwnBits) {
    ConfigImage image = DefaultImage();
    // Ticking "Вх. 3" fully on the perimeter 4 page writes 2 into bits 6-7 of
    // byte +56 of input 3's record.
    image.setU8(544 + 56, 0x15);
    schema::setValue(image, at("input[3].perimeterLink[4]"), 2);
    EXPECT_EQ(image.u8(544 + 56), 0x95);

    // The perimeter 2 page's "О" tick changes bit 2 of the permission byte only.
    image.setU8(3292 + 25, 0xC3);
    schema::setValue(image, at("touchKey[1].mayArm[2]"), 1);
    EXPECT_EQ(image.u8(3292 + 25), 0xC7);

    // A key code is stored most significant byte first.
    for (int n = 0; n < 7; ++n)
        image.setU8(3292 + 32 * 5 + n, 0);
    image.setU8(3292 + 32 * 5 + 7, 0xA1);
    EXPECT_EQ(schema::displayText(image, at("touchKey[6].code")),
              QStringLiteral("00000000000000A1"));

    // The last arm-in button stores 2; the output's bits 5-7 keep their value.
    schema::setValue(image, at("perimeter[1].armInMode"), 2);
    EXPECT_EQ(image.u8(3087 + 18), 2);
    schema::setValue(image, at("output[1].switchingType"), 3);
    EXPECT_EQ(image.u8(1832 + 51), 0xA3);

    // Common input settings: loop power removal of 80 s is index 7 in bits 1-3.
    schema::setValue(image, at("inputCommon.loopPowerResetTime"), 7);
    EXPECT_EQ(image.u8(356), 0x0F);
}

TEST(SchemaChannelsValues, PerimeterBitsAreEditedByTheirPerimetersPageOnly) {
    struct Case {
        const char* id;
        int page;
        bool edits;
    };
    const Case cases[] = {
        {"input[3].perimeterLink[1]", pages::kPerimeterFirst, true},
        {"input[3].perimeterLink[4]", pages::kPerimeterFirst + 3, true},
        {"input[3].perimeterLink[4]", pages::kPerimeterFirst + 2, false},
        {"input[3].perimeterLink[1]", pages::kInputFirst + 2, false},
        {"input[3].sensorType", pages::kInputFirst + 2, true},
        {"input[3].sensorType", pages::kInputFirst + 3, false},
        {"perimeterOutput.showMode[1]", pages::kPerimeterFirst + 1, true},
        {"perimeterOutput.showMode[1]", pages::kPerimeterFirst, false},
        {"perimeterOutput.showMode[3]", pages::kPerimeterFirst + 3, true},
        {"touchKey[20].mayDisarm[2]", pages::kPerimeterFirst + 1, true},
        {"touchKey[20].mayDisarm[2]", pages::kPerimeterFirst, false},
        {"touchKey[20].code", pages::kPerimeterFirst + 3, true},
        {"perimeter[2].cleared50", pages::kPerimeterFirst + 1, true},
        {"perimeter[2].name", pages::kPerimeterFirst, false},
        {"output[7].remoteControl", pages::kOutputFirst + 6, true},
        {"inputCommon.powerUpScanDelay", pages::kInputCommon, true},
    };
    for (const Case& c : cases) {
        const FieldAt f = at(c.id);
        if (f.field) {
            EXPECT_EQ(f.field->onPage(c.page, f.record, f.element), c.edits)
                << c.id << " on page " << c.page;
        }
    }
}

TEST(SchemaChannelsValues, ListsHoldTheItemsOfThePages) {
    using namespace schema::lists;
    EXPECT_EQ(inputDelayTimes().size(), 64);
    EXPECT_EQ(inputDelayTimes().last(), QStringLiteral("315 Sec."));
    EXPECT_EQ(loopPowerResetTimes().last(), QStringLiteral("80  Sec."));
    EXPECT_EQ(inputRescanDelays().last(), QStringLiteral("150  Sec."));
    EXPECT_EQ(powerUpScanDelays().at(1), QStringLiteral("15 Sec."));
    EXPECT_EQ(powerUpScanDelays().at(2), QStringLiteral("30  Sec."));
    EXPECT_EQ(inputAveragingTimes().size(), 16);
    EXPECT_EQ(inputAlarmWindows().last(), QStringLiteral("160 Сек."));
    EXPECT_EQ(inputIntercomNumbers().size(), 9);
    EXPECT_EQ(outputSwitchingTypes().size(), 15);
    EXPECT_EQ(outputSwitchingTypes().last(), QStringLiteral("сценарий 14"));
    EXPECT_EQ(perimeterProfileChoices().size(), 9);
    EXPECT_EQ(perimeterProfileChoices().last(), QStringLiteral("Применить профиль 8"));
}

} // namespace
