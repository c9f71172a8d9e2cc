/*
 * Describes where each inputs setting lives in the configuration byte image, as constexpr Record
 * and Field descriptors that use the types from schema.h. A Record gives a base address, a size
 * and, for repeated blocks, a count of equal copies, plus the pages that show it. A Field points
 * at its Record and gives a byte offset inside one copy, a codec, and an optional inclusive bit
 * range lo..hi, so several settings can share one byte. Reserved fields fill the bits no setting
 * uses. kRecords and kFields gather everything declared here, and perimeterLink is placed on the
 * perimeter pages through perElement rather than on its input's page.
 */
#pragma once
// Fields of the inputs pages: the settings common to all inputs (page 20) and
// the 16 input records (pages 21..36). Byte +56 of each input record holds the
// input's links to the four perimeters, which only the perimeter pages edit.
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"

namespace schema::inputs {

// Has no count, so it is a single copy spanning bytes 356 and 357, shown on the one common inputs
// page.
inline constexpr Record common{.name = "inputCommon",
                               .base = 356,
                               .size = 2,
                               .pages = onPage(pages::kInputCommon),
                               .caption = QT_TRANSLATE_NOOP("texts", "Входы - общие параметры")};
// Copy k (1..16) starts at 360 + 92 * (k - 1); input 16 starts at 1740 and ends at byte 1831, and
// the output records begin at 1832. perRecord gives each copy its own page, starting from
// kInputFirst.
inline constexpr Record input{.name = "input",
                              .base = 360,
                              .size = 92,
                              .count = 16,
                              .pages = perRecord(pages::kInputFirst),
                              .caption = QT_TRANSLATE_NOOP("texts", "Вход")};

// Common settings, bytes 356..357.
inline constexpr Field sensorPowerMode{
    .record = &common,
    .name = "sensorPowerMode",
    .offset = 0,
    .codec = Codec::List,
    .lo = 0,
    .hi = 0,
    .caption = QT_TRANSLATE_NOOP("texts", "Порт питания датчиков (10VS)"),
    .items = lists::sensorPowerModes};
// Byte 356 is split into bit 0 for sensorPowerMode, bits 1..3 here and bits 4..7 for rescanDelay.
// The ranges must not overlap, so widening one of them means narrowing a neighbour.
inline constexpr Field loopPowerResetTime{
    .record = &common,
    .name = "loopPowerResetTime",
    .offset = 0,
    .codec = Codec::List,
    .lo = 1,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP(
        "texts",
        "Время снятия питания в случае формирования тревоги от любого ассоциированного входа"),
    .items = lists::loopPowerResetTimes};
// Four bits, so the stored value can range from 0 to 15.
inline constexpr Field rescanDelay{
    .record = &common,
    .name = "rescanDelay",
    .offset = 0,
    .codec = Codec::List,
    .lo = 4,
    .hi = 7,
    .caption =
        QT_TRANSLATE_NOOP("texts", "Время восстановления опроса входов после подачи питания"),
    .items = lists::inputRescanDelays};
// Uses bits 0..2 of byte 357; unused357 holds the other five bits.
inline constexpr Field powerUpScanDelay{
    .record = &common,
    .name = "powerUpScanDelay",
    .offset = 1,
    .codec = Codec::List,
    .lo = 0,
    .hi = 2,
    .caption = QT_TRANSLATE_NOOP(
        "texts",
        "Задержка опроса входов при включении или при выходе из режима пониженного потребления"),
    .items = lists::powerUpScanDelays};
// Reserved entries carry no caption or list and exist only to account for bits that no setting
// uses.
inline constexpr Field unused357{.record = &common,
                                 .name = "unused357",
                                 .offset = 1,
                                 .codec = Codec::Reserved,
                                 .lo = 3,
                                 .hi = 7};

// Input record, 92 bytes. The names lose the blanks around them, as every
// text does unless a rule keeps them.
inline constexpr Field name{.record = &input,
                            .name = "name",
                            .offset = 0,
                            .codec = Codec::Text,
                            .size = 17,
                            .caption = QT_TRANSLATE_NOOP("texts", "Название входа"),
                            .text = TextRule{TextCopy::Padded, Trim::Both}};
// Each 17-byte text starts where the previous one ends (0, 17, 34), so the three names fill bytes
// 0..50. Changing one size shifts every later offset.
inline constexpr Field activeName{
    .record = &input,
    .name = "activeName",
    .offset = 17,
    .codec = Codec::Text,
    .size = 17,
    .caption = QT_TRANSLATE_NOOP("texts", "Название активного состояния входа"),
    .text = TextRule{TextCopy::Padded, Trim::Both}};
// Ends at byte 50, just before the reserved byte 51.
inline constexpr Field inactiveName{
    .record = &input,
    .name = "inactiveName",
    .offset = 34,
    .codec = Codec::Text,
    .size = 17,
    .caption = QT_TRANSLATE_NOOP("texts", "Название пассивного состояния входа"),
    .text = TextRule{TextCopy::Padded, Trim::Both}};
// Gives no size or bit range and fills the single byte between the names and the bit-packed bytes
// at 52.
inline constexpr Field unused51{
    .record = &input, .name = "unused51", .offset = 51, .codec = Codec::Reserved};
// Byte 52 packs this field in bits 0..3, activeLevel in bits 4..6 and alwaysWatched in bit 7, so
// the whole byte is used.
inline constexpr Field averagingTime{
    .record = &input,
    .name = "averagingTime",
    .offset = 52,
    .codec = Codec::List,
    .lo = 0,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP("texts", "Время усреднения входного сгнала"),
    .items = lists::inputAveragingTimes};
inline constexpr Field activeLevel{.record = &input,
                                   .name = "activeLevel",
                                   .offset = 52,
                                   .codec = Codec::List,
                                   .lo = 4,
                                   .hi = 6,
                                   .caption =
                                       QT_TRANSLATE_NOOP("texts", "Активный входной уровень"),
                                   .items = lists::inputActiveLevels};
// A Bit codec with lo equal to hi names a single bit, here the top bit of byte 52.
inline constexpr Field alwaysWatched{
    .record = &input,
    .name = "alwaysWatched",
    .offset = 52,
    .codec = Codec::Bit,
    .lo = 7,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Всегда контролировать этот вход (24 часа в сутки)")};
// Six bits (0..5) hold at most 63, which matches max. Bits 6..7 of byte 53 are unused53.
inline constexpr Field recoveryTime{
    .record = &input,
    .name = "recoveryTime",
    .offset = 53,
    .codec = Codec::Unsigned,
    .lo = 0,
    .hi = 5,
    .caption = QT_TRANSLATE_NOOP(
        "texts", "Время восстановления опроса входа  после возникновения тревожного события, Мин"),
    .min = 0,
    .max = 63,
    .unit = QT_TRANSLATE_NOOP("texts", "Мин")};
inline constexpr Field unused53{
    .record = &input, .name = "unused53", .offset = 53, .codec = Codec::Reserved, .lo = 6, .hi = 7};
// Six bits of byte 54 hold the delay choice. outputDrive takes the remaining bits 6..7.
inline constexpr Field delayTime{
    .record = &input,
    .name = "delayTime",
    .offset = 54,
    .codec = Codec::List,
    .lo = 0,
    .hi = 5,
    .caption = QT_TRANSLATE_NOOP(
        "texts",
        "Задержка формирования тревожного события и управления реле при активизации входа"),
    .items = lists::inputDelayTimes};
inline constexpr Field outputDrive{.record = &input,
                                   .name = "outputDrive",
                                   .offset = 54,
                                   .codec = Codec::List,
                                   .lo = 6,
                                   .hi = 7,
                                   .caption =
                                       QT_TRANSLATE_NOOP("texts", "Все реле/выходы управляются"),
                                   .items = lists::inputOutputDriveModes};
inline constexpr Field unused55bit0{.record = &input,
                                    .name = "unused55bit0",
                                    .offset = 55,
                                    .codec = Codec::Reserved,
                                    .lo = 0,
                                    .hi = 0};
// Only bits 1..3 of byte 55 carry a setting; unused55bit0 and unused55high reserve bit 0 and bits
// 4..7.
inline constexpr Field sensorType{.record = &input,
                                  .name = "sensorType",
                                  .offset = 55,
                                  .codec = Codec::List,
                                  .lo = 1,
                                  .hi = 3,
                                  .caption = QT_TRANSLATE_NOOP("texts", "Тип входа"),
                                  .items = lists::inputSensorTypes};
inline constexpr Field unused55high{.record = &input,
                                    .name = "unused55high",
                                    .offset = 55,
                                    .codec = Codec::Reserved,
                                    .lo = 4,
                                    .hi = 7};
// Link of this input to perimeter e + 1, a three-state box on that perimeter's
// page: 0 clear, 1 greyed, 2 ticked; 3 loads as clear.
inline constexpr Field perimeterLink{.record = &input,
                                     .name = "perimeterLink",
                                     .offset = 56,
                                     .codec = Codec::Unsigned,
                                     .lo = 0,
                                     .hi = 1,
                                     .count = 4,
                                     .caption =
                                         QT_TRANSLATE_NOOP("texts", "Связанные с периметром входы"),
                                     .pages = perElement(pages::kPerimeterFirst),
                                     .min = 0,
                                     .max = 2};
// Byte 57 sits between the link byte 56 and the two-byte thresholds at 58..61.
inline constexpr Field unused57{
    .record = &input, .name = "unused57", .offset = 57, .codec = Codec::Reserved};
// The page keeps lower <= upper when the track bars move.
inline constexpr Field lowThreshold{.record = &input,
                                    .name = "lowThreshold",
                                    .offset = 58,
                                    .codec = Codec::Unsigned,
                                    .size = 2,
                                    .caption = QT_TRANSLATE_NOOP("texts", "Нижняя граница"),
                                    .min = 0,
                                    .max = 4095};
// Occupies bytes 60..61, directly after lowThreshold at 58..59. Both take 0..4095, the largest
// value twelve bits can hold, although each has two bytes of storage.
inline constexpr Field highThreshold{.record = &input,
                                     .name = "highThreshold",
                                     .offset = 60,
                                     .codec = Codec::Unsigned,
                                     .size = 2,
                                     .caption = QT_TRANSLATE_NOOP("texts", "Верхняя граница"),
                                     .min = 0,
                                     .max = 4095};
// Byte 62 packs this two-bit list at bits 0..1, notArmingWhenActive at bit 2, a reserved bit 3 and
// intercomNumber at bits 4..7.
inline constexpr Field activationCount{.record = &input,
                                       .name = "activationCount",
                                       .offset = 62,
                                       .codec = Codec::List,
                                       .lo = 0,
                                       .hi = 1,
                                       .caption = QT_TRANSLATE_NOOP("texts", "минимум"),
                                       .items = lists::inputActivationCounts};
inline constexpr Field notArmingWhenActive{
    .record = &input,
    .name = "notArmingWhenActive",
    .offset = 62,
    .codec = Codec::Bit,
    .lo = 2,
    .hi = 2,
    .caption =
        QT_TRANSLATE_NOOP("texts", "Не переходить в режим Охрана при активном состоянии входа")};
inline constexpr Field unused62bit3{.record = &input,
                                    .name = "unused62bit3",
                                    .offset = 62,
                                    .codec = Codec::Reserved,
                                    .lo = 3,
                                    .hi = 3};
// Four bits give room for up to 16 stored values.
inline constexpr Field intercomNumber{
    .record = &input,
    .name = "intercomNumber",
    .offset = 62,
    .codec = Codec::List,
    .lo = 4,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP(
        "texts", "Установить голосовое соединение для связи через внешнее переговорное "
                 "устройство, по номеру"),
    .items = lists::inputIntercomNumbers};
// Inputs 9..16 show their power source disabled; the store writes it back unchanged.
inline constexpr Field powerSource{
    .record = &input,
    .name = "powerSource",
    .offset = 63,
    .codec = Codec::List,
    .lo = 0,
    .hi = 1,
    .caption = QT_TRANSLATE_NOOP("texts", "Источник питания датчиков поключенных к этому входу"),
    .items = lists::inputPowerSources};
// Byte 63 is four two-bit fields: powerSource at 0..1, this one at 2..3, and the two mode-change
// lists at 4..5 and 6..7.
inline constexpr Field alarmTries{
    .record = &input,
    .name = "alarmTries",
    .offset = 63,
    .codec = Codec::List,
    .lo = 2,
    .hi = 3,
    .caption = QT_TRANSLATE_NOOP("texts", "В одной охранной сессии формировать тревожные события"),
    .items = lists::inputAlarmTries};
// Hidden lists, still stored and loaded.
inline constexpr Field activationModeChange{
    .record = &input,
    .name = "activationModeChange",
    .offset = 63,
    .codec = Codec::List,
    .lo = 4,
    .hi = 5,
    .caption = QT_TRANSLATE_NOOP("texts", "Смена режима при переходе в акт. сост."),
    .items = lists::inputModeChanges};
// Shares lists::inputModeChanges with activationModeChange, so both two-bit ranges take the same
// set of choices.
inline constexpr Field deactivationModeChange{
    .record = &input,
    .name = "deactivationModeChange",
    .offset = 63,
    .codec = Codec::List,
    .lo = 6,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Смена режима при переходе в пасс. сост."),
    .items = lists::inputModeChanges};
// Byte 64 holds this list in bits 0..3, sendGps in bit 4 and unused64 in bits 5..7.
inline constexpr Field alarmWindow{.record = &input,
                                   .name = "alarmWindow",
                                   .offset = 64,
                                   .codec = Codec::List,
                                   .lo = 0,
                                   .hi = 3,
                                   .caption = QT_TRANSLATE_NOOP("texts", "активизации за время"),
                                   .items = lists::inputAlarmWindows};
// Hidden check box, still stored and loaded.
inline constexpr Field sendGps{.record = &input,
                               .name = "sendGps",
                               .offset = 64,
                               .codec = Codec::Bit,
                               .lo = 4,
                               .hi = 4,
                               .caption = QT_TRANSLATE_NOOP("texts", "Отправить GPS информацию")};
inline constexpr Field unused64{
    .record = &input, .name = "unused64", .offset = 64, .codec = Codec::Reserved, .lo = 5, .hi = 7};
// Three bytes (65..67), so the float scaleMin starts at offset 68.
inline constexpr Field unused65{
    .record = &input, .name = "unused65", .offset = 65, .codec = Codec::Reserved, .size = 3};
// Equal scale ends are stored as min - 1 and max + 1.
inline constexpr Field scaleMin{.record = &input,
                                .name = "scaleMin",
                                .offset = 68,
                                .codec = Codec::Float,
                                .size = 4,
                                .caption = QT_TRANSLATE_NOOP("texts", "Минимальное значение")};
// Takes bytes 72..75, right after scaleMin at 68..71. If both ends are typed as 5, the stored pair
// is 4 and 6.
inline constexpr Field scaleMax{.record = &input,
                                .name = "scaleMax",
                                .offset = 72,
                                .codec = Codec::Float,
                                .size = 4,
                                .caption = QT_TRANSLATE_NOOP("texts", "Максимальное значение")};
// Seven elements start at 76, and deactivationActions starts at 83 = 76 + 7, so each action takes
// one byte. Both lists draw on lists::outputActions.
inline constexpr Field activationActions{
    .record = &input,
    .name = "activationActions",
    .offset = 76,
    .codec = Codec::List,
    .count = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "При переходе в акт. сост."),
    .items = lists::outputActions};
// Takes bytes 83..89.
inline constexpr Field deactivationActions{
    .record = &input,
    .name = "deactivationActions",
    .offset = 83,
    .codec = Codec::List,
    .count = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "При переходе в пасс. сост."),
    .items = lists::outputActions};
// Takes bytes 90..91, ending at byte 91, the last of the 92-byte record. Any new field has to fit
// inside the reserved ranges.
inline constexpr Field unused90{
    .record = &input, .name = "unused90", .offset = 90, .codec = Codec::Reserved, .size = 2};

// The common record comes before the repeated input record.
inline constexpr const Record* kRecords[] = {&common, &input};
// Lists all 40 fields declared above, reserved ones included, with the common record first and
// each record's fields in offset order.
inline constexpr const Field* kFields[] = {&sensorPowerMode,
                                           &loopPowerResetTime,
                                           &rescanDelay,
                                           &powerUpScanDelay,
                                           &unused357,
                                           &name,
                                           &activeName,
                                           &inactiveName,
                                           &unused51,
                                           &averagingTime,
                                           &activeLevel,
                                           &alwaysWatched,
                                           &recoveryTime,
                                           &unused53,
                                           &delayTime,
                                           &outputDrive,
                                           &unused55bit0,
                                           &sensorType,
                                           &unused55high,
                                           &perimeterLink,
                                           &unused57,
                                           &lowThreshold,
                                           &highThreshold,
                                           &activationCount,
                                           &notArmingWhenActive,
                                           &unused62bit3,
                                           &intercomNumber,
                                           &powerSource,
                                           &alarmTries,
                                           &activationModeChange,
                                           &deactivationModeChange,
                                           &alarmWindow,
                                           &sendGps,
                                           &unused64,
                                           &unused65,
                                           &scaleMin,
                                           &scaleMax,
                                           &activationActions,
                                           &deactivationActions,
                                           &unused90};

} // namespace schema::inputs
