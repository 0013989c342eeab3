#pragma once

#include <string_view>

namespace pc::console {

/// Writes text of code page 437 to the terminal, at once. Errors are ignored.
void write(std::string_view text);
void write_line(std::string_view text = {});
/// Empties a terminal's screen and puts the cursor at its top. Into a pipe or a file it writes nothing.
void clear();

} // namespace pc::console
