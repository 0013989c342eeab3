#pragma once

#include "host/window.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace host {

/// Shows frames of one size at another. Each pixel of the window is the average of the frame's pixels that it covers,
/// each weighed by the part of it that it covers, so a shrunk frame loses no line and a grown one keeps even strokes.
/// At 1:1 and at whole multiples every window pixel is one frame pixel, copied or repeated: pixels stay sharp.
class FrameScaler {
public:
    FrameScaler(int frame_width, int frame_height, int window_width, int window_height);

    int frame_width() const { return columns_.frame_size; }
    int frame_height() const { return rows_.frame_size; }
    int window_width() const { return static_cast<int>(columns_.firsts.size()); }
    int window_height() const { return static_cast<int>(rows_.firsts.size()); }

    /// The window rows that the frame's rows `first` to `last` take part in.
    std::pair<int, int> rows_showing(int first, int last) const;

    /// Paints the window's rows `top` to `bottom` into `out` as 0xRRGGBB, row after row, each the window's width.
    /// `frame` holds one byte of 0 to 15 a pixel, row after row.
    void paint(std::span<const std::uint8_t> frame, const Colours& colours, int top, int bottom,
               std::span<std::uint32_t> out);

private:
    /// Which frame pixels each window pixel covers along one axis, and how much of it each one covers.
    struct Axis {
        Axis(int frame_size, int window_size);

        bool sharp() const { return taps == 1; }

        int frame_size;
        /// How many frame pixels each window pixel takes: as many as the most that one covers, so that the loops over
        /// them run the same way every time.
        int taps = 1;
        std::vector<int> firsts;            ///< the first frame pixel taken, one a window pixel
        std::vector<std::uint32_t> weights; ///< `taps` a window pixel, in 256ths of it, adding up to 256
    };

    /// The row `row` of the frame, averaged along the window's columns: three channels in 16ths of a level.
    std::span<const std::uint64_t> columns_of(std::span<const std::uint8_t> frame, int row);

    Axis columns_;
    Axis rows_;
    std::array<std::uint64_t, 16> packed_colours_{};
    // The last rows made by `columns_of`: frame row `row` in slot `row % rows_.taps`, which holds every row that one
    // window row covers.
    std::vector<std::uint64_t> made_rows_;
    std::vector<int> made_row_numbers_;
    // The rows of `made_rows_` that a window row is made of, and their weights.
    std::vector<const std::uint64_t*> taken_rows_;
    std::vector<std::uint64_t> taken_weights_;
};

} // namespace host
