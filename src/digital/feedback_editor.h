#pragma once

inline namespace IcoFeedback {

/// The menu in which contacts are placed on the plan, moved, listed and removed.
void Traitement_Feedbacks();

} // namespace IcoFeedback
