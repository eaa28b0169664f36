// How units are presented to the player.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/ids.h"

namespace qv {

inline constexpr std::uint32_t kNoArmyColor = 0xFFFFFFFF;

// The ARGB colour of the unit's army or front; kNoArmyColor for enemies and for units of none.
std::uint32_t UnitArmyColor(UnitId unit);
// The index of the unit's encyclopedia entry, or -1. Also stored in the unit.
int FindUnitInfoLink(UnitId unit);
// "None: 0" to "Very High: 4".
std::u16string_view PriorityLevelName(int level);
// The test of the list filters: true when the text contains the pattern and neither is empty.
bool WideStrContains(std::u16string_view text, std::u16string_view pattern, bool ignoreCase);

}  // namespace qv
