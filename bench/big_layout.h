#pragma once

#include "model/layout.h"
#include "platform/view.h"
#include "support/layouts.h"

#include <benchmark/benchmark.h>

/// For `Apply`: the numbers of pieces at which costs are compared.
inline void layout_sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10'000)->Arg(100'000);
}

/// A new layout of as many mixed pieces as the benchmark's argument says, all in view.
inline void start_big_layout(const benchmark::State& state) {
    Detruire_Reseau();
    lay_mixed(static_cast<int>(state.range(0)));
    Cadrer_Vue(MinMax_Reseau(true));
}
