/*
 * Answers the registers of four serial ports and connects one port at a time to a host device.
 * `base_addresses` has to run first, as it gives the ports their device names; a write that sets
 * DTR then opens the device. Bytes written to `data` go out at once, while `service` fetches the
 * received ones and raises the port's interrupt. `uarts` keeps the registers of each port, `line`
 * the state of the one connection.
 */
#include "pc/uart.h"

#include "host/serial.h"
#include "pc/interrupts.h"
#include "pc/port_devices.h"

#include <algorithm>

namespace pc::uart {
namespace {

using host::Duration;

constexpr std::array<std::uint16_t, port_count> bases{0x3F8, 0x2F8, 0x3E8, 0x2E8};
constexpr int register_count = 8;
constexpr int fastest_baud = 115'200;
constexpr std::uint8_t no_interrupt_pending = 0x01;

/// Neither CTS nor the user's input can end a sleep on the line, so they are looked at this often: a little
/// more than a byte takes, or a long reply would wake the program twice for each.
constexpr Duration slice = std::chrono::milliseconds(6);
/// A device that never stops talking must not keep a wait from returning.
constexpr int most_bytes_at_once = 64;

struct Uart {
    std::string device;
    std::array<std::uint8_t, register_count> registers{}; ///< `data` holds the byte received
    std::array<std::uint8_t, 2> divisor{};

    // With the divisor access bit set, offsets 0 and 1 reach the divisor instead of `data` and
    // `interrupt_enable`.
    bool is_divisor(int offset) const { return offset < 2 && (registers[line_control] & divisor_access); }

    // A control byte of 1Ah gives 5 + 2 = 7 data bits, parity value 1 + 1 = 2 and one stop bit.
    host::LineFormat format() const {
        const int control = registers[line_control];
        // A divisor of 12 gives 9600 baud. One of 0 counts as 1, to avoid a division by zero.
        return {.baud = fastest_baud / std::max(1, divisor[0] + 256 * divisor[1]),
                .data_bits = 5 + (control & 0x03),
                .parity = static_cast<host::Parity>(control & 0x08 ? 1 + (control >> 4 & 0x03) : 0),
                .stop_bits = control & 0x04 ? 2 : 1};
    }
};

std::array<Uart, port_count> uarts;

// Replaced whole when a device opens, fails to open or closes, which also ends the watching:
// `watch` has to come after DTR is raised.
struct Line {
    Uart* open = nullptr;
    std::optional<std::string> open_failure;
    bool write_failed = false;
    Duration busy_until{}; ///< few adapters tell when a byte has left, so it is given its time in any case
    bool watched = false;
} line;

Uart* uart_at(int port) {
    // Rounds the port down to a multiple of 8: 3FDh is offset 5 from 3F8h.
    const auto base = std::ranges::find(bases, port - port % register_count);
    return base == bases.end() ? nullptr : &uarts[base - bases.begin()];
}

void set_dtr(Uart& uart, bool up) {
    // Setting DTR again while a line is open changes nothing, so a program may rewrite the
    // register to alter its other bits. Only the port that holds the line can close it.
    if (up && !line.open) {
        const auto reason = host::open_serial(uart.device, uart.format());
        line = reason ? Line{.open_failure = uart.device + ": " + *reason} : Line{.open = &uart};
    } else if (!up && line.open == &uart) {
        host::close_serial();
        line = {};
    }
}

void transmit(const Uart& uart, std::uint8_t byte) {
    // A byte for a port that does not hold the line counts as failed, and must not reach the other
    // port's device.
    line.write_failed = line.open != &uart || !host::write_serial(byte);
    line.busy_until = host::now() + uart.format().byte_time();
}

} // namespace

std::array<std::uint16_t, port_count> base_addresses() {
    const auto devices = port_devices("VDN_COM", port_count, host::serial_devices);
    std::array<std::uint16_t, port_count> table{};
    for (int i = 0; i < port_count; ++i) {
        uarts[i].device = devices[i];
        table[i] = devices[i].empty() ? 0 : bases[i];
    }
    return table;
}

const std::optional<std::string>& open_failure() {
    return line.open_failure;
}

bool write_failed() {
    return line.write_failed;
}

void watch(bool on) {
    line.watched = on;
}

void reset() {
    host::close_serial();
    line = {};
    // The device names go too, until `base_addresses` is called again.
    uarts = {};
}

std::optional<std::uint8_t> read(int port) {
    const Uart* uart = uart_at(port);
    if (!uart)
        return std::nullopt;
    switch (const int offset = port % register_count) {
    case interrupt_identity: return no_interrupt_pending;
    // Both the byte's reckoned time and the host must say that it has left.
    case line_status: return host::now() >= line.busy_until && host::transmitter_empty() ? transmitter_empty : 0;
    case modem_status: return uart == line.open && host::clear_to_send() ? cts : 0;
    default: return uart->is_divisor(offset) ? uart->divisor[offset] : uart->registers[offset];
    }
}

bool write(int port, std::uint8_t value) {
    Uart* uart = uart_at(port);
    if (!uart)
        return false;
    const int offset = port % register_count;
    // Tested before `data`, which has the same offset 0; otherwise the divisor's low byte would be
    // transmitted.
    if (uart->is_divisor(offset))
        uart->divisor[offset] = value;
    else if (offset == data)
        transmit(*uart, value);
    else
        uart->registers[offset] = value;
    if (offset == modem_control)
        set_dtr(*uart, value & dtr);
    return true;
}

bool watched() {
    return line.watched;
}

void sleep_until(Duration deadline) {
    const Duration now = host::now();
    // While a byte is leaving, the sleep lasts until its time is over, otherwise one slice; an
    // earlier deadline cuts either short.
    host::sleep_on_serial(std::min(deadline, now < line.busy_until ? line.busy_until : now + slice));
}

void service() {
    for (int count = 0; line.open && count < most_bytes_at_once; ++count) {
        const auto byte = host::read_serial();
        if (!byte)
            return;
        auto& registers = line.open->registers;
        registers[data] = *byte;
        // As on a PC, OUT2 gates the interrupt, so the enable bit alone is not enough.
        if ((registers[interrupt_enable] & on_received_data) && (registers[modem_control] & out2))
            interrupts::raise(interrupt_lines[line.open - uarts.data()]);
    }
}

} // namespace pc::uart
