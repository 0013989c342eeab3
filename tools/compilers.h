#pragma once

#include "tools/source.h"

#include <string>

// Each compiler returns the bytes of one shipped file, or throws SourceError. Its source file describes the language.

namespace tools {

std::string compile_catalogue(const Source& source);
std::string compile_help(const Source& source);
std::string compile_icons(const Source& source);
std::string compile_picture(const Source& source);
std::string compile_sound(const Source& source);
std::string compile_text(const Source& source);

} // namespace tools
