#pragma once

#include <optional>
#include <string>

// The standard input and output, terminals or not. Texts are in UTF-8.

namespace host {

bool input_is_terminal();
bool output_is_terminal();

/// For this scope a terminal hands over each key as it is struck, without echo.
class SingleKeys {
public:
    SingleKeys();
    SingleKeys(const SingleKeys&) = delete;
    ~SingleKeys();
};

// Both return nothing at the end of the input, and when a signal is pending.

/// Everything that one key sends: a character, or a whole escape sequence.
std::optional<std::string> read_key();
/// Without its line end.
std::optional<std::string> read_line();

} // namespace host
