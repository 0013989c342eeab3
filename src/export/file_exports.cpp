/*
 * Runs the dialogs for the PostScript, DXF and BitMap files. A dialog opens a window, asks for the
 * format, then passes the window on to Demander_NomExport, which closes it after the last
 * question. The document is composed once the file name is accepted, and the outcome of the write
 * goes to Annoncer_Export. An unanswered question ends the dialog with no file written.
 */
#include "export/file_exports.h"

#include "export/bitmap.h"
#include "export/dxf.h"
#include "export/export_dialogs.h"
#include "export/postscript.h"
#include "export/screen_copy.h"
#include "pc/disk.h"
#include "platform/input.h"
#include "platform/list_menu.h"

inline namespace Exportation {
namespace {

constexpr GenreExport GenrePS{"PostScript", ".PS", "   PostScript File name [.PS] :   ", 13};
constexpr GenreExport GenreDXF{"DXF", ".DXF", "       DXF File name    [.DXF] :   ", 12};
constexpr GenreExport GenreBMP{"BitMap", ".BMP", "  BitMap File name [.BMP] :       ", 14};

// The caller receives the window's guard and has to keep it while the questions are asked.
Garde Ouvrir_Dialogue(std::string_view titre, Dimensions dimensions, std::string_view entete) {
    auto fenetre = Ouvrir_Fenetre_Centree(titre, dimensions);
    Ecrire_TexteCentre(entete, 2);
    // The rule sticks out by one dash on either side of the heading: 11 characters get 13 dashes.
    Ecrire_TexteCentre(StrChr('-', Longueur(entete) + 2), 3);
    return fenetre;
}

void Exporter_Reseau(const GenreExport& genre, Garde fenetre, const std::function<std::string()>& rediger) {
    // `rediger` runs inside Patienter, after the name is settled, so a cancelled dialog costs no
    // composing.
    if (const auto nom = Demander_NomExport(genre, std::move(fenetre)))
        Annoncer_Export(genre, *nom, Patienter([&] { return pc::disk::replace_file(*nom, rediger()); }));
}

bool Sauver_Ecran(std::string_view nom, OrientationBMP orientation, PaletteBMP palette) {
    // Must outlive the composing of the file, as it supplies the pixels and then shows the
    // progress.
    CopieEcran copie;
    const std::string fichier = Document_BitMap(copie.Points(), orientation, palette);
    copie.Afficher_Avancement(1, 2); // the other half is the disk's
    return pc::disk::replace_file(nom, fichier);
}

} // namespace

void Traitement_PostScript() {
    auto fenetre = Ouvrir_Dialogue("POSTSCRIPT FILE", {292, 190}, "Page Format");
    TypeMenu items;
    for (const FormatPapier& format : FormatsPapier)
        items.push_back("# " + std::string(format.nom) + ' ');
    const auto format = Menu_Deroulant({ChoixSurBlanc, 9, 5, 3}, items);
    if (!format)
        return;
    // The title is asked on the line where the file name comes next. Both prompts are 34
    // characters long, so the second covers the first. The test is for an answer, not for its
    // content: an empty title that was entered goes on.
    if (const auto titre = Entrer_SousInvite("   Layout title  (255 char. max.) ", GenrePS.ligne, MaxChaine))
        Exporter_Reseau(GenrePS, std::move(fenetre),
                        [&] { return Document_PostScript(FormatsPapier[*format], *titre); });
}

void Traitement_DXF() {
    auto fenetre = Ouvrir_Dialogue("DXF FILE (AutoCAD)", {300, 180}, "DXF  Output Format");
    const TypeMenu items{"3 THREE-Dimension DXF File (Z=0) ", "2 TWO-Dimension DXF File   (X,Y) "};
    // The leading digit of the chosen item decides, so the wording of the items must keep the 3
    // and the 2 in front.
    if (const auto choix = Menu_Deroulant({ChoixSurBlanc, 2, 5, 2}, items))
        Exporter_Reseau(GenreDXF, std::move(fenetre), [&] { return Document_DXF(items[*choix].starts_with('3')); });
}

void Traitement_BitMap() {
    auto fenetre = Ouvrir_Dialogue("BITMAP FILE", {292, 200}, "BitMap File creation");
    // The answer is later cast to OrientationBMP, and the next one to PaletteBMP, so the items
    // must follow the order of the enumerators.
    const auto orientation =
        Menu_Deroulant({ChoixSurBlanc, 4, 6, 2}, {"#   Landscape page-setting   ", "#   Portrait  page-setting   "});
    if (!orientation)
        return;
    const auto palette =
        Menu_Deroulant({ChoixSurBlanc, 4, 5, 3}, {"#     16 Colour  Palette     ", "#   Black & White Palette    ",
                                                  "#     Grey Scale Palette     "});
    if (!palette)
        return;
    // Closes the dialog before Sauver_Ecran copies the screen, which keeps the window out of the
    // picture.
    const auto nom = Demander_NomExport(GenreBMP, std::move(fenetre));
    if (nom && Choisir_Parametres_HardCopy())
        Annoncer_Export(
            GenreBMP, *nom,
            Sauver_Ecran(*nom, static_cast<OrientationBMP>(*orientation), static_cast<PaletteBMP>(*palette)));
}

} // namespace Exportation
