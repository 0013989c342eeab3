#pragma once

inline namespace IcoDCC2 {

/// Asks for a port, and drives the real layout through it until the user leaves or the line fails.
void Run_Interface();

} // namespace IcoDCC2
