#pragma once

#include <string>

inline namespace DXF {

/// The whole layout but its annotations, in its own units, track as its centre line. With `DXF3D` every point has a Z
/// of 0.
std::string Document_DXF(bool DXF3D);

} // namespace DXF
