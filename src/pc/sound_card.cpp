/*
 * Turns port writes into DSP commands and plays the DMA transfers that they ask for. The play
 * command only notes how many samples are wanted; `service` begins the transfer, and later raises
 * the interrupt and closes the audio device when the clock has passed the times set for them.
 * `next_deadline` tells when that is. One `card` and one `dsp` hold all the state.
 */
#include "pc/sound_card.h"

#include "host/audio.h"
#include "pc/dma.h"
#include "pc/interrupts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pc::sound_card {
namespace {

using host::Duration;
using host::never;
using host::now;

/// The silence after which the audio device is given back.
constexpr Duration idle_time = std::chrono::seconds(2);

std::optional<Jumpers> card;

struct Dsp {
    std::vector<std::uint8_t> command; ///< with the arguments that have come so far
    std::optional<std::uint8_t> answer;
    Duration sample_time{1};
    std::size_t samples_wanted = 0; ///< by a transfer that has not begun
    Duration sound_ends{};
    Duration interrupt_due = never;
    Duration close_due = never;
} dsp;

void halt() {
    host::stop_audio();
    dsp.samples_wanted = 0;
    dsp.sound_ends = now();
    dsp.interrupt_due = never;
    dsp.close_due = now() + idle_time;
}

void receive_command(std::uint8_t byte) {
    auto& command = dsp.command;
    command.push_back(byte);
    const std::size_t length = command[0] == play_dma ? 3 : command[0] == set_time_constant ? 2 : 1;
    if (command.size() < length)
        return;
    switch (command[0]) {
    // The length comes low byte first, less one: FFh and 0Fh give 255 + 256 * 15 + 1 = 4096
    // samples.
    case play_dma: dsp.samples_wanted = command[1] + 256 * command[2] + 1; break;
    // From 1 to 256, never 0, so the rate can be divided by it. A constant of 131 gives 125
    // microseconds, or 8000 samples a second.
    case set_time_constant: dsp.sample_time = Duration(256 - command[1]); break;
    case halt_dma: halt(); break;
    default: break;
    }
    command.clear();
}

/// The clock tells when a transfer ends, and not the audio device: there may be none.
void begin_transfer() {
    auto samples = dma::transfer(card->dma_channel);
    samples = samples.first(std::min(samples.size(), std::exchange(dsp.samples_wanted, 0)));
    host::play_audio(samples, static_cast<int>(std::chrono::seconds(1) / dsp.sample_time));
    // A transfer begun while the last one still sounds is timed to follow it: with 100 ms left,
    // 500 ms more end in 600 ms, and the interrupt is due in 450.
    dsp.sound_ends = std::max(dsp.sound_ends, now()) + dsp.sample_time * std::ssize(samples);
    dsp.interrupt_due = dsp.sound_ends - lead;
    dsp.close_due = dsp.sound_ends + idle_time;
}

void reset_dsp() {
    host::close_audio();
    dsp = {.answer = reset_done};
}

} // namespace

void plug_in(Jumpers jumpers) {
    card = jumpers;
}

void reset() {
    host::close_audio();
    card.reset();
    // Leaves nothing due, so that `service` does not reach for the card that is gone.
    dsp = {};
}

std::optional<std::uint8_t> read(int port) {
    if (!card)
        return std::nullopt;
    switch (port - card->base_port) {
    case data_port: return std::exchange(dsp.answer, std::nullopt);
    case command_port: return 0;
    case status_port: return dsp.answer ? 0x80 : 0;
    default: return std::nullopt;
    }
}

bool write(int port, std::uint8_t value) {
    if (!card)
        return false;
    switch (port - card->base_port) {
    case reset_port: reset_dsp(); return true;
    case command_port: receive_command(value); return true;
    default: return false;
    }
}

Duration next_deadline() {
    return dsp.samples_wanted ? now() : std::min(dsp.interrupt_due, dsp.close_due);
}

void service() {
    // Comes before `begin_transfer`, which sets a new `interrupt_due` and would lose the one that
    // is due now.
    if (now() >= dsp.interrupt_due) {
        dsp.interrupt_due = never;
        interrupts::raise(card->line);
    }
    if (dsp.samples_wanted)
        begin_transfer();
    // Comes after `begin_transfer`, which puts `close_due` off, so that the device is not closed
    // under a new transfer.
    if (now() >= dsp.close_due) {
        dsp.close_due = never;
        host::close_audio();
    }
}

} // namespace pc::sound_card
