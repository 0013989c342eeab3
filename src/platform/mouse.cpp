#include "platform/mouse.h"

#include "pc/mouse_driver.h"
#include "platform/mouse_cursor.h"
#include "platform/wait.h"

inline namespace Souris {
namespace {

// Each mask is sixteen rows of sixteen pixels, the top row first: the screen mask, then the cursor mask.
// clang-format off
constexpr MaskType Main{
    {0xF3FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE049, 0xE000, 0xE000, 0x8000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x8001},
    {0x0C00, 0x1E00, 0x1E00, 0x1200, 0x1200, 0x13B6, 0x1249, 0x1249, 0x7249, 0x9001, 0x9001, 0x9001, 0x8001, 0x8001, 0x8001, 0x7FFE},
    {5, 0}};
constexpr MaskType Cible{
    {0xFC7F, 0xF29F, 0xEEEF, 0xDEF7, 0xBFFB, 0xBFFB, 0x7FFD, 0x0EE1, 0x7FFD, 0xBFFB, 0xBFFB, 0xDFF7, 0xEEEF, 0xF29F, 0xFC7F, 0xFFFF},
    {0x0380, 0x0D60, 0x1110, 0x2108, 0x4004, 0x4004, 0x8002, 0xE10E, 0x8002, 0x4004, 0x4004, 0x2108, 0x1110, 0x0D60, 0x0380, 0x0000},
    {7, 7}};
constexpr MaskType Fleche{
    {0x1FFF, 0x07FF, 0x01FF, 0x807F, 0x801F, 0xC007, 0xC00F, 0xE01F, 0xE01F, 0xF01F, 0xF00F, 0xF9C7, 0xFBE3, 0xFFF1, 0xFFF8, 0xFFFC},
    {0xE000, 0x9800, 0x8600, 0x5180, 0x4C60, 0x2B18, 0x2490, 0x1520, 0x1260, 0x08E0, 0x09F0, 0x0638, 0x041C, 0x000E, 0x0007, 0x0003},
    {0, 0}};
constexpr MaskType TeteDeMort{
    {0xFE7F, 0xF81F, 0xE007, 0xC003, 0xC003, 0xC003, 0xE007, 0xE007, 0xF00F, 0xF00F, 0x1008, 0x0000, 0x8001, 0x1008, 0x1818, 0xFC3F},
    {0x0180, 0x0660, 0x1818, 0x2004, 0x2424, 0x2004, 0x1188, 0x1188, 0x0810, 0x0810, 0xEA97, 0xFFFF, 0x7FFE, 0xE997, 0xE427, 0x03C0},
    {8, 7}};
// clang-format on

bool SourisOn = false;
void (*FormeCourante)() = Souris_Forme_Main;
Rect DomaineSouris;

void Changer_Etat(bool montree, void (*forme)()) {
    SourisOn = montree;
    FormeCourante = forme;
    pc::mouse::show_cursor(montree && forme != Souris_Forme_Vide);
}

void Changer_Forme(void (*forme)(), const MaskType& masque) {
    SetMouseGraphicCursor(masque);
    Changer_Etat(SourisOn, forme);
}

void Changer_Domaine(Rect domaine) {
    DomaineSouris = domaine;
    pc::mouse::set_range(domaine);
}

auto Retablir_Visibilite() {
    return SourisOn ? Montrer_Souris : Effacer_Souris;
}

} // namespace

bool Initialisation_Souris() {
    if (!InitMouse())
        return false;
    Changer_Domaine(Ecran.bounds());
    Changer_Etat(false, Souris_Forme_Main);
    Click = {};
    BoutonPresse = 0;
    return true;
}

void Souris_Forme_Main() {
    Changer_Forme(Souris_Forme_Main, Main);
}

void Souris_Forme_Cible() {
    Changer_Forme(Souris_Forme_Cible, Cible);
}

void Souris_Forme_Fleche() {
    Changer_Forme(Souris_Forme_Fleche, Fleche);
}

void Souris_Forme_TeteDeMort() {
    Changer_Forme(Souris_Forme_TeteDeMort, TeteDeMort);
}

void Souris_Forme_Sablier() {
    MouseClockCursor();
    Changer_Etat(SourisOn, Souris_Forme_Sablier);
}

void Souris_Forme_Vide() {
    Changer_Etat(SourisOn, Souris_Forme_Vide);
}

void Montrer_Souris() {
    Changer_Etat(true, FormeCourante);
}

void Effacer_Souris() {
    Changer_Etat(false, FormeCourante);
}

bool Souris_Pressee() {
    const auto [position, boutons] = pc::mouse::read();
    const Rect vue = Ecran.viewport();
    Click = vue.contains(position) ? position - vue.top_left() : position + Pixel{ClickExt, ClickExt};
    BoutonPresse = boutons;
    return boutons != 0;
}

void Attendre_Souris_Relachee() {
    Attendre(std::not_fn(Souris_Pressee));
}

void Placer_Souris(Pixel position) {
    if (SourisOn)
        pc::mouse::set_position(position);
}

Garde Souris_Rectangle(Rect domaine) {
    const Rect avant = DomaineSouris;
    Changer_Domaine(domaine);
    return Garde([avant] { Changer_Domaine(avant); });
}

SourisMasquee::SourisMasquee() : Garde(Retablir_Visibilite()) {
    Effacer_Souris();
}

SourisMontree::SourisMontree() : Garde(Retablir_Visibilite()) {
    Montrer_Souris();
}

Garde Emprunter_Souris() {
    const auto rendre = [montree = SourisOn, forme = FormeCourante, domaine = DomaineSouris,
                         position = pc::mouse::read().position] {
        Changer_Domaine(domaine);
        if (forme == Souris_Forme_Vide) // something is being dragged, and must not jump
            pc::mouse::set_position(position);
        SourisOn = montree;
        forme();
    };
    Changer_Domaine(Ecran.bounds());
    SourisOn = true;
    Souris_Forme_Main();
    return Garde(rendre);
}

} // namespace Souris
