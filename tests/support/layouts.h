#pragma once

#include "editor/container.h"
#include "editor/layout_file.h"
#include "editor/layout_text.h"
#include "model/rail_building.h"
#include "model/rail_routes.h"
#include "model/rails.h"
#include "support/home.h"

#include <stdexcept>

// Layouts made without the user. The program must have been started, for its catalogue. Nothing here draws track.

/// Lays one piece of the catalogue. An `orientation` of -1 makes a curve turn right.
inline TypeRail& lay(const std::string& reference, Extremite from = {}, int orientation = 1) {
    const TypeDonnee* entry = MemRails::Chercher(reference);
    if (!entry)
        throw std::invalid_argument(reference + " is not in the catalogue");
    return Rails::Inserer(Construire_Rail(*entry, from, orientation));
}

/// Lays each piece at the exit of the one before, and returns the last exit.
inline Extremite lay_row(const std::vector<std::string>& references, Extremite from = {}) {
    for (const std::string& reference : references)
        from = Sortie_Rail(lay(reference, from));
    return from;
}

/// Straights, curves and turnouts, a third of each, lying every which way on a square grid about the origin.
inline void lay_mixed(int pieces) {
    const std::array references{"S24188", "C24130", "W24611", "S24172", "C24230", "W24671",
                                "S24094", "C24115", "W24612", "S24236", "C24330", "W24630"};
    constexpr double pitch = 20;
    const int side = static_cast<int>(std::ceil(std::sqrt(pieces)));
    for (int i = 0; i < pieces; ++i) {
        const int column = i % side - side / 2, row = i / side - side / 2;
        lay(references[i % references.size()], {{pitch * column, pitch * row}, NormDeg(37.0 * i)});
    }
}

/// What a save would pack.
inline std::string layout_text() {
    EcrivainTexte writer;
    Sauver_Objets(writer);
    return writer.Texte();
}

/// Replaces the layout with that of a file.
inline void load_layout(const std::filesystem::path& file) {
    Remplacer_Reseau(Lire_Objets(Decompresser(contents_of(file), FichierLYO.entete).value().texte).value());
}

inline void load_example(const std::string& name) {
    load_layout(std::filesystem::path(EXAMPLES_DIR) / name);
}
