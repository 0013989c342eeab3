#pragma once

#include <string>
#include <string_view>

// The coding of layout files. A stream is groups of eight items behind a flag byte, lowest bit first: 1 for a literal
// byte, 0 for two bytes that name 3 to 18 earlier ones by their place in a window of 4096.

inline namespace Compression {

std::string Coder_LZSS(std::string_view source);

/// Any stream decodes to something; one that is cut gives what it holds.
std::string Decoder_LZSS(std::string_view flux);

} // namespace Compression
