#pragma once

#include "host/clock.h"

#include <cstdint>
#include <optional>

// A sound card whose DSP plays 8-bit single-cycle DMA transfers on the host's audio device.

namespace pc::sound_card {

// Ports, from the card's base.
constexpr int reset_port = 0x06;
constexpr int data_port = 0x0A;
constexpr int command_port = 0x0C; ///< read: bit 7 is set while the DSP is busy
constexpr int status_port = 0x0E;

// The DSP's commands, and its answer to a reset.
constexpr std::uint8_t play_dma = 0x14;
constexpr std::uint8_t set_time_constant = 0x40;
constexpr std::uint8_t halt_dma = 0xD0;
constexpr std::uint8_t reset_done = 0xAA;

/// The interrupt comes this long before a transfer's last sample is heard, so that the next follows without a gap.
constexpr host::Duration lead = std::chrono::milliseconds(150);

struct Jumpers {
    int base_port = 0;
    int line = 0;
    int dma_channel = 0;
};

void plug_in(Jumpers jumpers);

// The machine's side.
void reset();
std::optional<std::uint8_t> read(int port);
bool write(int port, std::uint8_t value);
/// When `service` next has something to do.
host::Duration next_deadline();
void service();

} // namespace pc::sound_card
