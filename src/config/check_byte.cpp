/*
 * Computes the controller's check byte from a run of bytes.
 */
#include "config/check_byte.h"

std::uint8_t CheckByteOf(const std::uint8_t* bytes, std::size_t count) {
    std::uint8_t x = 0;
    for (std::size_t i = 0; i < count; ++i)
        x ^= bytes[i];
    // When x is 0, 0x100 narrows to 0.
    return static_cast<std::uint8_t>(0x100 - x);
}
