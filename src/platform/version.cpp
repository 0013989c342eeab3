/*
 * Builds the version, distribution and author texts from the scrambled constants.
 */
#include "platform/version.h"

inline namespace Cryptage {

// XOR with the same key byte undoes itself; the length so far is the rank of the next character.
std::string Decrypter(std::string_view crypte) {
    std::string clair;
    for (const char c : crypte)
        clair += Brouiller(c, clair.size());
    return clair;
}

std::string Texte_Version() {
    return std::string(NumeroVersion) + std::string(SousVersion) + " - " + Decrypter(DateVELDORAN);
}

std::string Texte_Distribution() {
    return "Distributed as " + Decrypter(ModeDistribution);
}

std::string Texte_Auteurs() {
    return "(c) " + Decrypter(MonPrenomMonNom);
}

std::string VersionVELDORAN() {
    return Decrypter(NomVELDORAN) + " " + Texte_Version();
}

} // namespace Cryptage
