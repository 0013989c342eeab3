#pragma once

#include "pc/machine.h"

#include <chrono>

inline namespace Chrono {

/// The unit of every time in the settings.
using Centiemes = std::chrono::duration<std::int64_t, std::centi>;

/// Runs from the moment it is made.
class TypeChrono {
public:
    void Debut_Chrono() { debut_ = pc::now(); }

    std::int64_t ChronoCentiemes() const { return std::chrono::floor<Centiemes>(pc::now() - debut_).count(); }
    auto ChronoHMSC() const { return std::chrono::hh_mm_ss(Centiemes(ChronoCentiemes())); }

    /// What is left until it shows `centiemes`; 0 once it does.
    int Reste(int centiemes) const {
        return static_cast<int>(std::max<std::int64_t>(0, centiemes - ChronoCentiemes()));
    }

private:
    pc::Duration debut_ = pc::now();
};

} // namespace Chrono
