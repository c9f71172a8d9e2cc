/*
 * Describes, as constexpr tables, where each setting of the power page lives in the configuration
 * bytes. Five Records each give a base address and a byte size. Each Field names its record, a
 * byte offset within it and a codec, and packed values also give the bit range lo..hi inside that
 * byte. List fields point at an item list, and the item's position in that list is the number
 * stored. Reversed maps turn the value shown on the page into the stored one. Reserved fields take
 * up the leftover bits, so every bit of these records has a field except indication bits 4-6.
 * kRecords and kFields at the end gather all of it for code that walks the schema.
 */
#pragma once
// Fields of the power, temperature, indication and tamper page. Each event's
// reaction is one byte: an OutputIndex in bits 0-2 and an OutputAction in bits 3-7.
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"

namespace schema::power {

// Occupies bytes 2808..2811 (base plus size 4), and battery follows at 2812. Bytes +0 and +1 hold
// flags and option lists. Bytes +2 and +3 hold the reactions to loss and return of power.
inline constexpr Record mainPower{.name = "mainPower",
                                  .base = 2808,
                                  .size = 4,
                                  .pages = onPage(pages::kPower),
                                  .caption = QT_TRANSLATE_NOOP("texts", "Основное питание")};

// Bits 0-2 give indices 0..7, and the stored number is the position in lists::powerAveragingTimes,
// so reordering that list changes the meaning of configurations already written. lossMessage,
// messageInterval and returnMessage share byte +0 and fill bits 3, 4-6 and 7, so all four ranges
// must stay disjoint.
inline constexpr Field averagingTime{.record = &mainPower,
                                     .name = "averagingTime",
                                     .offset = 0,
                                     .codec = Codec::List,
                                     .lo = 0,
                                     .hi = 2,
                                     .caption =
                                         QT_TRANSLATE_NOOP("texts", "Время усреднения сигнала"),
                                     .items = &lists::powerAveragingTimes};
// A single-bit flag in bit 3 of byte +0; every Bit field in this file has lo equal to hi.
inline constexpr Field lossMessage{
    .record = &mainPower,
    .name = "lossMessage",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 3,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP("texts", "Формировать сообщение при отключении")};
// Bits 4-6 allow indices 0..7 into lists::powerMessageIntervals, so that list cannot have more
// than 8 items and still fit these three bits.
inline constexpr Field messageInterval{
    .record = &mainPower,
    .name = "messageInterval",
    .offset = 0,
    .codec = Codec::List,
    .lo = 4,
    .hi = 6,
    .caption = QT_TRANSLATE_NOOP("texts", "Формировать сообщения не чаще"),
    .items = &lists::powerMessageIntervals};
// Bit 7 completes byte +0: bits 0-2, 3, 4-6 and 7 leave no bit of the byte without a field.
inline constexpr Field returnMessage{
    .record = &mainPower,
    .name = "returnMessage",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 7,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Формировать сообщение при восстановлении")};
// Hidden box, still stored and loaded.
inline constexpr Field changeGpsPosition{
    .record = &mainPower,
    .name = "changeGpsPosition",
    .offset = 1,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts", "Отправить GPS информацию при изменении питания")};
// Reserved bits 1-7 of byte +1, next to changeGpsPosition in bit 0. Nothing on the page edits
// them, but listing them keeps the whole byte described.
inline constexpr Field unused1{.record = &mainPower,
                               .name = "unused1",
                               .offset = 1,
                               .codec = Codec::Reserved,
                               .lo = 1,
                               .hi = 7};
// Byte +2 holds the loss reaction. Bits 0-2 index lists::outputNames, which has 7 names, so only
// 0..6 of the 0..7 these bits allow name an output.
inline constexpr Field lossOutput{.record = &mainPower,
                                  .name = "lossOutput",
                                  .offset = 2,
                                  .codec = Codec::List,
                                  .lo = 0,
                                  .hi = 2,
                                  .caption = QT_TRANSLATE_NOOP("texts", "При падении питания"),
                                  .items = &lists::outputNames};
// Five bits give 0..31, more than the 17 entries of lists::outputActions (3 fixed actions plus 14
// scenarios). Example: the stored byte 0x29 (0b00101001) splits into output 1 in bits 0-2, which
// is "Реле 2", and action 5 in bits 3-7, which is "сценарий 3".
inline constexpr Field lossAction{.record = &mainPower,
                                  .name = "lossAction",
                                  .offset = 2,
                                  .codec = Codec::List,
                                  .lo = 3,
                                  .hi = 7,
                                  .caption = QT_TRANSLATE_NOOP("texts", "При падении питания"),
                                  .items = &lists::outputActions};
// Byte +3 holds the reaction to the return of power, split the same way as the loss reaction in
// byte +2.
inline constexpr Field returnOutput{.record = &mainPower,
                                    .name = "returnOutput",
                                    .offset = 3,
                                    .codec = Codec::List,
                                    .lo = 0,
                                    .hi = 2,
                                    .caption =
                                        QT_TRANSLATE_NOOP("texts", "При восстановлении питания"),
                                    .items = &lists::outputNames};
inline constexpr Field returnAction{.record = &mainPower,
                                    .name = "returnAction",
                                    .offset = 3,
                                    .codec = Codec::List,
                                    .lo = 3,
                                    .hi = 7,
                                    .caption =
                                        QT_TRANSLATE_NOOP("texts", "При восстановлении питания"),
                                    .items = &lists::outputActions};

// Bytes 2812..2816. Bytes +0 and +1 each pair a 7-bit border percentage with a message flag in bit
// 7, byte +2 holds flags, and bytes +3 and +4 hold the reactions. The second border comes before
// the first in both halves of the record.
inline constexpr Record battery{.name = "battery",
                                .base = 2812,
                                .size = 5,
                                .pages = onPage(pages::kPower),
                                .caption = QT_TRANSLATE_NOOP("texts", "Батарея")};

// The discharge borders are stored in percent, 100 minus the track-bar position;
// the page keeps the first border at most 90 % and the second below the first.
inline constexpr Field secondBorder{.record = &battery,
                                    .name = "secondBorder",
                                    .offset = 0,
                                    .codec = Codec::Unsigned,
                                    .lo = 0,
                                    .hi = 6,
                                    .caption = QT_TRANSLATE_NOOP("texts", "Вторая граница разряда"),
                                    .map = {.kind = MapKind::Reversed, .bias = 100},
                                    .min = 0,
                                    .max = 100};
// Bit 7 lies outside secondBorder's bits 0-6, and the largest stored percentage, 100, is below
// 128, so a border value never reaches this flag.
inline constexpr Field secondBorderMessage{
    .record = &battery,
    .name = "secondBorderMessage",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 7,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Формировать сообщение при разряде до второй границы")};
// Same layout as secondBorder, one byte later. Example: a track bar at 25 is stored as 100 - 25 =
// 75 in bits 0-6, and reading 75 back gives 100 - 75 = 25, so the Reversed map with bias 100 is
// its own inverse.
inline constexpr Field firstBorder{.record = &battery,
                                   .name = "firstBorder",
                                   .offset = 1,
                                   .codec = Codec::Unsigned,
                                   .lo = 0,
                                   .hi = 6,
                                   .caption = QT_TRANSLATE_NOOP("texts", "Первая граница разряда"),
                                   .map = {.kind = MapKind::Reversed, .bias = 100},
                                   .min = 0,
                                   .max = 100};
inline constexpr Field firstBorderMessage{
    .record = &battery,
    .name = "firstBorderMessage",
    .offset = 1,
    .codec = Codec::Bit,
    .lo = 7,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Формировать сообщение при разряде до первой границы")};
// Hidden box, still stored and loaded.
inline constexpr Field dischargeGpsPosition{
    .record = &battery,
    .name = "dischargeGpsPosition",
    .offset = 2,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts", "Отправить GPS информацию при разряде батареи")};
// Reserved bits 1-7 of byte +2, next to dischargeGpsPosition in bit 0.
inline constexpr Field unused2{
    .record = &battery, .name = "unused2", .offset = 2, .codec = Codec::Reserved, .lo = 1, .hi = 7};
// Byte +3 holds the second-border reaction and byte +4 the first-border one, matching the order of
// the border bytes +0 and +1.
inline constexpr Field secondBorderOutput{
    .record = &battery,
    .name = "secondBorderOutput",
    .offset = 3,
    .codec = Codec::List,
    .lo = 0,
    .hi = 2,
    .caption = QT_TRANSLATE_NOOP("texts", "При разряде до 2-й границы"),
    .items = &lists::outputNames};
inline constexpr Field secondBorderAction{
    .record = &battery,
    .name = "secondBorderAction",
    .offset = 3,
    .codec = Codec::List,
    .lo = 3,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "При разряде до 2-й границы"),
    .items = &lists::outputActions};
inline constexpr Field firstBorderOutput{
    .record = &battery,
    .name = "firstBorderOutput",
    .offset = 4,
    .codec = Codec::List,
    .lo = 0,
    .hi = 2,
    .caption = QT_TRANSLATE_NOOP("texts", "При разряде до 1-й границы"),
    .items = &lists::outputNames};
inline constexpr Field firstBorderAction{
    .record = &battery,
    .name = "firstBorderAction",
    .offset = 4,
    .codec = Codec::List,
    .lo = 3,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "При разряде до 1-й границы"),
    .items = &lists::outputActions};

// Bits 4-6 of this byte belong to the perimeter pages; this page keeps them.
inline constexpr Record indication{.name = "indication",
                                   .base = 2817,
                                   .size = 1,
                                   .pages = onPage(pages::kPower),
                                   .caption = QT_TRANSLATE_NOOP("texts", "Индикация")};

// Bits 0-1 give indices 0..3 into lists::indicatorFunctions.
inline constexpr Field function{.record = &indication,
                                .name = "function",
                                .offset = 0,
                                .codec = Codec::List,
                                .lo = 0,
                                .hi = 1,
                                .caption = QT_TRANSLATE_NOOP("texts", "Индикация"),
                                .items = &lists::indicatorFunctions};
inline constexpr Field alarmBlinking{
    .record = &indication,
    .name = "alarmBlinking",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 2,
    .hi = 2,
    .caption = QT_TRANSLATE_NOOP("texts", "Показывать прошедшую активность входов вспышками")};
inline constexpr Field ledsOffWhenClosed{
    .record = &indication,
    .name = "ledsOffWhenClosed",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 3,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP("texts", "Выключить индикаторы In1-In8 при закрытом корпусе")};
// Bit 7. No field in this file covers bits 4-6, so kFields for this page never addresses them.
inline constexpr Field inputsOnArmOut{
    .record = &indication,
    .name = "inputsOnArmOut",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 7,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Показывать активность входов на ArmOut в реж. ОХРАНА")};

// Bytes 2842..2848. Unlike the records above, it does not follow indication directly, which ends
// at 2817. Byte +0 holds the enable flag, bytes +1 and +2 the alert borders, bytes +3 and +5 the
// levels, and bytes +4 and +6 their reactions.
inline constexpr Record temperature{.name = "temperature",
                                    .base = 2842,
                                    .size = 7,
                                    .pages = onPage(pages::kPower),
                                    .caption =
                                        QT_TRANSLATE_NOOP("texts", "Температура системной платы")};

inline constexpr Field event{
    .record = &temperature,
    .name = "event",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts", "Оповещать о выходе температуры за указанные пределы")};
// Reserved bits 1-7 of byte +0, next to the event flag in bit 0.
inline constexpr Field unused0{.record = &temperature,
                               .name = "unused0",
                               .offset = 0,
                               .codec = Codec::Reserved,
                               .lo = 1,
                               .hi = 7};
// Track-bar range; the page keeps the lower border within -32..80 and the upper
// within -30..82, the lower at least 2 degrees below the upper.
inline constexpr Field lowBorder{.record = &temperature,
                                 .name = "lowBorder",
                                 .offset = 1,
                                 .codec = Codec::Signed,
                                 .caption = QT_TRANSLATE_NOOP("texts", "Нижняя граница оповещения"),
                                 .min = -40,
                                 .max = 90,
                                 .unit = "° C"};
// lowLevel takes offset 3, so this value has the single byte +2, and its -40..90 range fits the
// -128..127 of a signed byte.
inline constexpr Field highBorder{.record = &temperature,
                                  .name = "highBorder",
                                  .offset = 2,
                                  .codec = Codec::Signed,
                                  .caption =
                                      QT_TRANSLATE_NOOP("texts", "Верхняя граница оповещения"),
                                  .min = -40,
                                  .max = 90,
                                  .unit = "° C"};
// Level lists: index i is 89 - i degrees, stored as a signed byte.
inline constexpr Field lowLevel{
    .record = &temperature,
    .name = "lowLevel",
    .offset = 3,
    .codec = Codec::List,
    .caption = QT_TRANSLATE_NOOP("texts", "При падении ниже"),
    .items = &lists::temperatureLevels,
    .map = {.kind = MapKind::Reversed, .bias = 89, .signedStored = true}};
// Byte +4 holds the reaction for lowLevel, split into output bits 0-2 and action bits 3-7 like the
// other reaction bytes.
inline constexpr Field lowLevelOutput{.record = &temperature,
                                      .name = "lowLevelOutput",
                                      .offset = 4,
                                      .codec = Codec::List,
                                      .lo = 0,
                                      .hi = 2,
                                      .caption = QT_TRANSLATE_NOOP("texts", "При падении ниже"),
                                      .items = &lists::outputNames};
inline constexpr Field lowLevelAction{.record = &temperature,
                                      .name = "lowLevelAction",
                                      .offset = 4,
                                      .codec = Codec::List,
                                      .lo = 3,
                                      .hi = 7,
                                      .caption = QT_TRANSLATE_NOOP("texts", "При падении ниже"),
                                      .items = &lists::outputActions};
// Uses the same list and mapping as lowLevel, at byte +5. Example: list index 0 means 89 degrees,
// and index 99 means 89 - 99 = -10, which as a signed byte is stored as 0xF6.
inline constexpr Field highLevel{
    .record = &temperature,
    .name = "highLevel",
    .offset = 5,
    .codec = Codec::List,
    .caption = QT_TRANSLATE_NOOP("texts", "При превышении"),
    .items = &lists::temperatureLevels,
    .map = {.kind = MapKind::Reversed, .bias = 89, .signedStored = true}};
// Byte +6 holds the reaction for highLevel. It closes the 7-byte record, and tamper starts at the
// next address.
inline constexpr Field highLevelOutput{.record = &temperature,
                                       .name = "highLevelOutput",
                                       .offset = 6,
                                       .codec = Codec::List,
                                       .lo = 0,
                                       .hi = 2,
                                       .caption = QT_TRANSLATE_NOOP("texts", "При превышении"),
                                       .items = &lists::outputNames};
inline constexpr Field highLevelAction{.record = &temperature,
                                       .name = "highLevelAction",
                                       .offset = 6,
                                       .codec = Codec::List,
                                       .lo = 3,
                                       .hi = 7,
                                       .caption = QT_TRANSLATE_NOOP("texts", "При превышении"),
                                       .items = &lists::outputActions};

// Bytes 2849..2850, right after temperature ends at 2848: a flag byte, then the reaction to
// opening.
inline constexpr Record tamper{.name = "tamper",
                               .base = 2849,
                               .size = 2,
                               .pages = onPage(pages::kPower),
                               .caption = QT_TRANSLATE_NOOP("texts", "Датчик вскрытия корпуса")};

inline constexpr Field enable{
    .record = &tamper,
    .name = "enable",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts", "Оповещать о вскрытии корпуса устройства")};
// Hidden box, still stored and loaded.
inline constexpr Field inversion{.record = &tamper,
                                 .name = "inversion",
                                 .offset = 0,
                                 .codec = Codec::Bit,
                                 .lo = 1,
                                 .hi = 1,
                                 .caption = QT_TRANSLATE_NOOP("texts", "Инверсия")};
// Its name string is "unused0", the same as the reserved field of temperature. Only the record
// pointer tells the two apart, so a lookup by name string alone would find either one.
inline constexpr Field unused0Tamper{
    .record = &tamper, .name = "unused0", .offset = 0, .codec = Codec::Reserved, .lo = 2, .hi = 7};
// Byte +1 holds the reaction to opening: output in bits 0-2, action in bits 3-7.
inline constexpr Field output{.record = &tamper,
                              .name = "output",
                              .offset = 1,
                              .codec = Codec::List,
                              .lo = 0,
                              .hi = 2,
                              .caption = QT_TRANSLATE_NOOP("texts", "При вскрытии устройства"),
                              .items = &lists::outputNames};
inline constexpr Field action{.record = &tamper,
                              .name = "action",
                              .offset = 1,
                              .codec = Codec::List,
                              .lo = 3,
                              .hi = 7,
                              .caption = QT_TRANSLATE_NOOP("texts", "При вскрытии устройства"),
                              .items = &lists::outputActions};

// All five records, in address order: 2808, 2812, 2817, 2842, 2849.
inline constexpr const Record* kRecords[] = {&mainPower, &battery, &indication, &temperature,
                                             &tamper};
// Every field declared above appears here. They are grouped by record in kRecords order and,
// within a record, ordered by offset and then by bit, with reserved fields included. A field
// declared but left out of this array cannot be reached through it.
inline constexpr const Field* kFields[] = {&averagingTime,
                                           &lossMessage,
                                           &messageInterval,
                                           &returnMessage,
                                           &changeGpsPosition,
                                           &unused1,
                                           &lossOutput,
                                           &lossAction,
                                           &returnOutput,
                                           &returnAction,
                                           &secondBorder,
                                           &secondBorderMessage,
                                           &firstBorder,
                                           &firstBorderMessage,
                                           &dischargeGpsPosition,
                                           &unused2,
                                           &secondBorderOutput,
                                           &secondBorderAction,
                                           &firstBorderOutput,
                                           &firstBorderAction,
                                           &function,
                                           &alarmBlinking,
                                           &ledsOffWhenClosed,
                                           &inputsOnArmOut,
                                           &event,
                                           &unused0,
                                           &lowBorder,
                                           &highBorder,
                                           &lowLevel,
                                           &lowLevelOutput,
                                           &lowLevelAction,
                                           &highLevel,
                                           &highLevelOutput,
                                           &highLevelAction,
                                           &enable,
                                           &inversion,
                                           &unused0Tamper,
                                           &output,
                                           &action};

} // namespace schema::power
