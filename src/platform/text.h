#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Texts are in code page 437. No conversion depends on the locale.

inline namespace CrtBis {

constexpr std::string_view _RC = "\r\n";
constexpr char _FF = '\f';
constexpr char SigneDegre = '\xF8';
constexpr int MaxChaine = 255;

/// Without its leading and trailing blanks.
std::string StrCompact(std::string_view s);
/// Padded with blanks, or cut, to `n` characters.
std::string StrTab(std::string_view s, int n);
/// With "a" to "z" in capitals.
std::string StrMaj(std::string_view s);
/// The last `n` characters.
std::string StrMax(std::string_view s, int n);
std::string StrChr(char c, int n);
/// Ready for a file name to be appended.
std::string NormRepertoire(std::string_view s);

/// The length of a text, for sums with screen coordinates.
constexpr int Longueur(std::string_view s) {
    return static_cast<int>(s.size());
}

std::string NumStr(std::int64_t n);
/// With a dot before every three digits: 65.535.
std::string NumStrTab(std::int64_t n);
/// In fixed notation.
std::string ReelStr(double x, int decimales);
/// In scientific notation, with a blank in place of a plus sign: " 1.50E+0002".
std::string ReelStrExposant(double x, int decimales, int chiffresExposant);
/// As 0x0220.
std::string DecHex(std::uint16_t w);
/// 0 unless the text is all hexadecimal digits.
std::uint16_t HexDec(std::string_view s);

/// A signed 32-bit number, in decimal or, after "$", in hexadecimal.
std::optional<std::int32_t> Lire_Entier(std::string_view s);
/// A finite number in any decimal notation.
std::optional<double> Lire_Reel(std::string_view s);

} // namespace CrtBis
