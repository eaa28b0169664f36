#pragma once

#include <array>
#include <cstdint>

// The state of the combat screen.

namespace qv {

inline bool gCombatReviewMode = false;  // a stored battle is shown, not one being fought
inline bool gCombatDetailsExpanded = false;
inline int gCombatDetailsTab =
    0;  // of the battle detail: General Info, Ground Losses, Ground Combat, Air Losses, Air Combat
inline std::uint32_t gCombatHoldUntil = 0;  // on the millisecond clock
inline int gBattleCycleIndex = 0;           // which of the battles at a hex is summarised

// The groups of element categories that the battle detail's ground tables can hide.
enum class CategoryGroup { Others, Guns, Armour };
inline constexpr int kCategoryGroupCount = 3;

// How the battle detail shows a battle. The hidden groups last until the combat screen closes, the rest while the
// program runs.
struct BattleDetailOptions {
  std::array<bool, kCategoryGroupCount> hiddenGroups{};
  bool addDamagedToDestroyed = false;  // counts the damaged elements that were then destroyed with the destroyed
  bool showAllRows = false;            // lists the elements that suffered nothing too
  bool showWeaponStats = false;
  bool showLoadouts = false;
};
inline BattleDetailOptions gBattleDetail;

}  // namespace qv
