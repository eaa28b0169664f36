/*
 * Adds up Soviet combat units by area, finds the army-level HQ above a unit and trims units
 * towards their template strength. The two area sums share one loop and differ just in the hex
 * test they pass. Trimming compares present and authorised elements by class over the whole unit,
 * then returns the excess slot by slot. The HQ search and the trimming both read the side in play,
 * so their results depend on whose turn it is.
 */
#include "game/ai/unit_values.h"

#include <algorithm>

#include "engine/random.h"
#include "game/ai/hex_values.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/lifecycle/surplus_elements.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

template <class InArea>
int SumSovietSideSizes(InArea inArea) {
  int sum = 0;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player == kSideSoviet && inArea(GetUnitHex(id)) && IsCombatUnit(id)) sum += UnitSizeValue(id);
  }
  return sum;
}

int ClassOf(ElementId element) { return gGroundElements.get(element).type; }

int CountOfClass(const unit_s& unit, int elementClass) {
  int count = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (ClassOf(slot.u) == elementClass) count += slot.num + slot.dam;
  }
  return count;
}

// Over the template lines that the unit's slots fill.
int AuthorisedOfClass(UnitId id, int elementClass) {
  const oblist_s& toe = ToeOf(id);
  int authorised = 0;
  for (int slot = 0; slot < kElementSlots; ++slot) {
    const ElementId element = gUnits[id].sqd[slot].u;
    const int line = element > 0 ? FindToeLineForKind(id, element, slot) : kNoToeLineForKind;
    // The class tested is that of the template's element, so a line counts for its own class even
    // if the slot holds something else.
    if (toe.sqd.contains(line) && ClassOf(toe.sqd[line]) == elementClass) authorised += toe.sqdNum[line];
  }
  return authorised;
}

}  // namespace

int SideLevelPercent(Side side) { return gGame.options.get(side).moraleLevel; }

int SumWesternSide2UnitSize() {
  return SumSovietSideSizes([](Hex hex) { return IsHexNation27NorthOrListed(hex) && !IsIsolatedLandHex(hex); });
}

int SumNation27Side2UnitSize() { return SumSovietSideSizes(IsHexNation27North); }

UnitId ArmyHQOfUnit(UnitId id) {
  if (!UnitIds().contains(id)) return 0;
  if (gUnits[id].front > 0) return gGame.frontHq.get(gUnits[id].player).get(gUnits[id].front);
  // From here on, side and nation are read from the superior.
  if (gUnits[id].hq > kHqArmy) id = HigherHq(id);

  const unit_s& unit = gUnits[id];
  const bool moving = unit.player == gGame.side;
  const bool soviet = unit.nat == kNationSovietUnion;
  if (unit.hq == kHqArmy && moving) {
    if (UnitIsAirHq(id)) return HigherHq(id);
    if (!soviet) return id;
  }
  UnitId hq = HigherHq(id);
  // Climbs at most three levels. An army group counts just at the second, so one met as the direct
  // superior is passed over.
  for (int levelsUp = 1; levelsUp <= 3 && hq > 0; ++levelsUp, hq = HigherHq(hq)) {
    if (gUnits[hq].hq == kHqArmy && gUnits[hq].player == unit.player && !UnitIsAirHq(hq)) return hq;
    // A Soviet front stands in for an army.
    if (soviet && moving && levelsUp == 2 && gUnits[hq].hq == kHqArmyGroup) return hq;
  }
  return 0;
}

void TrimUnitToTOE(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int strengthPercent = UnitToePercent(id, /*withDamaged=*/true);
  for (int slot = 0; slot < kElementSlots; ++slot) {
    if (unit.sqd[slot].u < 1) continue;
    const int elementClass = ClassOf(unit.sqd[slot].u);
    // Counted afresh for each slot, whereas the strength percentage is fixed before anything is
    // returned.
    const int present = CountOfClass(unit, elementClass);
    int authorised = AuthorisedOfClass(id, elementClass);
    if (elementClass == kClassSupportSquad && gGame.IsComputerRun(gGame.side)) {
      authorised = strengthPercent * authorised / 100;
    } else if (authorised < 1) {
      // A class without authorisation keeps a random number: with 10 present, 0 to 9 stay
      // authorised.
      authorised = RandomBelow(present);
    }
    // With 30 in a single slot and 10 authorised, the excess is 20 but 15 go. An excess of 1
    // stays, so a slot of three or fewer is left alone.
    const int surplus = std::min(present - authorised, (unit.sqd[slot].num + unit.sqd[slot].dam) / 2);
    if (surplus >= 2) ReturnSlotElementsToPool(id, slot, surplus);
  }
}

void SetAirGroupsUpgradeAllow(Side side, int value) {
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].player == side) gAirGroups[id].upgradeAllow = static_cast<std::uint8_t>(value);
  }
}

}  // namespace qv
