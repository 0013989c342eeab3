#pragma once

#include "platform/plane.h"

#include <array>
#include <optional>

inline namespace Feedback {

constexpr int MaxTabFeedbacks = 496;

/// A feedback contact of the real layout, as the plan shows it.
struct TypeFeedback {
    Point Position;
    bool Branche = false; ///< placed on the plan
    bool Actif = false;   ///< occupied at the last poll
};

inline std::array<TypeFeedback, MaxTabFeedbacks> TabFeedbacks;

/// Contacts are numbered from 1.
inline TypeFeedback& Contact(int numero) {
    return TabFeedbacks.at(numero - 1);
}

inline void Detruire_Feedbacks() {
    TabFeedbacks = {};
}

int Nombre_Feedbacks();
/// The highest number placed; 0 when there is none.
int Dernier_Feedback();

/// The radius of a contact's mark, in layout units.
double Largeur_Feedback();
/// The number of the placed contact nearest to `p`, if within three times that.
std::optional<int> Chercher(Point p);

Boite MinMax_Feedbacks();
void Tourner_Feedbacks(Point centre, double angle);

// A contact that is not placed is not drawn.
void Tracer_Feedback(const TypeFeedback& contact);
void Effacer_Feedback(const TypeFeedback& contact);
/// The occupied ones on top.
void Tracer_Feedbacks();

} // namespace Feedback
