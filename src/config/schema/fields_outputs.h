/*
 * Maps the seven relay and output settings blocks onto the configuration byte image as one
 * repeated Record and its Field descriptors from schema.h. Each copy holds three padded, trimmed
 * texts followed by one byte packed with a five-bit switching list and three flags. perRecord
 * places each copy on its own page, and kRecords and kFields gather the declarations.
 */
#pragma once
// Fields of the relay and output pages: seven output records, relay 1, relay 2
// and outputs 1..5 (pages 38..44).
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"

namespace schema::outputs {

// Copy k (1..7) starts at 1832 + 52 * (k - 1). The last copy ends at byte 2195, and the first
// starts directly after the sixteenth input record.
inline constexpr Record output{.name = "output",
                               .base = 1832,
                               .size = 52,
                               .count = 7,
                               .pages = perRecord(pages::kOutputFirst),
                               .caption = QT_TRANSLATE_NOOP("texts", "Реле/выход")};

inline constexpr Field name{.record = &output,
                            .name = "name",
                            .offset = 0,
                            .codec = Codec::Text,
                            .size = 17,
                            .caption = QT_TRANSLATE_NOOP("texts", "Название"),
                            .text = TextRule{TextCopy::Padded, Trim::Both}};
inline constexpr Field activeName{.record = &output,
                                  .name = "activeName",
                                  .offset = 17,
                                  .codec = Codec::Text,
                                  .size = 17,
                                  .caption =
                                      QT_TRANSLATE_NOOP("texts", "Название активного состояния"),
                                  .text = TextRule{TextCopy::Padded, Trim::Both}};
inline constexpr Field inactiveName{
    .record = &output,
    .name = "inactiveName",
    .offset = 34,
    .codec = Codec::Text,
    .size = 17,
    .caption = QT_TRANSLATE_NOOP("texts", "Название неактивного состояния"),
    .text = TextRule{TextCopy::Padded, Trim::Both}};
// Byte 51 holds this list in bits 0..4, then enabled in bit 5, inverted in bit 6 and remoteControl
// in bit 7. The byte is therefore full, and the record needs no reserved fields.
inline constexpr Field switchingType{
    .record = &output,
    .name = "switchingType",
    .offset = 51,
    .codec = Codec::List,
    .lo = 0,
    .hi = 4,
    .caption = QT_TRANSLATE_NOOP("texts",
                                 "Тип коммутации для дистанционного управления (DTMF, SMS, DATA)"),
    .items = lists::outputSwitchingTypes};
// The page captions this box from its string table: "Разрешено" on relay pages,
// "Разрешен" on output pages.
inline constexpr Field enabled{.record = &output,
                               .name = "enabled",
                               .offset = 51,
                               .codec = Codec::Bit,
                               .lo = 5,
                               .hi = 5,
                               .caption = QT_TRANSLATE_NOOP("texts", "Разрешено")};
inline constexpr Field inverted{.record = &output,
                                .name = "inverted",
                                .offset = 51,
                                .codec = Codec::Bit,
                                .lo = 6,
                                .hi = 6,
                                .caption = QT_TRANSLATE_NOOP("texts", "Инверсия выхода")};
inline constexpr Field remoteControl{
    .record = &output,
    .name = "remoteControl",
    .offset = 51,
    .codec = Codec::Bit,
    .lo = 7,
    .hi = 7,
    .caption = QT_TRANSLATE_NOOP("texts", "Разрешено управлять дистанционно (DTMF, SMS, DATA)")};

inline constexpr const Record* kRecords[] = {&output};
// The seven fields, in offset order, cover every byte of the 52-byte record: three 17-byte texts
// (0..50) and the packed byte 51.
inline constexpr const Field* kFields[] = {&name,    &activeName, &inactiveName, &switchingType,
                                           &enabled, &inverted,   &remoteControl};

} // namespace schema::outputs
