#include "platform/keys.h"

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "platform/wait.h"

inline namespace CrtBis {

std::optional<Touche> Touche_EnAttente() {
    const auto frappe = pc::keyboard::peek();
    if (!frappe)
        return std::nullopt;
    return frappe->character ? frappe->character : _Ext + frappe->scan_code;
}

bool KeyPressed() {
    return pc::keyboard::peek().has_value();
}

Touche Normaliser_Touche() {
    Attendre(KeyPressed);
    const Touche touche = Touche_EnAttente().value_or(0);
    pc::keyboard::drop();
    return touche;
}

void Vide_Clavier() {
    pc::drop_keys();
}

bool AltPresse() {
    return pc::keyboard::modifiers().alt;
}

bool CtrlPresse() {
    return pc::keyboard::modifiers().ctrl;
}

bool ShiftPresse() {
    return pc::keyboard::modifiers().shift;
}

void Attendre_AltRelache() {
    Attendre(std::not_fn(AltPresse));
}

void Attendre_CtrlRelache() {
    Attendre(std::not_fn(CtrlPresse));
}

void Attendre_ShiftRelache() {
    Attendre(std::not_fn(ShiftPresse));
}

} // namespace CrtBis
