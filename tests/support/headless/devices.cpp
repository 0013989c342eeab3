/*
 * Stands in for the serial port, printer and sound of the host with state kept in memory. Opening
 * a line sets its format, which marks it as open for the other calls; bytes written are handed to
 * the simulated device, whose replies queue up with their arrival times. Time is the simulated
 * clock, moved forward by sleeping.
 */
#include "support/headless/devices.h"

#include "host/audio.h"
#include "host/printer.h"
#include "support/headless/headless.h"

#include <algorithm>

namespace host {

using headless::devices;

namespace {

headless::SerialDevice* open_device() {
    for (auto& [name, device] : devices.serial)
        if (device.format)
            return &device;
    return nullptr;
}

Duration next_arrival() {
    // With no line open or nothing queued, the result is never, which lies after any time;
    // read_serial relies on this before it touches the queue.
    const auto* device = open_device();
    return device && !device->replies.empty() ? device->replies.front().first : never;
}

} // namespace

std::vector<std::string> serial_devices() {
    std::vector<std::string> names;
    for (const auto& [name, device] : devices.serial)
        names.push_back(name);
    return names;
}

std::optional<std::string> open_serial(const std::string& name, LineFormat format) {
    if (!devices.serial.contains(name))
        return "missing";
    // Old replies are dropped even if the device then refuses.
    auto& device = devices.serial.at(name);
    device.replies.clear();
    if (!device.refusal)
        device.format = format;
    return device.refusal;
}

void close_serial() {
    if (auto* device = open_device())
        device->format.reset();
}

bool clear_to_send() {
    return open_device() && open_device()->cts;
}

bool transmitter_empty() {
    return true;
}

bool write_serial(std::uint8_t byte) {
    auto* device = open_device();
    if (!device || !device->takes_writes)
        return false;
    // The byte takes one byte time to go out and each reply one more: sent at 10 ms with 1 ms a
    // byte, replies arrive at 12, 13 and so on.
    Duration arrival = now() + device->format->byte_time();
    for (const std::uint8_t reply : device->receive(byte))
        device->replies.emplace_back(arrival += device->format->byte_time(), reply);
    return true;
}

std::optional<std::uint8_t> read_serial() {
    if (next_arrival() > now())
        return std::nullopt;
    auto& replies = open_device()->replies;
    const std::uint8_t byte = replies.front().second;
    replies.pop_front();
    return byte;
}

void sleep_on_serial(Duration deadline) {
    // Wakes at the deadline or the next reply, whichever is earlier, and does not turn the clock
    // back.
    headless::desktop.clock = std::max(now(), std::min(deadline, next_arrival()));
}

std::vector<std::string> printer_devices() {
    return {};
}

void play_audio(std::span<const std::uint8_t> samples, int rate) {
    devices.audio.push_back({{samples.begin(), samples.end()}, rate, now()});
    devices.audio_open = true;
}

void stop_audio() {
    devices.audio.clear();
}

void close_audio() {
    devices.audio_open = false;
}

} // namespace host
