#pragma once

#include <cstddef>
#include <new>

inline namespace Errors {

/// What a failed allocation throws: unlike the standard exception, it knows how much was asked for.
struct TasEpuise : std::bad_alloc {
    explicit TasEpuise(std::size_t demande) : taille(demande) {}

    std::size_t taille;
};

} // namespace Errors
