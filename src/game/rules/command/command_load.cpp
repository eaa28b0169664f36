/*
 * Works out how much an HQ commands, how much it can handle and by how much it is overloaded.
 * SumLoad walks the units under an HQ and calls back for lower HQs, so one walk serves both a
 * plain count and one that stores its results. Loads stay in gHqCommandLoads until they are
 * forgotten or counted again, so a change among the units below does not show at once. Capacity is
 * worked out afresh on each call.
 */
#include "game/rules/command/command_load.h"

#include <algorithm>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

// One more than the HQ's load; 0 where it has not been counted.
Table<int, kUnitSlots> gHqCommandLoads;

constexpr int kMaxGroundDepth = 4;
constexpr int kMaxAirDepth = 3;

// The capacities change every 1 April from 1942 to 1944.
constexpr int kPeriods = 4;
using CapacityTable = Array<Array<int, kPeriods>, 3, kHqArmyGroup>;
// The rows start at army group and go down to corps; the columns are the periods from
// CapacityPeriod.
constexpr CapacityTable kAxisCapacities = {{{{108, 108, 120, 132}}, {{27, 27, 30, 33}}, {{9, 9, 10, 11}}}};
constexpr CapacityTable kSovietCapacities = {{{{72, 81, 90, 99}}, {{21, 18, 18, 18}}, {{9, 9, 10, 11}}}};
constexpr int kDistrictCapacity = 36;
constexpr int kTankArmyCapacity = 11;
constexpr int kGuardsTankArmyCapacity = 12;
constexpr int kEliteArmyBonus = 3;

// Above this morale level the computer's HQs are never overloaded while it moves.
constexpr int kHighestFairMoraleLevel = 109;

int FormationLoad(UnitId id) {
  const int size = UnitSizeValue(id);
  // Size 6 counts 1, size 10 counts 2 and size 11 counts 4.
  return size <= 6 ? 1 : size <= 10 ? 2 : 4;
}

bool IsFormationInTheField(UnitId id) {
  const unit_s& unit = gUnits[id];
  return (unit.x > 0 || unit.attachedToFort > 0) && ToeOf(unit).obClass != kToeClassCityFort && IsCombatUnit(id);
}

// `loadOf` gives the load of a subordinate HQ at a depth.
int SumLoad(UnitId hqId, int depth, int (*loadOf)(UnitId, int)) {
  const unit_s& hq = gUnits[hqId];
  const bool commandsAir = UnitIsAirHq(hqId);
  int load = 0;
  for (UnitId id : UnitsUnder(hqId)) {
    if (id >= gUnitCount) break;
    const unit_s& unit = gUnits[id];
    // A lower HQ has a higher level number. Demanding a strictly lower one keeps the recursion
    // from coming back to an HQ it started from.
    const bool isLowerHq = unit.hq >= kHqArmyGroup && unit.hq <= kHqCorps && unit.hq > hq.hq;
    if (commandsAir) {
      // An air base has no hex of its own, but is on the map with its city.
      if (!IsUnitOnMap(id)) continue;
      if (unit.hq == kHqAirBase) ++load;
      if (isLowerHq && depth < kMaxAirDepth && UnitIsAirHq(id)) load += loadOf(id, depth + 1);
      continue;
    }
    // A unit or HQ of another nation than the HQ above it costs one point more.
    const int foreign = unit.nat != hq.nat ? 1 : 0;
    if (IsFormationInTheField(id)) {
      load += FormationLoad(id) + foreign;
    } else if (isLowerHq && depth < kMaxGroundDepth) {
      load += loadOf(id, depth + 1) + foreign;
    }
  }
  return load;
}

int CountLoad(UnitId hq, int depth) { return SumLoad(hq, depth, CountLoad); }

// On 1 March 1943 only the change of 1 April 1942 has passed, so the period is 1.
int CapacityPeriod() {
  int period = 0;
  while (period < kPeriods - 1 && !DateIsBefore(1942 + period, 4, 1)) ++period;
  return period;
}

bool IsSupremeCommand(UnitId hq) {
  const Side side = gUnits[hq].player;
  return (side == kSideAxis && UnitNameContainsAny(hq, {"OKH", "OKW", "OB West"})) ||
         (side == kSideSoviet && UnitNameContainsAny(hq, {"STAVKA", "SHAEF", "AFHQ"}));
}

bool IsGuardsHq(UnitId hq) { return gUnits[hq].guards == kEliteGuards || UnitNameContainsAny(hq, {"Guards", "Gds"}); }

int SovietCapacity(UnitId hq) {
  // The names are tested before the level, so districts and tank armies have the same capacity in
  // every period.
  if (UnitNameContainsAny(hq, {"Military District", "Defense Zone"})) return kDistrictCapacity;
  if (UnitNameContains(hq, "Tank Army")) return IsGuardsHq(hq) ? kGuardsTankArmyCapacity : kTankArmyCapacity;

  const int level = gUnits[hq].hq;
  const int period = CapacityPeriod();
  const bool isEliteArmy = level == kHqArmy && period > 0 && (IsGuardsHq(hq) || UnitNameContains(hq, "Shock"));
  return kSovietCapacities[level][period] + (isEliteArmy ? kEliteArmyBonus : 0);
}

}  // namespace

int HqCommandLoad(UnitId hq, int depth) {
  if (!UnitIds().contains(hq)) return 0;
  const int load = SumLoad(hq, depth, HqCommandLoad);
  // The added 1 tells a load of 0 from one never counted. Lower HQs store theirs too, since the
  // walk calls back to this function.
  gHqCommandLoads[hq] = load + 1;
  return load;
}

int CachedHqCommandLoad(UnitId hq) {
  const int stored = gHqCommandLoads.get(hq);
  return stored > 0 ? stored - 1 : HqCommandLoad(hq);
}

void UpdateHqCommandLoads() {
  ForgetHqCommandLoads();
  for (UnitId id : CountedUnitIds()) {
    // CountLoad stores nothing, so each entry comes from a walk of its own that starts at depth 1.
    if (IsHqLevel(gUnits[id].hq)) gHqCommandLoads[id] = CountLoad(id, 1) + 1;
  }
}

void ForgetHqCommandLoads() { gHqCommandLoads.clear(); }

int HqCommandCapacity(UnitId id) {
  const unit_s& hq = gUnits.get(id);
  if (!IsHqLevel(hq.hq)) return 0;
  if (hq.hq == kHqHighCommand || UnitIsAirHq(id) || IsSupremeCommand(id)) return kUnlimitedCommandCapacity;
  if (!IsPlayingSide(hq.player)) return 0;

  const int capacity = hq.player == kSideAxis ? kAxisCapacities[hq.hq][CapacityPeriod()] : SovietCapacity(id);
  // The two bonuses do not add up: a capacity of 9 becomes 15 for an assault HQ, and 12 for one
  // that is only in the top command list.
  if (IsAssaultHq(id, hq.player)) return capacity * 5 / 3;
  return IsUnitInTopCommandList(id) ? capacity * 4 / 3 : capacity;
}

int HqCommandOverload(UnitId id) {
  const unit_s& hq = gUnits.get(id);
  const PlayerOptions& options = gGame.options.get(hq.player);
  if (options.computerRun != 0 && gGame.mapMode == MapMode::Move && options.moraleLevel > kHighestFairMoraleLevel) {
    return 0;
  }
  const int capacity = HqCommandCapacity(id);
  if (capacity == kUnlimitedCommandCapacity) return 0;
  // With capacity 9 and load 20 the overload is 11, or 2 when the HQ is attached to a fort.
  return std::max(0, CachedHqCommandLoad(id) - (hq.attachedToFort > 0 ? 2 * capacity : capacity));
}

}  // namespace qv
