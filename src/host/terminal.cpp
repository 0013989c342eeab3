#include "host/terminal.h"

#include "host/process.h"

#include <bit>
#include <csignal>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace host {
namespace {

constexpr char escape = '\x1B';
/// The bytes of one key come together; an Esc followed by nothing for this long is the Esc key.
constexpr timespec within_a_key{.tv_nsec = 50'000'000};

std::optional<termios> line_mode; ///< what to go back to, while keys come singly

std::optional<char> read_byte(const timespec* patience = nullptr) {
    // Signals get through only inside ppoll, so that none can slip in between the test and the sleep.
    sigset_t all, usual;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &usual);
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    const bool ready = !signal_pending() && ppoll(&input, 1, patience, &usual) > 0;
    sigprocmask(SIG_SETMASK, &usual, nullptr);

    char byte = 0;
    return ready && ::read(STDIN_FILENO, &byte, 1) == 1 ? std::optional(byte) : std::nullopt;
}

bool is_whole_key(const std::string& bytes) {
    if (bytes.front() != escape)
        return std::ssize(bytes) >= std::countl_one(static_cast<unsigned char>(bytes.front()));
    if (bytes.size() == 1)
        return false;
    // "Esc [" and "Esc O" open a sequence that runs through its digits to a letter or a tilde.
    return (bytes[1] != '[' && bytes[1] != 'O') || (bytes.size() > 2 && bytes.back() >= '@' && bytes.back() != '[');
}

} // namespace

bool input_is_terminal() {
    return ::isatty(STDIN_FILENO) != 0;
}

bool output_is_terminal() {
    return ::isatty(STDOUT_FILENO) != 0;
}

SingleKeys::SingleKeys() {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0)
        return;
    line_mode = mode;
    mode.c_lflag &= ~(ICANON | ECHO);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE; // a stopped program could not put the terminal back
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

SingleKeys::~SingleKeys() {
    if (line_mode)
        tcsetattr(STDIN_FILENO, TCSANOW, &*line_mode);
    line_mode.reset();
}

std::optional<std::string> read_key() {
    auto byte = read_byte();
    if (!byte || (line_mode && static_cast<cc_t>(*byte) == line_mode->c_cc[VEOF]))
        return std::nullopt;
    std::string key(1, *byte);
    while (!is_whole_key(key) && (byte = read_byte(&within_a_key)))
        key += *byte;
    return key;
}

std::optional<std::string> read_line() {
    std::string line;
    std::optional<char> byte;
    while ((byte = read_byte()) && byte != '\n')
        if (byte != '\r')
            line += *byte;
    if (signal_pending() || (!byte && line.empty()))
        return std::nullopt;
    return line;
}

} // namespace host
