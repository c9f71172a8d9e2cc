#pragma once
// Bytes of the settings block that belong to no page: the configuration tag,
// the unused gaps between regions and the reserved region.
#include "config/schema/schema.h"

namespace schema::block {

inline constexpr Record record{.name = "block", .base = 0, .size = 5292};

// Byte 0 = 1, then "v.01.02" and a zero byte; a block read from a controller
// with another tag is replaced by the defaults.
inline constexpr Field tag{.record = &record,
                           .name = "tag",
                           .offset = 0,
                           .codec = Codec::Reserved,
                           .size = 9,
                           .caption = QT_TRANSLATE_NOOP("texts", "Формат конфигурации")};
inline constexpr Field unused9{
    .record = &record, .name = "unused9", .offset = 9, .codec = Codec::Reserved, .size = 3};
inline constexpr Field unused15{
    .record = &record, .name = "unused15", .offset = 15, .codec = Codec::Reserved, .size = 5};
inline constexpr Field unused358{
    .record = &record, .name = "unused358", .offset = 358, .codec = Codec::Reserved, .size = 2};
inline constexpr Field unused2818{
    .record = &record, .name = "unused2818", .offset = 2818, .codec = Codec::Reserved, .size = 2};
inline constexpr Field unused2841{
    .record = &record, .name = "unused2841", .offset = 2841, .codec = Codec::Reserved};
inline constexpr Field unused2851{
    .record = &record, .name = "unused2851", .offset = 2851, .codec = Codec::Reserved};
inline constexpr Field unused2938{
    .record = &record, .name = "unused2938", .offset = 2938, .codec = Codec::Reserved, .size = 2};
// Edited by no page; keeps its default bytes (3080 = 16, 3081 = 14, 3082 = 100,
// 3084 = 60).
inline constexpr Field reserved3072{.record = &record,
                                    .name = "reserved3072",
                                    .offset = 3072,
                                    .codec = Codec::Reserved,
                                    .size = 15};
inline constexpr Field unused3291{
    .record = &record, .name = "unused3291", .offset = 3291, .codec = Codec::Reserved};

inline constexpr const Record* kRecords[] = {&record};
inline constexpr const Field* kFields[] = {&tag,          &unused9,    &unused15,   &unused358,
                                           &unused2818,   &unused2841, &unused2851, &unused2938,
                                           &reserved3072, &unused3291};

} // namespace schema::block
