// The small tests of front hexes and stretches that the consolidation and the attack phases share.

#include <algorithm>

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/front_consolidation.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr CityId kFixedHoldCities[] = {2, 60, 61, 880, 1467, 1484, 1544};
constexpr Hex kFixedContactHexes[] = {{79, 194}, {78, 195}, {78, 194}};
constexpr int kImpassableTerrain = 16;

// Lists the units of whoever controls the hex, not of the side to move, so the measures below
// describe the enemy's stack when the enemy holds the hex.
template <class Each>
void ForControllersCombatUnits(Hex hex, Each each) {
  hexUnitList_s units;
  ListSideCombatUnitsInHex(hex, HexController(hex), &units);
  for (UnitId id : units.Ids()) each(id);
}

// A port counts only with an enemy closer than 6 hexes; the block of low rows and columns counts
// wherever the enemy is.
bool IsFixedSovietHold(Hex hex) {
  const CityId city = HexCityId(hex);
  if (city > 0 && gCities[city].portValue != 0 && DistanceToNearestEnemy(hex, kSideSoviet, 6) < 6) return true;
  return hex.y <= 102 && hex.x <= 197;
}

}  // namespace

// The rows and listed cities hold for both sides. The listed contact hexes come last and count
// only while they touch an enemy hex.
bool IsFixedHoldHex(Hex hex) {
  if (hex.y == 321 || hex.y == 322) return true;
  const CityId city = HexCityId(hex);
  if (city > 0 && std::ranges::find(kFixedHoldCities, city) != std::end(kFixedHoldCities)) return true;
  if (gGame.side == kSideSoviet && IsFixedSovietHold(hex)) return true;
  if (!HexAdjacentToEnemyHex(hex, gGame.side)) return false;
  return std::ranges::find(kFixedContactHexes, hex) != std::end(kFixedContactHexes);
}

// Units for which TestUnitAndAttached is true are passed over, so a hex with only such units of
// the front answers false.
bool HexHasUnitOfFront(Hex hex, int front) {
  hexUnitList_s units;
  ListCombatUnitsInHex(hex, SideFilter::All, &units);
  return std::ranges::any_of(units.Ids(),
                             [front](UnitId id) { return gUnits[id].front == front && !TestUnitAndAttached(id); });
}

// The higher index is left out: 5 to 8 and 8 to 5 both test points 5, 6 and 7, and equal indexes
// answer true. The indexes are not checked against the list, so the caller must keep them in
// range.
bool IsFrontStretchClear(int from, int to, Side side) {
  for (int index = std::min(from, to); index < std::max(from, to); ++index) {
    const Hex hex = gFrontPoints[index].hex;
    if (HexController(hex) != side || HexTerrain(hex) == kImpassableTerrain || IsWaterHexWithOwnWaterNeighbours(hex) ||
        IsInnerSandHex(hex) || IsAIRestrictedHexIfEnabled(hex)) {
      return false;
    }
  }
  return true;
}

int HexStackValue(Hex hex) {
  int value = 0;
  ForControllersCombatUnits(hex, [&value](UnitId id) {
    if (ToeOf(id).type == kToeTypeFort || TestUnitAndAttached(id)) return;
    // The halving is in whole numbers: a worn unit of size 3 adds 1 and one of size 1 adds
    // nothing.
    value += IsUnitAtFullStrength(id) ? UnitSizeValue(id) : UnitSizeValue(id) / 2;
  });
  return value;
}

int HexReadyAttackStrength(Hex hex, int threshold) {
  int strength = 0;
  // The threshold is used directly as the attack kind, so its values must keep matching
  // AttackKind.
  const auto kind = static_cast<AttackKind>(threshold);
  ForControllersCombatUnits(hex, [&](UnitId id) {
    if (gUnits[id].cur < AttackMoveCost(kind, gUnits[id].motorized)) return;
    strength += AIUnitValuesOf(id).attack;
    if (!IsUnitObType7Or17Or18(id)) return;
    // These types add their attack figure a second time, read afresh after ComputeUnitForceValue
    // has run.
    ComputeUnitForceValue(id);
    strength += AIUnitValuesOf(id).attack;
  });
  return strength;
}

// Unlike HexStackValue this leaves no unit out and does not look at wear.
int HexDefenceStrengthSum(Hex hex) {
  int strength = 0;
  ForControllersCombatUnits(hex, [&strength](UnitId id) { strength += AIUnitValuesOf(id).defence; });
  return strength;
}

}  // namespace qv
