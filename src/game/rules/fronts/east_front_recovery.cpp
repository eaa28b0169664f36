// How the units and air groups of the East Front box recover between battles.
#include <algorithm>

#include "engine/random.h"
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/fronts/east_front_box.h"
#include "game/rules/unit/unit_quality.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr int kAmplePool = 100;
constexpr int kLargestAirGroup = 40;

std::int32_t& PoolOf(AircraftId model) { return gAircraftPools[gAircraft[model].nat][model]; }

bool IsInProduction(const aircraft_s& model) {
  return YearMonthReached(model.month, model.year) &&
         (model.lastYear < 1 || DateIsBefore(model.lastYear, model.lastMonth, 1));
}

void TryUpgrade(airGroup_s& group) {
  const AircraftId old = group.airType;
  const AircraftId successor = FindAircraftUpgrade(old);
  if (gAircraft[old].upgrade > 0) group.upgradeAllow = 1;
  if (RandomFromOne(100) < 10 || successor < 1 || !IsInProduction(gAircraft[successor])) return;
  if (PoolOf(successor) < kAmplePool || PoolOf(successor) <= PoolOf(old)) return;

  // The planes go back to the old model's pool before airType changes. The group is then empty
  // until Refill, later in the same pass, equips it from the new pool.
  PoolOf(old) += group.ready + group.damaged + group.reserve;
  group.ready = group.damaged = group.reserve = 0;
  group.airType = static_cast<std::int16_t>(successor);
  AddGameEvent(LogCategory::Upgrade, u"EAST FRONT: %s air group upgraded planes from %s to %s", group.name,
               gAircraft[old].name, gAircraft[successor].name);
}

// A low reliability figure is a good one.
void RepairPlanes(airGroup_s& group) {
  // Each damaged plane gets one try. A relib of 30 fails 31 draws in 100, and the group's exp must
  // then win its own roll.
  for (int left = group.damaged; left > 0; --left) {
    if (gAircraft[group.airType].relib >= RandomBelow(100) || !RollsUnder(100, group.exp)) continue;
    --group.damaged;
    ++group.ready;
    if (RollsUnder(group.morale, 75)) ++group.morale;
  }
}

void Refill(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  const int target = std::min(GetAirGroupToeSize(id), kLargestAirGroup);
  const auto planes = [&] { return group.ready + group.damaged; };
  while (planes() < target && group.reserve > 0) {
    --group.reserve;
    ++group.ready;
  }

  // Looked up after TryUpgrade, so an upgraded group draws on its new model. With a target of 40,
  // the first loop fills to 20 plus a drawn part, down to the pool's last plane; the second needs
  // an ample pool and stops at its first failed draw.
  std::int32_t& pool = PoolOf(group.airType);
  const auto deliver = [&] {
    --pool;
    ++group.ready;
    ++gReplacementCounts.air.turn[kSideAxis][group.airType];
    ++gReplacementCounts.air.total[kSideAxis][group.airType];
  };
  while (planes() < target / 2 + StreamRandom3(id, target / 2) && pool > 0) deliver();
  while (planes() < target && pool >= kAmplePool && RandomFromOne(2) == 1) deliver();
}

void RecoverMorale(unit_s& unit, bool refitting) {
  const int national = UnitNationalMorale(unit.nat, 0, true);
  // Both tests use the morale from before any gain, so a refitting unit can rise by up to 9 in one
  // week. Others gain only when short of the national level: at 66 against 70 they gain 1 to 3, at
  // 69 nothing.
  const int morale = unit.morale;
  if (refitting && morale - RandomFromOne(6) < national) unit.morale += RandomFromOne(6);
  if (morale < national - RandomFromOne(3)) unit.morale += RandomFromOne(3);
}

// The damage that the units start out with on the first turn was never booked.
bool AreLossesBooked() { return gGame.turn >= 2; }

void StrikeOffDamaged(ElementId element, int count) {
  std::int32_t& damaged = gGame.damagedElementLedger[kEastFrontRow][element];
  if (AreLossesBooked()) damaged = std::max(0, damaged - count);
}

bool WantsToCannibalize(const elementSlot_s& slot, bool refitting) {
  if (slot.dam < 2) return false;
  if (!AreLossesBooked() || (refitting && slot.dam > RandomBelow(slot.num) + 1)) return true;
  const int wrecks = RandomBelow(slot.dam);
  return wrecks > RandomBelow(slot.num + 1);
}

void RepairElements(elementSlot_s& slot, int skill, bool refitting) {
  // The number of tries is set at the start, but cannibalizing uses up two wrecks, so the count is
  // checked again each time.
  for (int tries = slot.dam; tries > 0 && slot.dam > 0; --tries) {
    if (RollsUnder(250, skill)) {
      --slot.dam;
      ++slot.num;
      StrikeOffDamaged(slot.u, 1);
    } else if (WantsToCannibalize(slot, refitting)) {
      slot.dam -= 2;
      ++slot.num;
      StrikeOffDamaged(slot.u, 2);
      // Two wrecks make one whole element, and the other is booked as lost, so the totals still
      // balance.
      if (AreLossesBooked()) WriteOffAtFront(slot.u, Casualty::Disabled);
    }
  }
}

void RecoverSlot(elementSlot_s& slot, int morale, bool refitting) {
  // At exp 60 the roll in RepairElements succeeds about 12 times in 100, and about 79 times for a
  // refitting unit with its skill of 600.
  const int repairSkill = refitting ? 10 * slot.exp : slot.exp;
  if (RollsUnder(slot.exp, morale)) ++slot.exp;
  if (slot.fat > 0) --slot.fat;
  // Only above 4, so the subtraction cannot take fat below 1.
  if (slot.fat > 4 && RollsUnder(100, morale + slot.fat)) slot.fat -= 4;
  RepairElements(slot, repairSkill, refitting);
}

}  // namespace

void EastFrontAirUpgrades() {
  for (AirGroupId id : EastFrontAirGroups()) {
    TryUpgrade(gAirGroups[id]);
    RepairPlanes(gAirGroups[id]);
    Refill(id);
  }
}

void EastFrontRecovery() {
  for (UnitId id : EastFrontUnits()) {
    unit_s& unit = gUnits[id];
    const bool refitting = IsRefittingAtFront(id);
    // Saved before RecoverMorale, so that the slots are judged by the morale the unit began the
    // week with.
    const int morale = unit.morale;
    unit.maxTOE = 100;
    SetUnitSupplyRequirement(id);
    RecoverMorale(unit, refitting);
    for (elementSlot_s& slot : unit.sqd) {
      if (slot.u > 0) RecoverSlot(slot, morale, refitting);
    }
  }
}

}  // namespace qv
