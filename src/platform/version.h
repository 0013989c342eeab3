#pragma once

#include <array>
#include <string>
#include <string_view>

inline namespace Cryptage {

constexpr std::string_view NumeroVersion = "v3.0";
constexpr std::string_view SousVersion = ".8";

constexpr char Brouiller(char c, std::size_t rang) {
    constexpr std::array<char, 5> cle{0x5A, 0x13, 0x77, 0x2C, 0x41};
    return static_cast<char>(c ^ cle[rang % cle.size()]);
}

/// A text that is plain in the source and scrambled in the program file, where it cannot be patched on sight.
template <std::size_t N>
struct TexteCrypte {
    consteval explicit TexteCrypte(const char (&clair)[N]) {
        for (std::size_t i = 0; i < octets.size(); ++i)
            octets[i] = Brouiller(clair[i], i);
    }
    constexpr operator std::string_view() const { return {octets.data(), octets.size()}; }

    std::array<char, N - 1> octets{};
};

constexpr TexteCrypte NomVELDORAN{"VELDORAN"};
constexpr TexteCrypte ModeDistribution{"source code"};
constexpr TexteCrypte MonPrenomMonNom{"VELDORAN's authors"};
constexpr TexteCrypte MaVilleMonPays{"Enjoy the trains"};
constexpr TexteCrypte DateVELDORAN{"December 2026"};

std::string Decrypter(std::string_view crypte);

/// The version with its date.
std::string Texte_Version();
std::string Texte_Distribution();
std::string Texte_Auteurs();

/// The name and version, as shown and as written into exported files.
std::string VersionVELDORAN();

} // namespace Cryptage
