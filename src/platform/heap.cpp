#include "platform/heap.h"

#include <cstdlib>

// The sanitizers bring allocation functions of their own, and need them.
#ifndef VDN_SANITIZE

void* operator new(std::size_t taille) {
    void* bloc = std::malloc(taille ? taille : 1);
    if (!bloc)
        throw TasEpuise(taille);
    return bloc;
}

void operator delete(void* bloc) noexcept {
    std::free(bloc);
}

void operator delete(void* bloc, std::size_t /*taille*/) noexcept {
    std::free(bloc);
}

#endif
