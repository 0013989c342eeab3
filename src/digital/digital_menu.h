#pragma once

inline namespace IcoDCC1 {

/// A beginner has yet to be told which interfaces are supported.
void Initialiser();

/// The digital-control mode, until it is left. Its locomotives, electros and contacts stay with the layout.
void Traitement_Digital();

} // namespace IcoDCC1
