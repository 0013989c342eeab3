/*
 * Draws the cab of a locomotive and turns presses on it into changes of that loco's record and
 * commands to the digital interface. Controls are placed relative to the cab's corner, and both
 * drawing and hit testing add `Coin`, so the same zones serve both. Conduire_Loco finds the
 * control pressed, changes the record and sends the command from it; Changer_LocoFenetre only
 * points the cab at another record of ListeLocosDCC.
 */
#include "digital/cab_panel.h"

#include "digital/emergency_key.h"
#include "digital/interface_commands.h"
#include "digital/loco_sound.h"
#include "digital/serial_port.h"
#include "platform/icons.h"
#include "platform/input.h"
#include "platform/plane.h"
#include "platform/text.h"

#include <algorithm>

inline namespace DCCLocos {
namespace {

// In hundredths of a second.
constexpr int PeriodeVitesse = 15;
constexpr int DureeEclair = 10;

constexpr int HauteurBarres = 27;

constexpr Rect ZoneSon{25, 17, 95, 27};
constexpr Rect ZoneStop{1, 50, 40, 60};
constexpr Rect ZoneLumiere{73, 50, 103, 60};
constexpr Rect ZoneTelex{105, 50, 127, 60};
constexpr Teintes TeintesTelex{BleuClair, BleuPastel};

/// A picture of the icon file, and its place.
struct TypeOrgane {
    std::string_view dessin;
    Pixel coin;

    // Sized by the picture at each call. Without a picture the right edge is -1 before the move,
    // so the rectangle ends before it begins.
    Rect Zone() const {
        const TypeDessin* image = Dessin_Icone(dessin);
        return Rect{0, 0, image ? image->width - 1 : -1, image ? image->height - 1 : -1}.moved(coin);
    }
};

constexpr TypeOrgane DimAdresse{"DimAdresse", {27, 31}};
constexpr TypeOrgane AugAdresse{"AugAdresse", {78, 31}};
constexpr TypeOrgane AugVitesse{"AugVitesse", {100, 20}};
constexpr TypeOrgane DimVitesse{"DimVitesse", {100, 40}};
constexpr TypeOrgane Fonctions{"Fonctions", {1, 17}};

TypeOrgane Sens(const TypeLocoDCC& loco) {
    return {loco.SensLoco > 0 ? "SensPositif" : "SensNegatif", {41, 50}};
}

/// Between the two arrows.
Rect Zone_Vitesse() {
    const Rect fleche = AugVitesse.Zone();
    return {fleche.left, fleche.bottom + 1, fleche.right, DimVitesse.coin.y - 1};
}

// The functions f1 to f4 have the ranks 0 to 3.

Rect Zone_Fonction(int rang) {
    // Rows of 8 pixels: rank 0 covers 17 to 24 and rank 3 covers 41 to 48, just above the
    // partition at 49.
    return Rect{1, 17, Fonctions.Zone().right, 24}.moved({0, 8 * rang});
}

bool Fonction_Active(const TypeLocoDCC& loco, int rang) {
    return loco.Fonction & FonctionN[rang];
}

bool Lumiere(const TypeLocoDCC& loco) {
    return loco.Fonction & FonctionDefaut;
}

void Tracer_Bouton(Pixel coin, Rect zone, std::string_view texte, Teintes teintes) {
    Ecran.bar(zone.moved(coin), teintes.fond);
    // The text's height is fixed, which suits buttons on rows 50 to 60; only the horizontal centre
    // follows the zone.
    Ecran.text(coin + Pixel{zone.centre().x, 56}, texte, teintes.encre, Anchor::centre);
}

void Tracer_Cloisons(Pixel coin) {
    constexpr Rect cloisons[]{{0, 16, 128, 16}, {0, 49, 128, 49}, {24, 28, 96, 28}, {24, 16, 24, 49},
                              {96, 16, 96, 49}, {40, 49, 40, 61}, {72, 49, 72, 61}, {104, 49, 104, 61}};
    Ecran.bar(CadreFenetreLoco.moved(coin), TeintesFenetreLoco.fond);
    Ecran.rectangle(CadreFenetreLoco.moved(coin), {TeintesFenetreLoco.encre});
    for (const Rect& cloison : cloisons)
        Ecran.bar(cloison.moved(coin), TeintesFenetreLoco.encre);
}

void Tracer_Vitesse(Pixel coin, const TypeLocoDCC& loco) {
    Ecran.text(coin + Pixel{112, 34}, NumStr(loco.Vitesse), Rouge, Anchor::centre);
    // The bars grow upwards from row 46: speed 5 of 15 gives 27 * 5 / 15 = 9 rows, 38 to 46. At
    // speed 0 there is no bar, as its top would lie below its foot.
    if (const int hauteur = Arrondi(1.0 * loco.Vitesse * HauteurBarres / loco.MaxVitesse); hauteur > 0)
        for (const int x : {98, 125})
            Ecran.bar(Rect{0, 1 - hauteur, 1, 0}.moved(coin + Pixel{x, 46}), Rouge);
}

/// The nearest address below (`sens` -1) or above (1); from the last, round to the first.
TypeLocoDCC& Loco_Voisine(const TypeLocoDCC& courante, int sens) {
    // A loco on the wrong side gets MaxAdrLoco added, so it comes after those on the right side.
    // Going up from 60 among 3, 10 and 60, the 3 scores MaxAdrLoco - 57 and wins over the 10 with
    // MaxAdrLoco - 50. The current loco scores MaxAdrLoco itself, so it is returned only when it
    // is alone. The list must not be empty.
    return *std::ranges::min_element(ListeLocosDCC, {}, [&](const TypeLocoDCC& loco) {
        const int ecart = sens * (loco.Adresse - courante.Adresse);
        return ecart > 0 ? ecart : ecart + MaxAdrLoco;
    });
}

/// What a press does on a cab while the layout runs.
class TypeConduite {
public:
    TypeConduite(const TypeFenetreLoco& fenetre, void (*montrer)()) : fenetre_(fenetre), montrer_(montrer) {}

    // The first zone that fits wins. Basculer_Fonction comes last and tests its own zones, so a
    // press beside every control does nothing.
    void Traiter_Clic() {
        if (fenetre_.Clicke(AugVitesse.Zone()))
            Cliquer_Fleche(1);
        else if (fenetre_.Clicke(DimVitesse.Zone()))
            Cliquer_Fleche(-1);
        else if (fenetre_.Clicke(Zone_Vitesse()))
            Tenir_Vitesse();
        else if (fenetre_.Clicke(Sens(loco_).Zone()))
            Inverser_Sens();
        else if (fenetre_.Clicke(ZoneStop))
            Arreter();
        else if (fenetre_.Clicke(ZoneLumiere))
            Basculer_Lumiere();
        else if (fenetre_.Clicke(ZoneSon))
            Jouer_Son();
        else if (fenetre_.Clicke(ZoneTelex))
            Tenir_Telex();
        else
            Basculer_Fonction();
    }

private:
    // Shown before it is sent, so the screen does not wait for the command. The command carries
    // the light too, which is why switching the light also ends here.
    void Envoyer_Vitesse() {
        montrer_();
        Vitesse_LocoMaerklin(loco_.Adresse, loco_.Vitesse, Lumiere(loco_));
    }

    void Changer_Vitesse(int pas) {
        const int vitesse = std::clamp(loco_.Vitesse + pas, 0, loco_.MaxVitesse);
        // At either limit the clamped speed equals the old one, and holding the button sends
        // nothing more.
        if (std::exchange(loco_.Vitesse, vitesse) != vitesse)
            Envoyer_Vitesse();
    }

    void Cliquer_Fleche(int pas) {
        if (Attendre_Relache_SaufUrgence())
            Changer_Vitesse(pas);
    }

    void Tenir_Vitesse() {
        const auto pas = [this] {
            if (BoutonPresse == BoutonDroit || BoutonPresse == BoutonGauche)
                Changer_Vitesse(BoutonPresse == BoutonDroit ? 1 : -1);
        };
        // The zone is tested again as the button is held, so sliding off it ends the change, as do
        // an interface error and an emergency.
        Repeter_SiMaintenu([this] { return Tenu(Zone_Vitesse()); }, pas, PeriodeVitesse);
    }

    // Sent even when the recorded speed is already 0, unlike a change through Changer_Vitesse.
    void Arreter() {
        loco_.Vitesse = 0;
        Envoyer_Vitesse();
    }

    void Basculer_Lumiere() {
        loco_.Fonction ^= FonctionDefaut;
        Envoyer_Vitesse();
    }

    // The speed drops to 0 along with the reversal, so the loco must be given speed again to set
    // off the other way.
    void Inverser_Sens() {
        loco_.SensLoco = loco_.SensLoco > 0 ? -1 : 1;
        loco_.Vitesse = 0;
        Eclairer(Sens(loco_).Zone(), Jaune); // for as long as the command takes
        ChangerSens_LocoMaerklin(loco_.Adresse, Lumiere(loco_));
    }

    void Jouer_Son() {
        if (loco_.FichierVOC.empty() || !Jouer_SonLoco(loco_))
            return;
        Eclairer(ZoneSon, BleuClair);
        Temporisation(DureeEclair);
    }

    void Tenir_Telex() {
        Tracer_Bouton(fenetre_.Coin, ZoneTelex, "TX", TeintesTelex.Inverses());
        CommandeTelex_LocoMaerklin(loco_.Adresse, loco_.Vitesse);
        // Ends on release, on leaving the zone, on an error or on an emergency; the ordinary speed
        // command then follows in each case.
        Attendre([this] { return !Souris_Pressee() || !Tenu(ZoneTelex); });
        Envoyer_Vitesse();
    }

    void Basculer_Fonction() {
        const auto f = [this](int rang) { return Fonction_Active(loco_, rang); };
        for (int rang = 0; rang < std::ssize(FonctionN); ++rang) {
            if (fenetre_.Clicke(Zone_Fonction(rang))) {
                loco_.Fonction ^= FonctionN[rang];
                montrer_();
                // One command carries all four functions, read after the flip: with f1 and f3 on,
                // pressing f2 sends true, true, true, false.
                FonctionsSpeciales_LocoMaerklin(loco_.Adresse, f(0), f(1), f(2), f(3));
            }
        }
    }

    /// Whether a button that is still down goes on working a control.
    bool Tenu(Rect zone) const { return fenetre_.Clicke(zone) && !ErreurDCC && !Urgence_Demandee(); }

    void Eclairer(Rect zone, Couleur couleur) const { Ecran.bar(zone.moved(fenetre_.Coin), couleur); }

    // Must stay declared before `loco_`, whose initialiser reads it.
    const TypeFenetreLoco& fenetre_;
    TypeLocoDCC& loco_ = *fenetre_.LocoDCC;
    void (*montrer_)();
};

} // namespace

bool TypeFenetreLoco::Clicke(Rect zone) const {
    return Domaine_Clicke(zone.moved(Coin));
}

void Tracer_FenetreLoco(const TypeFenetreLoco& fenetre) {
    const TypeLocoDCC& loco = *fenetre.LocoDCC;
    const Pixel coin = fenetre.Coin;
    const auto ecrire = [&](Pixel centre, std::string_view texte, std::size_t maximum) {
        Ecran.text(coin + centre, texte.substr(0, maximum), TeintesFenetreLoco.encre, Anchor::centre);
    };

    // Comes first, because it fills the whole cab with the background.
    Tracer_Cloisons(coin);
    for (const TypeOrgane& organe : {DimAdresse, AugAdresse, AugVitesse, DimVitesse, Fonctions, Sens(loco)})
        if (const TypeDessin* dessin = Dessin_Icone(organe.dessin))
            Ecran.put(coin + organe.coin, *dessin);
    ecrire({64, 9}, loco.NomLoco, 15);
    ecrire({60, 23}, loco.FichierVOC.empty() ? "*-*-*-*" : StrMaj(loco.FichierVOC), 8);
    ecrire({60, 40}, NumStr(loco.Adresse), 4);
    Tracer_Vitesse(coin, loco);
    Tracer_Bouton(coin, ZoneStop, "STOP", {Rouge, Blanc});
    Tracer_Bouton(coin, ZoneLumiere, Lumiere(loco) ? "ON" : "OFF", {Lumiere(loco) ? Vert : Rouge, Blanc});
    Tracer_Bouton(coin, ZoneTelex, "TX", TeintesTelex);
    // The lamps lie over the picture of the functions, so they follow it. They step by 7 pixels
    // and the zones by 8, yet each stays within its zone: rank 3 lights rows 42 to 44 of 41 to 48.
    for (int rang = 0; rang < std::ssize(FonctionN); ++rang)
        if (Fonction_Active(loco, rang))
            Ecran.bar(Rect{18, 21, 20, 23}.moved(coin + Pixel{0, 7 * rang}), VertClair);
}

// Sends no command: the loco that leaves the cab keeps its recorded speed and functions.
void Changer_LocoFenetre(TypeFenetreLoco& fenetre) {
    if (fenetre.Clicke(DimAdresse.Zone()))
        fenetre.LocoDCC = &Loco_Voisine(*fenetre.LocoDCC, -1);
    else if (fenetre.Clicke(AugAdresse.Zone()))
        fenetre.LocoDCC = &Loco_Voisine(*fenetre.LocoDCC, 1);
}

void Conduire_Loco(const TypeFenetreLoco& fenetre, void (*montrer)()) {
    TypeConduite(fenetre, montrer).Traiter_Clic();
}

} // namespace DCCLocos
