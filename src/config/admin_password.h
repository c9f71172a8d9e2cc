#pragma once
// The administrative password in the image: a 9-byte text field at 20..28.
// The log-in sends bytes 20..27 and a zero byte; everything that reads or
// sets the password goes through these two functions.
#include "config/config_image.h"

#include <QString>
#include <array>
#include <cstdint>

using AdminPasswordBytes = std::array<std::uint8_t, layout::kAdminPasswordSize>;

// What the log-in sends: bytes 20..27 of the image and a zero byte.
AdminPasswordBytes AdminPassword(const ConfigImage& image);
// Stores `text` (at most 8 characters) zero-padded into bytes 20..28.
void SetAdminPassword(ConfigImage& image, const QString& text);
