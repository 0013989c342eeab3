#pragma once

#include <cstdint>
#include <optional>

// The interrupt vectors and the 8259 controller. Handlers run inside `pc::wait` only, so no code has to guard against
// them.

namespace pc::interrupts {

constexpr int command_port = 0x20;
constexpr int mask_port = 0x21;
constexpr std::uint8_t end_of_interrupt = 0x20;
/// The vector of line 0. The mask covers lines 0 to 7; any other is always open.
constexpr std::uint8_t first_vector = 8;

/// Null does nothing.
using Handler = void (*)();

/// Returns the handler that was there.
Handler set_vector(std::uint8_t number, Handler handler);

// The machine's side.
void reset();
std::optional<std::uint8_t> read(int port);
bool write(int port, std::uint8_t value);
/// Runs a line's handler, unless the line is masked or the last handler has not ended its interrupt.
void raise(int line);

} // namespace pc::interrupts
