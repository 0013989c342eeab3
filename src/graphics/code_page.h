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
/// The characters of a UTF-8 text that the code page has; those that it lacks are left out, as typing leaves them.
std::string in_code_page(std::string_view utf8);

/// The capital of a letter that the code page has in both forms, a to z among them; any other character as it is.
char capital(char c);

/// Whether a text is UTF-8 throughout: a text in the code page with a byte from 80h on seldom is.
bool is_utf8(std::string_view text);

} // namespace graphics
