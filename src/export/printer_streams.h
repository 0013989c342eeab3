#pragma once

#include "graphics/image.h"

#include <string>
#include <vector>

// The screen in the printers' own languages, turned a quarter turn. Every colour but the background's is a dot.

inline namespace HardCopy {

enum class TypeImprimante { HPLaserJet, HPDeskJet, EPSON };

struct FluxImprimante {
    std::string ouverture;
    std::vector<std::string> bandes;
    std::string cloture;
    /// So many bands are sent even to a printer that has failed.
    std::size_t bandesDues = 0;
};

/// For the two HP printers: a row for each column of the screen, from the right.
FluxImprimante Flux_PCL(const graphics::Image& ecran, TypeImprimante imprimante, int dpi);

/// A band for every eight columns of the screen, from the left.
FluxImprimante Flux_Epson(const graphics::Image& ecran);

} // namespace HardCopy
