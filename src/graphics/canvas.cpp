/*
 * Holds the pixels of a raster and does its basic painting, with points, bars and images clipped
 * to the view port. Setting the view port works out `visible_`, and the drawing methods cut their
 * shapes to it before they turn coordinates into an index. Solid areas go through `paint`, while
 * points, patterns and images write their pixels themselves. All of these raise `revision_`, so a
 * reader can tell that the picture may have changed.
 */
#include "graphics/canvas.h"

namespace graphics {
namespace {

WideRect area_of(const Image& image, WidePixel top_left) {
    return {top_left.x, top_left.y, top_left.x + image.width - 1, top_left.y + image.height - 1};
}

/// Where a pixel is in an image that covers `area`.
std::size_t index_in(WideRect area, std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>((y - area.top) * (area.right - area.left + 1) + x - area.left);
}

} // namespace

Canvas::Canvas(int width, int height, double aspect_ratio)
    : width_(width), height_(height), aspect_ratio_(aspect_ratio), pixels_(static_cast<std::size_t>(width) * height) {
    set_viewport(bounds());
}

void Canvas::set_viewport(Rect viewport) {
    viewport_ = viewport;
    const WidePixel origin = widened(viewport.top_left());
    // A view port may hang over the edge of the canvas. With its left at -10 and its right at 100
    // on a canvas 640 wide, x is kept from 10 to 110, which `index` turns into columns 0 to 100.
    visible_ = WideRect{0, 0, viewport.right - origin.x, viewport.bottom - origin.y} &
               WideRect{-origin.x, -origin.y, width_ - 1 - origin.x, height_ - 1 - origin.y};
}

Colour Canvas::pixel(Pixel at) const {
    return visible_.contains(widened(at)) ? pixels_[index(at.x, at.y)] : 0;
}

void Canvas::put_pixel(Pixel at, Colour colour) {
    if (!visible_.contains(widened(at)))
        return;
    ++revision_;
    outline_ink(colour).apply(pixels_[index(at.x, at.y)]);
}

void Canvas::paint(WideRect area, Ink ink) {
    area = area & visible_;
    if (area.empty())
        return;
    ++revision_;
    const auto length = static_cast<std::size_t>(area.right - area.left + 1);
    for (std::int64_t y = area.top; y <= area.bottom; ++y)
        for (Colour& pixel : std::span(pixels_).subspan(index(area.left, y), length))
            ink.apply(pixel);
}

void Canvas::clear() {
    paint(visible_, Ink(0));
}

void Canvas::bar(Rect rect, Colour colour) {
    paint(ordered(rect), Ink(colour));
}

void Canvas::bar(Rect rect, Colour colour, const FillPattern& pattern) {
    ++revision_;
    for_each_pixel(ordered(rect) & visible_, [&](std::int64_t x, std::int64_t y) {
        // Adding the view port's corner ties the pattern to the canvas, so bars drawn through
        // different view ports join without a seam. After clipping, neither sum is negative.
        const bool set = has_pixel(pattern[(y + viewport_.top) % pattern.size()], x + viewport_.left);
        Ink(set ? colour : 0).apply(pixels_[index(x, y)]);
    });
}

Image Canvas::save(Rect rect) const {
    const WideRect area = ordered(rect);
    Image image{static_cast<int>(area.right - area.left + 1), static_cast<int>(area.bottom - area.top + 1)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const WideRect seen = area & visible_;
    // The resize has filled the image with zeros, and the parts out of view keep them.
    if (seen.empty())
        return image;
    for (std::int64_t y = seen.top; y <= seen.bottom; ++y)
        std::copy_n(&pixels_[index(seen.left, y)], seen.right - seen.left + 1,
                    &image.pixels[index_in(area, seen.left, y)]);
    return image;
}

void Canvas::put(Pixel top_left, const Image& image) {
    const WideRect area = area_of(image, widened(top_left));
    const WideRect seen = area & visible_;
    if (seen.empty())
        return;
    ++revision_;
    for (std::int64_t y = seen.top; y <= seen.bottom; ++y) {
        const Colour* row = &image.pixels[index_in(area, seen.left, y)];
        // The remainder keeps stored pixels below `colour_count`, whatever values the image holds.
        std::transform(row, row + (seen.right - seen.left + 1), &pixels_[index(seen.left, y)],
                       [](Colour colour) { return static_cast<Colour>(colour % colour_count); });
    }
}

} // namespace graphics
