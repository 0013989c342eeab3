#pragma once

#include "host/clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The serial ports COM1 to COM4. Raising DTR opens a port's device, in the format that the registers then hold, and
// dropping it closes the device. One is open at a time.

namespace pc::uart {

constexpr int port_count = 4;
constexpr std::array<int, port_count> interrupt_lines{4, 3, 4, 3};

// Registers, from a port's base address.
constexpr int data = 0;             ///< or the divisor's low byte
constexpr int interrupt_enable = 1; ///< or the divisor's high byte
constexpr int interrupt_identity = 2;
constexpr int fifo_control = 2;
constexpr int line_control = 3;
constexpr int modem_control = 4;
constexpr int line_status = 5;
constexpr int modem_status = 6;

// Their bits.
constexpr int on_received_data = 0x01;
constexpr int divisor_access = 0x80;
constexpr int dtr = 0x01, rts = 0x02, out2 = 0x08;
constexpr int transmitter_empty = 0x60;
constexpr int cts = 0x10;

/// The BIOS table, brought up to date: 0 for a port without a device. `VDN_COM1` to `VDN_COM4` name the devices; with
/// none of them set, they are those that the machine has.
std::array<std::uint16_t, port_count> base_addresses();

/// The device that could not be opened when DTR was last raised, and why.
const std::optional<std::string>& open_failure();
/// The device did not take the byte last written.
bool write_failed();

/// While the line is watched, `pc::wait` returns as soon as a byte arrives or the status may have changed.
void watch(bool on);

// The machine's side.
void reset();
std::optional<std::uint8_t> read(int port);
bool write(int port, std::uint8_t value);
bool watched();
/// The sleep of a wait while the line is watched; always short.
void sleep_until(host::Duration deadline);
void service();

} // namespace pc::uart
