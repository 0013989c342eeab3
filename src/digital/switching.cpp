/*
 * Switches turnouts and signals by powering their coils for a while, on a click or in a walk over
 * the list. A click first changes the stored position and redraws the electros concerned, then
 * sends the command, waits and sends the coil-off command. The two walks leave the stored
 * positions alone and only send them to the layout. The waiting helpers return false when a key or
 * an interruption means that nothing more is to be sent.
 */
#include "digital/switching.h"

#include "digital/cab_windows.h"
#include "digital/emergency_key.h"
#include "digital/interface_commands.h"
#include "digital/serial_port.h"
#include "model/contacts.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/stopwatch.h"
#include "platform/view.h"

#include <vector>

inline namespace IcoDCC2 {
namespace {

/// After each command of the fast walk, in hundredths of a second.
constexpr int PauseRapide = 20;

/// The wires of a three-way turnout in each of its positions.
constexpr std::array<std::array<std::uint8_t, 2>, NbPosMax> FilsTriple{
    {{PosDCCGreen, PosDCCGreen}, {PosDCCRed, PosDCCGreen}, {PosDCCGreen, PosDCCRed}}};

bool Est_Unique(const TypeElectroDCC& electro) {
    return electro.ElectroDCC == GenreElectro::UniqueDCC;
}

std::uint8_t Fil_Oppose(std::uint8_t fil) {
    return fil == PosDCCRed ? PosDCCGreen : PosDCCRed;
}

/// Which of its two addresses an electro counts under.
int Rang_Effectif(const TypeElectroDCC& electro) {
    return electro.Est_Triple() && electro.NumPosActive == 2 ? 1 : 0;
}

int Adresse_Effective(const TypeElectroDCC& electro) {
    return electro.Adresse[Rang_Effectif(electro)];
}

// For a two-position electro this is the wire that the next click will power: one that stands at
// red gives green.
std::uint8_t Fil_Electro(const TypeElectroDCC& electro) {
    const std::uint8_t fil = electro.PosDCC[Rang_Effectif(electro)];
    return electro.Est_Triple() || Est_Unique(electro) ? fil : Fil_Oppose(fil);
}

// The wire matters only where a `UniqueDCC` electro takes part. One on green groups with a turnout
// at the same address that stands at red, as clicking either powers green.
bool Meme_Groupe(const TypeElectroDCC& a, const TypeElectroDCC& b) {
    return Adresse_Effective(a) == Adresse_Effective(b) &&
           (!(Est_Unique(a) || Est_Unique(b)) || Fil_Electro(a) == Fil_Electro(b));
}

/// The contacts and the cab windows stay on top.
void Retracer_Electros(const std::function<bool(const TypeElectroDCC&)>& choisi, CouleursElectro couleurs) {
    const auto plan = Soulever_FenetresLoco();
    for (const TypeElectroDCC& electro : ListeElectrosDCC)
        if (choisi(electro))
            Tracer_Electro(electro, couleurs);
    Tracer_Feedbacks();
}

void Retracer_Adresse(int adresse) {
    Retracer_Electros([&](const TypeElectroDCC& electro) { return electro.Adresse[0] == adresse; }, Couleurs_Marche());
}

/// Goes on to the next position or, when a wire is given, to the one that it gives a two-position electro.
void Positionner_Electro(TypeElectroDCC& electro, std::optional<std::uint8_t> fil = {}) {
    // With a wire given, three-way turnouts and electros already on that wire stay as they are.
    if (Est_Unique(electro) || (fil && (electro.Est_Triple() || fil == electro.PosDCC[0])))
        return;
    electro.NumPosActive = electro.NumPosActive % electro.NbPos + 1;
    if (electro.Est_Triple())
        electro.PosDCC = FilsTriple[electro.NumPosActive - 1];
    else
        electro.PosDCC[0] = Fil_Oppose(electro.PosDCC[0]);
}

/// Lets the coil work, and switches it off. False when nothing more is to be sent.
bool Attendre_ShutDown() {
    // The coil-off command below goes out even after an error or a key; these only shorten the
    // wait.
    const bool touche = !ErreurDCC && Reglages.TempsShutDownDCC > 0 && Attendre(KeyPressed, Reglages.TempsShutDownDCC);
    ShutDown_ElectroMaerklin();
    return !Commandes_Interrompues() && !touche;
}

bool Couper_et_Attendre() {
    if (!Attendre_ShutDown())
        return false;
    Temporisation(Reglages.TempsSecuriteShutDownDCC);
    return !Commandes_Interrompues();
}

/// The coil stays powered for the shutdown time, and for as long as a button is down. A key ends that at once.
void Maintenir_Bobine() {
    // With a time of 50, a button released at 20 leaves 30 to wait; a new press within these keeps
    // the coil powered until the next release. A button held past 50 ends the loop on its release.
    const TypeChrono chrono;
    const auto reste = [&] { return chrono.Reste(Reglages.TempsShutDownDCC); };
    do
        Attendre([] { return KeyPressed() || !Souris_Pressee(); });
    while (!KeyPressed() && reste() > 0 && Attendre(Touche_Ou_Souris, reste()));
}

void Commuter_Simple(TypeElectroDCC& electro) {
    const int adresse = electro.Adresse[0];
    // A `UniqueDCC` electro pulls the others to its own wire. Any other makes them step on, so two
    // turnouts that stand opposed at one address stay opposed.
    const auto fil = Est_Unique(electro) ? std::optional(electro.PosDCC[0]) : std::nullopt;
    for (TypeElectroDCC& autre : ListeElectrosDCC)
        if (autre.Adresse[0] == adresse)
            Positionner_Electro(autre, fil);
    Retracer_Adresse(adresse);

    Changer_ElectroMaerklin(adresse, electro.PosDCC[0]);
    if (!ErreurDCC)
        Maintenir_Bobine();
    ShutDown_ElectroMaerklin();
}

void Commuter_Triple(TypeElectroDCC& electro, bool enArriere) {
    // Forward from position 2 to 3, the first motor goes to green before the second goes to red;
    // backwards from 3 to 2, the second leads. The turnout thus passes through green and green,
    // not through red and red.
    const int premier = enArriere ? 1 : 0;
    const int second = 1 - premier;
    const std::uint8_t ancienFil = electro.PosDCC[second];
    Positionner_Electro(electro);
    // In a cycle of three, two steps forward are one step back.
    if (enArriere)
        Positionner_Electro(electro);
    Retracer_Adresse(electro.Adresse[0]);

    Changer_ElectroMaerklin(electro.Adresse[premier], electro.PosDCC[premier]);
    if (Couper_et_Attendre()) {
        Changer_ElectroMaerklin(electro.Adresse[second], electro.PosDCC[second]);
        Attendre_ShutDown();
    } else {
        // The second motor has not moved.
        electro.PosDCC[second] = ancienFil;
        // The position is worked out again from the wires: broken off between 2 and 3, both are
        // green, which is position 1.
        electro.NumPosActive = electro.PosDCC[0] == PosDCCRed ? 2 : electro.PosDCC[1] == PosDCCRed ? 3 : 1;
        Retracer_Adresse(electro.Adresse[0]);
    }
}

struct TypeImpulsion {
    int adresse;
    std::uint8_t fil;
};

/// What brings an electro to its stored position from any other. A three-way turnout goes by way of its first.
std::vector<TypeImpulsion> Impulsions_Initiales(const TypeElectroDCC& electro) {
    const auto [a1, a2] = electro.Adresse;
    if (Est_Unique(electro) || !electro.Est_Adresse())
        return {};
    // For position 2 this sends green, green, red, green: both motors are sent to green before
    // either is sent to red.
    if (electro.Est_Triple() && a2 != SansAdresse)
        return {{a1, PosDCCGreen}, {a2, PosDCCGreen}, {a1, electro.PosDCC[0]}, {a2, electro.PosDCC[1]}};
    return {{a1, electro.PosDCC[0]}};
}

} // namespace

CouleursElectro Couleurs_Marche() {
    return {Reglages.CouleurRail, Reglages.CouleurAiguillageDCC, Reglages.CouleurRail, Reglages.CouleurAccessoires};
}

void Tracer_Groupe(const TypeElectroDCC& electro, CouleursElectro couleurs) {
    Retracer_Electros([&](const TypeElectroDCC& autre) { return Meme_Groupe(electro, autre); }, couleurs);
}

TypeElectroDCC* Electro_Clicke() {
    TypeElectroDCC* electro = Chercher_ElectroXY(Reel(Click));
    return electro && electro->Est_Adresse() ? electro : nullptr;
}

void Cliquer_Electro() {
    TypeElectroDCC* electro = Electro_Clicke();
    if (!electro)
        return;
    const FormeSouris forme(Souris_Forme_Sablier);
    if (electro->Est_Triple())
        Commuter_Triple(*electro, BoutonPresse == BoutonDroit);
    else
        Commuter_Simple(*electro);
}

void Initialiser_ElectrosSur() {
    if (Commandes_Interrompues())
        return;
    for (const TypeElectroDCC& electro : ListeElectrosDCC) {
        for (const auto [adresse, fil] : Impulsions_Initiales(electro)) {
            Changer_ElectroMaerklin(adresse, fil);
            // The coil-off command has been sent even when the result is false, so the walk can
            // stop here.
            if (!Couper_et_Attendre())
                return;
        }
    }
}

void Initialiser_ElectrosRapide() {
    if (Commandes_Interrompues())
        return;
    TypeChrono chrono;
    for (const TypeElectroDCC& electro : ListeElectrosDCC) {
        const auto impulsions = Impulsions_Initiales(electro);
        if (impulsions.empty())
            continue;
        for (const auto [adresse, fil] : impulsions) {
            Changer_ElectroMaerklin(adresse, fil);
            if (ErreurDCC || Attendre(Urgence_EnTete, PauseRapide))
                break;
        }
        // Electros share one coil-off command once half the shutdown time has passed: with a time
        // of 100, single commands 20 apart reach it after the third. The test comes after an
        // electro's last command, so the pulses of a three-way turnout are not split by it.
        if (ErreurDCC || KeyPressed() || chrono.ChronoCentiemes() > Reglages.TempsShutDownDCC / 2) {
            if (!Couper_et_Attendre())
                return;
            chrono.Debut_Chrono();
        }
    }
    // Switches off the coils powered since the last coil-off command.
    Attendre_ShutDown();
}

} // namespace IcoDCC2
