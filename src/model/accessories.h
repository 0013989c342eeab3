#pragma once

#include "model/containers.h"
#include "platform/plane.h"
#include "platform/screen.h"

#include <array>
#include <optional>
#include <variant>

inline namespace Accessoires {

enum class StatutAccessoire : std::uint8_t { BaseRectangle, BaseCercle, PlaqueTournante, PontTransbordeur, BaseSignal };

struct Cercle {
    Point Centre;
    double Rayon = 0;
};

/// Corners in order. Of a signal, the side from the first to the second is its length.
using Quadrilatere = std::array<Point, 4>;

struct TypeAccessoire {
    StatutAccessoire Statut = StatutAccessoire::BaseRectangle;
    /// A circle for a round base and for each of the three circles of a turntable. Nothing for a kind that this
    /// program does not know, kept to be saved again: it is never drawn or found.
    std::variant<Quadrilatere, Cercle, std::monostate> Forme;
    // The lamps of a signal.
    Couleur Couleur1 = Fond;
    Couleur Couleur2 = Fond;

    bool Est_Signal() const { return Statut == StatutAccessoire::BaseSignal; }
};

std::array<Cercle, 2> Lampes_Signal(const Quadrilatere& coins);

Boite Rectangle_Accessoire(const TypeAccessoire& accessoire);
void Translater_Accessoire(TypeAccessoire& accessoire, Point vecteur);
void Tourner_Accessoire(TypeAccessoire& accessoire, Point centre, double angle);
/// In exclusive-or a signal has no lamps.
void Tracer_Accessoire(const TypeAccessoire& accessoire, Couleur couleur, ModeBit mode = ModeBit::Copie);

inline TypeListe<TypeAccessoire> ListeAccessoires;

/// A signal gets its electro, without an address.
TypeAccessoire& Inserer(const TypeAccessoire& accessoire);
/// The accessory whose box best surrounds `p`, or null.
TypeAccessoire* Chercher(Point p);
void Supprimer_Accessoire(TypeAccessoire& accessoire);
void Detruire_Accessoires();

inline bool Accessoires_Vide() {
    return ListeAccessoires.empty();
}

int Nombre_Signaux();
/// Nothing when their circles do not come in threes.
std::optional<int> Nombre_Plaques();

} // namespace Accessoires
