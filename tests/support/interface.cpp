/*
 * Plays the far end of the cable: `receive` logs each byte, lets `obey` change the state and
 * returns the feedback bytes. One mutex guards that state, as the test and the connection may use
 * different threads.
 */
#include "support/interface.h"

#include <utility>

namespace {

constexpr int coil_off = 32, green = 33, red = 34, go = 96, stop = 97, read_feedback = 128;

} // namespace

Bytes Interface::bytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

Bytes Interface::take_bytes() {
    const std::lock_guard lock(mutex_);
    return std::exchange(bytes_, {});
}

bool Interface::coil_on() const {
    const std::lock_guard lock(mutex_);
    return coil_on_;
}

bool Interface::stopped() const {
    const std::lock_guard lock(mutex_);
    return stopped_;
}

void Interface::set_contact(int number, bool occupied) {
    const std::lock_guard lock(mutex_);
    if (occupied)
        occupied_.insert(number);
    else
        occupied_.erase(number);
}

void Interface::fall_silent() {
    const std::lock_guard lock(mutex_);
    silent_ = true;
}

void Interface::after(int byte, std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    trigger_ = byte;
    action_ = std::move(action);
}

std::vector<std::uint8_t> Interface::receive(std::uint8_t byte) {
    const std::lock_guard lock(mutex_);
    bytes_.push_back(byte);
    // Settled before `obey` changes `command_`: a byte above 128 that arrives as an address is no
    // request. 130 asks for 2 modules.
    const int modules = !command_ && !silent_ && byte > read_feedback ? byte - read_feedback : 0;
    obey(byte);
    // Cleared before it runs, so it happens once and may set the next one.
    if (action_ && byte == trigger_)
        std::exchange(action_, nullptr)();
    return read_modules(modules);
}

void Interface::obey(int byte) {
    if (const auto command = std::exchange(command_, std::nullopt))
        coil_on_ |= command == green || command == red;
    else if (byte == coil_off)
        coil_on_ = false;
    else if (byte == go || byte == stop)
        stopped_ = byte == stop;
    else if (byte < go)
        command_ = byte;
}

// Two bytes a module, the lowest contact in the highest bit: contact 10 sets 0x80 >> 1, or 0x40,
// in byte 1.
std::vector<std::uint8_t> Interface::read_modules(int count) const {
    std::vector<std::uint8_t> reply(2 * count);
    for (const int contact : occupied_)
        if (contact <= 16 * count)
            reply[(contact - 1) / 8] |= 0x80 >> (contact - 1) % 8;
    return reply;
}
