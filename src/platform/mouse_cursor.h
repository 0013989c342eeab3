#pragma once

#include "pc/video.h"

// The mouse library: the cursor's shape, and the hourglass that the timer tick turns.

inline namespace Mouse {

/// The AND rows, the OR rows and the hot spot of a cursor.
using MaskType = pc::video::Sprite;

/// Resets the driver and hooks the timer tick. False when there is no driver.
bool InitMouse();

void SetMouseGraphicCursor(const MaskType& mask);
/// The animated hourglass, until another shape is set.
void MouseClockCursor();

} // namespace Mouse
