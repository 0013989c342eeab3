#pragma once

#include <string_view>

// One sound at a time, in the background. It moves on, and ends, while the program waits.

inline namespace SBlaster {

/// The card is idle. Never true without a card.
inline bool sbReady = false;
inline bool sbPlaying = false;

/// Sets the configured card up; an exit procedure releases it.
void Initialiser_Cfg();

bool CarteSonActive();

/// Stops any sound and starts a file's. False when the file cannot be read, holds no sound or is too long; having no
/// card is no error.
bool PlayVOCSound(std::string_view nom);
void StopVOCSound();

} // namespace SBlaster
