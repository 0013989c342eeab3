#pragma once

#include "model/accessories.h"
#include "model/annotations.h"
#include "model/baseboard.h"
#include "model/flex_track.h"
#include "model/layout.h"
#include "model/track_drawing.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "support/layouts.h"
#include "support/process.h"
#include "support/story.h"

/// VDN started, with track two units wide.
class Exporting : public Story {
protected:
    Exporting() { Reglages.DemiLargeurRail = 1; }

    /// From the main menu to the first question of an export.
    User& export_to(const std::string& target) {
        return user.press(_AltX).sees("EXPORT TO ...").choose(target).sees("Continue").press('Y');
    }
};

/// A piece that needs no catalogue.
inline TypeRail& lay_piece(Extremite from, ElementDonnee element, ModeLigne mode = Normal) {
    const auto kind = element.Angle == 0 ? TypeClasse::Droit : TypeClasse::Courbe;
    return Rails::Inserer(Construire_Rail({"X", mode, kind, {element}}, from));
}

inline void place_signal(Couleur first, Couleur second) {
    Accessoires::Inserer({StatutAccessoire::BaseSignal, Quadrilatere{{{0, 0}, {8, 0}, {8, 5}, {0, 5}}}, first, second});
}

/// With the line ends of the files.
inline std::string crlf(std::string_view lines) {
    std::string text;
    for (const char c : lines)
        text += c == '\n' ? "\r\n" : std::string(1, c);
    return text;
}

/// What follows the first `mark`; empty when there is none.
inline std::string after(const std::string& text, const std::string& mark) {
    const std::size_t place = text.find(mark);
    return place == std::string::npos ? "" : text.substr(place + mark.size());
}

inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t place = 0; (place = text.find(part, place)) != std::string::npos; ++place)
        ++count;
    return count;
}
