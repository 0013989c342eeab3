#pragma once

#include <cstdint>

namespace pc {

// The I/O ports. Where no device answers, a read gives FFh and a write is lost.
std::uint8_t in(int port);
/// Writes the low byte of `value`.
void out(int port, int value);

} // namespace pc
