#pragma once

#include <optional>

#include "engine/gfx/geometry.h"
#include "engine/hex.h"

namespace qv {

// The hex's corner in the map window at the present zoom and scroll.
std::optional<Point> HexToScreenPos(Hex hex);

}  // namespace qv
