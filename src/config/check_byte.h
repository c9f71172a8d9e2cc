#pragma once
// The check byte the controller uses everywhere: the two's complement of the
// XOR of the bytes, so that the XOR of the bytes and their check byte is 0.
// Frames on the wire, the .cnt file and the control-phone records all carry it.
#include <cstddef>
#include <cstdint>

// "abc" gives 0xA0; no bytes, or a single 0, give 0.
std::uint8_t CheckByteOf(const std::uint8_t* bytes, std::size_t count);
