#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are in code page 437 wherever they are drawn or stored; the world outside speaks UTF-8.

namespace graphics {

std::string to_utf8(std::string_view text);

/// Takes the first character off a UTF-8 text that is not empty. Where the code page has no such character, takes
/// one byte off and returns nothing.
std::optional<char> take_character(std::string_view& utf8);

/// Nothing when the code page lacks one of the characters.
std::optional<std::string> from_utf8(std::string_view utf8);

} // namespace graphics
