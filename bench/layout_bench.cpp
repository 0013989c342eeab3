#include "big_layout.h"

namespace {

void redraw(benchmark::State& state) {
    start_big_layout(state);
    for (auto _ : state)
        Tracer_Reseau(true);
}
BENCHMARK(redraw)->Apply(layout_sizes);

} // namespace
