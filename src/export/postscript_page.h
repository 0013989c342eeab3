#pragma once

#include "model/line_mode.h"
#include "platform/plane.h"
#include "platform/text.h"

#include <array>
#include <string>

inline namespace PostScript {

// The page is measured in points from its centre, with X along its long side.
constexpr double CentimetrePS = 72 / 2.54;
/// From the edge of the paper to the frame.
constexpr double MargePS = 0.5 * CentimetrePS;
/// From the frame to the drawing.
constexpr double EcartPS = 0.25 * CentimetrePS;
/// The height of the title's strip.
constexpr double CartouchePS = 0.75 * CentimetrePS;
/// The width of a thin line, /LW in the prolog. A bridge or a buffer stop is 7 times as wide.
constexpr double TraitPS = 0.2;
/// From the lower left corner of the paper to that of the drawing, which lies above the title's strip.
constexpr Point RetraitDessin{MargePS + EcartPS, MargePS + EcartPS + CartouchePS};
/// From the upper right corner of the drawing to that of the paper.
constexpr Point RetraitHautDessin{MargePS + EcartPS, MargePS + EcartPS};

struct FormatPapier {
    std::string_view nom;
    double LongueurPapier = 0; ///< in centimetres
    double LargeurPapier = 0;

    constexpr Point DemiPage() const { return {LongueurPapier * CentimetrePS / 2, LargeurPapier * CentimetrePS / 2}; }
    /// The upper right corner of the frame.
    constexpr Point Cadre() const { return DemiPage() - Point{MargePS, MargePS}; }
};

constexpr std::array<FormatPapier, 9> FormatsPapier{{
    {"Letter (8\"5x11in)", 27.94, 21.59},
    {"Legal  (8\"5x14in)", 35.56, 21.59},
    {"Stat. (5\"5x8\"5in)", 21.59, 13.97},
    {"Exec.  (7\"5x10in)", 25.4, 19.05},
    {"A4  (21.0x29.7cm)", 29.7, 21.0},
    {"A3  (42.0x29.7cm)", 42.0, 29.7},
    {"A5 (21.0x14.85cm)", 21.0, 14.85},
    {"B4  (25.7x36.4cm)", 36.4, 25.7},
    {"B5  (18.2x25.7cm)", 25.7, 18.2},
}};

/// Made safe for a PostScript string of at most `maximum` characters. An escape is never cut in two.
std::string Convertir_TextePS(std::string_view texte, int maximum = MaxChaine);

/// The text of a page being written, and how the layout lies on it.
class PagePS {
public:
    /// Scales a box of the layout to fill the drawing, and centres it on the page the other way. Where the page's
    /// centre lets it sink below the drawing, `poseSurLeBas` rests it on the drawing's lower edge instead.
    PagePS(const FormatPapier& format, Boite etendue, bool poseSurLeBas);

    /// Where a point of the layout is on the page.
    Point XYPS(Point p) const;
    double LPS(double longueur) const { return longueur * EchellePS; }

    /// Writes its words with blanks between them. A `Point` is one of the layout, and counts as drawn on; a number is
    /// written as it is.
    void Ligne(const auto& premier, const auto&... suivants) {
        Mot(premier);
        ((texte_ += ' ', Mot(suivants)), ...);
        texte_ += _RC;
    }

    /// Writes lines that each begin with a line feed.
    void Lignes(std::string_view lignes);

    /// Writes whatever differs from the last pattern and thickness.
    void Changer_StylePS(Pen plume = {});
    /// Writes a solid line `facteur` times as wide as a thin one, which the last pattern and thickness do not take in.
    void Trait_Plein(double facteur);
    /// Writes the comment that heads a section.
    void Titre_Section(std::string_view nom);
    /// The same, and returns to a thin solid line.
    void Ouvrir_Section(std::string_view nom);

    /// Notes a point of the layout that is drawn on without being written, with the line of the moment.
    void Couvrir(Point p);
    /// The part of the layout's plane that has been drawn on, the width of the lines left out.
    const Boite& Couvert() const { return couvert_; }
    /// Where there is ink on the page, lines' widths included, in points from its centre.
    const Boite& Encre() const { return encre_; }

    std::string Texte() && { return std::move(texte_); }

private:
    void Mot(std::string_view mot) { texte_ += mot; }
    void Mot(double nombre);
    void Mot(Point p);

    Point demiPage_;
    double EchellePS = 1;
    Point MinPS;
    Point DecalagePS;
    Pen style_;
    double trait_ = TraitPS;
    Boite couvert_;
    Boite encre_;
    std::string texte_;
};

} // namespace PostScript
