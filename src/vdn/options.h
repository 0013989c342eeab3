#pragma once

#include <optional>
#include <string>
#include <vector>

inline namespace InitFin {

/// The command line, in UTF-8.
using Arguments = std::vector<std::string>;

/// What follows the letter in the first argument that begins with "/" or "-" and that letter, in either case.
std::optional<std::string> Chercher_Option(const Arguments& arguments, char lettre);

} // namespace InitFin
