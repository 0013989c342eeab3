#pragma once

#include <array>
#include <cstdint>
#include <span>

// The 8237 DMA controller, for transfers from memory to a device.

namespace pc::dma {

constexpr int channel_count = 4;

// A channel's address is at port 2 * channel, its count at the next.
constexpr int mask_port = 0x0A;
constexpr int mode_port = 0x0B;
constexpr int flip_flop_port = 0x0C;
constexpr std::array<int, channel_count> page_ports{0x87, 0x83, 0x81, 0x82};
constexpr int mask_bit = 4;

/// The conventional memory that the controller can reach: one whole page, since a transfer cannot cross into another.
inline std::array<std::uint8_t, 0x10000> memory;
constexpr int memory_address = 0x20000;

// The machine's side.
void reset();
bool write(int port, std::uint8_t value);
/// The bytes that a channel was set up for, after which it masks itself. None while it is masked.
std::span<const std::uint8_t> transfer(int channel);

} // namespace pc::dma
