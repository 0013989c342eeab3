#include "platform/version.h"

inline namespace Cryptage {

std::string Decrypter(std::string_view crypte) {
    std::string clair;
    for (const char c : crypte)
        clair += Brouiller(c, clair.size());
    return clair;
}

std::string VersionVELDORAN() {
    return Decrypter(NomVELDORAN) + " " + std::string(NumeroVersion) + std::string(SousVersion) + " - " +
           Decrypter(DateVELDORAN);
}

} // namespace Cryptage
