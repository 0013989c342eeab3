/*
 * Builds the hourglass frames at compile time and turns them from the timer tick.
 * `MouseClockCursor` raises `MouseSpinerOn`, which lets the hook installed by `InitMouse` step
 * through the frames; `SetMouseGraphicCursor` lowers it, so that a fixed shape stays.
 */
#include "platform/mouse_cursor.h"

#include "pc/machine.h"
#include "pc/mouse_driver.h"

#include <array>

inline namespace Mouse {
namespace {

using Rows = std::array<std::uint16_t, 16>;

// The screen mask, then the cursor mask, as in the mouse facade's shapes.
// clang-format off
constexpr MaskType MouseStandard{
    {0x9FFF, 0x8FFF, 0x87FF, 0x83FF, 0x81FF, 0x80FF, 0x807F, 0x803F, 0x801F, 0x800F, 0x80FF, 0x887F, 0x987F, 0xFC3F, 0xFC3F, 0xFE3F},
    {0x0000, 0x2000, 0x3000, 0x3800, 0x3C00, 0x3E00, 0x3F00, 0x3F80, 0x3FC0, 0x3E00, 0x3600, 0x2300, 0x0300, 0x0180, 0x0180, 0x0000},
    {1, 0}};
// clang-format on

constexpr Rows GlassOutline{0x7FFC, 0x2008, 0x2008, 0x2008, 0x1010, 0x0820, 0x0440, 0x0280,
                            0x0440, 0x0820, 0x1010, 0x2008, 0x2008, 0x2008, 0x7FFC, 0x0000};
constexpr Rows GlassInside{0x0000, 0x1FF0, 0x1FF0, 0x1FF0, 0x0FE0, 0x07C0, 0x0380, 0x0100,
                           0x0380, 0x07C0, 0x0FE0, 0x1FF0, 0x1FF0, 0x1FF0, 0x0000, 0x0000};
constexpr int NeckRow = 7;

/// An upright glass with so many rows of sand in each bulb.
constexpr MaskType Upright(int above, int below) {
    MaskType glass{.hot_spot = {7, 7}};
    for (int row = 0; row < 16; ++row) {
        // Sand rests at the bottom of each bulb: the upper one fills from the neck upwards, the
        // lower one from row 13 upwards. `Upright(4, 1)` fills rows 3 to 6 and row 13.
        const bool sand = (row >= NeckRow - above && row < NeckRow) || row >= 2 * NeckRow - below;
        // The grains sit on rows of the same parity as `above`, so they shift by one row when the
        // next frame has one row less on top.
        const bool trickle = above > 0 && row >= NeckRow && row % 2 == above % 2;
        const int filling = GlassInside[row] & (sand ? 0xFFFF : trickle ? GlassInside[NeckRow] : 0);
        // The inside is cleared along with the outline, so that the picture behind does not show
        // through an empty bulb.
        glass.keep[row] = static_cast<std::uint16_t>(~(GlassOutline[row] | GlassInside[row]));
        glass.paint[row] = static_cast<std::uint16_t>(GlassOutline[row] | filling);
    }
    return glass;
}

constexpr Rows Transposed(const Rows& rows) {
    Rows result{};
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            if (rows[row] & 0x8000 >> column)
                result[column] |= 0x8000 >> row;
    return result;
}

// The hot spot (7, 7) lies on the diagonal, so swapping rows and columns leaves it in place.
constexpr MaskType OnItsSide(const MaskType& glass) {
    return {Transposed(glass.keep), Transposed(glass.paint), glass.hot_spot};
}

// Played as a ring, so the order matters: the emptied glass tips over, comes up with five rows on
// top and runs down row by row.
constexpr std::array MouseClockFrames{Upright(0, 4),
                                      OnItsSide(Upright(0, 4)),
                                      OnItsSide(Upright(0, 5)),
                                      Upright(5, 0),
                                      Upright(4, 1),
                                      Upright(3, 2),
                                      Upright(2, 3),
                                      Upright(1, 4)};
constexpr int TicksPerFrame = 4;

bool MouseSpinerOn = false;
std::size_t ClockFrame = 0;
std::int64_t LastClockStep = 0;

void Lire_SourisFond() {
    const std::int64_t step = pc::timer_ticks() / TicksPerFrame;
    // Ticks of the same step change nothing: ticks 8 to 11 are all step 2.
    if (!MouseSpinerOn || step == LastClockStep)
        return;
    LastClockStep = step;
    ClockFrame = (ClockFrame + 1) % MouseClockFrames.size();
    pc::mouse::set_cursor(MouseClockFrames[ClockFrame]);
}

} // namespace

bool InitMouse() {
    if (!pc::mouse::reset())
        return false;
    SetMouseGraphicCursor(MouseStandard);
    pc::set_timer_hook(Lire_SourisFond);
    return true;
}

void SetMouseGraphicCursor(const MaskType& mask) {
    // Lowered so that the hook does not put an hourglass over the new shape at its next step.
    MouseSpinerOn = false;
    pc::mouse::set_cursor(mask);
}

void MouseClockCursor() {
    MouseSpinerOn = true;
    pc::mouse::set_cursor(MouseClockFrames.front());
}

} // namespace Mouse
