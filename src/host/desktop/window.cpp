#include "host/window.h"

#include "host/desktop/display.h"
#include "host/frame_scaler.h"
#include "host/process.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace host {
namespace {

/// Room left on the desktop for the window's title bar and borders.
constexpr int decoration_height = 48;

SDL_Window* window = nullptr;
bool display_in_use = false;
ScreenSize screen;
SDL_Rect picture; ///< where the frame lies in the window
std::vector<std::uint8_t> shown_pixels;
Colours shown_colours;

std::optional<FrameScaler> scaler; ///< from the frame to `picture`
std::vector<std::uint32_t> scaled_pixels;

/// Paints on the window's surface whatever shows the frame's rows `first` to `last`, and returns that area.
SDL_Rect paint_rows(SDL_Surface& surface, int first, int last) {
    if (!scaler || scaler->frame_width() != screen.width || scaler->frame_height() != screen.height ||
        scaler->window_width() != picture.w || scaler->window_height() != picture.h)
        scaler.emplace(screen.width, screen.height, picture.w, picture.h);
    const auto [top, bottom] = scaler->rows_showing(first, last);
    const int rows = bottom - top + 1;
    scaled_pixels.resize(static_cast<std::size_t>(rows) * picture.w);
    scaler->paint(shown_pixels, shown_colours, top, bottom, scaled_pixels);
    const int offset = (picture.y + top) * surface.pitch + picture.x * surface.format->BytesPerPixel;
    SDL_ConvertPixels(picture.w, rows, SDL_PIXELFORMAT_RGB888, scaled_pixels.data(), picture.w * 4,
                      surface.format->format, static_cast<char*>(surface.pixels) + offset, surface.pitch);
    return {picture.x, picture.y + top, picture.w, rows};
}

/// The largest rectangle of the screen's proportions, centred in the given size.
SDL_Rect fit(int width, int height) {
    const int w = std::max(1, std::min(width, height * screen.width / screen.shown_height));
    const int h = std::max(1, std::min(height, width * screen.shown_height / screen.width));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

SDL_Rect opening_size() {
    SDL_Rect desktop{0, 0, screen.width, screen.shown_height};
    SDL_GetDisplayUsableBounds(0, &desktop);
    if (desktop.w < screen.width || desktop.h < screen.shown_height)
        return fit(desktop.w, desktop.h - decoration_height);
    const int multiple =
        std::max(1, std::min(desktop.w / screen.width, (desktop.h - decoration_height) / screen.shown_height));
    return {0, 0, multiple * screen.width, multiple * screen.shown_height};
}

bool start_video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string driver = SDL_GetCurrentVideoDriver();
    // Loading OpenGL to copy one picture would cost four times the start-up time and eight times the memory.
    if (driver != "wayland" && driver != "KMSDRM")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a display SDL falls back on a driver that shows nothing.
    return (driver != "offscreen" && driver != "dummy") || !environment("SDL_VIDEODRIVER").empty();
}

} // namespace

DisplayAccess::DisplayAccess() : granted_(window && !display_in_use) {
    if (granted_)
        display_in_use = true;
}

DisplayAccess::~DisplayAccess() {
    if (granted_)
        display_in_use = false;
}

bool open_window(const std::string& title, ScreenSize size) {
    screen = size;
    if (start_video()) {
        picture = opening_size();
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture.w, picture.h,
                                  SDL_WINDOW_RESIZABLE);
    }
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window, screen.width / 2, screen.shown_height / 2);
    SDL_ShowCursor(SDL_DISABLE);
    shown_pixels.assign(static_cast<std::size_t>(screen.width) * screen.height, 0);
    shown_colours = {};
    return true;
}

void close_window() {
    if (const DisplayAccess display; display) {
        // On X11 SDL sends its window wake-up calls over a second connection, and one that a busy server handles after
        // the window's destruction is a fatal error. There the end of the process destroys it.
        SDL_HideWindow(window);
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        window = nullptr;
    }
}

void repaint_window() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    picture = fit(surface->w, surface->h);
    SDL_FillRect(surface, nullptr, 0);
    paint_rows(*surface, 0, screen.height - 1);
    SDL_UpdateWindowSurface(window);
}

void show_frame(std::span<const std::uint8_t> pixels, const Colours& colours) {
    const DisplayAccess display;
    if (!display)
        return;
    const auto unchanged = [&](int row) {
        const std::size_t start = static_cast<std::size_t>(row) * screen.width;
        return std::memcmp(&pixels[start], &shown_pixels[start], screen.width) == 0;
    };
    int first = 0;
    int last = screen.height - 1;
    while (first <= last && unchanged(first))
        ++first;
    while (first <= last && unchanged(last))
        --last;
    std::ranges::copy(pixels, shown_pixels.begin());

    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    if (const SDL_Rect place = fit(surface->w, surface->h);
        colours != shown_colours || !SDL_RectEquals(&place, &picture)) {
        shown_colours = colours;
        repaint_window();
    } else if (first <= last) {
        const SDL_Rect painted = paint_rows(*surface, first, last);
        SDL_UpdateWindowSurfaceRects(window, &painted, 1);
    }
}

PointerMoved frame_position(int window_x, int window_y) {
    return {std::clamp((window_x - picture.x) * screen.width / picture.w, 0, screen.width - 1),
            std::clamp((window_y - picture.y) * screen.height / picture.h, 0, screen.height - 1)};
}

bool pointer_over_window() {
    const DisplayAccess display;
    if (!display)
        return false;
    // The window's entry may still be on its way, so where the pointer lies decides as well.
    SDL_PumpEvents();
    SDL_Point pointer;
    SDL_Rect area;
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    SDL_GetWindowPosition(window, &area.x, &area.y);
    SDL_GetWindowSize(window, &area.w, &area.h);
    return SDL_GetMouseFocus() == window || SDL_PointInRect(&pointer, &area);
}

bool move_pointer(int x, int y) {
    const DisplayAccess display;
    if (!display || SDL_GetMouseFocus() != window)
        return false;
    SDL_Point before, after;
    SDL_GetGlobalMouseState(&before.x, &before.y);
    SDL_WarpMouseInWindow(window, picture.x + (2 * x + 1) * picture.w / (2 * screen.width),
                          picture.y + (2 * y + 1) * picture.h / (2 * screen.height));
    SDL_GetGlobalMouseState(&after.x, &after.y);
    return after.x != before.x || after.y != before.y;
}

} // namespace host
