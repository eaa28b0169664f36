/*
 * Reads the selected units and the move path of the order record in gGame, and writes that path.
 */
#include "game/rules/move/order_stack.h"

#include <algorithm>

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/move/stack_paths.h"

namespace qv {

UnitId OrderedUnitInSlot(int slot) {
  const hexUnitList_s& order = gGame.selectedStack;
  return order.flags[slot] != 0 && UnitIds().contains(order.ids[slot]) ? order.ids[slot] : 0;
}

std::vector<UnitId> OrderedUnits() {
  std::vector<UnitId> units;
  for (int slot = 0; slot < kOrderSlots; ++slot) {
    if (const UnitId id = OrderedUnitInSlot(slot)) units.push_back(id);
  }
  return units;
}

std::vector<UnitId> OrderedUnitsLeaving(Hex hex) {
  std::vector<UnitId> units = OrderedUnits();
  const auto elsewhere = [hex](UnitId id) { return gUnits[id].hex() != hex; };
  if (!std::ranges::all_of(units, elsewhere)) std::erase_if(units, elsewhere);
  return units;
}

void SetOrderMovePath(std::span<const Hex> path) {
  // Paths run backwards from the target, so cutting a long one drops the hexes nearest the start.
  path = path.first(std::min<std::size_t>(path.size(), kMaxMovePath));
  gGame.movePath.clear();
  // Hexes start at index 1, where OrderMovePath also begins reading. The span must not view
  // gGame.movePath itself, which has just been cleared.
  std::ranges::copy(path, gGame.movePath.begin() + 1);
  gGame.movePathCount = static_cast<int>(path.size());
}

HexPath OrderMovePath() {
  const Hex* destination = gGame.movePath.begin() + 1;
  return {destination, destination + std::clamp(gGame.movePathCount, 0, kMaxMovePath)};
}

}  // namespace qv
