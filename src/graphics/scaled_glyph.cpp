#include "graphics/scaled_glyph.h"

#include <algorithm>
#include <cmath>

namespace graphics {
namespace {

/// From a letter's last column to the next one's first: two pixels leave one blank.
constexpr int least_gap = 2;
constexpr int own_gap = 2 * stroke_units;

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

/// A letter with a stem or a tip in its middle needs a middle column.
int fitted_width(const StrokedGlyph& glyph, int percent) {
    const auto in_middle = [&](StrokePoint point) { return 2 * point.x == glyph.width; };
    return std::ranges::any_of(glyph.points, in_middle) ? 2 * scaled_length(glyph.width / 2, percent)
                                                        : scaled_length(glyph.width, percent);
}

} // namespace

int scaled_length(int length, int percent) {
    return nearest(static_cast<double>(length) * percent / (100 * stroke_units));
}

ScaledGlyph::ScaledGlyph(char c, int percent)
    : glyph_(stroked_glyphs[static_cast<unsigned char>(c)]), percent_(percent), width_(fitted_width(glyph_, percent)),
      gap_(std::max(least_gap, scaled_length(own_gap, percent))) {}

Pixel ScaledGlyph::place(StrokePoint point) const {
    const auto across = [&](int x) { return x == 0 ? 0 : nearest(static_cast<double>(x) * width_ / glyph_.width); };
    const int x = 2 * point.x <= glyph_.width ? across(point.x) : width_ - across(glyph_.width - point.x);
    return {(gap_ - 1) / 2 + x, scaled_length(point.y, percent_)};
}

} // namespace graphics
