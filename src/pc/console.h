#pragma once

#include <string_view>

namespace pc::console {

/// Writes text of code page 437 to the terminal, at once. Errors are ignored.
void write(std::string_view text);
void write_line(std::string_view text = {});

} // namespace pc::console
