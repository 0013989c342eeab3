/*
 * Saves the layout to a file and loads one back, leaving the text format to Sauver_Objets and
 * Lire_Objets.
 */
#include "editor/layout_file.h"

#include "editor/layout_text.h"
#include "model/layout.h"
#include "model/selection.h"
#include "platform/boxes.h"

inline namespace IcoDisk {

void Sauvegarder_Reseau(bool avecDialogue) {
    // A cancelled dialog gives an empty name, as does a missing current one.
    const std::string nom = avecDialogue ? Demander_Nom(FichierLYO, FichierCourant).value_or("") : FichierCourant;
    const auto rediger = [] {
        EcrivainTexte fichier;
        Sauver_Objets(fichier);
        return fichier.Texte();
    };
    Sauvegarder_Fichier(FichierLYO, nom, FichierCourant, rediger,
                        [](std::string_view texte) { return Lire_Objets(texte).has_value(); });
}

void Charger_Reseau() {
    std::optional<ReseauLu> lu;
    // The check also keeps what it has read in `lu`, so the text is not parsed a second time.
    const auto nom =
        Charger_Fichier(FichierLYO, [&](std::string_view texte) { return (lu = Lire_Objets(texte)).has_value(); });
    if (!nom || !lu)
        return;
    switch (Reseau_Vide() ? Reponse::Non : Demander("Do you want to load as a", "part of current layout ?")) {
    case Reponse::Abandon: return;
    case Reponse::Non:
        Remplacer_Reseau(std::move(*lu));
        FichierCourant = *nom;
        break;
    case Reponse::Oui:
        // Dropped first, so that the selection ends up holding just the objects merged in.
        Detruire_Selections();
        for (const TypeObjetPtr objet : Fusionner_Reseau(std::move(*lu)))
            Selection::Inserer(objet);
        // The mixture is no longer the layout of either file, so neither name is kept.
        FichierCourant.clear();
        break;
    }
    Tracer_Reseau(true);
}

} // namespace IcoDisk
