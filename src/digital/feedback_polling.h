#pragma once

#include <optional>

inline namespace Feedback {

/// Every contact is free, and the first poll comes after a whole interval.
void Initialiser_MAJFeedbacks();

/// Hundredths of a second until the next poll; nothing when the contacts are not polled.
std::optional<int> Delai_MAJFeedbacks();

/// When a poll is due, reads the contacts and draws those that have changed.
void Traitement_MAJFeedbacks();

/// Every contact is free. Nothing is drawn.
void Fin_MAJFeedbacks();

} // namespace Feedback
