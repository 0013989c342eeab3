/*
 * Keeps the solenoid devices of the layout and finds them by the rail or signal that they belong
 * to. The devices live in ListeElectrosDCC, and ElectroParObjet leads from an object's address to
 * its device, so insertion and removal have to update both. For a rail or an accessory,
 * Electro_Initial decides whether there is a device at all, and Inserer_Electro then stores it.
 * Drawing works on copies of the rail or signal, so showing a position leaves the layout as it is.
 */
#include "model/electros.h"

#include "model/rail_routes.h"
#include "model/rails.h"
#include "model/track_drawing.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

inline namespace DCC {
namespace {

// Points into ListeElectrosDCC: an entry has to go or be replaced before its device is deleted, or
// a lookup would return a dangling pointer.
std::unordered_map<ObjetElectro, TypeElectroDCC*, Hachage_Adresse> ElectroParObjet;

void Inserer_ElectroInitial(ObjetElectro objet) {
    if (auto electro = Electro_Initial(objet))
        Inserer_Electro(std::move(*electro));
}

void Tracer_DCCAiguillage(const TypeRail& rail, Couleur inactif, Couleur actif) {
    if (rail.Classe != TypeClasse::Jonction)
        return Tracer_Rail(rail, {inactif, actif, inactif, inactif});
    // One motor sets both straights of a double junction, or both curves.
    const bool droit = rail.NumEltActif == 1;
    for (const TypeElement& element : rail.Element)
        Tracer_Element(element, rail.Statut, droit ? actif : inactif, inactif, inactif);
    for (const CourbeJonction& courbe : Courbes_Jonction(rail))
        Tracer_CourbeSpeciale(courbe, rail.Statut, droit ? inactif : actif);
}

void Tracer_DCCSignal(const TypeElectroDCC& electro, Couleur couleur) {
    TypeAccessoire signal = *std::get<TypeAccessoire*>(electro.ElectroDCCPtr);
    // Position 1 paints out Couleur2 and any other position Couleur1. Without an address both are
    // left alone.
    if (electro.Est_Adresse())
        (electro.NumPosActive == 1 ? signal.Couleur2 : signal.Couleur1) = Fond;
    Tracer_Accessoire(signal, couleur);
}

} // namespace

std::optional<TypeElectroDCC> Electro_Initial(ObjetElectro objet) {
    TypeElectroDCC electro{.ElectroDCCPtr = objet};
    if (const auto* accessoire = std::get_if<TypeAccessoire*>(&objet)) {
        electro.ElectroDCC = GenreElectro::SignalDCC;
        return (*accessoire)->Est_Signal() ? std::optional(electro) : std::nullopt;
    }

    const TypeRail& rail = *std::get<TypeRail*>(objet);
    // All positions start with the route that the rail shows now.
    electro.PosReelle.fill(rail.NumEltActif);
    if (Est_Special(rail.Classe)) {
        electro.ElectroDCC = GenreElectro::UniqueDCC;
        electro.NbPos = 1;
    } else if (rail.Classe == TypeClasse::AiguilTriple || rail.Classe == TypeClasse::AiguilTripleAsym) {
        electro.NbPos = 3;
    } else if (!Est_Aiguillage(rail.Classe) || rail.Classe == TypeClasse::Croisement) {
        return std::nullopt;
    }
    return electro;
}

TypeElectroDCC& Inserer_Electro(TypeElectroDCC electro) {
    TypeElectroDCC& insere = ListeElectrosDCC.Inserer(std::move(electro));
    // For an object without a device the index operator adds a null entry, and nothing is deleted.
    // Otherwise the old device goes, and pointers to it end with it.
    if (const TypeElectroDCC* ancien = std::exchange(ElectroParObjet[insere.ElectroDCCPtr], &insere))
        ListeElectrosDCC.Supprimer(*ancien);
    return insere;
}

void Inserer_RailElectro(TypeRail& rail) {
    Inserer_ElectroInitial(&rail);
}

void Inserer_AccessoireElectro(TypeAccessoire& accessoire) {
    Inserer_ElectroInitial(&accessoire);
}

void Supprimer_Electro(ObjetElectro objet) {
    // Takes the entry out of the map and yields its pointer in one step; an object without a
    // device gives an empty node.
    if (const auto lien = ElectroParObjet.extract(objet))
        ListeElectrosDCC.Supprimer(*lien.mapped());
}

void Detruire_Electros() {
    ElectroParObjet.clear();
    ListeElectrosDCC.Detruire();
}

TypeElectroDCC* Chercher_Electro(ObjetElectro objet) {
    const auto lien = ElectroParObjet.find(objet);
    return lien == ElectroParObjet.end() ? nullptr : lien->second;
}

TypeElectroDCC* Chercher_ElectroXY(Point p) {
    // An accessory without a device does not hide the rail at that point, which is tried whenever
    // this lookup gives null.
    TypeElectroDCC* signal = Chercher_Electro(Accessoires::Chercher(p));
    return signal ? signal : Chercher_Electro(Rails::Chercher(p));
}

bool Electros_Definis() {
    return std::ranges::any_of(ListeElectrosDCC, &TypeElectroDCC::Est_Adresse);
}

const TypeElectroDCC* AdresseElectro_Trouvee(const TypeElectroDCC& sauf, int adresse) {
    const TypeElectroDCC* trouve = nullptr;
    for (const TypeElectroDCC& electro : ListeElectrosDCC) {
        // The test adresse >= 0 keeps SansAdresse from matching the unused second address of other
        // devices.
        const bool partage = &electro != &sauf && adresse >= 0 && std::ranges::count(electro.Adresse, adresse) > 0;
        if (partage && electro.NbPos == NbPosMax)
            return &electro;
        // Because of >=, the last in list order wins among devices with equally many positions.
        if (partage && (!trouve || electro.NbPos >= trouve->NbPos))
            trouve = &electro;
    }
    return trouve;
}

bool Verifier_AdressesElectros() {
    std::unordered_set<int> vues;
    // A number already in the set makes insert report false: first addresses 5, 7, 5 stop at the
    // third device. Devices without an address are left out, or they would all clash on -1.
    return std::ranges::any_of(ListeElectrosDCC, [&](const TypeElectroDCC& electro) {
        return electro.Est_Adresse() && !vues.insert(electro.Adresse[0]).second;
    });
}

void Tracer_Electro(const TypeElectroDCC& electro, CouleursElectro couleurs) {
    // With a single colour for all parts, a device without an address shows no position.
    if (!electro.Est_Adresse())
        couleurs.inactif = couleurs.actif = couleurs.signal = couleurs.sansAdresse;
    if (electro.ElectroDCC == GenreElectro::SignalDCC)
        return Tracer_DCCSignal(electro, couleurs.signal);

    TypeRail rail = *std::get<TypeRail*>(electro.ElectroDCCPtr);
    // The whole rail takes one colour: actif, unless inactif and signal are equal, as they are
    // after the assignment above.
    if (electro.ElectroDCC == GenreElectro::UniqueDCC)
        return Tracer_Rail(rail,
                           Couleurs_Unies(couleurs.inactif == couleurs.signal ? couleurs.inactif : couleurs.actif));
    // NumPosActive counts from 1 and must stay within the three entries: position 2 takes
    // PosReelle[1].
    if (electro.Est_Adresse())
        Prendre_Route(rail, electro.PosReelle[electro.NumPosActive - 1]);
    Tracer_DCCAiguillage(rail, couleurs.inactif, couleurs.actif);
}

void Tracer_Electros(CouleursElectro couleurs) {
    for (const TypeElectroDCC& electro : ListeElectrosDCC)
        Tracer_Electro(electro, couleurs);
}

} // namespace DCC
