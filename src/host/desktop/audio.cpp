/*
 * Feeds samples to an SDL device that play_audio() opens on first use and opens anew when the rate
 * changes. `device` is 0 while none is open, `device_rate` is the rate last tried, and `no_device`
 * ends further attempts.
 */
#include "host/audio.h"

#include "host/descriptor.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

SDL_AudioDeviceID device = 0;
int device_rate = 0;
bool no_device = false; ///< looking for one is slow, so it is done once

/// The sound libraries fill the terminal with every device that they do not find.
class MutedErrors {
public:
    // dup2() makes a copy, so the temporary can close its own number at the end of the statement.
    MutedErrors() { ::dup2(Descriptor(::open("/dev/null", O_WRONLY)).number(), STDERR_FILENO); }
    ~MutedErrors() { ::dup2(terminal_.number(), STDERR_FILENO); }

private:
    // Saved before the constructor's body redirects the stream.
    Descriptor terminal_{::dup(STDERR_FILENO)};
};

void open_audio(int rate) {
    const MutedErrors muted;
    const SDL_AudioSpec format{.freq = rate, .format = AUDIO_U8, .channels = 1, .samples = 512};
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    // Set even after a failure, so that the same rate is not tried again for each batch of
    // samples.
    device_rate = rate;
    no_device = !device && SDL_GetNumAudioDevices(SDL_FALSE) <= 0;
    if (device)
        SDL_PauseAudioDevice(device, SDL_FALSE);
}

} // namespace

void play_audio(std::span<const std::uint8_t> samples, int rate) {
    if (rate != device_rate && !no_device) {
        close_audio();
        open_audio(rate);
    }
    if (device)
        SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size()));
}

void stop_audio() {
    if (device)
        SDL_ClearQueuedAudio(device);
}

void close_audio() {
    if (device)
        SDL_CloseAudioDevice(device);
    device = 0;
    device_rate = 0;
}

} // namespace host
