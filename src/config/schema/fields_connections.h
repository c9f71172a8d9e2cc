#pragma once
// Fields of the connection pages.
#include "config/schema/schema.h"

namespace schema::connections {

inline constexpr std::span<const Record* const> kRecords{};
inline constexpr std::span<const Field* const> kFields{};

} // namespace schema::connections
