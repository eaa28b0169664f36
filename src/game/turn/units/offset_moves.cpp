/*
 * Walks over the units that stand on the map and gives each at most one remedy. OffsetUnit first
 * lets through units at sea and those in friendly cities, then takes the first branch that
 * matches, so the order of its tests decides whether a unit lands, moves to a city, is evicted or
 * is eliminated. Pending floods are waited for before the first unit is tested.
 */
#include "game/turn/units/offset_moves.h"

#include "game/ai/placement.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

// A fit combat unit fails only on land, while loaded for sea or when TestUnitAndAttached holds.
bool CannotHoldGround(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!IsCombatUnit(id) || unit.routed != 0) return true;
  return !HexIsWater(unit.hex()) && (unit.loaded == kLoadedSea || TestUnitAndAttached(id));
}

bool IsOverrun(UnitId id) {
  const unit_s& unit = gUnits[id];
  const Hex hex = unit.hex();
  // A fellow combat unit in the hex shields a helpless one from the zone of control, but not from
  // enemy control of the hex.
  if (HexInEnemyZoc(hex, unit.player) && CannotHoldGround(id) && !HexHasSideCombatUnit(hex, unit.player)) return true;
  return !HexIsWater(hex) && HexController(hex) == OtherSide(unit.player);
}

void SendToHarbour(UnitId id) {
  // Without a destination city the unit stays put.
  if (const CityId city = PickDestinationCity(gUnits[id].hex()); city > 0) MoveUnitToHex(id, CityHex(city));
}

void OffsetUnit(UnitId id) {
  unit_s& unit = gUnits[id];
  const Hex hex = unit.hex();
  const bool afloat = unit.loaded == kLoadedSea || unit.hq == kHqNavalTaskForce;
  if ((afloat && HexIsWater(hex)) || IsFriendlyCityHex(hex, HexController(hex))) return;

  if (unit.loaded == kLoadedSea && !HexHasPort(hex)) {
    unit.loaded = kLoadedNone;
  } else if (unit.hq == kHqNavalTaskForce && !HexHasPort(hex)) {
    SendToHarbour(id);
  } else if (IsOverrun(id)) {
    EvictUnitFromHex(id);
  } else if (unit.hq <= kHqNone && IsUnitEmpty(id) && HexInEnemyZoc(hex, unit.player)) {
    EliminateUnit(id, /*rebuild=*/true);
  } else if (unit.frozen == 0 && !CanUnitEnterHex(id, hex)) {
    // Frozen units are left standing even where they could not enter.
    EvictUnitFromHex(id);
  }
}

}  // namespace

void AutoOffsetMoves() {
  WaitForPendingFloods();
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].x > 0) OffsetUnit(id);
  }
}

}  // namespace qv
