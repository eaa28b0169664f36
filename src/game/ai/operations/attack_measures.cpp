// The values that the attack planners weigh before they decide to attack a hex.
#include <vector>

#include "engine/random.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/attack_execution.h"
#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

// The first row, in the far north, that the Soviet side still attacks in each of these columns.
struct NorthernRows {
  int westColumn;
  int eastColumn;
  int firstRow;
};
constexpr NorthernRows kNorthernRows[] = {{96, 99, 10}, {94, 95, 11}, {90, 93, 12}};
constexpr int kTopRows = 10;
constexpr int kGunReach = 2;
constexpr int kHqSupportReach = 6;

// The value of the guns, engineers and formations that support an attack.
struct AttackSums {
  int total = 0;
  // Value of the units of types 7, 17 and 18; the larger it is, the likelier the bonus at the end
  // of ComputeAttackValueAtHex.
  int fire = 0;
  // Sum of UnitEngineerValue, which is weighed against the target's fort points and is not part of
  // the total.
  int engineering = 0;
};

bool IsCostlyHexside(UnitId unit, Hex hex) { return HexsideMoveCost(unit, hex) > 0; }

bool JoinsAttackFrom(UnitId id, Hex from, Hex hex, Side side) {
  const unit_s& unit = gUnits[id];
  if (unit.player != side || unit.hq > kHqNone || !IsUnitOnMap(id)) return false;
  // Guns within reach count whichever hex they stand on, so asking about several starting hexes of
  // one target returns the same guns each time.
  const bool gunsInReach = IsUnitObType7Or17Or18(id) && MapHexSteps(unit.hex(), hex) <= kGunReach;
  return (unit.hex() == from || gunsInReach) && CanUnitJoinAttack(id, hex);
}

// What the off-map units behind a support unit on the line add: those of its HQ a tenth, its own in full.
void AddSupportBehind(UnitId supporter, Hex hex, Side side, std::vector<bool>& counted, AttackSums& sums) {
  const unit_s& unit = gUnits[supporter];
  const UnitId hq = unit.hhq;
  const bool nearItsHq =
      hq > 0 && !IsCityLocation(hq) && DistanceUnitToHex(supporter, GetUnitHex(hq)) <= kHqSupportReach;
  // Off-map units have no hexside of their own to cross, so the supporter's crossing decides
  // whether their value is halved.
  const bool costly = IsCostlyHexside(supporter, hex);
  for (UnitId id : CountedUnitIds()) {
    const unit_s& other = gUnits[id];
    if (counted[id] || other.player != side || other.x >= 1) continue;
    const bool sharesHq = nearItsHq && other.hhq == hq;
    if (!sharesHq && other.hhq != supporter) continue;
    // The marks are shared by the whole sum, so a unit behind two supporters counts once, with the
    // first that reaches it.
    counted[id] = true;
    int value = UnitEffectiveCombatValue(id, CombatRole::Attack);
    // A unit of the supporter's HQ worth 230 adds 23, or 11 when the crossing is costly.
    if (sharesHq) value /= 10;
    if (costly) value /= 2;
    sums.total += value;
    // The extra 1 lets a gun unit whose value was cut to 0 still add to the fire.
    if (IsUnitObType7Or17Or18(id)) sums.fire += value + 1;
    if (UnitObType(id) == kToeTypeEngineer) sums.engineering += UnitEngineerValue(id);
  }
}

AttackSums SumAttackAtHex(Hex from, Hex hex, Side side) {
  AttackSums sums;
  std::vector<bool> counted(kUnitSlots, false);
  for (UnitId id : CountedUnitIds()) {
    if (counted[id] || !JoinsAttackFrom(id, from, hex, side)) continue;
    counted[id] = true;
    int value = UnitEffectiveCombatValue(id, CombatRole::Attack);
    if (IsCostlyHexside(id, hex)) value /= 2;
    sums.total += value;
    if (IsUnitObType7Or17Or18(id)) sums.fire += value;
    // Only support units on the line bring in off-map units; other formations count for themselves
    // alone.
    if (IsSupportUnit(id)) AddSupportBehind(id, hex, side, counted, sums);
  }
  return sums;
}

}  // namespace

bool IsHexBelowTargetRow(Hex hex) {
  if (hex.y < kTopRows) return true;
  for (const NorthernRows& rows : kNorthernRows) {
    // The column ranges do not overlap, so the first match decides: in column 92, row 11 is left
    // alone and row 12 is attacked. Other columns have only the kTopRows limit.
    if (hex.x >= rows.westColumn && hex.x <= rows.eastColumn) return hex.y < rows.firstRow;
  }
  return false;
}

int ComputeAttackValueAtHex(Hex from, Hex hex, Side side) {
  const AttackSums sums = SumAttackAtHex(from, hex, side);
  // The fort and luck bonuses below go only to a side with at least twice the enemy's strength.
  if (SideOnMapStrengthSum(side) < 2 * SideOnMapStrengthSum(OtherSide(side))) return sums.total;
  int value = sums.total;
  const int fort = gHexControl[hex].fortPoints;
  // With 250 fort points, engineering of 126 is enough, since 252 exceeds 250, and the value is
  // multiplied by 2 + 1 = 3.
  if (fort > 99 && 2 * sums.engineering > fort) value *= fort / 100 + 1;
  // A roll from 1 to 10 must come out below a roll under the fire sum, so fire has to be at least
  // 3 to have a chance. Two calls for the same hex can therefore return different values.
  const int luck = RandomFromOne(10);
  if (luck < RandomBelow(sums.fire)) return static_cast<int>(1.5 * value);
  return value;
}

int SideOnMapStrengthSum(Side side) {
  int sum = 0;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.type < 1 || unit.delay >= 1 || !IsUnitOnMap(id)) continue;
    // Each unit is divided before it is added, so remainders are lost: an attack of 350 counts 3
    // on the map and 0 off it.
    sum += gAIUnitTable[id].attack / (unit.x >= 1 ? 100 : 400);
  }
  return sum;
}

int HexDefenderScore(Hex hex) {
  const int terrainClass = MapCodeToClass(HexTerrain(hex));
  hexUnitList_s holders;
  // The defenders are the units of whichever side controls the hex, so no side has to be passed
  // in.
  ListSideCombatUnitsInHex(hex, HexController(hex), &holders);
  int sum = 0;
  for (UnitId id : holders.Ids()) sum += gAIUnitTable[id].byTerrainClass[terrainClass];
  return sum * HexDefenceValue(hex);
}

int HexStackStrength(Hex hex) {
  hexUnitList_s units;
  // Units of both sides count here, whoever controls the hex.
  ListCombatUnitsInHex(hex, SideFilter::All, &units);
  int sum = 0;
  for (UnitId id : units.Ids()) {
    int size = UnitSizeValue(id);
    // Doubling comes before the halving for nations 3 to 5, so a full-strength unit of theirs
    // counts its plain size and a worn one half of it.
    if (IsUnitAtFullStrength(id)) size *= 2;
    const int nation = gUnits[id].nat;
    if (nation >= 3 && nation <= 5) size /= 2;
    sum += size;
  }
  return sum;
}

int SumAdjacentOwnStrength(Hex hex) {
  const Side side = gGame.side;
  int sum = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to) || HexIsWater(edge.to) || HexController(edge.to) != side) continue;
    hexUnitList_s units;
    ListSideCombatUnitsInHex(edge.to, side, &units);
    for (UnitId id : units.Ids()) {
      int size = UnitSizeValue(id);
      // Tripling before the division keeps a worn German unit at its exact size: 5 becomes 15 and
      // then 5, while another nation's worn unit of 5 falls to 1.
      if (gUnits[id].nat == kNationGermany) size *= 3;
      if (!IsUnitAtFullStrength(id)) size /= 3;
      sum += size;
    }
  }
  return sum;
}

}  // namespace qv
