#pragma once

namespace qv {

// A detail display or a pick is in progress on the map.
bool IsSpecialMapModeActive();

}  // namespace qv
