#pragma once

#include "host/clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One serial device is open at a time. While none is, the line is never ready and brings nothing.

namespace host {

enum class Parity { none, odd, even, mark, space };

struct LineFormat {
    int baud = 0;
    int data_bits = 0;
    Parity parity = Parity::none;
    int stop_bits = 0;

    constexpr Duration byte_time() const {
        const int bits = 1 + data_bits + (parity != Parity::none) + stop_bits;
        return Duration(std::chrono::seconds(bits)) / baud;
    }

    friend bool operator==(const LineFormat&, const LineFormat&) = default;
};

/// The machine's USB adapters, then its on-board ports.
std::vector<std::string> serial_devices();

/// Opens a device raw, with DTR and RTS up. Returns why it could not, or nothing when it did.
std::optional<std::string> open_serial(const std::string& device, LineFormat format);
/// Gives the last byte a moment to leave, and the device its settings back.
void close_serial();

// None of these sleeps.
bool clear_to_send();
/// As far as the device can tell: an adapter may still hold a byte.
bool transmitter_empty();
bool write_serial(std::uint8_t byte);
std::optional<std::uint8_t> read_serial();

/// Sleeps until the deadline, or until there may be a byte to read. The user's input does not end it.
void sleep_on_serial(Duration deadline);

} // namespace host
