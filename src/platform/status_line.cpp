/*
 * Draws a status line of two fields in the bottom band of the screen and remembers the title and
 * the prompt, so that they can be drawn again. Both fields go through Tracer_Champ; only
 * Afficher_DerniereLigne and Vider_DerniereLigne change the stored texts. The guards call
 * Afficher_DerniereLigne when their scope ends.
 */
#include "platform/status_line.h"

#include "platform/settings.h"
#include "platform/view.h"

#include <array>
#include <string>

inline namespace GraphBis {
namespace {

constexpr int CentreGauche = 103;
constexpr int CentreDroit = 422;
constexpr int Separation = 2 * CentreGauche;

/// The title and the prompt.
std::array<std::string, 2> DerLigneStr;

Teintes Teintes_Normales() {
    return {Fond, Reglages.CouleurCadre};
}

/// A text too long for its field is cut, or it would leave traces in the other.
void Tracer_Champ(std::string_view texte, int gauche, int droite, int centre, Teintes teintes) {
    const EtatGraphique etat(ModeBit::Copie);
    const Pixel bande{1, MaxScrnY - dYDerLigne + 1};
    Ecran_Total();
    Ecran.line(bande + Pixel{Separation, 0}, bande + Pixel{Separation, dYDerLigne - 2}, {Reglages.CouleurCadre});
    Ecran.set_viewport(Rect{gauche, 1, droite, dYDerLigne - 3}.moved(bande));
    Ecran.bar(Ecran.bounds(), teintes.fond);
    // Positions now count from the field's own corner: the left centre, 103, becomes 103 - 3 =
    // 100.
    Ecran.text({centre - gauche, (dYDerLigne - 1) / 2 - 1}, texte, teintes.encre, Anchor::centre);
}

void Tracer_ChampGauche(std::string_view texte) {
    Tracer_Champ(texte, 3, Separation - 3, CentreGauche, Teintes_Normales());
}

} // namespace

void Vider_DerniereLigne() {
    DerLigneStr = {};
}

void Afficher_DerniereLigne(std::string_view texte, Champ champ) {
    if (champ == Champ::Titre || champ == Champ::Gauche)
        Tracer_ChampGauche(texte);
    else
        Tracer_ChampDroit(texte, champ == Champ::Invite && !texte.empty() ? Teintes_Normales().Inverses()
                                                                          : Teintes_Normales());
    // Titre and Invite have the ranks 0 and 1 and are stored; Gauche and Droite, 2 and 3, fall
    // outside the array and are only drawn.
    if (const auto rang = static_cast<std::size_t>(champ); rang < DerLigneStr.size())
        DerLigneStr[rang] = texte;
}

void Redessiner_DerniereLigne() {
    Tracer_ChampGauche(DerLigneStr[0]);
    Tracer_ChampDroit(DerLigneStr[1], Teintes_Normales());
}

void Tracer_ChampDroit(std::string_view texte, Teintes teintes) {
    Tracer_Champ(texte, Separation + 3, MaxScrnX - 4, CentreDroit, teintes);
}

Garde Inviter(std::string_view invite) {
    Afficher_DerniereLigne(invite, Champ::Invite);
    return Garde([] { Afficher_DerniereLigne("", Champ::Invite); });
}

// The text is copied when the guard is made. Pass only Titre or Invite: `at` throws for the two
// others.
Garde Conserver_DerniereLigne(Champ champ) {
    return Garde(
        [champ, texte = DerLigneStr.at(static_cast<std::size_t>(champ))] { Afficher_DerniereLigne(texte, champ); });
}

} // namespace GraphBis
