// The support units that repair: what they can do, who goes, and when they come back.

#include <algorithm>
#include <span>

#include "game/ai/enemy_distance.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/repair/work_parties.h"
#include "game/turn/freight/repairs.h"

namespace qv {
namespace {

// Works out how much repair work units can do, chooses the unit that goes to a site, and starts
// and ends its stay there. A caller takes a unit from ChooseWorkParty, puts it in the hex and then
// calls StartWork, which uses up its move, pays freight for the journey and may hand it to a
// higher HQ. The building and rail values share one sum over the unit's slots, while
// HqRailRepairPoints has its own for units that are off the map. RecallConstructionUnits later
// takes units off the map again.
constexpr Array<int, 4, kHqHighCommand> kReachByHqLevel = {{90, 45, 15, 5}};
// The Finns work north of this row, the rest of the Axis from it on.
constexpr int kFirstRowBelowFinland = 15;
// A score must be below this to be chosen at all.
constexpr int kWorstScore = 9999;

bool IsEngineerSquad(const elementSlot_s& slot) {
  const int elementClass = gGroundElements.get(slot.u).type;
  return elementClass == 19 || elementClass == 20;
}

bool IsLabourer(const elementSlot_s& slot) {
  return IsEngineerSquad(slot) || gGroundElements.get(slot.u).type == kClassLaborSquad;
}

// A slot without an element counts as 0, and a dis above num cannot make the count negative.
int Available(const elementSlot_s& slot) { return slot.u > 0 ? std::max(slot.num - slot.dis, 0) : 0; }

int WorkOfSlots(UnitId id, bool onRail) {
  const unit_s& unit = gUnits[id];
  // The larger divisor cuts the work of ordinary troops to a fifth in an enemy zone of control;
  // engineers and labourers are not affected.
  const int helperDivisor = HexInEnemyZoc(unit.hex(), unit.player) ? 10'000 : 2000;
  int work = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    const int effort = (200 - slot.fat) * Available(slot);
    if (onRail && IsEngineerSquad(slot)) {
      // With 10 available, fat 20 and exp 60 the effort is 1800, which gives 18 * 60 * 5 / 100 =
      // 54. The same squad on a building falls to the next branch and gives 18.
      work += effort / 100 * slot.exp * 5 / 100;
    } else if (IsLabourer(slot)) {
      work += effort / 100;
    } else if (unit.inSupply) {
      // Other troops help only when in supply. Ten available with 10 men each, fat 0 and exp 100
      // give 2000 * 10 / 200 = 100, then 100 * 100 / 2000 = 5.
      work += Fraction(Fraction(effort, gGroundElements.get(slot.u).men, 200), slot.exp, helperDivisor);
    }
  }
  return work;
}

bool WorksInRow(const unit_s& unit, int row) {
  return unit.player == kSideSoviet || (unit.nat == kNationFinland) == (row < kFirstRowBelowFinland);
}

bool PayForJourney(UnitId unit) {
  // Several depots may share the cost: for 300, a depot with 200 pays it all and the next one
  // found pays 100. A cost of 0 succeeds without looking for a depot.
  for (int rest = UnitLoadCost(unit); rest > 0;) {
    const CityId depot = FindSupplyDepotForUnit(0, unit, 0);
    if (depot == 0) return false;
    const int paid = std::min(rest, gCities[depot].freight);
    SendFreightToUnits(depot, paid);
    rest -= paid;
  }
  return true;
}

bool IsBuilderSupportUnit(const unit_s& unit) {
  const oblist_s& toe = ToeOf(unit);
  return toe.obClass == kToeClassSupport && (toe.type == kToeTypeEngineer || toe.type == kToeTypeConstruction);
}

bool ShouldLeaveHex(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (IsBuilderSupportUnit(unit) && unit.hq != kHqConstruction && IsConstructionUnit(id)) {
    // A construction unit stays only while the rail is still out of use and no threat to the hex
    // is reported.
    return gHexes.get(unit.hex()).railDamage < kRailOutOfUse || IsHexThreatened(id, unit.hex()) != 0;
  }
  return unit.hq < kHqHighCommand && ToeOf(unit).obClass == kToeClassSupport;
}

bool ShouldLeaveCity(const unit_s& unit) {
  if (unit.hq >= kHqHighCommand || unit.hhq < 1 || !IsBuilderSupportUnit(unit)) return false;
  const city_s& city = gCities.get(unit.atCity);
  // One unrepaired factory slot, or any damage or building progress on the air base, keeps the
  // unit in the city.
  return city.abDamage == 0 && city.abBuildPct == 0 && std::ranges::max(city.damage) == 0;
}

}  // namespace

bool IsConstructionUnit(UnitId unit) {
  return UnitNameContainsAny(unit,
                             {"Rail", "Railway Construction", "Engineer GS", "R.A.D.", "O.T.", "RR Construction"});
}

int UnitRepairValue(UnitId unit) { return WorkOfSlots(unit, /*onRail=*/false); }

int RailRepairValue(UnitId unit) {
  const int work = WorkOfSlots(unit, /*onRail=*/true);
  if (IsConstructionUnit(unit)) return 3 * work;
  // For a work sum of 60, a construction unit counts 180, another unit under a construction HQ 60,
  // and any other unit 2. Below 30 the last kind counts 0.
  return gUnits.get(gUnits[unit].hhq).hq == kHqConstruction ? work : work / 30;
}

int HqRailRepairPoints(UnitId hq) {
  int points = 0;
  for (UnitId id : UnitsUnder(hq)) {
    // Units standing on the map are not with the HQ and add nothing.
    if (gUnits[id].x >= 1) continue;
    const int skill = IsConstructionUnit(id) ? 3 : 1;
    for (const elementSlot_s& slot : gUnits[id].sqd) {
      if (IsLabourer(slot))
        points += (100 - slot.fat) * Available(slot) / 100 * (IsEngineerSquad(slot) ? 2 : 1) * skill;
    }
  }
  return gUnits[hq].hq == kHqConstruction ? 3 * points : points;
}

int WorkSlowdown(Hex hex) {
  switch (GetHexGroundCondition(hex)) {
    case kGroundHeavySnow: return 4;
    case kGroundHeavyMud: return 3;
    case kGroundSnow: return 2;
    default: return 1;
  }
}

UnitId ChooseWorkParty(const WorkSite& site, std::span<const UnitId> units) {
  UnitId chosen = 0;
  int best = kWorstScore;
  // Levels are tried in rising order and a tie does not replace the chosen unit, so equal scores
  // go to the lower level number, then to the unit earlier in the list.
  for (int level = kHqHighCommand; level <= kHqCorps; ++level) {
    for (UnitId id : units) {
      const unit_s& unit = gUnits[id];
      const unit_s& hq = gUnits.get(unit.hhq);
      if (hq.hq != level || hq.move < 1 || hq.delay > 0 || hq.theaterBox != kBoxMap) continue;
      const int distance = DistanceUnitToHex(unit.hhq, site.hex);
      // The reach of 90, 45, 15 or 5 by level binds only a player's side; the computer's HQs may
      // send units any distance.
      if (distance > kReachByHqLevel[level] && !gGame.IsComputerRun(site.side)) continue;
      const int effort = level * distance;
      // Size lowers the score on large jobs: an effort of 30 becomes 15 for size 20 and stays 30
      // for size 10.
      const int score = site.prefersLargeUnits ? effort * 10 / std::max(UnitSizeValue(id), 1) : effort;
      if (score >= best || !WorksInRow(unit, site.hex.y) || !CanUnitEnterHex(id, site.hex)) continue;
      chosen = id;
      best = site.weighsBestByLevel ? effort : distance;
    }
  }
  return chosen;
}

bool StartWork(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.inSupply = 1;
  unit.cur = 0;
  unit.loaded = kLoadedNone;
  unit.move = -1;
  gGame.unitStatus[id] = UnitStatus::Ready;
  // The caller has just changed the unit's position, so the stacks must be rebuilt before the
  // depot search.
  RebuildHexStacks();
  if (!PayForJourney(id)) return false;
  // It must not fill one of the places that an army or corps keeps for support units.
  const unit_s& hq = gUnits.get(unit.hhq);
  if ((hq.hq == kHqArmy || hq.hq == kHqCorps) && hq.combatSupport > 0) SetUnitHq(id, hq.hhq);
  return true;
}

void RecallConstructionUnits(Side side) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.delay > 0) continue;
    if (unit.x > 0 && ShouldLeaveHex(id)) unit.x = unit.y = 0;
    if (unit.atCity > 0 && ShouldLeaveCity(unit)) {
      unit.atCity = 0;
      unit.x = unit.y = 0;
    }
  }
  // One rebuild after the loop takes in all the units removed above.
  RebuildHexStacks();
}

}  // namespace qv
