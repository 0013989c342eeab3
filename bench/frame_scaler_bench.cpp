#include "host/frame_scaler.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

/// Turns a whole 1280 by 1024 frame of random colours into window pixels of the size given.
void show_frame(benchmark::State& state) {
    constexpr int width = 1280;
    constexpr int height = 1024;
    const auto window_width = static_cast<int>(state.range(0));
    const auto window_height = static_cast<int>(state.range(1));
    std::mt19937 random(1);
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(width) * height);
    std::ranges::generate(frame, [&] { return static_cast<std::uint8_t>(random() % 16); });
    host::Colours colours;
    std::ranges::generate(colours, [&] { return static_cast<std::uint32_t>(random() & 0xFFFFFF); });
    host::FrameScaler scaler(width, height, window_width, window_height);
    std::vector<std::uint32_t> window(static_cast<std::size_t>(window_width) * window_height);
    for (auto _ : state) {
        scaler.paint(frame, colours, 0, window_height - 1, window);
        benchmark::DoNotOptimize(window.data());
    }
}

// 1:1; shrunk onto a 1024 by 768 desktop; shrunk as a window made smaller by hand; grown by a fraction.
BENCHMARK(show_frame)
    ->Unit(benchmark::kMicrosecond)
    ->Args({1280, 1024})
    ->Args({900, 720})
    ->Args({640, 512})
    ->Args({1600, 1280});

} // namespace
