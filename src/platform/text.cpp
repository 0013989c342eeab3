/*
 * Trims, pads and cuts texts and converts numbers both ways, keeping no state. The number readers
 * strip blanks and the sign first, then hand the bare magnitude to Convertir; a text that is no
 * number gives nothing, or 0 from HexDec. Reals are written through Formater.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

inline namespace CrtBis {
namespace {

constexpr std::string_view ChiffresHex = "0123456789ABCDEF";

// In a text of blanks alone both searches give npos: `min` turns the first into the full length,
// and npos + 1 wraps to 0, so the result is empty.
std::string_view Sans_Blancs(std::string_view s) {
    s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

/// Takes the sign off a number; true when it was a minus.
bool Retirer_Signe(std::string_view& s) {
    const bool negatif = s.starts_with('-');
    if (negatif || s.starts_with('+'))
        s.remove_prefix(1);
    return negatif;
}

// The whole text must be used up: "12a" fails like an empty text or a number too large for `T`.
template <class T>
std::optional<T> Convertir(std::string_view s, auto... format) {
    T valeur{};
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), valeur, format...);
    if (erreur != std::errc() || fin != s.data() + s.size())
        return std::nullopt;
    return valeur;
}

// With a sign, 309 digits and the point, the buffer has room for 89 decimals in fixed notation.
std::string Formater(double x, std::chars_format format, int decimales) {
    std::array<char, 400> tampon; // the largest real has 309 digits
    return {tampon.data(), std::to_chars(tampon.begin(), tampon.end(), x, format, decimales).ptr};
}

} // namespace

std::string StrCompact(std::string_view s) {
    return std::string(Sans_Blancs(s));
}

std::string StrTab(std::string_view s, int n) {
    std::string resultat(s);
    resultat.resize(n, ' ');
    return resultat;
}

std::string StrMaj(std::string_view s) {
    std::string resultat(s);
    for (char& c : resultat)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return resultat;
}

std::string StrMax(std::string_view s, int n) {
    return std::string(s.substr(std::max(0, Longueur(s) - n)));
}

std::string StrChr(char c, int n) {
    std::string resultat(n, c);
    return resultat;
}

// A text of one character or none comes back unchanged, so an empty directory does not turn into
// the root.
std::string NormRepertoire(std::string_view s) {
    return std::string(s) + (s.size() > 1 && !s.ends_with('\\') ? "\\" : "");
}

std::string NumStr(std::int64_t n) {
    return std::to_string(n);
}

// Works from the right, so the places still to come do not move: 1234567 becomes 1234.567, then
// 1.234.567.
std::string NumStrTab(std::int64_t n) {
    std::string chiffres = NumStr(n);
    for (int i = Longueur(chiffres) - 3; i > 0; i -= 3)
        chiffres.insert(i, 1, '.');
    return chiffres;
}

// A negative number that rounds to zero loses its sign: -0.004 with two decimals gives "0.00", not
// "-0.00".
std::string ReelStr(double x, int decimales) {
    std::string texte = Formater(x, std::chars_format::fixed, decimales);
    if (texte.starts_with('-') && texte.find_first_not_of("-0.") == std::string::npos)
        texte.erase(0, 1);
    return texte;
}

std::string ReelStrExposant(double x, int decimales, int chiffresExposant) {
    std::string texte = (x < 0 ? "-" : " ") + Formater(std::abs(x), std::chars_format::scientific, decimales);
    if (const std::size_t e = texte.find('e'); e != std::string::npos) {
        texte[e] = 'E';
        // The exponent's digits start after the "E" and its sign: 150 gives "1.50E+02", and four
        // digits wanted insert two zeros.
        texte.insert(e + 2, std::max(0, chiffresExposant - Longueur(texte.substr(e + 2))), '0');
    }
    return texte;
}

std::string DecHex(std::uint16_t w) {
    return {'0', 'x', ChiffresHex[w >> 12], ChiffresHex[w >> 8 & 15], ChiffresHex[w >> 4 & 15], ChiffresHex[w & 15]};
}

// Beyond four digits the last four count: "12345" gives 0x2345.
std::uint16_t HexDec(std::string_view s) {
    std::uint16_t valeur = 0;
    for (const char c : StrMaj(s)) {
        const std::size_t chiffre = ChiffresHex.find(c);
        if (chiffre == std::string_view::npos)
            return 0;
        valeur = static_cast<std::uint16_t>(valeur << 4 | chiffre);
    }
    return valeur;
}

std::optional<std::int32_t> Lire_Entier(std::string_view s) {
    s = Sans_Blancs(s);
    const bool negatif = Retirer_Signe(s);
    const bool hexadecimal = s.starts_with('$');
    const auto module = hexadecimal ? Convertir<std::uint32_t>(s.substr(1), 16) : Convertir<std::uint32_t>(s);
    // A minus allows one more, so -2147483648 is read. Hexadecimal may fill all 32 bits:
    // "$FFFFFFFF" gives -1.
    if (!module || (!hexadecimal && *module > INT32_MAX + static_cast<std::uint32_t>(negatif)))
        return std::nullopt;
    return static_cast<std::int32_t>(negatif ? -*module : *module);
}

std::optional<double> Lire_Reel(std::string_view s) {
    s = Sans_Blancs(s);
    const bool negatif = Retirer_Signe(s);
    // `from_chars` would take a second minus itself, and "+-5" would pass. It also reads "inf" and
    // "nan", which the next test refuses.
    const auto module = s.starts_with('-') ? std::nullopt : Convertir<double>(s);
    if (!module || !std::isfinite(*module))
        return std::nullopt;
    return negatif ? -*module : *module;
}

} // namespace CrtBis
