#pragma once

#include "platform/plane.h"

#include <optional>

/// Keeps the candidate with the lowest score below a limit; the first one offered wins a tie.
template <class T>
class Meilleur {
public:
    explicit Meilleur(double limite = MaxReel) : score_(limite) {}

    void Proposer(const T& candidat, double score) {
        if (score < score_) {
            score_ = score;
            choix_ = candidat;
            trouve_ = true;
        }
    }

    /// Offers a candidate whose box holds the point. Small boxes win, and those centred near the point.
    void Proposer(const T& candidat, const Boite& boite, Point p) {
        if (boite.Contient(p))
            Proposer(candidat, Distance2(p, boite.Min) + Distance2(p, boite.Max));
    }

    std::optional<T> Choix() const { return trouve_ ? std::optional(choix_) : std::nullopt; }

private:
    double score_;
    T choix_{}; // not an optional, whose value GCC 12 takes for uninitialised
    bool trouve_ = false;
};
