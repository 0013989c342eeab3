#pragma once

#include "model/accessories.h"
#include "model/rail.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

inline namespace DCC {

constexpr int MinAdrElectro = 1;
constexpr int MaxAdrElectro = 256;
constexpr int SansAdresse = -1;
constexpr int NbPosMax = 3;

// The two wires of an address.
constexpr std::uint8_t PosDCCGreen = 0;
constexpr std::uint8_t PosDCCRed = 1;

enum class GenreElectro : std::uint8_t { AiguillageDCC, SignalDCC, UniqueDCC };

using ObjetElectro = std::variant<TypeRail*, TypeAccessoire*>;

/// A solenoid device of the real layout. It lives exactly as long as the rail or the signal that shows it.
struct TypeElectroDCC {
    std::array<int, 2> Adresse{SansAdresse, SansAdresse}; ///< only three positions need the second
    std::string NomElectro;
    std::array<std::uint8_t, NbPosMax> PosReelle{}; ///< the rail's route in each position
    std::array<std::uint8_t, 2> PosDCC{};           ///< the wire last commanded on each address
    int NbPos = 2;
    int NumPosActive = 1; ///< from 1
    GenreElectro ElectroDCC = GenreElectro::AiguillageDCC;
    ObjetElectro ElectroDCCPtr;

    bool Est_Adresse() const { return Adresse[0] >= 0; }
    bool Est_Triple() const { return NbPos == NbPosMax; }
};

inline TypeListe<TypeElectroDCC> ListeElectrosDCC;

/// The electro that an object starts with; nothing when it is not of a kind that has one.
std::optional<TypeElectroDCC> Electro_Initial(ObjetElectro objet);

/// Replaces the electro that its object had.
TypeElectroDCC& Inserer_Electro(TypeElectroDCC electro);
void Inserer_RailElectro(TypeRail& rail);
void Inserer_AccessoireElectro(TypeAccessoire& accessoire);
/// The object need not have one.
void Supprimer_Electro(ObjetElectro objet);
void Detruire_Electros();

TypeElectroDCC* Chercher_Electro(ObjetElectro objet);
/// That of the accessory at a point or, failing that, of the rail there.
TypeElectroDCC* Chercher_ElectroXY(Point p);

inline bool Electros_Vide() {
    return ListeElectrosDCC.empty();
}

/// At least one has an address.
bool Electros_Definis();

/// Another electro on that address, or null. Of several, the one with the most positions.
const TypeElectroDCC* AdresseElectro_Trouvee(const TypeElectroDCC& sauf, int adresse);

/// True when two electros have the same first address.
bool Verifier_AdressesElectros();

struct CouleursElectro {
    Couleur inactif;
    Couleur actif;       ///< the route of the present position
    Couleur sansAdresse; ///< the whole of an electro without an address
    Couleur signal;
};

/// Draws an electro's object in its present position; the object itself is not changed.
void Tracer_Electro(const TypeElectroDCC& electro, CouleursElectro couleurs);
void Tracer_Electros(CouleursElectro couleurs);

} // namespace DCC
