/*
 * Estimates a gathered attack as one whole number, the attackers' adjusted value over the
 * defenders'. Both sides are valued on the target's terrain class and include their attached
 * off-map units, but only attackers are halved when worn and changed by preparation and weather,
 * while only defenders gain from the fort. The attackers must be listed and flagged in
 * gGame.battleAttackers beforehand; the defenders are listed here, so gGame.battleDefenders plays
 * no part.
 */
#include "game/ai/operations/attack_list_odds.h"

#include <algorithm>

#include "game/ai/core/turn_state.h"
#include "game/ai/hex_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

int ValueAt(UnitId unit, int terrainClass, bool halvedWhenWorn) {
  const int value = UnitElementsValue(unit, terrainClass, false);
  return halvedWhenWorn && !IsUnitAtFullStrength(unit) ? value / 2 : value;
}

// What the units off the map that travel with the unit add to it.
int AttachedValue(UnitId unit, int terrainClass, bool halvedWhenWorn) {
  if (!CanHaveAttachedUnits(unit)) return 0;
  int sum = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& attached = gUnits[id];
    if (attached.x < 1 && attached.hhq == unit && attached.delay < 1) sum += ValueAt(id, terrainClass, halvedWhenWorn);
  }
  return sum;
}

bool IsQualifyingAttacker(UnitId unit, bool flagged, Hex target) {
  // Only units on or next to the target count, so guns that support from two hexes away add
  // nothing to the estimate.
  return IsCombatUnit(unit) && flagged && DistanceUnitToHex(unit, target) < 2 && !TestUnitAndAttached(unit, false);
}

int AttackerContribution(UnitId unit, int terrainClass) {
  int value = ValueAt(unit, terrainClass, true);
  // A value of 80 with a comPrep of 25 becomes 100. Attached units are added afterwards and gain
  // nothing from it.
  value += value * gUnits[unit].comPrep / 100;
  value += AttachedValue(unit, terrainClass, true);
  const int supplied =
      ScaleByUnitSupply(unit, static_cast<int>(ScaleBySupplyShortage(unit, static_cast<float>(value))), false);
  const int weather = HexWeatherEffect(gUnits[unit].hex());
  // The effect is in thousandths: 750 turns 200 into 150. Values outside 1 to 999 leave the attack
  // as it is.
  return weather >= 1 && weather <= 999 ? supplied * weather / 1000 : supplied;
}

// A defence value of 6 gives 6 / 3 + 1 = 3, and the floor of 1 keeps the multiplier from weakening
// the defenders.
double DefenceMultiplier(Hex hex) {
  // The fort level + 1, with the bonus of its ground or city.
  return std::max(1.0, HexDefenceValue(hex, false) / 3.0 + 1);
}

int DefenceTotal(Hex target, Side enemy, int terrainClass) {
  const double multiplier = DefenceMultiplier(target);
  hexUnitList_s defenders;
  ListSideCombatUnitsInHex(target, enemy, &defenders);
  int total = 0;
  for (const int id : defenders.Ids()) {
    if (TestUnitAndAttached(id, false)) continue;
    const int value = ValueAt(id, terrainClass, false) + AttachedValue(id, terrainClass, false);
    // Fractions are cut for each defender both before and after the multiplier: 7.9 at 2.5 counts
    // as 7 x 2.5, which is 17.
    total += static_cast<int>(static_cast<int>(ScaleBySupplyShortage(id, static_cast<float>(value))) * multiplier);
  }
  return total;
}

}  // namespace

int AttackListOddsAgainstHex(Hex target) {
  const Side side = gGame.side;
  const hexUnitList_s& attackers = gGame.battleAttackers;
  if (HexController(target) == side || attackers.Size() == 0) return 0;
  const int terrainClass = MapCodeToClass(HexTerrain(target));
  int attack = 0;
  bool any = false;
  for (int i = 0; i < attackers.Size(); ++i) {
    const UnitId unit = attackers.ids[i];
    if (!IsQualifyingAttacker(unit, attackers.flags[i] != 0, target)) continue;
    attack += AttackerContribution(unit, terrainClass);
    any = true;
  }
  if (!any) return 0;
  const int defence = DefenceTotal(target, OtherSide(side), terrainClass);
  // Whole division means that postures up to 3 change nothing, while 4 to 7 double the attack.
  if (const int postureFactor = gAIPosture / 4 + 1; postureFactor > 1) attack *= postureFactor;
  // The added 1 keeps an empty defence from dividing by zero; 500 against 99 gives 5.
  return attack / (defence + 1);
}

}  // namespace qv
