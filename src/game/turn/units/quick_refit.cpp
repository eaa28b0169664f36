/*
 * Returns surplus support squads and damaged elements from a unit's slots to the pools.
 * ShedSurplusSupportAndDamaged takes one action at most per slot, and each one also books the
 * departing men against the replacements the unit has received.
 */
#include "game/turn/units/quick_refit.h"

#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/box_ids.h"
#include "game/data/supply_records.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_returns.h"
#include "game/turn/supply/element_stocks.h"

namespace qv {
namespace {

// A stronger unit keeps its spare support squads.
constexpr int kToePercentToKeepSupport = 80;
// Only one squad in forty goes: a surplus of 90 returns 2, and one below 40 returns none.
constexpr int kSurplusSquadsPerReturn = 40;
constexpr int kWreckedArmorPercent = 15;

bool HasSupportToSpare(UnitId id, const elementSlot_s& slot) {
  const unit_s& unit = gUnits[id];
  return ElementClass(slot.u) == kClassSupportSquad && slot.num > unit.sptNeed && unit.hq <= kHqNone &&
         UnitToePercent(id, /*withDamaged=*/true) < kToePercentToKeepSupport;
}

void ShedSupportSquads(UnitId id, elementSlot_s& slot) {
  // Worked out before slot.num changes, as the surplus depends on it.
  const int squads = (slot.num - gUnits[id].sptNeed) / kSurplusSquadsPerReturn;
  const int men = squads * gGroundElements[slot.u].men;
  slot.num -= squads;
  PoolOf(slot.u) += squads;
  ManpowerOf(gUnits[id].nat) += men;
  gUnitSupply[id].replacementsReceived -= men;
}

void ShedDamaged(UnitId id, int line) {
  unit_s& unit = gUnits[id];
  elementSlot_s& slot = unit.sqd[line];
  const ground_s& element = gGroundElements[slot.u];
  // Whole lots only; the remainder stays damaged in the unit. The caller ensures at least one.
  const int count = slot.dam / kDamagedPerReturn;
  slot.dam -= count;
  ReduceSidePool(slot.u, unit.player, count);
  gUnitSupply[id].replacementsReceived -= count * element.men;

  const bool inReserve = unit.theaterBox == ReserveBoxOf(unit.player);
  const int wrecked =
      element.armor != 0 && !inReserve ? std::min(count, (RandomBelow(100) + kWreckedArmorPercent * count) / 100) : 0;
  for (int i = 0; i < wrecked; ++i) RecordElementLoss(id, line, slot.u, unit.player, Casualty::Disabled, false);
  // Wrecked elements are recorded as losses, so neither they nor their crews are returned here.
  ReturnsOf(slot.u) += count - wrecked;
  ReturnCrews(unit, (count - wrecked) * element.men, inReserve ? 10 : 60);
}

}  // namespace

void ShedSurplusSupportAndDamaged(UnitId id) {
  for (int line = 0; line < kElementSlots; ++line) {
    elementSlot_s& slot = gUnits[id].sqd[line];
    if (slot.u < 1) continue;
    if (HasSupportToSpare(id, slot)) {
      ShedSupportSquads(id, slot);
    } else if (slot.dam >= kDamagedPerReturn) {
      // Reached only when the slot has no support to spare.
      ShedDamaged(id, line);
    }
  }
}

}  // namespace qv
