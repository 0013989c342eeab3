#pragma once

#include "graphics/canvas.h"

#include <algorithm>
#include <string>

namespace graphics {

/// Every pixel as a hexadecimal digit, a dot for colour 0, with a blank between the rows.
inline std::string picture(const Canvas& canvas) {
    std::string art;
    int column = 0;
    for (const Colour colour : canvas.pixels()) {
        if (column++ == canvas.bounds().width()) {
            art += ' ';
            column = 1;
        }
        art += std::string_view(".123456789ABCDEF").at(colour);
    }
    return art;
}

/// The smallest rectangle around all that is drawn.
inline Rect inked(const Canvas& canvas) {
    Rect box{canvas.bounds().width(), canvas.bounds().height(), -1, -1};
    for (int y = 0; y < canvas.bounds().height(); ++y)
        for (int x = 0; x < canvas.bounds().width(); ++x)
            if (canvas.pixel({x, y}) != 0)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    return box;
}

} // namespace graphics
