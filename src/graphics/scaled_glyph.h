#pragma once

#include "graphics/font_tables.h"
#include "graphics/geometry.h"

namespace graphics {

/// A length of the stroked font in whole pixels.
int scaled_length(int length, int percent);

/// A letter of the stroked font fitted to whole pixels, so that it has the same shape wherever it stands, stays
/// symmetrical, and never touches its neighbour.
class ScaledGlyph {
public:
    ScaledGlyph(char c, int percent);

    std::span<const StrokePoint> points() const { return glyph_.points; }
    /// From the start of this letter to the start of the next.
    int advance() const { return width_ + gap_; }
    /// From the start of the letter, and upwards from the base line.
    Pixel place(StrokePoint point) const;

private:
    const StrokedGlyph& glyph_;
    int percent_;
    int width_;
    int gap_;
};

} // namespace graphics
