#pragma once

#include "model/containers.h"

#include <array>
#include <cstdint>
#include <string>

inline namespace DCC {

constexpr int MinAdrLoco = 1;
constexpr int MaxAdrLoco = 80;
constexpr int MaxNomDCC = 20;
constexpr int MaxVitesseLocoDCC = 14;

// The bits of `Fonction`: the light, and f1 to f4.
constexpr std::uint8_t FonctionDefaut = 1;
constexpr std::array<std::uint8_t, 4> FonctionN{2, 4, 8, 16};

struct TypeLocoDCC {
    int Adresse = MinAdrLoco;
    std::string NomLoco;
    /// Without directory or extension, as the file spells it, and shown in capitals. Empty for none.
    std::string FichierVOC;
    int Vitesse = 0;
    int MaxVitesse = MaxVitesseLocoDCC;
    int SensLoco = 1; ///< positive forwards
    std::uint8_t Fonction = 0;
};

inline TypeListe<TypeLocoDCC> ListeLocosDCC;

inline bool Locos_Vide() {
    return ListeLocosDCC.empty();
}

/// The newest locomotive with that address, or null.
inline TypeLocoDCC* AdresseLoco_Trouvee(int adresse) {
    for (TypeLocoDCC& loco : ListeLocosDCC)
        if (loco.Adresse == adresse)
            return &loco;
    return nullptr;
}

} // namespace DCC
