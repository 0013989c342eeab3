#pragma once

#include "host/descriptor.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

/// The machine's USB printers, then its parallel ports.
std::vector<std::string> printer_devices();

/// A printer device, a FIFO that has a reader, or a file, which is created and added to. Nothing here sleeps.
class Printer {
public:
    /// One that cannot be opened is never ready and takes nothing.
    explicit Printer(const std::string& name);

    /// Open, with paper, and without a fault as far as it can tell.
    bool on_line() const;
    /// It has no room for another byte. A USB printer closed meanwhile loses the bytes it was given last.
    bool busy() const;
    /// How many of the bytes it took, which is 0 while it is busy; nothing when it has failed.
    std::optional<std::size_t> write(std::string_view bytes) const;

private:
    Descriptor device_;
};

} // namespace host
