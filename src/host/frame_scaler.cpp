#include "host/frame_scaler.h"

#include <algorithm>
#include <cassert>
#include <type_traits>

namespace host {
namespace {

// Weights are 256ths of a window pixel. Three channels 21 bits apart share one 64-bit word, so that one multiplication
// weighs them all. Weighed along the columns a channel is at most 255 × 256, under 2^16; kept then to 16ths of a level,
// at most 255 × 16, it can be weighed along the rows as well and stay under 2^20.
constexpr int weight_bits = 8;
constexpr std::uint32_t whole = 1U << weight_bits;
constexpr int kept_bits = 4; ///< of a level, between the two axes
constexpr int channel_bits = 21;

constexpr std::uint64_t channels(std::uint64_t red, std::uint64_t green, std::uint64_t blue) {
    return red << 2 * channel_bits | green << channel_bits | blue;
}

constexpr std::uint64_t all_channels(std::uint64_t value) {
    return channels(value, value, value);
}

constexpr std::uint64_t pack(std::uint32_t rgb) {
    return channels(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

/// Drops the lowest `bits` bits of each channel, rounding to the nearest, and keeps `keep` bits of what is left.
constexpr std::uint64_t round_off(std::uint64_t sum, int bits, int keep) {
    return (sum + all_channels(std::uint64_t{1} << (bits - 1))) >> bits & all_channels((std::uint64_t{1} << keep) - 1);
}

/// The colour, as 0xRRGGBB, of channels that carry `bits` bits below a level.
constexpr std::uint32_t unpack(std::uint64_t sum, int bits) {
    const std::uint64_t rounded = round_off(sum, bits, 8);
    return static_cast<std::uint32_t>(rounded >> 2 * channel_bits << 16 | (rounded >> channel_bits & 0xFF) << 8 |
                                      (rounded & 0xFF));
}

/// Calls `work` with a count of taps, as a constant where it is a common one so that the loops over them unroll.
template <class Work>
void with_taps(int taps, const Work& work) {
    switch (taps) {
    case 1: return work(std::integral_constant<int, 1>());
    case 2: return work(std::integral_constant<int, 2>());
    case 3: return work(std::integral_constant<int, 3>());
    default: return work(taps);
    }
}

} // namespace

FrameScaler::Axis::Axis(int frame_size, int window_size) : frame_size(frame_size) {
    assert(frame_size > 0 && window_size > 0);
    // In window_size-ths of a frame pixel, window pixel i covers [i * frame, (i + 1) * frame) and frame pixel j covers
    // [j * window, (j + 1) * window).
    const std::int64_t frame = frame_size;
    const std::int64_t window = window_size;
    const auto first_covered = [&](std::int64_t i) { return static_cast<int>(i * frame / window); };
    const auto past_covered = [&](std::int64_t i) { return static_cast<int>(((i + 1) * frame + window - 1) / window); };
    for (int i = 0; i < window_size; ++i)
        taps = std::max(taps, past_covered(i) - first_covered(i));
    for (int i = 0; i < window_size; ++i) {
        // Near the end of the frame the taps start earlier, and the first ones weigh nothing.
        firsts.push_back(std::min(first_covered(i), frame_size - taps));
        std::uint32_t given = 0;
        for (std::int64_t j = firsts.back(); j < firsts.back() + taps; ++j) {
            // Rounding where each part ends, rather than each part, makes the weights add up to one whole.
            const std::int64_t covered_so_far = std::clamp((j + 1) * window - i * frame, std::int64_t{0}, frame);
            const auto up_to = static_cast<std::uint32_t>((covered_so_far * whole + frame / 2) / frame);
            weights.push_back(up_to - given);
            given = up_to;
        }
    }
}

FrameScaler::FrameScaler(int frame_width, int frame_height, int window_width, int window_height)
    : columns_(frame_width, window_width), rows_(frame_height, window_height),
      made_rows_(static_cast<std::size_t>(rows_.taps) * window_width), made_row_numbers_(rows_.taps),
      taken_rows_(rows_.taps), taken_weights_(rows_.taps) {}

std::pair<int, int> FrameScaler::rows_showing(int first, int last) const {
    const std::int64_t frame = rows_.frame_size;
    const std::int64_t window = window_height();
    // Window row y covers frame rows from y * frame / window to (y + 1) * frame / window.
    return {static_cast<int>(first * window / frame),
            static_cast<int>(std::min(window, ((last + 1) * window + frame - 1) / frame) - 1)};
}

std::span<const std::uint64_t> FrameScaler::columns_of(std::span<const std::uint8_t> frame, int row) {
    const auto slot = static_cast<std::size_t>(row % rows_.taps);
    const auto width = static_cast<std::size_t>(window_width());
    const std::span<std::uint64_t> made(&made_rows_[slot * width], width);
    if (made_row_numbers_[slot] == row)
        return made;
    made_row_numbers_[slot] = row;
    const std::uint8_t* pixels = &frame[static_cast<std::size_t>(row) * columns_.frame_size];
    with_taps(columns_.taps, [&](auto taps) {
        const std::uint32_t* weight = columns_.weights.data();
        for (std::size_t x = 0; x < width; ++x, weight += taps) {
            const std::uint8_t* taken = pixels + columns_.firsts[x];
            std::uint64_t sum = 0;
            for (int k = 0; k < taps; ++k)
                sum += packed_colours_[taken[k]] * weight[k];
            made[x] = round_off(sum, weight_bits - kept_bits, 8 + kept_bits);
        }
    });
    return made;
}

void FrameScaler::paint(std::span<const std::uint8_t> frame, const Colours& colours, int top, int bottom,
                        std::span<std::uint32_t> out) {
    const auto width = static_cast<std::size_t>(window_width());
    assert(frame.size() == static_cast<std::size_t>(columns_.frame_size) * rows_.frame_size);
    assert(out.size() >= (bottom - top + 1) * width);
    std::uint32_t* line = out.data();
    if (columns_.sharp() && rows_.sharp()) {
        for (int y = top; y <= bottom; ++y, line += width) {
            const int row = rows_.firsts[y];
            if (y > top && rows_.firsts[y - 1] == row) {
                std::copy_n(line - width, width, line);
                continue;
            }
            const std::uint8_t* pixels = &frame[static_cast<std::size_t>(row) * columns_.frame_size];
            std::ranges::transform(columns_.firsts, line, [&](int first) { return colours[pixels[first]]; });
        }
        return;
    }

    std::ranges::transform(colours, packed_colours_.begin(), pack);
    std::ranges::fill(made_row_numbers_, -1);
    for (int y = top; y <= bottom; ++y, line += width) {
        // The rows that weigh nothing are left out, and need not be made.
        int taken = 0;
        for (int k = 0; k < rows_.taps; ++k)
            if (const std::uint32_t weight = rows_.weights[static_cast<std::size_t>(y) * rows_.taps + k]) {
                taken_rows_[taken] = columns_of(frame, rows_.firsts[y] + k).data();
                taken_weights_[taken++] = weight;
            }
        with_taps(taken, [&](auto taps) {
            for (std::size_t x = 0; x < width; ++x) {
                std::uint64_t sum = 0;
                for (int k = 0; k < taps; ++k)
                    sum += taken_rows_[k][x] * taken_weights_[k];
                line[x] = unpack(sum, kept_bits + weight_bits);
            }
        });
    }
}

} // namespace host
