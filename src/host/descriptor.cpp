/*
 * Closes a descriptor with its owner and writes whole buffers through it.
 */
#include "host/descriptor.h"

#include <cerrno>
#include <unistd.h>

namespace host {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // The old number passes to `other`, whose destructor closes it.
    std::swap(number_, other.number_);
    return *this;
}

Descriptor::~Descriptor() {
    if (*this)
        ::close(number_);
}

bool Descriptor::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto written = ::write(number_, bytes.data(), bytes.size());
        // A short write goes on with the rest; an interrupted one is repeated.
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace host
