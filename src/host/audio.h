#pragma once

#include <cstdint>
#include <span>

// The audio device is opened by the first samples. Without one, nothing is heard and nothing fails.

namespace host {

/// Has unsigned mono samples played right after those given before, at `rate` a second. Returns at once.
void play_audio(std::span<const std::uint8_t> samples, int rate);

/// Drops what has not been played yet.
void stop_audio();

/// The same, and lets go of the device: an open one costs processor time even in silence.
void close_audio();

} // namespace host
