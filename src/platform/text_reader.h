#pragma once

#include "platform/plane.h"

#include <cstdint>
#include <limits>
#include <string_view>

inline namespace CrtBis {

/// A field as a file keeps it, whether it comes from a line or from an editor: never ending in a CR. A field is written
/// on a line of its own, whose end a CR before it would join, and the field would not read back as it was.
std::string_view Champ(std::string_view texte);
/// A field that a line holds: at most `longueur` characters of it (see above).
std::string_view Champ(std::string_view ligne, std::size_t longueur);

/// Walks the text of a file, whose lines end with LF and any CRs right before it. A CR elsewhere is a character of its
/// line, so a line written back with CR LF gives the bytes of its content.
///
/// The first fault sticks: from then on the text counts as finished and every number reads as 0, so a record can be
/// read straight through and `Erreur` tested once at its end.
class LecteurTexte {
public:
    /// A real beyond `maxReel`, either way, is a fault.
    explicit LecteurTexte(std::string_view texte, double maxReel = std::numeric_limits<double>::max())
        : reste_(texte), maxReel_(maxReel) {}

    bool Erreur() const { return erreur_; }
    /// At the end of the text, or of the file's text part that a Ctrl-Z closes.
    bool Fini() const { return reste_.empty() || reste_.front() == '\x1A'; }
    /// Records a fault unless the condition holds.
    void Exiger(bool condition);

    char Caractere();
    /// The rest of the line, without its end.
    std::string_view Ligne();
    /// The rest of the line as a field of at most `longueur` characters (see `Champ`).
    std::string_view Ligne(std::size_t longueur);
    /// Skips the rest of the line, which must have an end: without one, its last number may have been cut.
    void Fin_Ligne();
    /// Skips blanks and line ends.
    void Sauter_Blancs();

    // A number is whatever stands between two blanks or line ends.
    double Reel();
    Point Coordonnees();
    int Entier();
    int Entier(int minimum, int maximum);
    /// The low eight bits of a whole number.
    std::uint8_t Octet() { return static_cast<std::uint8_t>(Entier()); }

private:
    std::string_view Mot();

    std::string_view reste_;
    double maxReel_;
    bool erreur_ = false;
};

} // namespace CrtBis
