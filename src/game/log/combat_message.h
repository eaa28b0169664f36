#pragma once

#include <string>

namespace qv {

// The latest line of the battle being fought, which the combat screen shows; empty when that line is not for showing.
inline std::u16string gCombatMessageText;

}  // namespace qv
