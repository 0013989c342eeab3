#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// The plane of the layout: X to the right, Y upwards, angles counter-clockwise and in radians unless said otherwise.

inline namespace CrtBis {

constexpr double Pi = std::numbers::pi;
constexpr double MaxReel = 1e308;
/// Two points closer than this in X and in Y are the same place.
constexpr double Epsilon = 0.1;

/// A point, or a vector.
struct Point {
    double X = 0;
    double Y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Point operator*(double k, Point p) { return {k * p.X, k * p.Y}; }
    friend constexpr Point operator/(Point p, double k) { return {p.X / k, p.Y / k}; }
};

constexpr Point Milieu(Point a, Point b) {
    return (a + b) / 2;
}

/// An upright box; at first it holds nothing.
struct Boite {
    Point Min{MaxReel, MaxReel};
    Point Max{-MaxReel, -MaxReel};

    constexpr void Fusionner_MinMax(const Boite& autre) {
        Min = {std::min(Min.X, autre.Min.X), std::min(Min.Y, autre.Min.Y)};
        Max = {std::max(Max.X, autre.Max.X), std::max(Max.Y, autre.Max.Y)};
    }
    constexpr void Inclure(Point p) { Fusionner_MinMax({p, p}); }
    /// Strictly: the sides are outside.
    constexpr bool Contient(Point p) const { return Min.X < p.X && p.X < Max.X && Min.Y < p.Y && p.Y < Max.Y; }
    constexpr Point Centre() const { return Milieu(Min, Max); }
    constexpr Point Etendue() const { return Max - Min; }
};

constexpr Boite Boite_Englobante(const auto& points) {
    Boite boite;
    for (const Point p : points)
        boite.Inclure(p);
    return boite;
}

constexpr int Signe(double x) {
    return (x > 0) - (x < 0);
}

/// To the nearest integer, halves to the even one; saturates at 32 bits.
inline int Arrondi(double x) {
    return std::abs(x) <= INT32_MAX ? static_cast<int>(std::lrint(x)) : Signe(x) * INT32_MAX;
}

constexpr double Puissance(double x, int n) {
    double produit = 1;
    for (int i = 0; i < n; ++i)
        produit *= x;
    return produit;
}

/// Brings an angle into [0, tour).
inline double Normaliser(double angle, double tour) {
    const double reste = std::fmod(angle, tour);
    const double positif = reste < 0 ? reste + tour : reste;
    return positif < tour ? positif : 0;
}

inline double NormDeg(double degres) {
    return Normaliser(degres, 360);
}

inline double NormRad(double radians) {
    return Normaliser(radians, 2 * Pi);
}

/// Whole turns beyond the first are dropped, so that no angle overflows.
inline double DegRad(double degres) {
    return (std::abs(degres) <= 360 ? degres : std::fmod(degres, 360)) * Pi / 180;
}

constexpr double RadDeg(double radians) {
    return radians * 180 / Pi;
}

inline double Tangente(double angle) {
    return std::cos(angle) == 0 ? MaxReel : std::sin(angle) / std::cos(angle);
}

/// The direction of a vector, in [0, 2 pi). The null vector points upwards.
inline double ArcTangente(Point v) {
    if (v.X == 0)
        return v.Y >= 0 ? Pi / 2 : 3 * Pi / 2;
    const double a = std::atan(v.Y / v.X);
    return v.X < 0 ? a + Pi : v.Y < 0 ? a + 2 * Pi : a;
}

constexpr double Distance2(Point a, Point b) {
    return (b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y);
}

inline double Distance(Point a, Point b) {
    return std::sqrt(Distance2(a, b));
}

inline bool Confondus(Point a, Point b) {
    return std::abs(a.X - b.X) < Epsilon && std::abs(a.Y - b.Y) < Epsilon;
}

/// The vector of length 1 in a direction.
inline Point Unitaire(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The vector a quarter turn to the left.
constexpr Point Normale(Point v) {
    return {-v.Y, v.X};
}

/// The vector turned by the direction of `facteur` and stretched by its length.
constexpr Point Produit(Point v, Point facteur) {
    return {v.X * facteur.X - v.Y * facteur.Y, v.X * facteur.Y + v.Y * facteur.X};
}

inline Point Similitude(Point centre, double angle, double k, Point p) {
    return centre + Produit(k * (p - centre), Unitaire(angle));
}

inline Point Rotation(Point centre, double angle, Point p) {
    return Similitude(centre, angle, 1, p);
}

} // namespace CrtBis
