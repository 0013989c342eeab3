/*
 * Runs the loop in which the user picks a type of piece, fills in its data and has it added to the
 * catalogue. Each accepted piece goes into the list of references and the body, and the whole file
 * is then written again. The list starts from the lines that the body held, and serves both the
 * [SPACE] window and the test for duplicates. A failed write is remembered, so that leaving by the
 * close button tries once more.
 */
#include "setup/add_mode.h"

#include "model/catalogue_text.h"
#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/list_menu.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/text_reader.h"
#include "setup/main_screen.h"
#include "setup/piece_dialog.h"

#include <algorithm>

inline namespace SETUPVDN {
namespace {

constexpr int LargeurListe = 28;

// The caller must keep the guard, since the window closes with it. Cells count from the client
// area: {3, 5} is its pixel (40, 30).
Garde Fenetre_QueFaire() {
    auto fenetre = Ouvrir_Fenetre("H E L P", {320, 75, 580, 210});
    Ecrire_Texte("* Add a rail :", {2, 2});
    Ecrire_Texte("select a type of rail", {3, 5});
    Ecrire_Texte("with MOUSE. (see left)", {4, 5});
    Ecrire_Texte("* Stop adding rails : [ESC]", {6, 2});
    Ecrire_Texte("* List of rails : [SPACE]", {8, 2});
    return fenetre;
}

class ModeAjout {
public:
    explicit ModeAjout(TypeEdition edition) : edition_(std::move(edition)) {
        for (const std::string& ligne : edition_.lignes) {
            // Keeps `front()` off an empty line, and a letter alone names no piece.
            if (ligne.size() < 2)
                continue;
            // As VDN will read it, so that no piece is added under a reference that a piece of the file has there.
            const std::string reference(Champ(ligne, MaxNomRef));
            switch (ligne.front()) {
            case DroitChr: Inscrire(reference, "Straight"); break;
            case CourbeChr: Inscrire(reference, "Curve"); break;
            case AiguillageChr: Inscrire(reference, "Switch"); break;
            default: break;
            }
        }
    }

    void Executer() {
        try {
            const auto aide = Fenetre_QueFaire();
            while (Ajouter_Reference()) {
            }
        } catch (const FinSession&) {
            // The help window lives inside the `try`, so it is closed before the closing message.
            // Without a failed write the file is already complete, and the session ends without a
            // message.
            if (enRetard_)
                Conclure();
            throw;
        }
        Conclure();
    }

private:
    /// False when the user stops.
    bool Ajouter_Reference() {
        Attendre_Souris_Relachee();
        // The help window has left its client area as the view port, but the frames are kept in
        // pixels of the whole screen.
        Ecran_Total();
        const auto touche = Attendre_Touche_Ou_Souris();
        if (touche == _Escape)
            return !Test_OUINon("Do you really want to stop", "adding data in DAT File ?");
        // With an empty list [SPACE] falls through to the click test, where `!touche` turns it
        // away.
        if (touche == _Espace && !ListeDesRails.empty())
            Afficher_Liste();
        else if (const auto type = Case_Clickee(); type && !touche)
            Ajouter_Piece(*type);
        return true;
    }

    void Ajouter_Piece(std::size_t type) {
        const SourisMasquee masque;
        const TypeDonnee& modele = Donnee_Type(type);
        Tracer_Case(type, Reglages.CouleurSelection);
        if (const auto donnee = Entrer_Donnees(modele, std::bind_front(&ModeAjout::Cherche_ListesDesRails, this))) {
            Inscrire(donnee->Reference, modele.Reference);
            edition_.corps += Texte_Donnee(*donnee);
            // The body keeps a piece whose write failed, so the next good write saves that one too
            // and clears the flag.
            enRetard_ = !Enregistrer();
        }
        Tracer_Case(type, Reglages.CouleurCadre);
    }

    // `Cherche_ListesDesRails` reads the reference back from position 2, behind the '#' and the
    // blank, so both must stay.
    void Inscrire(const std::string& reference, const std::string& mot) {
        ListeDesRails.push_back('#' + StrTab(StrTab(" " + reference, 14) + "- " + mot, LargeurListe));
    }

    bool Cherche_ListesDesRails(std::string_view reference) const {
        return std::ranges::any_of(
            ListeDesRails, [&](const std::string& item) { return StrCompact(item.substr(2, MaxNomRef)) == reference; });
    }

    void Afficher_Liste() const {
        const auto fenetre = Ouvrir_Fenetre_Centree("LIST OF RAILS", {247, 180});
        Ecrire_TexteCouleur(StrTab(Catalogue.NomMarqueDAT, LargeurListe), {1, 1}, {Violet, Blanc});
        Menu_Deroulant({{ChoixSurBlanc.choisie, ChoixSurBlanc.autres}, 1, 3, 8}, ListeDesRails);
    }

    bool Enregistrer() const { return pc::disk::replace_file(edition_.fichier, Texte_Catalogue(edition_.corps)); }

    // Writes once more even after a good write, so the message tells how the file stands now.
    void Conclure() const {
        const std::string debut = "* DAT File " + std::string(edition_.operation);
        if (Enregistrer())
            Fenetre_Info(debut + " : OK *");
        else
            Fenetre_Erreur(debut + " : FAILED *");
    }

    TypeEdition edition_;
    TypeMenu ListeDesRails;
    bool enRetard_ = false; ///< the file lacks a piece that was accepted
};

} // namespace

void Ajouter_References(TypeEdition edition) {
    ModeAjout(std::move(edition)).Executer();
}

} // namespace SETUPVDN
