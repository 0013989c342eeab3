/*
 * Edits a copy of an electro in steps: addresses, conflicts with other electros, name, then the
 * wire or the positions. A step that returns false ends the dialog, and the copy is dropped; only
 * a completed dialog is written back. Routes are picked by stepping the rail itself and reading
 * its active route into the copy, so the plan shows each choice as it is made.
 */
#include "digital/electro_dialog.h"

#include "digital/entry_fields.h"
#include "model/rail_routes.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"

#include <algorithm>
#include <span>

inline namespace IcoDCC1 {
namespace {

constexpr std::string_view Titre = "ELECTRO PARAMETERS";

/// Says which position the user is about to show, and waits for a key.
void Annoncer_Position(int ligne, std::string_view position) {
    Ecrire_TexteCentre("Press any key, and Give", ligne);
    Ecrire_TexteCentre(position, ligne + 1);
    Attendre_Accuse();
}

/// Edits a copy of an electro. Each step returns false to cancel the dialog.
class DialogueElectro {
public:
    explicit DialogueElectro(const TypeElectroDCC& original) : original_(original), electro_(original) {
        electro_.NumPosActive = 1;
        // Position 1 starts with the route the rail has now, so validating at once keeps it.
        if (!Est_Signal())
            electro_.PosReelle[0] = Rail().NumEltActif;
    }

    std::optional<TypeElectroDCC> Executer() { return Saisir() ? std::optional(electro_) : std::nullopt; }

private:
    bool Est_Signal() const { return electro_.ElectroDCC == GenreElectro::SignalDCC; }
    // Only for electros carried by a rail: `std::get` throws for an accessory, so signals must not
    // come here.
    TypeRail& Rail() const { return *std::get<TypeRail*>(electro_.ElectroDCCPtr); }

    bool Saisir() {
        // Indexed by the number of positions less one: two positions give 115, three give 140.
        constexpr std::array<int, NbPosMax> hauteurs{170, 115, 140};
        auto fenetre = Ouvrir_FenetreParametres(Titre, hauteurs[electro_.NbPos - 1]);
        if (!Saisir_Adresses())
            return false;
        // An electro without an address is a valid result; it needs neither name nor wires.
        if (!electro_.Est_Adresse())
            return true;
        if (!Verifier_Adresses() || !Saisir_Nom())
            return false;
        if (electro_.ElectroDCC == GenreElectro::UniqueDCC)
            return Choisir_Fil();

        if (electro_.Est_Triple())
            Annoncer_Position(8, "\"GREEN/GREEN Wire\" Position...");
        else
            Annoncer_Position(6, electro_.PosDCC[0] == PosDCCRed ? "\"RED Wire\" Position with [TAB]"
                                                                 : "\"GREEN Wire\" Position with [TAB]");
        // The window goes before the choice of positions, which is made on the plan.
        fenetre.Terminer();
        return Est_Signal() ? Choisir_Lampe() : Choisir_Routes();
    }

    /// How many addresses the electro takes.
    int Nombre_Adresses() const { return electro_.Est_Triple() ? 2 : 1; }

    bool Saisir_Adresses() {
        for (int i = 0; i < Nombre_Adresses(); ++i) {
            const auto adresse =
                Saisir_Entier(2 + 2 * i, "Address #" + NumStr(i + 1), SansAdresse, MaxAdrElectro, electro_.Adresse[i]);
            if (!adresse)
                return false;
            // Either field can clear the electro: 12 followed by no address leaves both empty. A
            // 2x2-coil electro with only one address would be rejected when its file is loaded.
            if (adresse == SansAdresse) {
                electro_.Adresse.fill(SansAdresse);
                return true;
            }
            electro_.Adresse[i] = *adresse;
        }
        if (!electro_.Est_Triple() || electro_.Adresse[0] != electro_.Adresse[1])
            return true;
        Fenetre_Erreur("The Addresses of a 2x2-Coil Electro must be different !");
        return false;
    }

    bool Verifier_Adresses() {
        // Green is the default; the check of an address may then replace the first wire with that
        // of an electro sharing it.
        electro_.PosDCC.fill(PosDCCGreen);
        // Stops at the first address refused, so the user is not asked about the second.
        return std::ranges::all_of(std::span(electro_.Adresse).first(Nombre_Adresses()),
                                   [&](int adresse) { return Verifier_Adresse(adresse); });
    }

    /// Electros that switch together must agree on the wire that was last commanded.
    bool Verifier_Adresse(int adresse) {
        const TypeElectroDCC* autre = AdresseElectro_Trouvee(original_, adresse);
        if (!autre)
            return true;
        // A 2x2-coil electro shares its addresses with no other, whichever of the two is being
        // edited. Other kinds may share one if the user agrees.
        if (electro_.Est_Triple() || autre->Est_Triple()) {
            Fenetre_Erreur(electro_.Est_Triple() ? "One of these Addresses is already used by another Electro..."
                                                 : "This Address is already used by a 2x2-Coil Electro...");
            return false;
        }
        // If the other electro has red in `PosDCC[0]`, position 1 is red here too, and the dialog
        // then asks for the red position. For a `UniqueDCC` electro, `Choisir_Fil` overwrites
        // this.
        if (autre->ElectroDCC != GenreElectro::UniqueDCC)
            electro_.PosDCC[0] = autre->PosDCC[0];
        return Test_OUINon("This Address is already used by", "another Electro. Continue anyway ?");
    }

    bool Saisir_Nom() {
        const auto nom = Saisir_Texte(2 + 2 * Nombre_Adresses(), "Name", electro_.NomElectro);
        // Cancelling empties the name in the copy only, which the false result then discards.
        electro_.NomElectro = nom.value_or("");
        return nom.has_value();
    }

    bool Choisir_Fil() {
        Ecrire_TexteCentre("Give \"RED or GREEN\" Wire :", 6);
        const auto choix = Menu_Deroulant({ChoixSurBlanc, 11, 8, 2}, {"1   RED Wire   ", "2  GREEN Wire  "});
        // A cancelled menu gives an empty choice, which counts as green here but returns false.
        electro_.PosDCC[0] = choix == 0U ? PosDCCRed : PosDCCGreen;
        return choix.has_value();
    }

    /// Shows the electro, which `avancer` changes at each TAB.
    bool Choisir_Position(CouleursElectro couleurs, const Action& avancer) const {
        const auto invite = Inviter("Position [TAB] / Validate [SPACE] / Cancel [ESC]");
        for (;;) {
            // Redrawn on every pass, so that the change made by `avancer` shows before the next
            // key is read.
            Tracer_Electro(electro_, couleurs);
            const Touche touche = Normaliser_Touche();
            if (touche == _Espace || touche == _Escape)
                return touche == _Espace;
            if (touche == _Tab)
                avancer();
        }
    }

    bool Choisir_Lampe() {
        const FormeSouris forme(Souris_Forme_Sablier);
        // Goes round from 1: with three positions, 1, 2, 3, then 1 again.
        return Choisir_Position({.signal = Reglages.CouleurSelection},
                                [&] { electro_.NumPosActive = electro_.NumPosActive % electro_.NbPos + 1; });
    }

    /// Gives a position the rail's next route among those that the positions before it have left.
    void Avancer_Route(int position) {
        const auto prises = std::span(electro_.PosReelle).first(position - 1);
        // Steps at least once, so TAB always moves on, then skips routes that are taken. If
        // position 1 has route 0, position 2 passes over 0. The rail must have a route left, or
        // the loop would not end.
        do
            Route_Suivante(Rail());
        while (std::ranges::count(prises, Rail().NumEltActif) > 0);
        electro_.PosReelle[position - 1] = Rail().NumEltActif;
    }

    bool Choisir_Route(int position) {
        const auto retour = Conserver(electro_.NumPosActive);
        electro_.NumPosActive = position;
        return Choisir_Position(Couleurs_Edition(Reglages.CouleurRail), [&] { Avancer_Route(position); });
    }

    /// The last position takes the route that remains.
    bool Choisir_Routes() {
        // With two positions the user shows one and the other follows. With three, the user shows
        // two.
        if (!Choisir_Route(1))
            return false;
        if (electro_.Est_Triple()) {
            auto fenetre = Ouvrir_FenetreParametres(Titre, 63);
            Annoncer_Position(1, "\"RED/GREEN Wire\" Position.");
            fenetre.Terminer();
            // Starts position 2 on a free route, stored in the copy, so that Space pressed at once
            // cannot validate the route of position 1.
            Avancer_Route(2);
            if (!Choisir_Route(2))
                return false;
        }
        Avancer_Route(electro_.NbPos);
        return true;
    }

    const TypeElectroDCC& original_;
    TypeElectroDCC electro_;
};

} // namespace

CouleursElectro Couleurs_Edition(Couleur sansAdresse) {
    return {Reglages.CouleurDCC, Reglages.CouleurAiguillageDCC, sansAdresse, Reglages.CouleurDCC};
}

void Saisir_Electro(TypeElectroDCC& electro) {
    // The press that chose the electro may still be down, and must not act on the dialog.
    Attendre_Souris_Relachee();
    if (const auto saisi = DialogueElectro(electro).Executer())
        electro = *saisi;
}

} // namespace IcoDCC1
