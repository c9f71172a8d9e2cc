#pragma once
// Blocks and regions of the configuration image: the controller's own memory layout.
#include <cstddef>

namespace layout {

constexpr std::size_t kImageSize = 23360;

constexpr std::size_t kSettingsOffset = 0;
constexpr std::size_t kSettingsSize = 5292;
constexpr std::size_t kModesMemoryOffset = 5292;
constexpr std::size_t kModesMemorySize = 10;
constexpr std::size_t kGapOffset = 5302;
constexpr std::size_t kSystemParametersOffset = 5304;
constexpr std::size_t kSystemParametersSize = 24;
constexpr std::size_t kControlPhoneListOffset = 5328;
constexpr std::size_t kControlPhoneListSize = 18032;
constexpr std::size_t kControlPhoneHeaderSize = 32;
constexpr std::size_t kControlPhoneRecordsOffset = 5360;
constexpr std::size_t kControlPhoneRecordSize = 36;
constexpr std::size_t kControlPhoneRecordCount = 500;
constexpr std::size_t kControlPhoneCheckByte = 32;

// Configuration tag: byte 0 = 1, bytes 1..8 = "v.01.02" and a zero byte.
constexpr std::size_t kConfigTagSize = 9;
constexpr std::size_t kVersionTextOffset = 3; // "01.02"
constexpr std::size_t kVersionTextSize = 5;

// Administrative password: a 9-byte text at 20..28.
constexpr std::size_t kAdminPasswordOffset = 20;
constexpr std::size_t kAdminPasswordSize = 9;

// The regions and records of the settings block are described by the field
// schema (config/schema).

} // namespace layout
