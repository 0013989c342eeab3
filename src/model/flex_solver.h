#pragma once

#include "model/flex_track.h"

#include <array>
#include <optional>

inline namespace FlexRail {

/// The conditions that shape a flexible track: it meets both ends in their directions and without curvature, and
/// passes through four control points spread evenly along the chord.
class SystemeFlex {
public:
    /// Each end points into the new track. Nothing when they are too close, or one is square to the chord or beyond.
    static std::optional<SystemeFlex> Entre(Extremite premiere, Extremite seconde);

    /// Moves the control point nearest to `p` across the chord, level with `p`.
    void Tirer(Point p);

    /// Nothing when the conditions have no solution.
    std::optional<TypeFlexRail> Resoudre() const;

private:
    static constexpr int NbreConditionsBouts = 6;
    static constexpr int NbreControles = MaxDimPolynome - NbreConditionsBouts;
    static constexpr double PasControle = MaxXPolynome / (NbreControles + 1);

    /// The factor of each coefficient, then the right-hand side.
    using Contrainte = std::array<double, MaxDimPolynome + 1>;

    static Contrainte Definir_Contrainte(int ordre, double u, double valeur);
    void Definir_Controle(int k, double valeur);
    /// Solves the first `dimension` conditions for as many coefficients.
    std::optional<Suite<double, MaxDimPolynome>> Resoudre_Systeme(int dimension) const;

    Point debut_;
    Point fin_;
    std::array<Contrainte, MaxDimPolynome> contraintes_{};
};

} // namespace FlexRail
