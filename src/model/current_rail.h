#pragma once

#include "model/rail.h"

#include <optional>
#include <string>
#include <vector>

// What the next piece of track is laid from, and with.

inline namespace Traceur {

/// One of the list of rails, or null.
inline TypeRail* RailCourant = nullptr;
/// The connection point: the exit of the current rail when it was last drawn. It outlives that rail.
inline Extremite PointCourant;
inline std::string ReferenceCourante;
/// The references that were current before, newest first.
inline std::vector<std::string> ReferencesRecentes;
/// +1 or -1: the way single curves turn.
inline int OrientationCourante = 1;
/// Given to all new track.
inline ModeLigne ModeTrace = Normal;

struct TypeRailCompare {
    std::string Reference;
    Extremite Sortie;
};

/// The rail last clicked, and the one before it.
inline std::optional<TypeRailCompare> RailCompare1, RailCompare2;

/// All of the above as on an empty layout.
void Initialiser();

/// Makes a reference the current one, and shows it. The one it replaces joins the recent ones.
void Changer_Reference(std::string reference);

/// Draws the current rail as such, and takes the connection point from it.
void Tracer_RailCourant();
/// Draws the current rail, if any, as any other, which it then is.
void Lacher_RailCourant();

/// The trace mode in short: "[1,Nm]", or "[1,Nm,ON]" with the double-line switch. Of several patterns the lowest bit
/// is named; without a pattern or `Normal` there is no digit.
std::string Completion_ModeTrace(bool avecDouble);
/// Shows the current reference and trace mode in the status line.
void Afficher_RefMode();

} // namespace Traceur
