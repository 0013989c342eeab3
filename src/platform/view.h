#pragma once

#include "platform/plane.h"
#include "platform/screen.h"

// The three bands of the screen, and the window on the layout plane that the middle one is.

inline namespace FnctScrn {

constexpr int dYIcones = 27;
constexpr int dYDerLigne = 15;
/// The inner margin of the work area.
constexpr int dXScrn = 2;
constexpr int dYScrn = 2;

/// Pixels per layout unit. Set through `Definir_Echelle`.
inline double Echelle = 1;
/// The pan, in layout units, added to a point before it is scaled.
inline double TransX = 0;
inline double TransY = 0;
inline bool Quadrillage = false;

/// The edges of the work area; its Y is counted upwards from the last row of the screen.
inline int XScrnMin = 0, XScrnMax = 0, YScrnMin = 0, YScrnMax = 0;
/// The pixel at the centre of the work area.
inline int XScrnO = 0, YScrnO = 0;

/// The bands, and the start view: start scale, no pan, no grid.
void Initialiser_Cfg();

/// The work area with its frame, in pixels of the whole screen.
Rect Zone_Travail();

inline Pixel Centre_Scrn() {
    return {XScrnO, YScrnO};
}

/// The point of the layout shown at the centre of the work area.
inline Point Centre_Reel() {
    return {-TransX, -TransY};
}

// These change the view; the caller redraws.
void Centrer_Vue(Point p);
/// Ignores a scale outside the configured limits.
void Definir_Echelle(double echelle);
/// Centres a box, and takes the largest scale, in whole steps from the smallest, at which it fits the work area.
/// False when not even the smallest does, which is then the scale.
bool Cadrer_Vue(const Boite& boite);

/// The pixel of the whole screen that shows a point.
Pixel Scrn(Point p);
/// The same relative to the view port of `Ecran_Travail`.
Pixel Scrn2(Point p);
/// The point that a pixel of the whole screen shows.
Point Reel(Pixel pixel);

inline int LScrn(double longueur) {
    return Arrondi(longueur * Echelle);
}

inline double LReel(double pixels) {
    return pixels / Echelle;
}

/// Shown strictly inside the work area.
bool Point_Valide(Point p);
/// The same with room for the width of a track.
bool Rail_Valide(Point p);
/// No corner of the box is a valid point.
bool Boite_HorsEcran(const Boite& boite);

/// Makes the inside of the work area the view port.
void Ecran_Travail();

/// Draws a segment of the layout, clipped to the work area. The whole screen is the view port afterwards.
void Line_Scrn(Point a, Point b, Pen plume);

void Tracer_CadreDeTravail();
void Effacer_PlanDeTravail();
void Effacer_Icones();
void Tracer_Quadrillage();

} // namespace FnctScrn
