/*
 * Puts the simulated interface behind a pseudo-terminal: the program opens the device by name,
 * while a thread reads each byte at the far end and writes the replies.
 */
#include "support/terminal_interface.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr int open_flags = O_RDWR | O_NOCTTY | O_CLOEXEC;
constexpr auto byte_time = 4583us;

} // namespace

TerminalInterface::TerminalInterface() : far_end_(posix_openpt(open_flags)) {
    // The near end cannot be opened until it is unlocked.
    unlockpt(far_end_.number());
    device_ = ptsname(far_end_.number());
    near_end_ = host::Descriptor(open(device_.c_str(), open_flags));
    server_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

termios TerminalInterface::settings() const {
    termios result{};
    tcgetattr(near_end_.number(), &result);
    return result;
}

Bytes TerminalInterface::await_bytes(std::size_t count) {
    // Gives up after 2000 naps, about 9 seconds, and then takes whatever has come.
    for (int naps = 0; bytes().size() < count && naps < 2000; ++naps)
        std::this_thread::sleep_for(byte_time);
    return take_bytes();
}

void TerminalInterface::unplug() {
    // Replacing the thread stops and joins it, so nothing still uses the descriptor when it is
    // closed.
    server_ = {};
    far_end_ = host::Descriptor();
}

void TerminalInterface::serve(const std::stop_token& stop) {
    // poll() returns at least this often, so a request to stop is noticed on a silent line.
    constexpr int patience_ms = 20;
    for (pollfd line{.fd = far_end_.number(), .events = POLLIN}; !stop.stop_requested();)
        if (std::uint8_t byte = 0; poll(&line, 1, patience_ms) > 0 && read(line.fd, &byte, 1) == 1)
            for (const std::uint8_t reply : receive(byte)) {
                std::this_thread::sleep_for(byte_time);
                far_end_.write(std::string(1, static_cast<char>(reply)));
            }
}
