#include "digital/digital_file.h"

#include "digital/digital_plan.h"
#include "editor/layout_text.h"
#include "model/contacts.h"
#include "model/electros.h"
#include "model/locos.h"
#include "model/rail_routes.h"
#include "pc/disk.h"
#include "platform/text.h"
#include "platform/text_reader.h"

#include <algorithm>
#include <map>
#include <span>

inline namespace DCCDisk {
namespace {

constexpr char ElectroChr = 'E';
constexpr char LocoChr = 'L';
constexpr char FeedbacksChr = 'S';

/// The light and the four functions.
constexpr int MaxFonction = 31;

using TableFeedbacks = decltype(TabFeedbacks);

/// The text of a file, read and checked, but not yet part of the layout.
struct ReseauDCCLu {
    ReseauLu reseau;
    std::map<std::size_t, TypeElectroDCC> electros; ///< by the place of their objects in `reseau`
    std::vector<TypeLocoDCC> locos;
    std::optional<TableFeedbacks> feedbacks;
    bool electroSansObjet = false;
};

/// Nothing for the kinds of object that never have an electro.
std::optional<ObjetElectro> Porteur(TypeObjetPtr objet) {
    using Resultat = std::optional<ObjetElectro>;
    return std::visit(Selon{[](TypeRail* rail) { return Resultat(rail); },
                            [](TypeAccessoire* accessoire) { return Resultat(accessoire); },
                            [](auto*) { return Resultat(); }},
                      objet);
}

/// Every value is followed by a blank, and the last line has no end.
void Sauver_Electro(EcrivainTexte& fichier, const TypeElectroDCC& electro) {
    const auto sauver = [&](const auto& valeurs) {
        for (const int valeur : valeurs)
            fichier.Ecrire(NumStr(valeur) + " ");
    };
    fichier.Lettre(ElectroChr);
    fichier.Ligne(static_cast<int>(electro.ElectroDCC));
    sauver(electro.Adresse);
    fichier.Ecrire(_RC);
    fichier.Ligne(electro.NomElectro);
    fichier.Ligne(electro.NbPos, electro.NumPosActive);
    sauver(std::span(electro.PosReelle).first(electro.NbPos));
    sauver(electro.PosDCC);
}

TypeElectroDCC Charger_Electro(LecteurTexte& fichier) {
    TypeElectroDCC electro{.ElectroDCC = GenreElectro(fichier.Entier(0, UINT8_MAX))};
    fichier.Fin_Ligne();
    for (int& adresse : electro.Adresse) {
        adresse = fichier.Entier(SansAdresse, MaxAdrElectro);
        fichier.Exiger(adresse != 0);
    }
    fichier.Fin_Ligne();
    electro.NomElectro = fichier.Ligne(MaxNomDCC);
    electro.NbPos = fichier.Entier(1, NbPosMax);
    electro.NumPosActive = fichier.Entier(1, electro.NbPos);
    fichier.Fin_Ligne();
    for (std::uint8_t& route : std::span(electro.PosReelle).first(electro.NbPos))
        route = static_cast<std::uint8_t>(fichier.Entier(0, UINT8_MAX));
    for (std::uint8_t& fil : electro.PosDCC)
        fil = static_cast<std::uint8_t>(fichier.Entier(PosDCCGreen, PosDCCRed));
    fichier.Exiger(!electro.Est_Triple() || electro.Est_Adresse() == (electro.Adresse[1] != SansAdresse));
    return electro;
}

/// Whether an object can have an electro of that kind, with those positions and routes.
bool Electro_Convient(const TypeElectroDCC& electro, ObjetElectro objet) {
    const auto initial = Electro_Initial(objet);
    if (!initial || initial->ElectroDCC != electro.ElectroDCC || initial->NbPos != electro.NbPos)
        return false;
    const auto* rail = std::get_if<TypeRail*>(&objet);
    return std::ranges::all_of(std::span(electro.PosReelle).first(electro.NbPos),
                               [&](int route) { return rail ? Route_Valide((*rail)->Classe, route) : route == 0; });
}

/// An electro belongs to the last rail or accessory before it.
void Rattacher_Electro(LecteurTexte& fichier, std::deque<TypeObjet>& objets, ReseauDCCLu& lu) {
    const TypeElectroDCC electro = Charger_Electro(fichier);
    for (std::size_t place = objets.size(); place-- > 0;) {
        if (const auto porteur = Porteur(Adresse_Objet(objets[place]))) {
            fichier.Exiger(Electro_Convient(electro, *porteur));
            lu.electros[place] = electro;
            return;
        }
    }
    lu.electroSansObjet = true;
}

void Sauver_Loco(EcrivainTexte& fichier, const TypeLocoDCC& loco) {
    fichier.Lettre(LocoChr);
    fichier.Ecrire(_RC);
    fichier.Ligne(loco.Adresse, loco.NomLoco);
    fichier.Ligne(loco.FichierVOC);
    fichier.Ligne(loco.Vitesse, loco.MaxVitesse);
    fichier.Ligne(loco.Fonction);
}

TypeLocoDCC Charger_Loco(LecteurTexte& fichier) {
    TypeLocoDCC loco{.Adresse = fichier.Entier(MinAdrLoco, MaxAdrLoco)};
    if (const std::string_view suite = fichier.Ligne(); !suite.empty())
        loco.NomLoco = Champ(suite.substr(1), MaxNomDCC);
    // The name as the file chooser spells it, each byte outside the code page as %XX: its length is counted in the
    // bytes of the name on the disk, not in their spelling.
    const auto son = pc::disk::split(Champ(pc::disk::cut_name(fichier.Ligne(), MaxChaine)));
    loco.FichierVOC = son.name + son.extension; // a directory could lead away from the sounds
    const int vitesse = fichier.Entier(0, MaxVitesseLocoDCC);
    loco.MaxVitesse = fichier.Entier(1, MaxVitesseLocoDCC);
    loco.Vitesse = std::min(vitesse, loco.MaxVitesse);
    fichier.Fin_Ligne();
    loco.Fonction = static_cast<std::uint8_t>(fichier.Entier(0, MaxFonction));
    fichier.Fin_Ligne();
    return loco;
}

/// The two last lines of a slot are for the state of a run, which is never kept.
void Sauver_Feedbacks(EcrivainTexte& fichier) {
    fichier.Lettre(FeedbacksChr);
    fichier.Ligne(MaxTabFeedbacks);
    for (const TypeFeedback& contact : TabFeedbacks) {
        fichier.Ligne(contact.Position);
        for (const bool drapeau : {contact.Branche, false, false})
            fichier.Ligne(drapeau);
    }
}

TableFeedbacks Charger_Feedbacks(LecteurTexte& fichier) {
    const auto drapeau = [&] {
        const bool leve = fichier.Entier() == 1;
        fichier.Fin_Ligne();
        return leve;
    };
    TableFeedbacks feedbacks;
    fichier.Exiger(fichier.Entier() == MaxTabFeedbacks);
    for (TypeFeedback& contact : feedbacks) {
        contact.Position = fichier.Coordonnees();
        fichier.Fin_Ligne();
        contact.Branche = drapeau();
        fichier.Exiger(!drapeau() && !drapeau());
    }
    return feedbacks;
}

std::string Sauver_Enregistrements() {
    EcrivainTexte fichier;
    Sauver_Objets(fichier, [&](TypeObjetPtr objet) {
        const auto porteur = Porteur(objet);
        if (const TypeElectroDCC* electro = porteur ? Chercher_Electro(*porteur) : nullptr)
            Sauver_Electro(fichier, *electro);
    });
    for (const TypeLocoDCC& loco : ListeLocosDCC)
        Sauver_Loco(fichier, loco);
    Sauver_Feedbacks(fichier);
    return fichier.Texte();
}

/// The contacts come last: a text without them has been cut short.
std::optional<ReseauDCCLu> Charger_Enregistrements(std::string_view texte) {
    ReseauDCCLu lu;
    auto reseau = Lire_Objets(texte, [&](char lettre, LecteurTexte& fichier, ReseauLu& dejaLu) {
        switch (lettre) {
        case ElectroChr: Rattacher_Electro(fichier, dejaLu.objets, lu); break;
        case LocoChr: lu.locos.push_back(Charger_Loco(fichier)); break;
        case FeedbacksChr: lu.feedbacks = Charger_Feedbacks(fichier); break;
        default: fichier.Exiger(false);
        }
    });
    if (!reseau || !lu.feedbacks)
        return std::nullopt;
    lu.reseau = std::move(*reseau);
    return lu;
}

void Remplacer_DCCReseau(ReseauDCCLu lu) {
    const std::vector<TypeObjetPtr> objets = Remplacer_Reseau(std::move(lu.reseau));
    for (auto& [place, electro] : lu.electros) {
        electro.ElectroDCCPtr = *Porteur(objets[place]);
        Inserer_Electro(std::move(electro));
    }
    for (TypeLocoDCC& loco : lu.locos)
        ListeLocosDCC.Inserer(std::move(loco));
    TabFeedbacks = *lu.feedbacks;
}

} // namespace

void Sauvegarder_DCCReseau() {
    const std::string nom = Demander_Nom(FichierDCC, FichierDCCCourant).value_or("");
    Sauvegarder_Fichier(FichierDCC, nom, FichierDCCCourant, Sauver_Enregistrements,
                        [](std::string_view texte) { return Charger_Enregistrements(texte).has_value(); });
}

void Charger_DCCReseau() {
    std::optional<ReseauDCCLu> lu;
    const auto nom = Charger_Fichier(
        FichierDCC, [&](std::string_view texte) { return (lu = Charger_Enregistrements(texte)).has_value(); });
    if (!nom || !lu)
        return;
    if (lu->electroSansObjet)
        return Signaler_ErreurLecture(*nom);
    Remplacer_DCCReseau(std::move(*lu));
    FichierDCCCourant = *nom;
    Tracer_ReseauDigital(true);
}

} // namespace DCCDisk
