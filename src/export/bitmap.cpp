/*
 * Turns an image of the screen into the bytes of a BMP file with 4 bits per pixel. Document_BitMap
 * works out the sizes, has the header and palette written, then packs the pixels behind them.
 * Pixels keep their colour numbers, so the choice of palette affects the header's colour table
 * alone.
 */
#include "export/bitmap.h"

#include "platform/settings.h"

inline namespace BitMap {
namespace {

constexpr int BitsParPoint = 4;
constexpr int TailleEnteteBMP = 54;
constexpr int TailleInfosBMP = 40;
constexpr int DebutPoints = TailleEnteteBMP + 4 * graphics::colour_count;

/// As the file holds it: 00RRGGBB.
using CouleurBMP = std::uint32_t;

// One level goes to the three channels: 255 gives FFFFFF.
constexpr CouleurBMP Gris(int niveau) {
    return niveau * 0x010101;
}

CouleurBMP Couleur_BMP(Couleur couleur, PaletteBMP palette) {
    const Couleur papier = Reglages.CouleurFondImpression;
    // The background comes out white and the rest black, unless the paper is black, which reverses
    // both.
    if (palette == PaletteBMP::NoirEtBlanc)
        return Gris((couleur == Fond) != (papier == Noir) ? 255 : 0);
    // Fond and the paper colour trade places, so that what is drawn in the paper colour stays
    // distinct from the background. A paper number outside the palette leaves the colours alone.
    if (papier < graphics::colour_count)
        couleur = couleur == Fond ? papier : couleur == papier ? Fond : couleur;
    const graphics::Rgb niveaux = PaletteCouleur63[couleur];
    if (palette == PaletteBMP::Gris)
        return Gris(Luminance(niveaux));
    // Brings levels of 0 to 63 up to the range of a byte: 63 becomes 252.
    return 4 * (niveaux.red << 16 | niveaux.green << 8 | niveaux.blue);
}

/// Low byte first.
void Ecrire_Nombre(std::string& fichier, int taille, std::uint32_t nombre) {
    for (int i = 0; i < taille; ++i)
        fichier += static_cast<char>(nombre >> 8 * i);
}

std::string Entete_BMP(int largeur, int hauteur, int tailleFichier, PaletteBMP palette) {
    std::string entete = "BM";
    for (const int champ : {tailleFichier, 0, DebutPoints, TailleInfosBMP, largeur, hauteur})
        Ecrire_Nombre(entete, 4, champ);
    Ecrire_Nombre(entete, 2, 1); // planes
    Ecrire_Nombre(entete, 2, BitsParPoint);
    // The header ends with the two bytes that mark the program's other files too.
    entete.resize(TailleEnteteBMP - 2);
    // Two bytes of signature, six numbers of four and two of two make 30; the resize fills with
    // zeros up to 52, and these two bytes complete the 54.
    entete += "\x1A\xA0";
    for (Couleur couleur = 0; couleur < graphics::colour_count; ++couleur)
        Ecrire_Nombre(entete, 4, Couleur_BMP(couleur, palette));
    return entete;
}

} // namespace

std::string Document_BitMap(const graphics::Image& ecran, OrientationBMP orientation, PaletteBMP palette) {
    const bool portrait = orientation == OrientationBMP::Portrait;
    const int largeur = portrait ? ecran.height : ecran.width;
    const int hauteur = portrait ? ecran.width : ecran.height;
    // Rows are padded to a multiple of four bytes: 350 pixels take 1400 bits, hence 44 words or
    // 176 bytes.
    const int octetsParLigne = (largeur * BitsParPoint + 31) / 32 * 4;
    const int taille = DebutPoints + hauteur * octetsParLigne;

    std::string fichier = Entete_BMP(largeur, hauteur, taille, palette);
    // Also zeroes the pixel area, which the OR below relies on.
    fichier.resize(taille);
    // The bottom row comes first.
    for (int ligne = 0; ligne < hauteur; ++ligne) {
        for (int i = 0; i < largeur; ++i) {
            // In portrait the screen's left column becomes the bottom row, so counting up from 0
            // already gives the file's order; in landscape the rows must be reversed.
            const Couleur couleur = ecran.at(portrait ? Pixel{ligne, i} : Pixel{i, hauteur - 1 - ligne});
            char& octet = fichier[DebutPoints + ligne * octetsParLigne + i / 2];
            // The left pixel of a pair takes the high half of the byte.
            octet = static_cast<char>(octet | (i % 2 == 0 ? couleur << BitsParPoint : couleur));
        }
    }
    return fichier;
}

} // namespace BitMap
