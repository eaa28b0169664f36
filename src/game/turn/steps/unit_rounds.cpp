/*
 * Walks the global units and air groups in separate rounds and changes their state in place.
 * Thawing first collects the enemies' hexes and then measures each frozen unit against that list.
 * Evacuation follows each air group to its base unit and on to the city, and may have the city's
 * air base rebuilt. The recall of lent trucks relies on the unit's requirements being worked out
 * both before and after it, and the supply states are read from a trace that must already be up to
 * date.
 */
#include "game/turn/steps/unit_rounds.h"

#include <algorithm>
#include <vector>

#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/housekeeping.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/units/fatigue.h"
#include "game/turn/units/rally.h"
#include "game/turn/units/supply_states.h"

namespace qv {
namespace {

constexpr int kThawingDistance = 3;
constexpr int kEvacuationTurns = 2;
constexpr ToeId kMergingBattalionToes[] = {63, 2062};
constexpr int kLeastAirbornePreparationGain = 20;
constexpr int kFullAirbornePreparation = 95;
constexpr int kLoadsPerTruck = 4;

std::int8_t SupplyPriorityOfBox(BoxId box) {
  // Tested first, so that from September to December 1944 the later rules can't lower this box's
  // priority.
  if (box == kBoxWesternEurope && gGame.year == 1944 && gGame.month > 8) return kMaxSupplyPriority;
  const bool secondary =
      box == kBoxAfrika || box == kBoxGarrison || (box < kBoxFinland && gGame.nationSurrendered[kNationItaly]);
  return secondary ? kMaxSupplyPriority - 1 : kMaxSupplyPriority;
}

std::vector<Hex> HexesOfActiveEnemies(Side side) {
  std::vector<Hex> hexes;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // Frozen units don't count, so two frozen forces that face each other don't wake one another.
    // A unit thawed for one side can count when the other side is handled next.
    if (unit.player != side && unit.hq <= kHqNone && unit.frozen == 0 && unit.x > 0 && IsHexTraced(unit.hex())) {
      hexes.push_back(unit.hex());
    }
  }
  return hexes;
}

void EvacuateIfBaseIsLost(airGroup_s& group) {
  const unit_s& base = gUnits[group.base];
  const CityId cityId = base.atCity;
  const city_s& city = gCities.get(cityId);
  if (base.player == group.player && city.player == group.player) return;
  group.delay = kEvacuationTurns;
  group.base = 0;
  group.transferTo = 0;
  // The ousted side is the other one if the group's side controls the hex, otherwise the group's
  // own. The rebuild happens only while that side still has the city or the base unit. `base`
  // still refers to the old unit, although `group.base` is already cleared.
  const Side ousted = HexController(city.hex()) == group.player ? OtherSide(group.player) : group.player;
  if (CityIds().contains(cityId) && (city.player == ousted || base.player == ousted)) RebuildCityAirBaseUnit(cityId);
}

bool IsMergingBattalion(UnitId id) {
  return std::ranges::count(kMergingBattalionToes, gUnits[id].type) > 0 && UnitNameContains(id, "Panzer Battalion");
}

bool IsPreparingToJump(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (ToeOf(unit).type != kToeTypeParachute || unit.ptx <= 0 || unit.pty <= 0) return false;
  const Hex hex = GetUnitHex(id);
  return !HexIsWater(hex) && gCities.get(HexCityId(hex)).abUnit > 0;
}

void TakeBackLentTrucks(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.motorized = kMotorizedNone;
  // Runs after `motorized` is cleared, so that the vehicle need is worked out without the loan.
  // With 120 trucks and a need of 50, 70 go back and the dump city gains 280 freight.
  SetUnitSupplyRequirement(id);
  if (const int spare = std::min(unit.truck - unit.vNeed, unit.truck); spare > 0) {
    ReturnTrucksToPool(spare, unit.player);
    unit.truck -= spare;
    if (CityIds().contains(unit.supplyDumpCity)) {
      gCities[unit.supplyDumpCity].freight += kLoadsPerTruck * spare;
      AddToLocationLedger(unit.supplyDumpCity, kLoadsPerTruck * spare, LedgerColumn::Received);
    }
  }
  // Worked out again because the truck count may have changed.
  SetUnitSupplyRequirement(id);
}

}  // namespace

void ReleaseMapUnitsFromCities() {
  for (unit_s& unit : gUnits) {
    if (unit.x > 0) unit.atCity = 0;
  }
}

void SetTheaterBoxSupplyPriorities() {
  for (unit_s& unit : gUnits) {
    if (unit.theaterBox > kBoxMap) unit.priority = SupplyPriorityOfBox(unit.theaterBox);
  }
}

void ThawUnitsNearEnemy(Side side) {
  const std::vector<Hex> enemies = HexesOfActiveEnemies(side);
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.frozen == 0 || !IsUnitOnMap(id)) continue;
    const auto isNear = [own = GetUnitHex(id)](Hex enemy) { return MapHexSteps(own, enemy) <= kThawingDistance; };
    if (std::ranges::any_of(enemies, isNear)) unit.frozen = 0;
  }
}

void MarkLuftwaffeAirBases() {
  for (unit_s& unit : gUnits) {
    if (unit.hq == kHqAirBase && unit.nat == kNationGermany) unit.guards = kEliteLuftwaffe;
  }
}

void EvacuateLostAirBases() {
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    // Groups already delayed are left alone, so their wait isn't started afresh.
    if (group.delay < 1 && group.base > 0 && IsUnitOnMap(group.base)) EvacuateIfBaseIsLost(group);
  }
}

void RemoveUnitsDisruption(Side side) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.delay > 0 || unit.type < 1) continue;
    RemoveUnitDisruption(id);
    if (unit.move < 0) unit.move = 0;
  }
}

void MergePanzerBattalions() {
  if (DateIsBefore(1942, 1, 1)) return;
  for (UnitId division : UnitIds()) {
    for (UnitId battalion : UnitsUnder(division)) {
      if (!IsMergingBattalion(battalion) || !UnitNameContains(division, "Panzer Division")) continue;
      // Has to come before the merge, while the battalion and the division are still separate
      // units.
      ReturnSurplusArmourBeforeMerge(battalion, division);
      MergeUnits(division, battalion);
    }
  }
}

void UpdateAirbornePreparation(Side side) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side) continue;
    if (IsPreparingToJump(id)) {
      // The gain shrinks but never drops below 20: from 0, preparation goes to 50, 75 and then 95,
      // where it stays.
      const int gain = std::max(kLeastAirbornePreparationGain, (100 - unit.paraPrep) / 2);
      unit.paraPrep = static_cast<std::uint8_t>(std::min(unit.paraPrep + gain, kFullAirbornePreparation));
    } else {
      // Losing the air base or the target wipes preparation and target together, so a later jump
      // starts from nothing.
      unit.paraPrep = 0;
      unit.ptx = unit.pty = 0;
    }
  }
}

void RemoveTemporaryMotorization(Side side) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.delay > 0) continue;
    unit.wasStatic = 0;
    if (unit.motorized == kMotorizedOneTurn) TakeBackLentTrucks(id);
    if (unit.motorized == kMotorizedMultiTurn) AdjustAdminPoints(side, -1);
    unit.truck = std::max(unit.truck, 0);
  }
}

void RallyRoutedUnits(Side side) {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player == side && unit.routed > 0 && unit.delay < 1) RallyRoutedUnit(id);
  }
}

void ClearTurnMarks(Side side) {
  for (airGroup_s& group : gAirGroups) group.turnMileage = 0;
  for (unit_s& unit : gUnits) {
    if (unit.player == side) unit.hqChange = 0;
  }
}

void UpdateSupplyOfTracedUnits() {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].type < 1 || !IsUnitOnMap(id)) continue;
    // Units on a hex without a trace keep the `inSupply` that they had.
    if (const int trace = gSupplyTrace.get(GetUnitHex(id)); trace > 0) {
      gUnits[id].inSupply = SupplyStateOfTrace(trace);
    }
  }
}

}  // namespace qv
