#pragma once

#include <string>

inline namespace HyperTxt {

/// Lines of 69 bytes: room for some 240,000, where the shipped help has some twelve hundred.
constexpr std::size_t TailleMaxHLP = std::size_t{16} << 20;

/// Shows a topic of the help file, and lets the user wander from there until the window is closed. A file of more than
/// `TailleMaxHLP` bytes is not found, as one that cannot be read.
void Aide_HyperTexte(std::string sujet);

} // namespace HyperTxt
