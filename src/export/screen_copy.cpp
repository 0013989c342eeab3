/*
 * Prepares the screen for a printed copy, takes the copy and shows how far the printing has come.
 * Choisir_Parametres_HardCopy collects the texts and redraws the screen with them; it must succeed
 * before a CopieEcran is built, since the constructor copies the pixels as they stand.
 */
#include "export/screen_copy.h"

#include "editor/editing_keys.h"
#include "export/export_dialogs.h"
#include "model/current_rail.h"
#include "platform/menu_loop.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/view.h"
#include "platform/windows.h"

inline namespace HardCopy {
namespace {

constexpr int MaxDate = 24;
constexpr int RayonAvancement = 20;

std::string Date_Courante() {
    const auto deux = [](int nombre) { return StrMax('0' + NumStr(nombre), 2); };
    const auto [annee, mois, jour, heure, minute] = host::local_time();
    return deux(mois) + '-' + deux(jour) + '-' + NumStr(annee) + "  /  " + deux(heure) + ':' + deux(minute);
}

void Preparer_Ecran(std::string_view titre, std::string_view date) {
    RailCourant = nullptr;
    // The current rail is cleared first, so that the refresh is handled without one.
    Traitement_Touche(ToucheRafraichir);
    Effacer_Icones();
    Ecran_Total();
    Ecrire_TexteCentre(titre, 1);
    Afficher_DerniereLigne(date, Champ::Gauche);
    Afficher_DerniereLigne("Designer : " + Reglages.Designer, Champ::Droite);
}

void Remettre_Menu() {
    Redessiner_DerniereLigne();
    Redessiner_Barre();
}

} // namespace

bool Choisir_Parametres_HardCopy() {
    auto fenetre = Ouvrir_Fenetre_Centree("PARAMETERS", {292, 90});
    const auto titre = Entrer_SousInvite("   Layout title (75 char. max.)   ", 2, MaxTitre);
    if (!titre)
        return false;
    const auto designer = Entrer_SousInvite(" Layout designer (40 char. max.)  ", 2, MaxDesigner, Reglages.Designer);
    if (!designer)
        return false;
    // Stored before the date is asked for, so the new name is kept even if the date is then
    // cancelled.
    Reglages.Designer = *designer;
    const auto date = Entrer_SousInvite("   Design date (24 char. max.)    ", 2, MaxDate, Date_Courante());
    fenetre.Terminer();
    if (date)
        Preparer_Ecran(*titre, *date);
    return date.has_value();
}

// Members are initialised in the order of their declaration, and points_ has to come before
// fenetre_, or the progress window would be in the copy.
CopieEcran::CopieEcran()
    : points_{MaxScrnX + 1, MaxScrnY + 1, {Ecran.pixels().begin(), Ecran.pixels().end()}}, menu_(Remettre_Menu),
      fenetre_(Ouvrir_Fenetre_Centree("PROGRESS", {150, 100}, {Blanc, BleuClair})) {}

void CopieEcran::Afficher_Avancement(std::size_t fait, std::size_t total) {
    // The total must not be 0. One band of four gives 90 degrees.
    const int degres = Arrondi(360.0 * static_cast<double>(fait) / static_cast<double>(total));
    // The pie is redrawn only when the rounded angle changes; the two calls after this block are
    // made every time.
    if (std::exchange(degres_, degres) != degres) {
        const EtatGraphique etat;
        Ecran_Total();
        Ecran.pie_slice({MaxScrnX / 2 - 5, MaxScrnY / 2 + 5}, RayonAvancement, 0, degres, BleuClair);
    }
    pc::keep_alive(pc::Listen::everything);
    Vide_Clavier();
}

} // namespace HardCopy
