/*
 * Times the exporters: the vector documents from a large layout laid once before the timed loop,
 * the screen copies from one image filled in beforehand. DoNotOptimize takes each result, so that
 * the compiler cannot drop the work as unused.
 */
#include "big_layout.h"
#include "export/bitmap.h"
#include "export/dxf.h"
#include "export/postscript.h"
#include "export/printer_streams.h"

namespace {

/// Should take less than 200 ms for 10,000 pieces, as should `dxf`.
void postscript(benchmark::State& state) {
    start_big_layout(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Document_PostScript(FormatsPapier.front(), "Title"));
}
BENCHMARK(postscript)->Apply(layout_sizes);

void dxf(benchmark::State& state) {
    start_big_layout(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Document_DXF(true));
}
BENCHMARK(dxf)->Apply(layout_sizes);

/// Of the largest screen. Each should take less than 100 ms.
void screen_copy(benchmark::State& state, auto write) {
    graphics::Image screen{1280, 1024};
    // 1280 leaves 6 when divided by 7, so row 0 starts with colour 0, row 1 with 6 and row 2 with
    // 5: neighbours differ along rows and down columns, and no writer meets a run of one colour.
    for (int i = 0; i < screen.width * screen.height; ++i)
        screen.pixels.push_back(static_cast<Couleur>(i % 7));
    for (auto _ : state)
        benchmark::DoNotOptimize(write(screen));
}
BENCHMARK_CAPTURE(screen_copy, landscape,
                  [](auto& screen) { return Document_BitMap(screen, OrientationBMP::Paysage, PaletteBMP::Couleurs); });
BENCHMARK_CAPTURE(screen_copy, portrait,
                  [](auto& screen) { return Document_BitMap(screen, OrientationBMP::Portrait, PaletteBMP::Gris); });
BENCHMARK_CAPTURE(screen_copy, pcl, [](auto& screen) { return Flux_PCL(screen, TypeImprimante::HPLaserJet, 300); });
BENCHMARK_CAPTURE(screen_copy, epson, Flux_Epson);

} // namespace
