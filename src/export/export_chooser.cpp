/*
 * Lets the user pick a kind of export, confirm it, and then runs it. One table ties each menu item
 * to its question and its function, and the menu is built from that table in order. Cancelling the
 * menu or declining the question ends the command with nothing exported.
 */
#include "export/export_chooser.h"

#include "export/file_exports.h"
#include "export/hard_copy.h"
#include "platform/boxes.h"
#include "platform/list_menu.h"

inline namespace Exportation {
namespace {

using enum TypeImprimante;
using Question = std::array<std::string_view, 2>;

struct Cible {
    std::string_view item;
    Question question;
    // A plain pointer, which a lambda without captures converts to; the printer entries use this
    // to fix their argument.
    void (*traitement)();
};

constexpr Question QuestionPS{"The whole layout will be exported with", "current Trace-Mode... Continue anyway ?"};
constexpr Question QuestionDXF{"The whole layout will be exported with \"Simple\"",
                               "Trace-Mode, without annotations... Continue ?"};
constexpr Question QuestionEcran{"Only the part of layout on the screen ", "will be exported... Continue anyway ?"};

constexpr Cible Cibles[] = {
    {"# PostScript File    (TM) ", QuestionPS, Traitement_PostScript},
    {"# DXF File  (for AutoCAD) ", QuestionDXF, Traitement_DXF},
    {"# BitMap File  (ScrnCopy) ", QuestionEcran, Traitement_BitMap},
    {"# HP LaserJet  (HardCopy) ", QuestionEcran, [] { Traitement_HardCopy(HPLaserJet); }},
    {"# HP DeskJet   (HardCopy) ", QuestionEcran, [] { Traitement_HardCopy(HPDeskJet); }},
    {"# Epson - IBM  (HardCopy) ", QuestionEcran, [] { Traitement_HardCopy(EPSON); }},
};

} // namespace

void Choisir_Exportation() {
    TypeMenu items;
    for (const Cible& cible : Cibles)
        items.emplace_back(cible.item);
    const auto choix = Menu_EnFenetre("EXPORT TO ...", {300, 165}, {ChoixSurBlanc, 6, 2, 6, 2}, items);
    if (!choix)
        return;
    // The menu's answer serves directly as an index, which holds as long as the items are added in
    // the table's order.
    if (const Cible& cible = Cibles[*choix]; Test_OUINon(cible.question[0], cible.question[1]))
        cible.traitement();
}

} // namespace Exportation
