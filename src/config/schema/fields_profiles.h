/*
 * Maps a profile page onto one 122-byte record: a padded 17-byte name, sixteen 6-byte input
 * blocks, and seven output action bytes. The block fields are described once, and count 16 with a
 * 48-bit stride repeats them for each input. The record has count 8, so one set of Field
 * descriptions serves eight profiles. Reserved fields cover the bytes and bits no control edits,
 * and kRecords and kFields gather everything.
 */
#pragma once
// Fields of the profile pages: one record per profile page. Bytes the page does
// not list keep what they hold.
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"

namespace schema::profiles {

// 122 bytes = 17 name + 1 reserved + 16 × 6 block bytes + 7 actions + 1 reserved, and count makes
// eight such records.
inline constexpr Record profile{.name = "profile",
                                .base = 4316,
                                .size = 122,
                                .count = 8,
                                .pages = perRecord(pages::kProfileFirst),
                                .caption = QT_TRANSLATE_NOOP("texts", "Профиль")};

// At most 16 characters; byte +16 is always written 0.
inline constexpr Field name{.record = &profile,
                            .name = "name",
                            .offset = 0,
                            .codec = Codec::Text,
                            .size = 17,
                            .caption = QT_TRANSLATE_NOOP("texts", "Название профиля"),
                            .text = {.copy = TextCopy::Padded, .trim = Trim::Both}};
// Byte +17, just after the 17-byte name; no control on the page edits it.
inline constexpr Field unused17{
    .record = &profile, .name = "unused17", .offset = 17, .codec = Codec::Reserved};

// Sixteen input blocks of 6 bytes from +18, one per input.
inline constexpr std::uint16_t kBlockBits = 6 * 8;

// Bit 0 of each block's first byte. With strideBits 48 (6 bytes), input k (0-based) uses byte 18 +
// 6k, so input 16 is at +108.
inline constexpr Field inputEnabled{
    .record = &profile,
    .name = "inputEnabled",
    .offset = 18,
    .codec = Codec::Bit,
    .lo = 0,
    .hi = 0,
    .count = 16,
    .strideBits = kBlockBits,
    .caption = QT_TRANSLATE_NOOP("texts", "Границы тревожной зоны входа в профиле")};
// Bits 1-7 of the same first block byte, repeated for all 16 blocks.
inline constexpr Field unusedBlockBits{.record = &profile,
                                       .name = "unusedBlockBits",
                                       .offset = 18,
                                       .codec = Codec::Reserved,
                                       .lo = 1,
                                       .hi = 7,
                                       .count = 16,
                                       .strideBits = kBlockBits};
// The second byte of each block (19 + 6k), which no input uses.
inline constexpr Field unusedBlockByte{.record = &profile,
                                       .name = "unusedBlockByte",
                                       .offset = 19,
                                       .codec = Codec::Reserved,
                                       .count = 16,
                                       .strideBits = kBlockBits};
// The page keeps the lower boundary at or below the upper one.
inline constexpr Field lowerThreshold{.record = &profile,
                                      .name = "lowerThreshold",
                                      .offset = 20,
                                      .codec = Codec::Unsigned,
                                      .size = 2,
                                      .count = 16,
                                      .strideBits = kBlockBits,
                                      .caption = QT_TRANSLATE_NOOP("texts/profile", "Н"),
                                      .min = 0,
                                      .max = 4095};
// Block bytes +4..+5. Example: input 3 (k = 2) has its lower threshold at 20 + 12 = 32 and its
// upper at 22 + 12 = 34. 4095 is the largest 12-bit value, so both fit their 2 bytes.
inline constexpr Field upperThreshold{.record = &profile,
                                      .name = "upperThreshold",
                                      .offset = 22,
                                      .codec = Codec::Unsigned,
                                      .size = 2,
                                      .count = 16,
                                      .strideBits = kBlockBits,
                                      .caption = QT_TRANSLATE_NOOP("texts/profile", "В"),
                                      .min = 0,
                                      .max = 4095};
// OutputAction per output, in OutputIndex order.
inline constexpr Field actions{.record = &profile,
                               .name = "actions",
                               .offset = 114,
                               .codec = Codec::List,
                               .count = 7,
                               .caption =
                                   QT_TRANSLATE_NOOP("texts", "Воздействие на реле / выходы"),
                               .items = &lists::outputActions};
// The last byte of the record: the 7 actions from +114 end at +120, so +121 completes the 122
// bytes.
inline constexpr Field unused121{
    .record = &profile, .name = "unused121", .offset = 121, .codec = Codec::Reserved};

inline constexpr const Record* kRecords[] = {&profile};
// Each repeated field appears once; its count and stride cover all of its copies.
inline constexpr const Field* kFields[] = {
    &name,           &unused17,       &inputEnabled, &unusedBlockBits, &unusedBlockByte,
    &lowerThreshold, &upperThreshold, &actions,      &unused121};

} // namespace schema::profiles
