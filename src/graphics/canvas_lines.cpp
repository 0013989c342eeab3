#include "graphics/canvas.h"

#include <cstdlib>
#include <utility>

namespace graphics {
namespace {

bool is_dash(std::uint16_t pattern, std::int64_t step) {
    return (pattern & 0x8000 >> (step & 15)) != 0;
}

/// A line seen along its longer axis, the major one: each of its `run` steps goes one pixel up that axis, and `rise`
/// of them also go one pixel sideways. Both are below 2^32, so their product fits in 64 bits without a sign.
struct Slope {
    std::uint64_t run;
    std::uint64_t rise;

    /// How far the line has gone sideways after `steps`, to the nearest pixel, and what the division left over.
    std::pair<std::int64_t, std::uint64_t> sideways(std::int64_t steps) const {
        const std::uint64_t total = static_cast<std::uint64_t>(steps) * rise + run / 2;
        return run == 0 ? std::pair<std::uint64_t, std::uint64_t>() : std::pair(total / run, total % run);
    }

    /// The first step at which the line has gone `distance` sideways; one past the last when it never does.
    std::int64_t first_step_at(std::int64_t distance) const {
        if (distance <= 0)
            return 0;
        if (std::cmp_greater(distance, rise))
            return static_cast<std::int64_t>(run + 1);
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(distance) * run - run / 2 + rise - 1) / rise);
    }
};

WidePixel transposed(WidePixel p) {
    return {p.y, p.x};
}

WideRect transposed(WideRect r) {
    return {r.top, r.left, r.bottom, r.right};
}

/// Calls `plot(x, y)` for the pixels in `clip` of a line that is no steeper than a diagonal and reaches `margin`
/// pixels above and below its middle.
void trace_flat_line(WidePixel from, WidePixel to, std::uint16_t pattern, int margin, WideRect clip, auto plot) {
    const std::int64_t pattern_start = from.x;
    if (from.x > to.x)
        std::swap(from, to);
    const int down = to.y < from.y ? -1 : 1;
    const Slope slope{static_cast<std::uint64_t>(to.x - from.x), static_cast<std::uint64_t>(std::abs(to.y - from.y))};

    const std::int64_t enters = (down > 0 ? clip.top - from.y : from.y - clip.bottom) - margin;
    const std::int64_t leaves = enters + clip.bottom - clip.top + 2 * margin + 1;
    const std::int64_t first = std::max(clip.left, from.x + slope.first_step_at(enters));
    const std::int64_t last = std::min(clip.right, from.x + slope.first_step_at(leaves) - 1);
    if (first > last)
        return;

    auto [sideways, error] = slope.sideways(first - from.x);
    for (std::int64_t x = first; x <= last; ++x) {
        const std::int64_t middle = from.y + down * sideways;
        if (is_dash(pattern, std::abs(x - pattern_start)))
            for_each_pixel(WideRect{x, middle - margin, x, middle + margin} & clip, plot);
        error += slope.rise;
        if (error >= slope.run) {
            error -= slope.run;
            ++sideways;
        }
    }
}

/// The same pixels as `trace_flat_line`, for a thin solid line that needs no clipping. `run` and `rise` have signs,
/// and the strides lead to the next pixel along each.
void walk_line(Colour* pixel, int run, int rise, int run_stride, int rise_stride, Ink ink) {
    if (run < 0) {
        pixel += run * run_stride + rise * rise_stride;
        run = -run;
        rise = -rise;
    }
    const int sideways = rise < 0 ? -rise_stride : rise_stride;
    rise = std::abs(rise);
    ink.apply(*pixel);
    for (int error = run / 2, steps = run; steps > 0; --steps) {
        error += rise;
        const bool aside = error >= run;
        error -= aside ? run : 0;
        pixel += run_stride + (aside ? sideways : 0);
        ink.apply(*pixel);
    }
}

} // namespace

void Canvas::line(Pixel from, Pixel to, Pen pen) {
    const Ink ink = outline_ink(pen.colour);
    if (pen.pattern != solid_line || pen.thickness != 1 || !visible_.contains(widened(from)) ||
        !visible_.contains(widened(to)))
        return paint_line(widened(from), widened(to), ink, pen.pattern, pen.thickness);

    // Nearly all of a redraw comes this way, a few pixels at a time.
    ++revision_;
    Colour* start = &pixels_[index(from.x, from.y)];
    const Pixel delta = to - from;
    if (std::abs(delta.x) >= std::abs(delta.y))
        walk_line(start, delta.x, delta.y, 1, width_, ink);
    else
        walk_line(start, delta.y, delta.x, width_, 1, ink);
}

void Canvas::paint_line(WidePixel from, WidePixel to, Ink ink, std::uint16_t pattern, int thickness) {
    ++revision_;
    const int margin = thickness / 2;
    if (std::abs(to.x - from.x) >= std::abs(to.y - from.y))
        trace_flat_line(from, to, pattern, margin, visible_,
                        [&](std::int64_t x, std::int64_t y) { ink.apply(pixels_[index(x, y)]); });
    else
        trace_flat_line(transposed(from), transposed(to), pattern, margin, transposed(visible_),
                        [&](std::int64_t y, std::int64_t x) { ink.apply(pixels_[index(x, y)]); });
}

void Canvas::paint_dashes(WideRect area, Ink ink, Dashes dashes) {
    ++revision_;
    for_each_pixel(area & visible_, [&](std::int64_t x, std::int64_t y) {
        if (is_dash(dashes.pattern, (dashes.along_x ? x : y) - dashes.start))
            ink.apply(pixels_[index(x, y)]);
    });
}

void Canvas::rectangle(Rect rect, Pen pen) {
    const auto [left, top, right, bottom] = ordered(rect);
    const int margin = pen.thickness / 2;
    const Ink ink = outline_ink(pen.colour);
    const Dashes across{pen.pattern, true, left};
    const Dashes down{pen.pattern, false, top};

    // Each side starts where the ones before it end, even when the rectangle is too small to have an inside.
    const WideRect inside{left + margin + 1, top + margin + 1, right - margin - 1, bottom - margin - 1};
    paint_dashes({left - margin, top - margin, right + margin, top + margin}, ink, across);
    paint_dashes({left - margin, std::max(bottom - margin, inside.top), right + margin, bottom + margin}, ink, across);
    paint_dashes({left - margin, inside.top, left + margin, inside.bottom}, ink, down);
    paint_dashes({std::max(right - margin, inside.left), inside.top, right + margin, inside.bottom}, ink, down);
}

} // namespace graphics
