/*
 * Keeps the channel registers that a program sets through ports, and gives a device the stretch of
 * memory they describe. The program sets address, count and page and unmasks the channel; each
 * transfer then needs a fresh unmasking.
 */
#include "pc/dma.h"

#include <algorithm>
#include <utility>

namespace pc::dma {
namespace {

struct Channel {
    std::uint16_t address = 0;
    std::uint16_t count = 0; ///< one less than the length
    std::uint8_t page = 0;
    bool masked = true;
};

std::array<Channel, channel_count> channels;
// One flip-flop serves all channels and both registers, so each write to an address or count port
// toggles it. Writing 34h and then 12h from the cleared state gives 1234h.
bool high_byte_next = false;

void write_half(std::uint16_t& word, std::uint8_t value) {
    word = static_cast<std::uint16_t>(high_byte_next ? (word & 0x00FF) | value << 8 : (word & 0xFF00) | value);
    high_byte_next = !high_byte_next;
}

} // namespace

void reset() {
    channels = {};
}

bool write(int port, std::uint8_t value) {
    if (port < 2 * channel_count)
        write_half(port % 2 ? channels[port / 2].count : channels[port / 2].address, value);
    else if (port == mask_port)
        channels[value % channel_count].masked = value & mask_bit;
    else if (port == flip_flop_port)
        high_byte_next = false;
    else if (const auto page = std::ranges::find(page_ports, port); page != page_ports.end())
        channels[page - page_ports.begin()].page = value;
    else
        return port == mode_port;
    return true;
}

std::span<const std::uint8_t> transfer(int channel) {
    Channel& registers = channels[channel];
    // The exchange masks the channel even when the page is then found to be wrong.
    if (std::exchange(registers.masked, true) || registers.page != memory_address >> 16)
        return {};
    const auto rest = std::span(memory).subspan(registers.address);
    // The sum is an int, so a count of FFFFh means 65536 bytes instead of wrapping to 0. The
    // page's end cuts the result: address FFF0h with count FFh gives 16 bytes.
    return rest.first(std::min<std::size_t>(registers.count + 1, rest.size()));
}

} // namespace pc::dma
