#pragma once

#include "graphics/font.h"
#include "graphics/geometry.h"
#include "graphics/image.h"
#include "graphics/palette.h"
#include "graphics/raster.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace graphics {

constexpr std::uint16_t solid_line = 0xFFFF;
constexpr std::uint16_t dotted_line = 0xCCCC;

/// What lines are drawn with.
struct Pen {
    Colour colour = 0;
    std::uint16_t pattern = solid_line; ///< one bit per pixel from the line's first end, highest bit first
    int thickness = 1;                  ///< 1 or 3
};

/// Eight rows of eight pixels, tiled from the corner of the canvas. Clear bits are painted in colour 0.
using FillPattern = std::array<std::uint8_t, 8>;

enum class WriteMode { copy, exclusive_or };

/// Which point of a text lies on the place given for it.
enum class Anchor { top_left, top_centre, centre };

/// A 16-colour raster to draw on.
///
/// Coordinates are relative to the top-left corner of the view port, and all drawing is clipped to it. Any `int` is a
/// valid coordinate or radius: a shape costs what is visible of it. The write mode applies to points, lines and
/// outlines, which in exclusive-or vanish when drawn a second time; fills, texts and images always copy.
class Canvas {
public:
    Canvas() = default;
    /// `aspect_ratio` is a pixel's width over its height.
    Canvas(int width, int height, double aspect_ratio = 1);

    Rect bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
    double aspect_ratio() const { return aspect_ratio_; }
    /// Every pixel, row after row from the top, whatever the view port.
    std::span<const Colour> pixels() const { return pixels_; }
    /// Differs from its earlier values once anything has been drawn.
    std::uint64_t revision() const { return revision_; }

    /// In the coordinates of the whole canvas.
    Rect viewport() const { return viewport_; }
    void set_viewport(Rect viewport);
    WriteMode write_mode() const { return write_mode_; }
    void set_write_mode(WriteMode mode) { write_mode_ = mode; }

    /// Colour 0 outside the view port.
    Colour pixel(Pixel at) const;
    void put_pixel(Pixel at, Colour colour);

    /// A solid line has the same pixels whichever end comes first. A pattern's gaps are left as they are.
    void line(Pixel from, Pixel to, Pen pen);
    /// The corners may be given in any order, as for `bar`.
    void rectangle(Rect rect, Pen pen);
    /// Round on the screen: `radius` counts pixel widths.
    void circle(Pixel centre, int radius, Colour colour);

    /// Paints the view port in colour 0.
    void clear();
    void bar(Rect rect, Colour colour);
    void bar(Rect rect, Colour colour, const FillPattern& pattern);
    /// Fills a polygon, its outline included.
    void fill_polygon(std::span<const Pixel> corners, Colour colour);
    void fill_ellipse(Pixel centre, int x_radius, int y_radius, Colour colour);
    /// Fills the part of a `circle` between two angles, in degrees counter-clockwise from three o'clock, 0 to 360.
    void pie_slice(Pixel centre, int radius, int from_degrees, int to_degrees, Colour colour);

    /// Writes in the 8 by 8 font, leaving the background as it is. Centred, the text's corner lies 4 pixels per
    /// character to the left of `at`, and 4 pixels above it.
    void text(Pixel at, std::string_view text, Colour colour, Anchor anchor = Anchor::top_left);
    /// Writes in the stroked font; the box of `stroked_width` by `stroked_height` is centred on `centre`.
    void stroked_text(Pixel centre, std::string_view text, Colour colour, StrokedStyle style);

    /// What lies outside the view port is saved as colour 0.
    Image save(Rect rect) const;
    void put(Pixel top_left, const Image& image);

private:
    /// Runs the pen's pattern along x or y, from `start`.
    struct Dashes {
        std::uint16_t pattern = solid_line;
        bool along_x = true;
        std::int64_t start = 0;
    };

    /// A point of a stroked letter, once it has its place on the canvas.
    struct PlacedPoint {
        WidePixel at;
        bool rounded = false;
    };

    Ink outline_ink(Colour colour) const { return Ink(colour, write_mode_ == WriteMode::exclusive_or); }
    /// Where a pixel of `visible_` is in `pixels_`.
    std::size_t index(std::int64_t x, std::int64_t y) const {
        return static_cast<std::size_t>((y + viewport_.top) * width_ + x + viewport_.left);
    }
    void paint(WideRect area, Ink ink);
    void paint_dashes(WideRect area, Ink ink, Dashes dashes);
    void paint_line(WidePixel from, WidePixel to, Ink ink, std::uint16_t pattern = solid_line, int thickness = 1);
    /// Paints the part of an ellipse's outline that lies in `area`.
    void paint_arc(const Ellipse& ellipse, WideRect area, Ink ink);
    void paint_stroke(std::span<const PlacedPoint> points, int percent, Ink ink);
    Ellipse round_on_screen(Pixel centre, int radius) const;

    int width_ = 0;
    int height_ = 0;
    double aspect_ratio_ = 1;
    std::vector<Colour> pixels_;
    std::uint64_t revision_ = 0;
    Rect viewport_{0, 0, -1, -1};
    WideRect visible_; ///< the part of the view port that is on the canvas, in the view port's coordinates
    WriteMode write_mode_ = WriteMode::copy;
};

} // namespace graphics
