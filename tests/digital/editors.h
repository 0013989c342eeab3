/*
 * Gives the digital tests a common fixture that starts at expert level, opens the digital menu,
 * and lays rails or signals whose electro it returns for the test to change or check.
 */
#pragma once

#include "model/contacts.h"
#include "model/electros.h"
#include "model/locos.h"
#include "platform/settings.h"
#include "support/layouts.h"
#include "support/story.h"

/// `text`, `n` times over.
inline std::string repeated(int n, const std::string& text) {
    std::string all;
    while (n-- > 0)
        all += text;
    return all;
}

/// An expert, who is asked nothing on entering and leaving the digital menu.
class DigitalEditors : public Story {
protected:
    static constexpr int expert = 2;

    DigitalEditors() { Reglages.NiveauUtilisation = expert; }

    User& in_digital_menu() { return user.press(_AltC).sees("<DIGITAL CTRL> Menu"); }

    // The search result is dereferenced unchecked, so `reference` must name a rail that has an
    // electro.
    static TypeElectroDCC& lay_electro(const std::string& reference, Point from) {
        return *Chercher_Electro(&lay(reference, {from}));
    }

    /// Red lamp first.
    static TypeElectroDCC& put_signal(Point at) {
        const Quadrilatere corners{at + Point{-8, -4}, at + Point{8, -4}, at + Point{8, 4}, at + Point{-8, 4}};
        return *Chercher_Electro(&Accessoires::Inserer({StatutAccessoire::BaseSignal, corners, Rouge, Vert}));
    }

    // std::get throws std::bad_variant_access unless the electro stands on a rail, so a signal
    // cannot be passed.
    static TypeRail& rail_of(const TypeElectroDCC& electro) { return *std::get<TypeRail*>(electro.ElectroDCCPtr); }
};
