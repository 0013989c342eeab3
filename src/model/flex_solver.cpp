/*
 * Finds a smooth track between two ends by solving linear equations for the ten coefficients of a
 * polynomial. Entre sets up six rows for the ends and four for the control points, Tirer rewrites
 * one control row, and Resoudre solves all ten on a copy, so dragging and solving can alternate.
 * The equations are set in the frame of the chord, where u runs from 0 to 2 and both ends lie at
 * height 0.
 */
#include "model/flex_solver.h"

#include "model/picking.h"

#include <algorithm>

inline namespace FlexRail {

std::optional<SystemeFlex> SystemeFlex::Entre(Extremite premiere, Extremite seconde) {
    // A right angle comes out a rounding error to either side, and would give a slope of 1e15.
    constexpr double cosinusMinimal = 1e-9;
    const double corde = ArcTangente(seconde.Position - premiere.Position);
    const double a1 = NormRad(DegRad(premiere.Direction) - corde);
    // The second end points back into the track, so half a turn gives its direction of travel.
    // With the chord at 0°, ends at 45° and 135° give slopes of 1 and -1, an arch.
    const double a2 = NormRad(DegRad(seconde.Direction + 180) - corde);
    if (std::min(std::cos(a1), std::cos(a2)) < cosinusMinimal || Confondus(premiere.Position, seconde.Position))
        return std::nullopt;

    SystemeFlex systeme;
    systeme.debut_ = premiere.Position;
    systeme.fin_ = seconde.Position;
    // Height, slope and second derivative at u = 0, then at u = 2. The six must come first: they
    // are solved alone for a fifth-degree curve, and Definir_Controle writes behind them.
    systeme.contraintes_ = {Definir_Contrainte(0, 0, 0),
                            Definir_Contrainte(1, 0, Tangente(a1)),
                            Definir_Contrainte(2, 0, 0),
                            Definir_Contrainte(0, MaxXPolynome, 0),
                            Definir_Contrainte(1, MaxXPolynome, Tangente(a2)),
                            Definir_Contrainte(2, MaxXPolynome, 0)};
    // The control points start on the simplest curve that the ends allow.
    if (const auto simple = systeme.Resoudre_Systeme(NbreConditionsBouts))
        for (int k = 1; k <= NbreControles; ++k)
            systeme.Definir_Controle(k, Valeur_Polynome(*simple, k * PasControle));
    return systeme;
}

void SystemeFlex::Tirer(Point p) {
    // Only the height v is taken over; the control point keeps its own u. They stand at 0.4, 0.8,
    // 1.2 and 1.6, so a point at u = 0.9 moves the second.
    const auto [u, v] = PlanFlex(debut_, fin_).Plan_PlanFlex(p);
    Meilleur<int> proche;
    for (int k = 1; k <= NbreControles; ++k)
        proche.Proposer(k, std::abs(u - k * PasControle));
    Definir_Controle(proche.Choix().value_or(1), v);
}

std::optional<TypeFlexRail> SystemeFlex::Resoudre() const {
    const auto coeffs = Resoudre_Systeme(MaxDimPolynome);
    if (!coeffs)
        return std::nullopt;
    return TypeFlexRail{.Debut = debut_, .Fin = fin_, .Coeffs = *coeffs};
}

/// The derivative of that order has that value at `u`.
SystemeFlex::Contrainte SystemeFlex::Definir_Contrainte(int ordre, double u, double valeur) {
    Contrainte contrainte{};
    // Degrees below the order vanish on differentiation and keep their zero. For the second
    // derivative at u = 2, degree 3 gives 2 * (2 * 3) = 12. At u = 0 this relies on Puissance(0,
    // 0) being 1.
    for (int degre = ordre; degre < MaxDimPolynome; ++degre) {
        contrainte[degre] = Puissance(u, degre - ordre);
        for (int facteur = degre - ordre + 1; facteur <= degre; ++facteur)
            contrainte[degre] *= facteur;
    }
    contrainte.back() = valeur;
    return contrainte;
}

void SystemeFlex::Definir_Controle(int k, double valeur) {
    contraintes_[NbreConditionsBouts + k - 1] = Definir_Contrainte(0, k * PasControle, valeur);
}

/// Gauss-Jordan elimination with partial pivoting.
std::optional<Suite<double, MaxDimPolynome>> SystemeFlex::Resoudre_Systeme(int dimension) const {
    auto copie = contraintes_;
    // With dimension 6 the columns of the higher degrees are never used as pivots, which amounts
    // to zero coefficients there.
    const std::span lignes = std::span(copie).first(dimension);
    for (int k = 0; k < dimension; ++k) {
        std::swap(lignes[k], *std::ranges::max_element(lignes.subspan(k), {},
                                                       [&](const Contrainte& l) { return std::abs(l[k]); }));
        // Held by value: the division below turns the diagonal term itself into 1.
        const double pivot = lignes[k][k];
        if (pivot == 0)
            return std::nullopt;
        for (double& terme : lignes[k])
            terme /= pivot;
        // Starting at k + 1 keeps the entry in column k, which is the factor for the whole row.
        // Later steps no longer read that column.
        for (int i = 0; i < dimension; ++i)
            for (std::size_t j = k + 1; i != k && j < lignes[i].size(); ++j)
                lignes[i][j] -= lignes[i][k] * lignes[k][j];
    }

    Suite<double, MaxDimPolynome> coeffs;
    for (const Contrainte& ligne : lignes) {
        // A tiny pivot passes the test for zero but can overflow the row, which also counts as no
        // solution.
        if (!std::isfinite(ligne.back()))
            return std::nullopt;
        coeffs.push_back(ligne.back());
    }
    return coeffs;
}

} // namespace FlexRail
