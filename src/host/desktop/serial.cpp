/*
 * Runs one serial line at a time, held in `line` together with the settings found on it and the
 * time a byte takes. open_serial() stores the device there only once it is locked and configured;
 * close_serial() lets the output drain, puts the settings back and closes it. Between the two,
 * bytes are written and read one by one without blocking, and sleep_on_serial() does the waiting.
 */
#include "host/serial.h"

#include "host/descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace host {
namespace {

using namespace std::chrono_literals;

/// How long a USB adapter may keep a byte that the system counts as gone.
constexpr Duration adapter_latency = 20ms;
constexpr Duration longest_drain = 500ms;

Descriptor line;
termios found_settings;
Duration byte_time{};

/// The terminals named so, in the order of their numbers.
std::vector<std::string> terminals(std::string_view prefix) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/sys/class/tty", error), end; entry != end;
         entry.increment(error)) {
        // The system lists on-board ports that the machine does not have, with type 0.
        std::string type;
        if (const std::string name = entry->path().filename(); name.starts_with(prefix))
            if (std::ifstream(entry->path() / "type") >> type; type != "0")
                names.push_back("/dev/" + name);
    }
    // By length first, so that ttyS2 comes before ttyS10.
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(name.size(), name); });
    return names;
}

speed_t speed_code(int baud) {
    constexpr std::pair<int, speed_t> speeds[] = {{110, B110},     {150, B150},     {300, B300},    {600, B600},
                                                  {1200, B1200},   {2400, B2400},   {4800, B4800},  {9600, B9600},
                                                  {19200, B19200}, {38400, B38400}, {57600, B57600}};
    // The next rate up is taken when there is no exact one: 14400 becomes 19200, and anything
    // above 57600 becomes 115200.
    for (const auto& [rate, code] : speeds)
        if (rate >= baud)
            return code;
    return B115200;
}

termios raw_settings(LineFormat format) {
    // `data_bits` must be 5 to 8, as it indexes this table. The parities below stand in the order
    // none, odd, even, mark, space.
    constexpr tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    constexpr tcflag_t parities[] = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD, PARENB | CMSPAR};
    // Flags left at zero mean no echo, no line editing and no translation of bytes.
    termios settings{};
    settings.c_iflag = IGNBRK; // an interface that is switched off is not sending a zero
    settings.c_cflag = CREAD | CLOCAL | sizes[format.data_bits - 5] | parities[static_cast<int>(format.parity)] |
                       (format.stop_bits == 2 ? CSTOPB : 0);
    settings.c_cc[VMIN] = 1;
    ::cfsetspeed(&settings, speed_code(format.baud));
    return settings;
}

std::string reason(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return "missing";
    case EBUSY:
    case EWOULDBLOCK: return "busy";
    case EACCES:
    case EPERM: return "no permission";
    case ENOTTY: return "not a serial port";
    default: return std::strerror(error);
    }
}

} // namespace

std::vector<std::string> serial_devices() {
    std::vector<std::string> devices;
    for (const char* prefix : {"ttyUSB", "ttyACM", "ttyS"})
        std::ranges::move(terminals(prefix), std::back_inserter(devices));
    return devices;
}

std::optional<std::string> open_serial(const std::string& device, LineFormat format) {
    // Comes first: the lock on a device still open here would make it look busy, and
    // `found_settings` must be restored before they are overwritten.
    close_serial();
    Descriptor opened{::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    const termios settings = raw_settings(format);
    // The chain stops at the first failure, with `errno` telling why; `opened` then closes the
    // device and `line` stays empty.
    if (!opened || ::flock(opened.number(), LOCK_EX | LOCK_NB) != 0 ||
        ::tcgetattr(opened.number(), &found_settings) != 0 || ::tcsetattr(opened.number(), TCSANOW, &settings) != 0)
        return reason(errno);

    // Tells the other end that this one is ready; input from before is then thrown away.
    const int raised = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(opened.number(), TIOCMBIS, &raised);
    ::tcflush(opened.number(), TCIFLUSH);
    line = std::move(opened);
    byte_time = format.byte_time();
    return std::nullopt;
}

void close_serial() {
    if (!line)
        return;
    // Not tcdrain, which a dead adapter holds up for as long as it likes; so would close, with a byte still queued.
    for (const Duration limit = now() + longest_drain; !transmitter_empty() && now() < limit;)
        std::this_thread::sleep_for(byte_time);
    // The last byte may still be on its way through the adapter.
    std::this_thread::sleep_for(byte_time + adapter_latency);
    // Whatever is left after the limit is dropped, or closing would wait for it.
    if (!transmitter_empty())
        ::tcflush(line.number(), TCOFLUSH);
    ::tcsetattr(line.number(), TCSANOW, &found_settings);
    // The swap leaves the old descriptor in the temporary, which closes it here and so gives up
    // the lock.
    line = Descriptor();
}

bool clear_to_send() {
    int signals = 0;
    if (::ioctl(line.number(), TIOCMGET, &signals) != 0)
        return errno == ENOTTY; // a pseudo-terminal has no modem lines
    return signals & TIOCM_CTS;
}

bool transmitter_empty() {
    int queued = 0;
    // Preset so that a driver without this request is judged by its queue alone.
    int status = TIOCSER_TEMT;
    ::ioctl(line.number(), TIOCOUTQ, &queued);
    ::ioctl(line.number(), TIOCSERGETLSR, &status);
    return queued == 0 && (status & TIOCSER_TEMT);
}

bool write_serial(std::uint8_t byte) {
    // The device is open without blocking, so a full queue gives false at once.
    return line.write(std::string(1, static_cast<char>(byte)));
}

std::optional<std::uint8_t> read_serial() {
    std::uint8_t byte = 0;
    if (::read(line.number(), &byte, 1) != 1)
        return std::nullopt;
    return byte;
}

void sleep_on_serial(Duration deadline) {
    // ppoll() refuses a negative time, so a deadline gone by becomes zero: one look without
    // waiting.
    const auto span = std::max(deadline - now(), Duration::zero());
    const timespec limit{.tv_sec = span / 1s, .tv_nsec = span % 1s / 1ns};
    pollfd watched{.fd = line.number(), .events = POLLIN};
    // A device that has gone is ready at once, for ever.
    if (::ppoll(&watched, 1, &limit, nullptr) > 0 && watched.revents != POLLIN)
        std::this_thread::sleep_for(deadline - now());
}

} // namespace host
