/*
 * Draws the opening screen: a picture from disk, a title panel and a status list on top of it,
 * then a blinking prompt that waits for the user. The positions depend on the graphics driver,
 * through a table row for the texts and a computed corner for the picture, so the settings must be
 * read beforehand. The picture has to come first, because its palette decides the two colours in
 * which the texts are written.
 */
#include "vdn/presentation.h"

#include "pc/disk.h"
#include "platform/errors.h"
#include "platform/input.h"
#include "platform/program_files.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/version.h"
#include "platform/windows.h"
#include "vdn/picture_reader.h"

#include <algorithm>

inline namespace InitFin {
namespace {

constexpr std::string_view FichierFND = "IMAGE.FND";
constexpr std::string_view FichierVOC = "PRESENTE.VOC";
constexpr int Interligne = 2;

/// Where the texts stand in one graphics mode.
struct Disposition {
    std::string_view pilote;
    int ColonneEtat;
    int LigneEtat;
    int ligneTitre;
    std::string_view description;

    // Row first, then column: in EGA, rank 0 is at row 21 and rank 6, the prompt, at row 33, both
    // in column 14.
    Cellule Place_Etat(int rang) const { return {LigneEtat + Interligne * rang, ColonneEtat}; }
};

constexpr Disposition Dispositions[] = {
    {"EGA", 14, 21, 2, "EGA 640x350 16 Colours ......"},
    {"VGA", 14, 34, 2, "VGA 640x480 16 Colours ......"},
    {"VESA800", 24, 40, 8, "VESA 800x600  16 Colours ...."},
    {"VESA1024", 38, 48, 16, "VESA 1024x768 16 Colours ...."},
    {"VESA1280", 53, 61, 29, "VESA 1280x1024 16 Colours ..."},
};
// Sizes the array of status lines and is also the rank of the prompt, which comes right below
// them.
constexpr int NbreLignesEtat = 6;

// Requires the driver in the settings to be one of the names in the table.
const Disposition& Disposition_Courante() {
    return *std::ranges::find(Dispositions, Reglages.PiloteGraphique, &Disposition::pilote);
}

bool Avec_Bandes() {
    return Reglages.PiloteGraphique != "EGA";
}

// Centres a picture of 640 by 480. With MaxScrnX at 799 and MaxScrnY at 599 the corner is {80,
// 60}; at 639 and 479 it is {0, 0}. In EGA the picture, without its bands, starts at the top left.
Pixel Coin_Image() {
    return Avec_Bandes() ? Pixel{MaxScrnX / 2 - 319, MaxScrnY / 2 - 239} : Pixel{};
}

std::string Nom_Image(const Arguments& arguments) {
    const auto nom = Chercher_Option(arguments, 'I');
    if (!nom)
        return Fichier_Programme(FichierFND);
    return pc::disk::split(*nom).extension.empty() ? *nom + std::string(ExtFND) : *nom;
}

/// The darkest colour of a palette on its brightest.
Teintes Contraste(const TypePalette& palette) {
    const auto numero = [&](auto place) { return static_cast<Couleur>(place - palette.begin()); };
    const auto claire = std::ranges::max_element(palette, {}, Luminance);
    // In an all-black palette the brightest and the darkest search would both stop at entry 0.
    // Taking the last entry instead keeps the two colour numbers different.
    const Couleur CouleurClaire = numero(Luminance(*claire) > 0 ? claire : palette.end() - 1);
    const Couleur CouleurSombre = numero(std::ranges::min_element(palette, {}, Luminance));
    return {CouleurClaire, CouleurSombre};
}

void Afficher_Titre(Teintes teintes) {
    const int milieu = MaxScrnX / 2;
    const Rect panneau = Rect{-120, 7, 120, 118}.moved({milieu, Coin_Image().y});
    Ecran.bar(panneau, teintes.fond);
    // The second rectangle follows the same edges in the background colour and splits this thick
    // frame into a double line.
    Ecran.rectangle(panneau, {.colour = teintes.encre, .thickness = 3});
    Ecran.rectangle(panneau, {teintes.fond});

    const std::string lignes[] = {Decrypter(NomVELDORAN), Texte_Version(), Texte_Distribution(), Texte_Auteurs(),
                                  Decrypter(MaVilleMonPays)};
    for (int ligne = Disposition_Courante().ligneTitre; const std::string& texte : lignes) {
        Ecran.text({milieu, HauteurLigne * ligne}, texte, teintes.encre, Anchor::top_centre);
        ligne += Interligne;
    }
}

/// A value behind as many dots as bring it to `largeur`.
std::string Aligner(const std::string& valeur, int largeur) {
    return StrMax(StrChr('.', largeur) + " " + valeur, largeur);
}

std::array<std::string, NbreLignesEtat> Lignes_Etat() {
    const std::string carte = CarteSonActive() ? "IRQ=" + NumStr(Reglages.sbIRQ) + " DMA=" + NumStr(Reglages.sbDMA) +
                                                     " Port=" + DecHex(Reglages.sbPort)
                                               : "NOT USED";
    const auto catalogue = pc::disk::split(Reglages.FichierDAT);
    // Each line is laid out to 48 characters, so that the stars put around them line up.
    // "SoundBlaster Card " has 18 and its value is given 30; the label of the DAT file has 33 and
    // its value 15. A changed label needs a changed width.
    return {
        "Graphics Mode : " + std::string(Disposition_Courante().description) + " OK",
        "DPMI, Runtime Manager and Mouse Driver ...... OK",
        "Numeric Coprocessor 80X87 ............. DETECTED",
        "SoundBlaster Card " + Aligner(carte, 30),
        "DAT File (Rails Characteristics) " +
            Aligner(Reglages.FichierDAT.empty() ? "NONE" : StrMaj(catalogue.name + catalogue.extension), 15),
        "Memory Available " + Aligner(NumStrTab(Memoire_Libre()), 23) + " byte(s)",
    };
}

void Afficher_Presentation(Teintes teintes) {
    Afficher_Titre(teintes.Inverses());
    for (int rang = 0; const std::string& texte : Lignes_Etat())
        Ecrire_TexteCouleur("* " + texte + " *", Disposition_Courante().Place_Etat(rang++), teintes);
}

/// Returns the colours in which to write on the picture.
Teintes Afficher_ImagePresentation(const std::string& nom) {
    // A file that cannot be read is treated as an empty one, which Analyser_Image refuses, so a
    // missing and a damaged picture end the program in the same way.
    const auto image = Analyser_Image(pc::disk::read_file(nom, TailleMaxFND).value_or(""), Avec_Bandes());
    if (!image)
        Fin_Programme("PRESENTATION IMAGE FILE '" + StrMaj(nom) + "' NOT FOUND");
    for (const BlocImage& bloc : image->blocs)
        Ecran.put(Coin_Image() + bloc.coin, bloc.image);
    Nouvelle_Palette(image->palette);
    return Contraste(image->palette);
}

} // namespace

void Ecran_Presentation(const Arguments& arguments) {
    const Teintes teintes = Afficher_ImagePresentation(Nom_Image(arguments));
    // Option P leaves the picture alone on the screen for a while, before the texts cover part of
    // it.
    if (Chercher_Option(arguments, 'P'))
        Attendre_Accuse();
    Afficher_Presentation(teintes);
    Clignoter(2 * Reglages.TempsClignotant, [&](bool allume) {
        // Tested at each blink and not just once, so the tune is started whenever sbReady is found
        // true.
        if (sbReady)
            PlayVOCSound(Fichier_Programme(FichierVOC));
        Ecrire_TexteCouleur("*   Press any key or Click to begin this session   *",
                            Disposition_Courante().Place_Etat(NbreLignesEtat), allume ? teintes : teintes.Inverses());
    });
    StopVOCSound();
    // What ended the wait must not be taken as a first command by what follows.
    Vider_Entrees();
}

} // namespace InitFin
