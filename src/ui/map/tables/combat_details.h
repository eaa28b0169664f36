#pragma once

#include <string_view>

namespace qv {

// Adds the current battle's date, forces, losses, result and odds to the combat screen.
void DrawCombatDetailsPanel();

// "HELD ", "RETREATED " and so on; empty for a code that has no word.
std::u16string_view BattleResultWord(int result);

}  // namespace qv
