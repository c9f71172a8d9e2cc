/*
 * Describes two regions as schema fields: the clock record at image bytes 2672..2679 and eight
 * 16-byte scheduler task records at 2680..2807. Each field gives its byte offset inside its
 * record, a bit range or a byte size, and a codec. For lists and bit sets it also gives an item
 * table. Every bit of both records belongs to some field, whether editable, Cleared or Reserved,
 * so comparing images through the schema covers these bytes completely. kRecords and kFields are
 * the tables the schema code reads.
 */
#pragma once
// Fields of the clock and task-scheduler page: time zone and summer time, the
// content of the information message, and the eight scheduler tasks.
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"

namespace schema::clock {

// The base is the absolute image offset, and field offsets below are relative to it: offset 4 here
// is byte 2676.
inline constexpr Record record{.name = "clock",
                               .base = 2672,
                               .size = 8,
                               .pages = onPage(pages::kClock),
                               .caption = QT_TRANSLATE_NOOP("texts", "Часы")};

// The list index is the offset from GMT plus 12; the byte holds the signed offset.
inline constexpr Field timeZone{
    .record = &record,
    .name = "timeZone",
    .offset = 0,
    .codec = Codec::List,
    .caption = QT_TRANSLATE_NOOP("texts", "Часовой пояс"),
    .items = &lists::timeZones,
    .map = {.kind = MapKind::Biased, .bias = -12, .signedStored = true}};
// Bit 0 of byte 2673. unused1 takes the other seven bits, so no bit of the byte is left without a
// field.
inline constexpr Field dstEnable{
    .record = &record,
    .name = "dstEnable",
    .offset = 1,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts", "Автоматический переход на летнее время и обратно")};
inline constexpr Field unused1{
    .record = &record, .name = "unused1", .offset = 1, .codec = Codec::Reserved, .lo = 1, .hi = 7};
// Bytes 2674 and 2675 carry no setting. As a Reserved field they still count when two images are
// compared.
inline constexpr Field unused2{
    .record = &record, .name = "unused2", .offset = 2, .codec = Codec::Reserved, .size = 2};
// The store writes all 16 bits, one per input box.
inline constexpr Field infoInputs{
    .record = &record,
    .name = "infoInputs",
    .offset = 4,
    .codec = Codec::BitSet,
    .size = 2,
    .caption = QT_TRANSLATE_NOOP("texts", "Состав информационного сообщения"),
    .items = &lists::inputNumbers};
// Bits 0..6 of byte 2678. It shares its caption with infoInputs, so both bit sets appear under one
// heading, inputs from bytes 2676..2677 and outputs here.
inline constexpr Field infoOutputs{
    .record = &record,
    .name = "infoOutputs",
    .offset = 6,
    .codec = Codec::BitSet,
    .lo = 0,
    .hi = 6,
    .caption = QT_TRANSLATE_NOOP("texts", "Состав информационного сообщения"),
    .items = &lists::infoOutputNames};
// Bit 7 of byte 2678. It is Cleared rather than Reserved: according to its caption it is written
// as 0 and is not left as read.
inline constexpr Field infoCleared{
    .record = &record,
    .name = "infoCleared",
    .offset = 6,
    .codec = Codec::Cleared,
    .lo = 7,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Не используется, записывается как 0")};
// Byte 2679, the last byte of the clock record.
inline constexpr Field unused7{
    .record = &record, .name = "unused7", .offset = 7, .codec = Codec::Reserved};

// One row of the scheduler grid; all eight rows are on the clock page.
inline constexpr Record task{.name = "task",
                             .base = 2680,
                             .size = 16,
                             .count = 8,
                             .pages = onPage(pages::kClock),
                             .caption = QT_TRANSLATE_NOOP("texts", "Задача")};

// Task k starts at 2680 + 16 * k, so this flag of the third task (k = 2) is bit 0 of byte 2712.
inline constexpr Field enabled{.record = &task,
                               .name = "enabled",
                               .offset = 0,
                               .codec = Codec::Bit,
                               .lo = 0,
                               .hi = 0,
                               .caption = QT_TRANSLATE_NOOP("texts", "Задача включена")};
// Bits 1..7 of byte 0 are written as zero, according to the caption.
inline constexpr Field enabledCleared{
    .record = &task,
    .name = "enabledCleared",
    .offset = 0,
    .codec = Codec::Cleared,
    .lo = 1,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Не используются, записываются как 0")};
// Its schema name is "unused1", after the byte where it starts. It spans bytes 1..3 of the task.
inline constexpr Field unused1to3{
    .record = &task, .name = "unused1", .offset = 1, .codec = Codec::Reserved, .size = 3};
// Bits 0..6 of byte 4 are the seven days of lists::weekdays. Bit 7 belongs to unused4.
inline constexpr Field weekdays{.record = &task,
                                .name = "weekdays",
                                .offset = 4,
                                .codec = Codec::BitSet,
                                .lo = 0,
                                .hi = 6,
                                .caption = QT_TRANSLATE_NOOP("texts", "Дни недели"),
                                .items = &lists::weekdays};
inline constexpr Field unused4{
    .record = &task, .name = "unused4", .offset = 4, .codec = Codec::Reserved, .lo = 7, .hi = 7};
// The "Время" cell HH:MM is stored as the hour and the minute, each masked to
// its bits (a typed 25:70 stores 25 and 6).
inline constexpr Field hour{.record = &task,
                            .name = "hour",
                            .offset = 5,
                            .codec = Codec::Unsigned,
                            .lo = 0,
                            .hi = 4,
                            .caption = QT_TRANSLATE_NOOP("texts", "Время (часы)"),
                            .min = 0,
                            .max = 31};
inline constexpr Field unused5{
    .record = &task, .name = "unused5", .offset = 5, .codec = Codec::Reserved, .lo = 5, .hi = 7};
// Six bits hold 0..63, although a minute ends at 59. A typed 70 (binary 1000110) keeps its low six
// bits, 000110, so 6 is stored. The hour's five bits take 25 unchanged.
inline constexpr Field minute{.record = &task,
                              .name = "minute",
                              .offset = 6,
                              .codec = Codec::Unsigned,
                              .lo = 0,
                              .hi = 5,
                              .caption = QT_TRANSLATE_NOOP("texts", "Время (минуты)"),
                              .min = 0,
                              .max = 63};
// Bits 6..7 of byte 6, beside the minute.
inline constexpr Field unused6{
    .record = &task, .name = "unused6", .offset = 6, .codec = Codec::Reserved, .lo = 6, .hi = 7};
// Bytes 7..11, a five-byte run between the time and the flag byte.
inline constexpr Field unused7to11{
    .record = &task, .name = "unused7", .offset = 7, .codec = Codec::Reserved, .size = 5};
// Byte 12 packs three fields: test in bit 0, info in bit 1 and the action kind in bits 2..7.
inline constexpr Field test{.record = &task,
                            .name = "test",
                            .offset = 12,
                            .codec = Codec::Bit,
                            .lo = 0,
                            .hi = 0,
                            .caption = QT_TRANSLATE_NOOP("texts", "Тест")};
// Bit 1 of byte 12.
inline constexpr Field info{.record = &task,
                            .name = "info",
                            .offset = 12,
                            .codec = Codec::Bit,
                            .lo = 1,
                            .hi = 1,
                            .caption = QT_TRANSLATE_NOOP("texts", "Инфо")};
// The "Действие" list (taskActions) is stored as a kind and a parameter:
// index 0..2 -> kind = index, parameter = "Доп. параметр" index (taskPerimeters);
// 3..9 -> kind 3, parameter bits 0-3 = OutputIndex, outputAction = "Доп. параметр" index;
// 10..17 -> kind 4, parameter = profile number - 1. Kinds above 4 load as index 0.
inline constexpr Field action{.record = &task,
                              .name = "action",
                              .offset = 12,
                              .codec = Codec::Unsigned,
                              .lo = 2,
                              .hi = 7,
                              .caption = QT_TRANSLATE_NOOP("texts", "Действие (вид)"),
                              .min = 0,
                              .max = 4};
// A whole byte whose meaning depends on action. For kinds 0..2 it is a perimeter index, for kind 3
// an OutputIndex in bits 0..3, and for kind 4 a profile number minus one, so profile 3 is stored
// as 2.
inline constexpr Field parameter{
    .record = &task,
    .name = "parameter",
    .offset = 13,
    .codec = Codec::Unsigned,
    .caption = QT_TRANSLATE_NOOP("texts", "Действие: периметр, реле / выход или профиль"),
    .min = 0,
    .max = 255};
// Used together with action kind 3. It holds the "Доп. параметр" list index in a whole byte.
inline constexpr Field outputAction{.record = &task,
                                    .name = "outputAction",
                                    .offset = 14,
                                    .codec = Codec::List,
                                    .caption = QT_TRANSLATE_NOOP("texts", "Доп. параметр"),
                                    .items = &lists::outputActions};
// Byte 15 completes the 16-byte task record.
inline constexpr Field unused15{
    .record = &task, .name = "unused15", .offset = 15, .codec = Codec::Reserved};

// Both records of this page.
inline constexpr const Record* kRecords[] = {&record, &task};
// Listed by record, and within each record by offset and then by bit.
inline constexpr const Field* kFields[] = {
    &timeZone,    &dstEnable, &unused1, &unused2,        &infoInputs,   &infoOutputs,
    &infoCleared, &unused7,   &enabled, &enabledCleared, &unused1to3,   &weekdays,
    &unused4,     &hour,      &unused5, &minute,         &unused6,      &unused7to11,
    &test,        &info,      &action,  &parameter,      &outputAction, &unused15};

} // namespace schema::clock
