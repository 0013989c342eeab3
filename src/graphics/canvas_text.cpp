/*
 * Writes text in two fonts. The bitmap font is copied cell by cell, with only the set pixels
 * painted. The stroked font is scaled letter by letter: its points are placed on the canvas,
 * gathered until one is marked as the last of its stroke, and handed to `paint_stroke`. That draws
 * a lone point as a dot, and anything longer as straight lines shortened at the rounded corners,
 * with quarter circles filling the gaps.
 */
#include "graphics/canvas.h"
#include "graphics/scaled_glyph.h"

#include <cstdlib>

namespace graphics {
namespace {

/// The radius of the stroked font's roomiest corners, in its own unit.
constexpr int corner_radius = 24;
/// Dots grow by a pixel each time the size grows by this many per cent.
constexpr int dot_growth = 175;

/// Between two points of a row or of a column.
std::int64_t distance(WidePixel a, WidePixel b) {
    return std::abs(b.x - a.x) + std::abs(b.y - a.y);
}

/// The point `length` pixels along the row or the column that leads from `from` to `to`.
WidePixel towards(WidePixel from, WidePixel to, std::int64_t length) {
    // One of the two differences is 0, so only the other coordinate moves. The clamp stops at `to`
    // when `length` is longer than the way there.
    return {from.x + std::clamp(to.x - from.x, -length, length), from.y + std::clamp(to.y - from.y, -length, length)};
}

} // namespace

void Canvas::text(Pixel at, std::string_view text, Colour colour, Anchor anchor) {
    ++revision_;
    constexpr int half = glyph_size / 2;
    WidePixel corner = widened(at);
    if (anchor != Anchor::top_left)
        corner.x -= half * std::ssize(text);
    if (anchor == Anchor::centre)
        corner.y -= half;
    for (const char c : text) {
        const Glyph& glyph = bitmap_glyph(c);
        const WideRect cell{corner.x, corner.y, corner.x + glyph_size - 1, corner.y + glyph_size - 1};
        for_each_pixel(cell & visible_, [&](std::int64_t x, std::int64_t y) {
            if (has_pixel(glyph[y - cell.top], x - cell.left))
                Ink(colour).apply(pixels_[index(x, y)]);
        });
        corner.x += glyph_size;
    }
}

void Canvas::stroked_text(Pixel centre, std::string_view text, Colour colour, StrokedStyle style) {
    const int height = stroked_height(style.percent);
    // Letters count y upwards from the base line. With a height of 10 the base line is 4 below the
    // centre, so heights 0 to 9 fill rows 4 down to -5 around it.
    const int base_line = height - 1 - height / 2;
    std::int64_t start = -stroked_width(text, style.percent) / 2;
    const auto on_canvas = [&](Pixel in_letter) {
        const std::int64_t along = start + in_letter.x;
        const std::int64_t below = base_line - in_letter.y;
        // Vertical text reads upwards: going along it lowers y, and what lies below the base line
        // goes to the right.
        return style.vertical ? WidePixel{centre.x + below, centre.y - along}
                              : WidePixel{centre.x + along, centre.y + below};
    };

    std::vector<PlacedPoint> stroke;
    for (const char c : text) {
        const ScaledGlyph glyph(c, style.percent);
        // The box also takes in half a height below the base line. A letter wholly out of view is
        // skipped, but `start` must still advance for the next one.
        const WideRect cell = spanning(on_canvas({0, height}), on_canvas({glyph.advance(), -height / 2}));
        if (!(cell & visible_).empty()) {
            for (const StrokePoint point : glyph.points()) {
                stroke.push_back({on_canvas(glyph.place(point)), point.rounded});
                if (point.last) {
                    paint_stroke(stroke, style.percent, Ink(colour));
                    stroke.clear();
                }
            }
        }
        start += glyph.advance();
    }
}

void Canvas::paint_stroke(std::span<const PlacedPoint> points, int percent, Ink ink) {
    const std::size_t count = points.size();
    if (count == 1) {
        const auto [x, y] = points.front().at;
        // The dot is a square of `extra` + 1 pixels a side: 1 at 100 per cent, 2 at 175 and 3 at
        // 350.
        const int extra = percent / dot_growth;
        return paint({x - extra / 2, y - (extra + 1) / 2, x + (extra + 1) / 2, y + extra / 2}, ink);
    }

    const auto before = [&](std::size_t i) { return points[(i + count - 1) % count]; };
    const auto after = [&](std::size_t i) { return points[(i + 1) % count]; };
    // A corner may take the whole of a side, or half of one that ends in another rounded corner.
    const auto radius = [&](std::size_t i) -> std::int64_t {
        // Halving keeps two rounded corners from overlapping on the side they share: on a side of
        // 30, neither takes more than 15.
        const auto room = [&](PlacedPoint other) { return distance(points[i].at, other.at) / (other.rounded ? 2 : 1); };
        const std::int64_t largest = scaled_length(corner_radius, percent);
        return points[i].rounded ? std::min({largest, room(before(i)), room(after(i))}) : 0;
    };

    // A rounded first point means a closed stroke, with a side from the last point back to the
    // first. Four points then make four sides, and otherwise three.
    const std::size_t sides = points.front().rounded ? count : count - 1;
    for (std::size_t i = 0; i < sides; ++i) {
        const WidePixel corner = points[i].at;
        const std::int64_t r = radius(i);
        const WidePixel leaves = towards(corner, after(i).at, r);
        paint_line(leaves, towards(after(i).at, corner, radius((i + 1) % count)), ink);
        if (r > 0) {
            const WidePixel enters = towards(corner, before(i).at, r);
            // With the corner at (0, 0), `enters` at (0, 10) and `leaves` at (10, 0), the centre
            // is (10, 10).
            const WidePixel centre{enters.x + leaves.x - corner.x, enters.y + leaves.y - corner.y};
            // The box from the centre to the corner cuts the full circle down to the one quarter
            // that joins the two lines.
            paint_arc({centre, r, r}, spanning(centre, corner), ink);
        }
    }
}

} // namespace graphics
