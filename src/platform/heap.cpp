#include "platform/heap.h"

#include <cstdlib>
#include <utility>

// The sanitizers bring allocation functions of their own, and need them.
#ifndef VDN_SANITIZE

namespace {

/// Given back when the heap runs out, so that the exit procedures and the report have room to run.
void* Reserve = std::malloc(100'000);

} // namespace

void* operator new(std::size_t taille) {
    if (void* bloc = std::malloc(taille ? taille : 1))
        return bloc;
    std::free(std::exchange(Reserve, nullptr));
    throw TasEpuise(taille);
}

void operator delete(void* bloc) noexcept {
    std::free(bloc);
}

void operator delete(void* bloc, std::size_t /*taille*/) noexcept {
    std::free(bloc);
}

#endif
