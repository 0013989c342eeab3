/*
 * Reads lines, words and numbers from a text by shortening one view, `reste_`, from the front;
 * nothing is copied. Numbers go through Mot and the converters of text.h, and every check goes
 * through Exiger, so a fault needs no handling at each step.
 */
#include "platform/text_reader.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>

inline namespace CrtBis {
namespace {

bool Est_Blanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string_view Champ(std::string_view texte) {
    while (texte.ends_with('\r'))
        texte.remove_suffix(1);
    return texte;
}

std::string_view Champ(std::string_view ligne, std::size_t longueur) {
    return Champ(ligne.substr(0, longueur));
}

void LecteurTexte::Exiger(bool condition) {
    if (!condition) {
        erreur_ = true;
        // Dropping the rest makes Fini true, which ends a caller's loop on it.
        reste_ = {};
    }
}

char LecteurTexte::Caractere() {
    Exiger(!reste_.empty());
    if (erreur_)
        return '\0';
    const char c = reste_.front();
    reste_.remove_prefix(1);
    return c;
}

std::string_view LecteurTexte::Ligne() {
    std::string_view ligne = reste_.substr(0, reste_.find('\n'));
    // Without an LF the line takes all that is left. Only there is a Ctrl-Z looked for; in an
    // ended line it stays a character.
    const bool derniere = ligne.size() == reste_.size();
    reste_.remove_prefix(ligne.size() + (derniere ? 0 : 1));
    if (derniere)
        ligne = ligne.substr(0, ligne.find('\x1A'));
    // A text converted to CR LF twice over ends its lines with CR CR LF.
    while (ligne.ends_with('\r'))
        ligne.remove_suffix(1);
    return ligne;
}

// Trimmed again after the cut, which may expose a CR: "AB\rC" cut to 3 gives "AB".
std::string_view LecteurTexte::Ligne(std::size_t longueur) {
    return Champ(Ligne(), longueur);
}

void LecteurTexte::Fin_Ligne() {
    const std::size_t fin = reste_.find('\n');
    Exiger(fin != std::string_view::npos);
    if (!erreur_)
        reste_.remove_prefix(fin + 1);
}

void LecteurTexte::Sauter_Blancs() {
    reste_ = {std::ranges::find_if_not(reste_, Est_Blanc), reste_.end()};
}

// Empty at the end of the text, which the number readers then count as a fault. The blank after
// the word is left unread.
std::string_view LecteurTexte::Mot() {
    Sauter_Blancs();
    const std::string_view mot{reste_.begin(), std::ranges::find_if(reste_, Est_Blanc)};
    reste_.remove_prefix(mot.size());
    return mot;
}

double LecteurTexte::Reel() {
    const auto nombre = Lire_Reel(Mot());
    Exiger(nombre && std::abs(*nombre) <= maxReel_);
    // Testing the fault first keeps an empty optional from being dereferenced.
    return erreur_ ? 0 : *nombre;
}

Point LecteurTexte::Coordonnees() {
    // Braces evaluate from left to right, so X is read before Y.
    return {Reel(), Reel()};
}

int LecteurTexte::Entier() {
    const auto nombre = Lire_Entier(Mot());
    Exiger(nombre.has_value());
    return nombre.value_or(0);
}

// After a fault the result is 0 even where `minimum` is higher, so test Erreur before using it as
// an index.
int LecteurTexte::Entier(int minimum, int maximum) {
    const int nombre = Entier();
    Exiger(minimum <= nombre && nombre <= maximum);
    return erreur_ ? 0 : nombre;
}

} // namespace CrtBis
