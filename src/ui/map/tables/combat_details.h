#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct battleRecord_s;

// Adds the current battle's date, forces, losses, result and odds to the combat screen.
void DrawCombatDetailsPanel();

// "HELD ", "RETREATED " and so on; empty for a code that has no word.
std::u16string_view BattleResultWord(int result);

// The two halves of "4.1 : 1".
struct BattleOdds {
  std::u16string attacker;
  std::u16string defender;
};
// None when the final values give no ratio.
std::optional<BattleOdds> OddsOf(const battleRecord_s& battle);

}  // namespace qv
