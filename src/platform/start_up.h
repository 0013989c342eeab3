#pragma once

#include <string>

inline namespace InitFin {

/// Starts the toolkit as `Reglages` says: the drives, a window of that title, the view, the working palette (which is
/// not loaded yet) and the icons. Any fault is fatal.
void Initialiser_Interface(const std::string& titre);

} // namespace InitFin
