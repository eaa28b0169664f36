#pragma once

#include <cstdint>

// The state of the combat screen.

namespace qv {

inline bool gCombatReviewMode = false;  // a stored battle is shown, not one being fought
inline bool gCombatDetailsExpanded = false;
inline int gCombatDetailsTab = 0;           // 0 none
inline std::uint32_t gCombatHoldUntil = 0;  // on the millisecond clock
inline int gBattleCycleIndex = 0;           // which of the battles at a hex is summarised

}  // namespace qv
