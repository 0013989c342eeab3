#pragma once

#include "host/descriptor.h"
#include "support/interface.h"

#include <string>
#include <termios.h>
#include <thread>

/// The interface at the far end of a pseudo-terminal, answering at the pace of its line in a thread of its own.
class TerminalInterface : public Interface {
public:
    TerminalInterface();

    /// What `VDN_COM1` should hold.
    const std::string& device() const { return device_; }
    termios settings() const;

    /// Waits some seconds at most for `bytes` to hold that many, and takes them.
    Bytes await_bytes(std::size_t count);
    void unplug();

private:
    void serve(const std::stop_token& stop);

    host::Descriptor far_end_;
    std::string device_;
    host::Descriptor near_end_; ///< held, or the far end would be hung up whenever the program closes the port
    std::jthread server_;
};
