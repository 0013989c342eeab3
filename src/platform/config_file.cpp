#include "platform/config_file.h"

#include "graphics/code_page.h"
#include "pc/disk.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/text_reader.h"

inline namespace Config {
namespace {

constexpr std::string_view EnteteFichier = "[FICHIER DE CONFIGURATION POUR VELDORAN v3.0]";
constexpr std::string_view FinFichier = "[FIN DE FICHIER DE CONFIGURATION]";
constexpr std::string_view MauvaisFichier = "BAD CONFIG.FILE 'VDN-US.CFG'";
constexpr int MaxPiloteGraphique = 10;

void Exiger(bool condition) {
    if (!condition)
        Fin_Programme(std::string(MauvaisFichier));
}

/// What becomes of a character that the code page lacks, in a file written in UTF-8: a text leaves it out, as typing
/// does; a name spells it, and so still leads to its file; a number or a text that must be exactly so spells it too, so
/// that it reads as no number and as no such text.
enum class Manque { Omis, Epele };

/// A file in UTF-8 may begin with the mark of its byte order, which is no part of its first line.
constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

std::string_view Sans_Marque(std::string_view texte) {
    if (texte.starts_with(MarqueUtf8))
        texte.remove_prefix(MarqueUtf8.size());
    return texte;
}

class LecteurConfig {
public:
    // The user's editor most likely writes UTF-8; a file that is not UTF-8 throughout is in the code page.
    explicit LecteurConfig(std::string_view texte)
        : utf8_(graphics::is_utf8(texte)), lecteur_(utf8_ ? Sans_Marque(texte) : texte) {}

    /// The next line's value; the whole line when it has no "=".
    std::string Lire_LigneLibre(Manque manque = Manque::Omis) {
        do {
            Exiger(!lecteur_.Fini());
            ligne_ = StrCompact(lecteur_.Ligne());
        } while (ligne_.empty() || ligne_.starts_with('#'));
        return StrCompact(Dans_CodePage(ligne_.substr(ligne_.find('=') + 1), manque));
    }

    std::string Lire_LigneConfig(Manque manque = Manque::Omis) {
        std::string valeur = Lire_LigneLibre(manque);
        if (ligne_.find('=') == std::string::npos)
            Refuser_Ligne();
        return valeur;
    }

    /// A value that must be one of a few names: at most `longueur` characters of the code page, the spelling of a
    /// character that it lacks counting as many as the bytes that it stands for, as in a file in the code page.
    std::string Lire_Nom(std::size_t longueur) {
        const std::string valeur = Lire_LigneConfig(Manque::Epele);
        return std::string(utf8_ ? pc::disk::cut_name(valeur, longueur) : Champ(valeur, longueur));
    }

    int Lire_EntierConfig(int minimum = 1, int maximum = UINT16_MAX) {
        const auto nombre = Lire_Entier(Lire_LigneConfig(Manque::Epele));
        if (!nombre || static_cast<std::uint16_t>(*nombre) < minimum)
            Refuser_Ligne();
        Exiger(static_cast<std::uint16_t>(*nombre) <= maximum);
        return static_cast<std::uint16_t>(*nombre);
    }

    std::uint8_t Lire_Octet() { return static_cast<std::uint8_t>(Lire_EntierConfig()); }

private:
    std::string Dans_CodePage(std::string_view texte, Manque manque) const {
        if (!utf8_)
            return std::string(texte);
        return manque == Manque::Epele ? pc::disk::from_written(texte) : graphics::in_code_page(texte);
    }

    /// The line is quoted whole, whatever it holds.
    [[noreturn]] void Refuser_Ligne() const {
        Fin_Programme(std::string(MauvaisFichier) +
                      ".\r\nLine with error(s) : " + Dans_CodePage(ligne_, Manque::Epele));
    }

    bool utf8_;
    LecteurTexte lecteur_;
    std::string ligne_; ///< as written
};

void Lire_Echelles(LecteurConfig& fichier, TypeReglages& r) {
    r.EchelleDepart = fichier.Lire_EntierConfig();
    r.EchelleMinimale = 1.0 / fichier.Lire_EntierConfig();
    r.EchelleMaximale = fichier.Lire_EntierConfig();
    r.PasEchelle = 1.0 / fichier.Lire_EntierConfig();
    Exiger(r.EchelleMaximale > r.EchelleMinimale && r.EchelleMaximale - r.EchelleMinimale >= r.PasEchelle &&
           r.EchelleDepart <= r.EchelleMaximale && r.EchelleDepart >= r.EchelleMinimale);
}

void Lire_Digital(LecteurConfig& fichier, TypeReglages& r) {
    r.TempsClignotantDCC = fichier.Lire_EntierConfig();
    for (Couleur* couleur : {&r.CouleurDCC, &r.CouleurAiguillageDCC, &r.CouleurFeedbackOFF, &r.CouleurFeedbackON})
        *couleur = fichier.Lire_Octet();
    r.TempsShutDownDCC = fichier.Lire_EntierConfig(0, MaxTempsShutDownDCC);
    r.TempsMAJFeedback = fichier.Lire_EntierConfig(0, MaxTempsMAJFeedback);
    r.TempsRelaxation = fichier.Lire_EntierConfig(0, MaxTempsRelaxation);
    r.TempsSecuriteShutDownDCC = fichier.Lire_EntierConfig(0);
}

} // namespace

TypeReglages Analyser_Configuration(std::string_view texte) {
    LecteurConfig fichier(texte);
    Exiger(fichier.Lire_LigneLibre(Manque::Epele) == EnteteFichier);
    fichier.Lire_LigneLibre();

    TypeReglages r;
    r.NiveauUtilisation = fichier.Lire_Octet();
    r.Designer = Champ(fichier.Lire_LigneConfig(), MaxDesigner);
    r.FichierDAT = fichier.Lire_LigneConfig(Manque::Epele); // as spelt: in capitals it could lead to a namesake
    r.DemiLargeurRail = fichier.Lire_EntierConfig() / 100.0;
    r.PiloteGraphique = StrMaj(fichier.Lire_Nom(MaxPiloteGraphique));
    if (const std::string drives = StrMaj(fichier.Lire_LigneConfig()); drives != "AUTO")
        r.ListeDrives = drives;
    Lire_Echelles(fichier, r);
    r.PasQuadrillage = fichier.Lire_EntierConfig();
    for (int* valeur : {&r.TempsApparition, &r.TempsClignotant, &r.NbreClignotantsMenu, &r.TempsClignotantMenu,
                        &r.TempsDoubleClick, &r.DistMinRecherche})
        *valeur = fichier.Lire_EntierConfig();
    for (Couleur* couleur : {&r.CouleurRail, &r.CouleurAiguillage, &r.CouleurLargeur, &r.CouleurDirSelect,
                             &r.CouleurSelection, &r.CouleurFlexRails, &r.CouleurAccessoires, &r.CouleurAnnotations,
                             &r.CouleurCadre, &r.CouleurQuadrillage, &r.CouleurFond, &r.CouleurSouris,
                             &r.CouleurFondImpression, &r.CouleurFenetre, &r.CouleurTexte, &r.CouleurTexteLien})
        *couleur = fichier.Lire_Octet();
    Lire_Digital(fichier, r);
    r.sbIRQ = static_cast<std::uint8_t>(HexDec(fichier.Lire_LigneConfig(Manque::Epele)));
    r.sbDMA = static_cast<std::uint8_t>(HexDec(fichier.Lire_LigneConfig(Manque::Epele)));
    r.sbPort = HexDec(fichier.Lire_LigneConfig(Manque::Epele));

    Exiger(fichier.Lire_LigneLibre(Manque::Epele) == FinFichier);
    return r;
}

void Lire_Configuration(std::string_view nom) {
    const auto texte = pc::disk::read_file(nom, TailleMaxCFG);
    if (!texte)
        Fin_Programme("CONFIG. FILE 'VDN-US.CFG' NOT FOUND");
    Reglages = Analyser_Configuration(*texte);
}

} // namespace Config
