#pragma once

#include "platform/colours.h"

#include <cstdint>
#include <string>

inline namespace Config {

constexpr int NiveauDebutant = 1;
constexpr int MaxDesigner = 40;
constexpr int MaxTempsShutDownDCC = 500;
constexpr int MaxTempsMAJFeedback = 500;
constexpr int MaxTempsRelaxation = 100;

/// Every setting, in the order of the configuration file. Times are hundredths of a second, lengths layout units and
/// scales pixels per layout unit. What the user changes while working lasts until the program ends.
struct TypeReglages {
    std::uint8_t NiveauUtilisation = NiveauDebutant;
    std::string Designer;
    std::string FichierDAT; ///< the loaded catalogue; empty when there is none
    double DemiLargeurRail = 1;
    std::string PiloteGraphique = "VGA";
    std::string ListeDrives; ///< as "C:,Z:"

    double EchelleDepart = 1;
    double EchelleMinimale = 0.04;
    double EchelleMaximale = 25;
    double PasEchelle = 0.04;
    double PasQuadrillage = 30;

    int TempsApparition = 25; ///< steps, not a time
    int TempsClignotant = 15;
    int NbreClignotantsMenu = 5;
    int TempsClignotantMenu = 5;
    int TempsDoubleClick = 50;
    int DistMinRecherche = 50; ///< a squared length

    Couleur CouleurRail = Bleu;
    Couleur CouleurAiguillage = Violet;
    Couleur CouleurLargeur = BleuPastel;
    Couleur CouleurDirSelect = Rouge;
    Couleur CouleurSelection = VertClair;
    Couleur CouleurFlexRails = GrisSombre;
    Couleur CouleurAccessoires = Brun;
    Couleur CouleurAnnotations = BleuClair;
    Couleur CouleurCadre = Violet;
    Couleur CouleurQuadrillage = Violet;
    Couleur CouleurFond = Blanc;
    Couleur CouleurSouris = Rouge;
    Couleur CouleurFondImpression = Blanc;
    Couleur CouleurFenetre = Blanc;
    Couleur CouleurTexte = Bleu;
    Couleur CouleurTexteLien = Brun;

    int TempsClignotantDCC = 30;
    Couleur CouleurDCC = Jaune;
    Couleur CouleurAiguillageDCC = Brun;
    Couleur CouleurFeedbackOFF = Noir;
    Couleur CouleurFeedbackON = Rouge;
    int TempsShutDownDCC = 100;
    int TempsMAJFeedback = 50;
    int TempsRelaxation = 0;
    int TempsSecuriteShutDownDCC = 1;

    std::uint8_t sbIRQ = 5; ///< 0 for no sound card
    std::uint8_t sbDMA = 1;
    std::uint16_t sbPort = 0x220;
};

inline TypeReglages Reglages;

inline bool Debutant() {
    return Reglages.NiveauUtilisation == NiveauDebutant;
}

} // namespace Config
