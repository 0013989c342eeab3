/*
 * Composes the screen, palette and sprite into whole frames and sends them to the window at a
 * limited pace. The setters only change `wanted`; `refresh` compares it with `shown`, the look
 * last sent, and shows a frame if they differ and `next_frame` has come. `open` starts all of this
 * afresh and gives `screen` its size.
 */
#include "pc/video.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace pc::video {
namespace {

/// Everything that decides what a frame looks like.
struct Look {
    // Stands for the pixels, so that looks are compared without going through the whole screen.
    std::uint64_t revision = 0;
    graphics::Palette palette{};
    std::optional<Sprite> sprite;
    graphics::Pixel sprite_position;

    friend bool operator==(const Look&, const Look&) = default;
};

bool opened = false;
Look wanted;
// Empty until a frame has gone out, and so unequal to any `wanted`: the first frame is shown even
// if nothing was drawn.
std::optional<Look> shown;
host::Duration next_frame{};
std::vector<graphics::Colour> frame;

void lay_over_frame(const Sprite& sprite, graphics::Pixel position) {
    constexpr graphics::Colour sprite_colour = 15;
    const graphics::Rect bounds = screen.bounds();
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            const graphics::Pixel at = position - sprite.hot_spot + graphics::Pixel{column, row};
            const int bit = 0x8000 >> column;
            // Each pixel is checked, since a sprite near the edge hangs over it. A set `paint` bit
            // wins over `keep`; with `keep` set and `paint` clear, the screen shows through.
            if (bounds.contains(at) && (sprite.paint[row] & bit || !(sprite.keep[row] & bit)))
                frame[at.y * bounds.width() + at.x] = sprite.paint[row] & bit ? sprite_colour : 0;
        }
    }
}

host::Colours full_levels(const graphics::Palette& palette) {
    // Stretches six bits to eight: 63 becomes 255, and 32 becomes 129.
    const auto level = [](std::uint32_t six_bits) { return (six_bits & 63) * 255 / 63; };
    host::Colours colours;
    std::ranges::transform(palette, colours.begin(),
                           [&](graphics::Rgb c) { return level(c.red) << 16 | level(c.green) << 8 | level(c.blue); });
    return colours;
}

} // namespace

bool open(const std::string& title, host::ScreenSize size) {
    opened = host::open_window(title, size);
    // Made even when no window opened, so that there is a screen to draw on.
    screen = graphics::Canvas(size.width, size.height, static_cast<double>(size.height) / size.shown_height);
    wanted = {};
    shown.reset();
    next_frame = {};
    return opened;
}

void close() {
    host::close_window();
    opened = false;
}

bool is_open() {
    return opened;
}

const graphics::Palette& palette() {
    return wanted.palette;
}

void set_palette(const graphics::Palette& palette) {
    wanted.palette = palette;
}

void set_sprite(const Sprite* sprite, graphics::Pixel position) {
    wanted.sprite = sprite ? std::optional(*sprite) : std::nullopt;
    wanted.sprite_position = position;
}

host::Duration refresh() {
    wanted.revision = screen.revision();
    if (!opened || wanted == shown)
        return host::never;
    if (host::now() < next_frame)
        return next_frame;

    // Counted from now and not from the last due time, so a late frame is not followed by a burst.
    next_frame = host::now() + frame_period;
    frame.assign(screen.pixels().begin(), screen.pixels().end());
    if (wanted.sprite)
        lay_over_frame(*wanted.sprite, wanted.sprite_position);
    host::show_frame(frame, full_levels(wanted.palette));
    shown = wanted;
    return host::never;
}

host::Duration drawing_due() {
    // Only the drawing counts here; a new palette or sprite alone leaves the answer at `never`.
    if (!opened || (shown && shown->revision == screen.revision()))
        return host::never;
    return next_frame;
}

} // namespace pc::video
