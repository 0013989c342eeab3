/*
 * Fills and outlines round and polygonal shapes row by row. Round ones rest on `Ellipse::reach`,
 * which tells how far a row extends to either side of the centre: fills paint that whole span,
 * outlines its ends, and slices test the angle of each pixel in it. Polygons are filled between
 * the crossings of their sides and then outlined. Rows are cut to `visible_` before they are
 * walked, so those out of view cost nothing.
 */
#include "graphics/canvas.h"

#include <cmath>
#include <numbers>

namespace graphics {
namespace {

/// How far beyond its radius an ellipse takes in pixels. Half a pixel would make a square of radius 1.
constexpr double rim = 0.4;

/// Where the sides of a polygon cross row `y`, from the left. A side's lowest row is not its own, so they pair up.
std::vector<double> crossings(std::span<const Pixel> corners, double y) {
    std::vector<double> found;
    Pixel previous = corners.back();
    for (const Pixel corner : corners) {
        // A level side has both ends on the same part of the test, so it is passed over and the
        // division below never meets a zero. A side from (0, 0) to (10, 4) crosses row 1 at a
        // share of 0.25, which is x = 2.5.
        if ((corner.y <= y) != (previous.y <= y)) {
            const double share = (y - previous.y) / (static_cast<double>(corner.y) - previous.y);
            found.push_back(std::lerp(previous.x, corner.x, share));
        }
        previous = corner;
    }
    std::ranges::sort(found);
    return found;
}

/// Counter-clockwise from three o'clock, from 0 to less than 360.
double degrees(double right, double up) {
    const double angle = std::atan2(up, right) / std::numbers::pi * 180;
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

std::int64_t Ellipse::reach(std::int64_t rows) const {
    // With -1, `row` gets a left end beyond its right one, which is an empty span, and `paint_arc`
    // closes the outline at the top and bottom rows.
    if (rows > y_radius)
        return -1;
    const double a = static_cast<double>(x_radius) + rim;
    const double b = static_cast<double>(y_radius) + rim;
    const auto y = static_cast<double>(rows);
    // The product of sum and difference loses less precision than a difference of squares when the
    // radius is huge. For radius 1, row 0 reaches 1 and row 1 reaches 0, which makes a plus sign.
    return static_cast<std::int64_t>(a / b * std::sqrt((b - y) * (b + y)));
}

WideRect Ellipse::row(std::int64_t y) const {
    const std::int64_t half = reach(std::abs(y - centre.y));
    return {centre.x - half, y, centre.x + half, y};
}

Ellipse Canvas::round_on_screen(Pixel centre, int radius) const {
    return {widened(centre), radius, std::llround(radius * aspect_ratio_)};
}

void Canvas::paint_arc(const Ellipse& ellipse, WideRect area, Ink ink) {
    area = area & ellipse.bounds() & visible_;
    if (area.empty())
        return;
    const std::int64_t x = ellipse.centre.x;
    for (std::int64_t y = area.top; y <= area.bottom; ++y) {
        // The outline is what the next row outwards leaves uncovered, and at least the row's two ends.
        const std::int64_t rows = std::abs(y - ellipse.centre.y);
        const std::int64_t outer = ellipse.reach(rows);
        // On the outermost row the next reach is -1, so `inner` is 0 and the whole row is painted.
        // Where the next row reaches just as far, the minimum still leaves one pixel at each end.
        const std::int64_t inner = std::min(ellipse.reach(rows + 1) + 1, outer);
        paint(WideRect{x - outer, y, x - inner, y} & area, ink);
        // Starting at 1 or more leaves the centre column to the left half. Painted twice, it would
        // vanish in exclusive-or.
        paint(WideRect{x + std::max<std::int64_t>(inner, 1), y, x + outer, y} & area, ink);
    }
}

void Canvas::circle(Pixel centre, int radius, Colour colour) {
    paint_arc(round_on_screen(centre, radius), visible_, outline_ink(colour));
}

void Canvas::fill_ellipse(Pixel centre, int x_radius, int y_radius, Colour colour) {
    const Ellipse ellipse{widened(centre), x_radius, y_radius};
    const WideRect area = ellipse.bounds() & visible_;
    for (std::int64_t y = area.top; y <= area.bottom; ++y)
        paint(ellipse.row(y) & area, Ink(colour));
}

void Canvas::pie_slice(Pixel centre, int radius, int from_degrees, int to_degrees, Colour colour) {
    const auto in_slice = [&](double right, double up) {
        const auto [first, last] = std::minmax(from_degrees, to_degrees);
        // `round_on_screen` stretches the height by the aspect ratio; dividing by it gives the
        // angle as seen on the screen.
        const double angle = degrees(right, up / aspect_ratio_);
        // Angles stop short of 360, so a slice from 300 to 360 gets its last edge, at angle 0,
        // from the second test. The centre has no angle and belongs to every slice.
        return (first <= angle && angle <= last) || angle + 360 <= last || (right == 0 && up == 0);
    };
    ++revision_;
    const Ellipse disc = round_on_screen(centre, radius);
    const WideRect area = disc.bounds() & visible_;
    for (std::int64_t row = area.top; row <= area.bottom; ++row) {
        for_each_pixel(disc.row(row) & area, [&](std::int64_t x, std::int64_t y) {
            if (in_slice(static_cast<double>(x - centre.x), static_cast<double>(centre.y - y)))
                Ink(colour).apply(pixels_[index(x, y)]);
        });
    }
}

void Canvas::fill_polygon(std::span<const Pixel> corners, Colour colour) {
    if (corners.empty())
        return;
    const Ink ink(colour);
    const auto [highest, lowest] = std::ranges::minmax(corners, {}, &Pixel::y);
    const WideRect area = WideRect{visible_.left, highest.y, visible_.right, lowest.y} & visible_;
    for (std::int64_t y = area.top; y <= area.bottom; ++y) {
        // The sides form a closed ring, so the crossings come in even number and `xs[i + 1]`
        // exists. A pair at 2.5 and 7.5 paints 3 to 7; one at 2.3 and 2.7 gives an empty span,
        // which `paint` drops.
        const auto xs = crossings(corners, static_cast<double>(y));
        for (std::size_t i = 0; i < xs.size(); i += 2)
            paint({std::llround(std::ceil(xs[i])), y, std::llround(std::floor(xs[i + 1])), y}, ink);
    }
    // The outline adds the lowest row and the slivers too thin for the spans above. The remainder
    // leads from the last corner back to the first.
    for (std::size_t i = 0; i < corners.size(); ++i)
        paint_line(widened(corners[i]), widened(corners[(i + 1) % corners.size()]), ink);
}

} // namespace graphics
