/*
 * Edits one line of text with a blinking display, either in a window or in the status line. Editer
 * runs the key loop and leaves the drawing to a callback; the public functions supply that
 * callback and turn the text into a checked number. To the caller, a cancelled entry and an
 * unusable number look the same.
 */
#include "platform/text_entry.h"

#include "platform/input.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"

inline namespace GraphBis {
namespace {

constexpr char FlecheGauche = 27;

/// `afficher(texte, allume)` draws the text in one of the two phases of the blink.
std::optional<std::string> Editer(std::string texte, int maximum, auto afficher) {
    const SourisMasquee masque;
    texte = texte.substr(0, maximum);
    Vide_Clavier();
    for (;;) {
        // Each key restarts the blink in its unlit phase, so the changed text is drawn at once,
        // before the next wait.
        bool allume = false;
        do {
            afficher(texte, allume);
            allume = !allume;
        } while (!Attendre(KeyPressed, Reglages.TempsClignotant));

        const Touche touche = Normaliser_Touche();
        if (touche == _Entree || touche == _Escape) {
            // Draws once more unlit, so that no cursor or inverted field stays behind.
            afficher(texte, false);
            return touche == _Entree ? std::optional(texte) : std::nullopt;
        }
        // With Shift held, Backspace empties the whole text.
        if (touche == _BackSp && !texte.empty())
            texte.resize(ShiftPresse() ? 0 : texte.size() - 1);
        else if (touche >= _Espace && touche <= UINT8_MAX && Longueur(texte) < maximum)
            texte += static_cast<char>(touche);
    }
}

} // namespace

std::optional<std::string> Entrer_Texte(const Saisie& saisie) {
    return Editer(saisie.texte, saisie.maximum, [&](const std::string& texte, bool allume) {
        // The arrow tells that the text goes on to the left of the part shown.
        const char amorce = Longueur(texte) > saisie.largeur ? FlecheGauche : ' ';
        const std::string ligne = saisie.invite + amorce + StrMax(texte, saisie.largeur);
        // The two extra cells hold the arrow or blank and the cursor after a full field: a prompt
        // of 5 and a width of 10 take 17 cells, with the cursor at offset 16. The padding also
        // wipes the old cursor and deleted characters.
        Ecrire_TexteCouleur(StrTab(ligne, Longueur(saisie.invite) + saisie.largeur + 2), saisie.cellule, TeintesSaisie);
        if (allume)
            Ecrire_TexteCouleur(" ", {saisie.cellule.ligne, saisie.cellule.colonne + Longueur(ligne)},
                                TeintesSaisie.Inverses(), 0);
    });
}

std::optional<double> Entrer_Reel(const Saisie& saisie) {
    return Lire_Reel(Entrer_Texte(saisie).value_or(""));
}

std::optional<int> Entrer_Entier(const Saisie& saisie, int minimum, int maximum) {
    const auto nombre = Lire_Entier(Entrer_Texte(saisie).value_or(""));
    // An empty optional compares lower than any number, so the first test refuses it as well.
    return nombre >= minimum && nombre <= maximum ? nombre : std::nullopt;
}

std::optional<double> Entrer_Grandeur(const Saisie& saisie) {
    return Lire_Grandeur(Entrer_Texte(saisie).value_or(""));
}

std::optional<double> Lire_Grandeur(std::string_view texte) {
    const auto nombre = Lire_Reel(texte);
    return nombre > 0 && nombre <= MaxGrandeurSaisie ? nombre : std::nullopt;
}

// Drawing through Tracer_ChampDroit leaves the stored prompt untouched, so the caller can bring it
// back.
std::optional<std::string> Entrer_DerniereLigne(std::string_view invite, Teintes teintes, int maximum,
                                                std::string texte) {
    return Editer(std::move(texte), maximum, [&](const std::string& saisi, bool allume) {
        Tracer_ChampDroit(std::string(invite) + saisi, allume ? teintes.Inverses() : teintes);
    });
}

} // namespace GraphBis
