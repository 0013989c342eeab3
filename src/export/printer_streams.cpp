/*
 * Encodes a screen image as the byte streams that the printers expect, without sending anything.
 * Both builders cut the image into bands of eight-dot bytes made by Huit_Points, and differ in the
 * direction they walk and in the commands round each band.
 */
#include "export/printer_streams.h"

#include "platform/screen.h"
#include "platform/text.h"

inline namespace HardCopy {
namespace {

const std::string ESC = "\x1B";

/// Eight pixels a step apart, the first in the highest bit. There is no dot beyond the screen.
char Huit_Points(const graphics::Image& ecran, Pixel p, Pixel pas) {
    int points = 0;
    for (int i = 0; i < 8; ++i, p = p + pas)
        points = points << 1 | (p.x < ecran.width && p.y < ecran.height && ecran.at(p) != Fond);
    return static_cast<char>(points);
}

} // namespace

FluxImprimante Flux_PCL(const graphics::Image& ecran, TypeImprimante imprimante, int dpi) {
    const bool laser = imprimante == TypeImprimante::HPLaserJet;
    const std::string remiseAZero = ESC + "E";
    const std::string marge = laser ? ESC + "&a3C" : "";
    FluxImprimante flux{.ouverture = remiseAZero + ESC + "*t" + NumStr(dpi) + "R" + marge + ESC + "*r1A",
                        .cloture = ESC + (laser ? "*rB" : "*rbC") + remiseAZero,
                        .bandesDues = 1};
    // One byte more than the height needs: 480 rows fill 60 bytes and 61 are sent, the last one
    // blank. The count announced must match the bytes appended.
    const int octets = (ecran.height - 1) / 8 + 2;
    for (int x = ecran.width - 1; x >= 0; --x) {
        std::string& bande = flux.bandes.emplace_back(ESC + "*b" + NumStr(octets) + "W");
        for (int i = 0; i < octets; ++i)
            bande += Huit_Points(ecran, {x, 8 * i}, {0, 1});
    }
    return flux;
}

FluxImprimante Flux_Epson(const graphics::Image& ecran) {
    constexpr char interligne = 24; // in 216ths of an inch: the height of the eight needles
    constexpr char pointsCarres = 5;
    // The number of columns goes low byte first: 480 is sent as 224, then 1.
    const std::string tete{'*', pointsCarres, static_cast<char>(ecran.height % 256),
                           static_cast<char>(ecran.height / 256)};
    FluxImprimante flux{.ouverture = ESC + '3' + interligne};
    for (int x = 0; x < ecran.width; x += 8) {
        std::string& bande = flux.bandes.emplace_back(ESC + tete);
        for (int y = ecran.height - 1; y >= 0; --y)
            bande += Huit_Points(ecran, {x, y}, {1, 0});
        bande += _RC;
    }
    return flux;
}

} // namespace HardCopy
