#pragma once

#include "host/serial.h"

#include <deque>
#include <functional>
#include <map>

namespace headless {

/// A serial device, and whatever is at the other end of its cable.
struct SerialDevice {
    /// Takes a byte from the program, and returns those that it answers with.
    std::function<std::vector<std::uint8_t>(std::uint8_t)> receive;
    bool cts = true;
    bool takes_writes = true;
    std::optional<std::string> refusal; ///< why it cannot be opened

    std::optional<host::LineFormat> format;                      ///< set while it is open
    std::deque<std::pair<host::Duration, std::uint8_t>> replies; ///< each with its time of arrival
};

/// What one call gave the audio device.
struct AudioBlock {
    std::string samples;
    int rate = 0;
    host::Duration given_at{};
};

struct Devices {
    std::map<std::string, SerialDevice> serial; ///< by name
    std::vector<AudioBlock> audio;              ///< since the sound was last stopped
    bool audio_open = false;
};

inline Devices devices;

} // namespace headless
