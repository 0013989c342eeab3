#pragma once

#include "model/containers.h"
#include "platform/plane.h"
#include "platform/screen.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

inline namespace Annotations {

constexpr int MaxDimAnnot = 50;

struct Annotation {
    std::string Texte;
    Point Centre;
    std::uint8_t Direction = 0; ///< 0 horizontal, 1 vertical; a file may hold other values, all vertical
    std::uint8_t Encadre = 0;   ///< framed unless 0
    double Taille = 1;

    bool Est_Vertical() const { return Direction != 0; }
};

/// The tip, the tail, and the ends of the two barbs.
using Fleche = std::array<Point, 4>;

/// Of a kind that this program does not know, kept to be saved again: it has no shape, so it is never drawn or found.
struct AutreAnnotation {
    std::uint8_t Statut;
};

struct TypeAnnotation {
    std::variant<Annotation, Fleche, AutreAnnotation> Forme;
};

/// The size proposed for the next text.
inline double TailleAnnotCourante = 1;
/// Multiplies the size of every text.
inline double MultAspectAnnot = 1;

/// A text's box depends on the zoom.
Boite Rectangle_Annotation(const TypeAnnotation& annotation);
void Translater_Annotation(TypeAnnotation& annotation, Point vecteur);
/// A text moves, but stays horizontal or vertical.
void Tourner_Annotation(TypeAnnotation& annotation, Point centre, double angle);
/// In exclusive-or a text is only its frame.
void Tracer_Annotation(const TypeAnnotation& annotation, Couleur couleur, ModeBit mode = ModeBit::Copie);

inline TypeListe<TypeAnnotation> ListeAnnotations;

TypeAnnotation& Inserer(TypeAnnotation annotation);
/// The annotation whose box best surrounds `p`, or null.
TypeAnnotation* Chercher(Point p);
void Supprimer_Annotation(TypeAnnotation& annotation);
void Detruire_Annotations();

inline bool Annotations_Vide() {
    return ListeAnnotations.empty();
}

} // namespace Annotations
