/*
 * Maps the layout plane to the work area and back, and draws segments and the grid there. Scale,
 * pan and band edges are shared variables that every projection reads at the moment of the call,
 * so Initialiser_Cfg must run first and a changed view needs a redraw. Projeter does the
 * arithmetic in reals; rounding to pixels comes last, after clipping.
 */
#include "platform/view.h"

#include "platform/settings.h"

#include <optional>

inline namespace FnctScrn {
namespace {

/// Far outside any screen, yet leaves sums of coordinates inside 32 bits.
constexpr double Lointain = 1e8;

// Layout Y grows upwards and screen Y downwards, hence the minus.
Point Projeter(Point p) {
    return {XScrnO + (p.X + TransX) * Echelle, YScrnO - (p.Y + TransY) * Echelle * RatioAspect};
}

// The offset taken off must stay equal to the corner that Ecran_Travail gives the view port, or
// segments shift against the frame.
Point Projeter2(Point p) {
    return Projeter(p) - Point{1.0 * XScrnMin + dXScrn, dYIcones + dYScrn};
}

bool Proche(Point pixel) {
    return std::abs(pixel.X) <= Lointain && std::abs(pixel.Y) <= Lointain;
}

Pixel Arrondir(Point pixel) {
    return {Arrondi(pixel.X), Arrondi(pixel.Y)};
}

bool Interieur(Point p, double marge) {
    const Pixel pixel = Scrn(p);
    const Rect zone = Zone_Travail();
    return zone.left + marge < pixel.x && pixel.x < zone.right - marge && zone.top + marge < pixel.y &&
           pixel.y < zone.bottom - marge;
}

/// Cuts off what lies beyond `Lointain` along one axis. False when nothing is left.
bool Rogner(Point& a, Point& b, double Point::*axe) {
    if (std::min(a.*axe, b.*axe) > Lointain || std::max(a.*axe, b.*axe) < -Lointain)
        return false;
    const Point origine = std::abs(a.*axe) < std::abs(b.*axe) ? a : b; // the nearer end is the more precise
    // The change of the point per unit of the axis. Ends at 0 and 4e8 with Y from 0 to 4 give
    // 1e-8, so the far end moves to 1e8 with Y = 1. Ends equal on the axis divide by zero, but
    // both then lie within the limits and the slope goes unused.
    const Point pente = (b - a) / (b.*axe - a.*axe);
    for (Point* bout : {&a, &b}) {
        if (const double limite = std::clamp(bout->*axe, -Lointain, Lointain); limite != bout->*axe) {
            *bout = origine + (limite - origine.*axe) * pente;
            // Set exactly, since the sum above may round to just past the limit and fail Proche.
            bout->*axe = limite;
        }
    }
    return true;
}

/// Calls `tracer` with the place of each grid line between two limits. `pas` is in layout units.
void Parcourir_Quadrillage(int origine, int minimum, int maximum, double pas, auto tracer) {
    // Each place is rounded from `k * pas`, so errors do not add up: at 10.3 pixels a step, the
    // tenth line is 103 away, not 100. `pas` must be positive on screen, or the loops would not
    // end.
    tracer(origine);
    for (int k = 1; LScrn(k * pas) < origine - minimum; ++k)
        tracer(origine - LScrn(k * pas));
    for (int k = 1; LScrn(k * pas) < maximum - origine; ++k)
        tracer(origine + LScrn(k * pas));
}

} // namespace

void Initialiser_Cfg() {
    XScrnMin = 0;
    XScrnMax = MaxScrnX;
    YScrnMin = dYDerLigne;
    YScrnMax = MaxScrnY - dYIcones;
    XScrnO = MaxScrnX / 2;
    YScrnO = MaxScrnY - (MaxScrnY - dYIcones + dYDerLigne) / 2;
    // A start scale outside the limits is ignored and leaves the earlier one in force.
    Definir_Echelle(Reglages.EchelleDepart);
    TransX = TransY = 0;
    Quadrillage = false;
}

Rect Zone_Travail() {
    return {XScrnMin, MaxScrnY - YScrnMax, XScrnMax, MaxScrnY - YScrnMin};
}

void Centrer_Vue(Point p) {
    // An infinite or undefined pan would spoil every later projection, so such a point leaves the
    // view alone.
    if (std::isfinite(p.X) && std::isfinite(p.Y)) {
        TransX = -p.X;
        TransY = -p.Y;
    }
}

void Definir_Echelle(double echelle) {
    if (Reglages.EchelleMinimale <= echelle && echelle <= Reglages.EchelleMaximale)
        Echelle = echelle;
}

bool Cadrer_Vue(const Boite& boite) {
    Centrer_Vue(boite.Centre());
    // Each try sets the scale for real, because Rail_Valide reads it. Two opposite corners are
    // enough, as the view never turns.
    const auto essayer = [&](std::int64_t pas) {
        Echelle = std::min(Reglages.EchelleMinimale + static_cast<double>(pas) * Reglages.PasEchelle,
                           Reglages.EchelleMaximale);
        return Rail_Valide(boite.Min) && Rail_Valide(boite.Max);
    };
    // Makes a quotient of 8.9999999999 count as 9 whole steps; the `min` above keeps the last step
    // within the maximum.
    constexpr double tolerance = 1e-9;
    std::int64_t tient = 0;
    std::int64_t deborde =
        1 + static_cast<std::int64_t>((Reglages.EchelleMaximale - Reglages.EchelleMinimale) / Reglages.PasEchelle +
                                      tolerance);
    if (!essayer(tient))
        return false;
    // `tient` is known to fit, while `deborde` does not or lies past the last step. From 0 and 10,
    // with 5 the largest that fits, it tries 5, 7 and 6.
    while (deborde - tient > 1) {
        const std::int64_t milieu = (tient + deborde) / 2;
        (essayer(milieu) ? tient : deborde) = milieu;
    }
    // The last try may have failed, as 6 does there, so the scale found is set again.
    return essayer(tient);
}

Pixel Scrn(Point p) {
    return Arrondir(Projeter(p));
}

Pixel Scrn2(Point p) {
    return Arrondir(Projeter2(p));
}

// Undoes Projeter, up to the rounding of the pixel.
Point Reel(Pixel pixel) {
    return {(1.0 * pixel.x - XScrnO) / Echelle - TransX, (1.0 * YScrnO - pixel.y) / Echelle / RatioAspect - TransY};
}

bool Point_Valide(Point p) {
    return Interieur(p, dXScrn);
}

bool Rail_Valide(Point p) {
    // The margin grows with the scale, being a track's full width in pixels plus the inner margin.
    return Interieur(p, 1.0 * LScrn(2 * Reglages.DemiLargeurRail) + dXScrn);
}

bool Boite_HorsEcran(const Boite& boite) {
    return !Point_Valide(boite.Min) && !Point_Valide(boite.Max) && !Point_Valide({boite.Min.X, boite.Max.Y}) &&
           !Point_Valide({boite.Max.X, boite.Min.Y});
}

void Ecran_Travail() {
    Ecran.set_viewport(
        {XScrnMin + dXScrn, MaxScrnY - YScrnMax + dYScrn, XScrnMax - dXScrn, MaxScrnY - YScrnMin - dYScrn});
}

void Line_Scrn(Point a, Point b, Pen plume) {
    a = Projeter2(a);
    b = Projeter2(b);
    Ecran_Travail();
    const auto proches = [&] { return Proche(a) && Proche(b); };
    // Ends too far away are clipped as reals, before they are rounded to integers. The last test
    // also drops ends that are NaN, since every comparison with NaN fails.
    if (proches() || (Rogner(a, b, &Point::X) && Rogner(a, b, &Point::Y) && proches()))
        Ecran.line(Arrondir(a), Arrondir(b), plume);
    Ecran_Total();
}

void Tracer_CadreDeTravail() {
    Ecran.rectangle(Ecran.bounds(), {Reglages.CouleurCadre});
    Ecran.rectangle(Zone_Travail(), {Reglages.CouleurCadre});
}

void Effacer_PlanDeTravail() {
    // Starts one pixel inside, sparing the frame.
    Ecran.bar(Zone_Travail().inset(1), Fond);
}

void Effacer_Icones() {
    Ecran.bar({1, 1, XScrnMax - 1, MaxScrnY - YScrnMax - 1}, Fond);
}

void Tracer_Quadrillage() {
    constexpr double ecartMinimal = 2;
    const double pas = Reglages.PasQuadrillage;
    // Lines under two pixels apart would fill the area. The test also stops a step of 0, which
    // would loop forever.
    if (!Quadrillage || pas * Echelle * RatioAspect < ecartMinimal)
        return;
    const Pen plume{Reglages.CouleurQuadrillage, 0x8888};
    const Rect zone = Zone_Travail().inset(dXScrn);
    // The grid is laid out from the central pixel, so panning does not move it.
    Parcourir_Quadrillage(XScrnO, zone.left, zone.right, pas, [&](int x) {
        Ecran.line({x, zone.bottom}, {x, zone.top}, plume);
    });
    Parcourir_Quadrillage(YScrnO, zone.top, zone.bottom, pas * RatioAspect, [&](int y) {
        Ecran.line({zone.left, y}, {zone.right, y}, plume);
    });
}

} // namespace FnctScrn
