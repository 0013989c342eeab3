#include "host/printer.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace host {

Printer::Printer(const std::string& name) {
    // A file must not take the place of a printer that is unplugged.
    const int create = name.starts_with("/dev/") && !name.starts_with("/dev/shm/") ? 0 : O_CREAT;
    device_ = Descriptor(::open(name.c_str(), create | O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
}

bool Printer::on_line() const {
    int status = LP_PERRORP; // the error line is high when all is well
    ::ioctl(device_.number(), LPGETSTATUS, &status);
    return device_ && (status & (LP_PERRORP | LP_POUTPA)) == LP_PERRORP;
}

bool Printer::busy() const {
    pollfd watched{.fd = device_.number(), .events = POLLOUT};
    return device_ && ::poll(&watched, 1, 0) == 0;
}

std::optional<std::size_t> Printer::write(std::string_view bytes) const {
    if (const auto taken = ::write(device_.number(), bytes.data(), bytes.size()); taken >= 0)
        return taken;
    return errno == EAGAIN || errno == EINTR ? std::optional<std::size_t>(0) : std::nullopt;
}

} // namespace host
