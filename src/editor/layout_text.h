#pragma once

#include "model/objects.h"
#include "platform/text_reader.h"

#include <concepts>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text inside a layout file: two lines for the view, then a record for each object, led by its letter.

inline namespace Disque {

/// The largest real whose written form reads back. The 15 digits of the next one up make 1.79769313486232E+308, past
/// the largest real there is; so a text holds none larger, and whatever loads can be saved.
constexpr double MaxReelTexte = 0x1.ffffffffffffbp+1023;

/// Builds such a text.
class EcrivainTexte {
public:
    /// Writes values with one blank between them, and ends the line.
    void Ligne(const auto&... valeurs) {
        std::string_view separateur;
        ((Ecrire(std::exchange(separateur, " ")), Ecrire(valeurs)), ...);
        Ecrire("\r\n");
    }

    void Ecrire(std::string_view texte) { texte_ += texte; }
    void Ecrire(double reel);
    void Ecrire(Point p);
    void Ecrire(std::integral auto entier) { texte_ += std::to_string(entier); }
    /// Begins a record.
    void Lettre(char lettre) { texte_ += lettre; }

    const std::string& Texte() const { return texte_; }

private:
    std::string texte_;
};

/// Writes the whole layout. `apresObjet` may add lines of its own behind the record of each object.
void Sauver_Objets(EcrivainTexte& fichier, const std::function<void(TypeObjetPtr)>& apresObjet = {});

/// A layout text, read and checked, but not yet part of the layout.
struct ReseauLu {
    double echelle = 1;
    double multAspectAnnot = 1;
    Point translation;
    std::deque<TypeObjet> objets; ///< in the order of the file; a growing array would move them all as it grows
    std::vector<Point> planche;
};

/// Reads the rest of a record whose letter is none of the layout's own, or records a fault.
using LecteurAutre = std::function<void(char lettre, LecteurTexte& fichier, ReseauLu& lu)>;

/// Nothing when the text is damaged, or needs another catalogue.
std::optional<ReseauLu> Lire_Objets(std::string_view texte, const LecteurAutre& autre = {});

/// Adds the objects to the layout, and the outline unless there is one. Returns them in their order.
std::vector<TypeObjetPtr> Fusionner_Reseau(ReseauLu lu);
/// The same in place of the layout, with the file's view.
std::vector<TypeObjetPtr> Remplacer_Reseau(ReseauLu lu);

} // namespace Disque
