/*
 * Walks once over the units and takes the HQs of the side to move off ground that is forbidden,
 * exposed or threatened. The strength and influence maps are refreshed first, because the hex
 * tests read them. SecureUnit then handles one unit at a time and may stop early. An HQ that has
 * to go gets its target from FindSafeHqHex, with a placement search as second choice, and MoveHqTo
 * looks at the danger once more after the move.
 */
#include "game/ai/operations/hq_security.h"

#include "game/ai/core/influence_maps.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/placement.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kSafeHexRings = 20;
constexpr int kSovietSouthernColumn = 170;

int EnemyInfluence(Hex hex) { return gAIInfluence.get(hex)[OtherSide(gGame.side)]; }

// The grid holds an index into the front points: 0, and values from gFrontPointCount upwards, mean
// that the hex is none.
bool IsFrontPoint(Hex hex) {
  const int point = gAITargetGrid.get(hex);
  return point >= 1 && point < gFrontPointCount;
}

bool IsThreatened(UnitId unit) { return IsHexThreatened(unit, gUnits[unit].hex()) >= 1; }

bool HasOwnCombatUnit(Hex hex, Side side) { return ListSideCombatUnitsInHex(hex, side) > 0; }

bool IsHq(const unit_s& unit) { return unit.hq > kHqNone && unit.hq != kHqNavalTaskForce; }

void ClearStaleTransport(unit_s& unit) {
  if ((unit.loaded == kLoadedSea && !HexIsWater(unit.hex())) || unit.loaded == kLoadedRail) unit.loaded = kLoadedNone;
}

// Engineers and builders left alone where the enemy can reach them are taken out of harm's way.
bool WouldBeOverrun(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  if (!IsUnitObType15Or16(id) || unit.hq >= 1 || !IsUnitOnMap(id) || HasOwnCombatUnit(unit.hex(), side)) return false;
  return HexAdjacentToEnemyHex(unit.hex(), side) || IsNearAIRestrictedHex(unit.hex()) || IsThreatened(id);
}

// Moves an HQ one step further when it landed in danger without a combat unit to guard it.
void MoveOnIfStillInDanger(UnitId id, Side side) {
  unit_s& unit = gUnits[id];
  if (EnemyInfluence(unit.hex()) == 0 || !IsThreatened(id) || HasOwnCombatUnit(unit.hex(), side)) return;
  const Hex next = FindSafeHqHex(id);
  // The extra point is kept even when no further hex was found. Relocating here directly, not
  // through MoveHqTo, limits the HQ to one extra move.
  unit.cur += 1;
  if (next.x > 0) AIRelocateUnit(id, next, false);
}

void MoveHqTo(UnitId id, Hex target, Side side) {
  AIRelocateUnit(id, target, false);
  MoveOnIfStillInDanger(id, side);
}

// Nothing changes until a target is known: without one the HQ stays frozen and gets no extra
// point.
void MoveHqOffRestrictedHex(UnitId id, Side side) {
  unit_s& unit = gUnits[id];
  Hex target = FindSafeHqHex(id);
  if (target.x < 1) target = FindPlacementHexNear(unit.hex(), side, 2, 1, 0);
  if (target.x < 1) return;
  unit.cur += 1;
  unit.frozen = 0;
  MoveHqTo(id, target, side);
}

// Forbidden ground nearby rules out staying in all three tests. Away from it, an HQ stays where
// the enemy has no influence. Where he has some, it stays only behind the front, on a hex that
// touches no enemy hex and is not threatened.
bool HqMayStay(const unit_s& unit, UnitId id, Side side) {
  const Hex hex = unit.hex();
  const bool quiet = EnemyInfluence(hex) == 0;
  const bool nearRestricted = IsNearAIRestrictedHex(hex);
  const bool behindFront = !HasFrontPointNeighbour(hex);
  if (quiet && behindFront && HasOwnCombatUnit(hex, side) && !nearRestricted) return true;
  if (behindFront && !HexAdjacentToEnemyHex(hex, side) && !nearRestricted && !IsThreatened(id)) return true;
  return quiet && !nearRestricted;
}

void MoveExposedHq(UnitId id, Side side) {
  unit_s& unit = gUnits[id];
  // Granted before the search, so the HQ keeps the point even when neither search finds a target.
  unit.cur += 1;
  Hex target = FindSafeHqHex(id);
  if (target.x < 1) target = FindPlacementHexNear(unit.hex(), unit.player, 3, 2, 0);
  if (target.x > 0) MoveHqTo(id, target, side);
}

void SecureUnit(UnitId id, Side side) {
  unit_s& unit = gUnits[id];
  if (unit.player == side) ClearStaleTransport(unit);
  const Hex hex = unit.hex();
  const bool traced = gSupplyTrace.get(hex) > 0;
  if (unit.player == side && !IsUnitObType15Or16(id) && traced && !IsFrontPoint(hex) &&
      HexAdjacentToEnemyHex(hex, side)) {
    IsUnitNotEncircled(id);
  }
  if (unit.player == side && WouldBeOverrun(id, side)) {
    // Position (0, 0) is off the map, and the hex stacks must be rebuilt so that they agree with
    // it.
    unit.x = unit.y = 0;
    RebuildHexStacks();
    return;
  }
  // Soviet units in this area skip only the HQ moves; the transport and overrun steps above have
  // already been applied to them.
  if (side == kSideSoviet && IsHexSouthernLand(hex) && hex.x > kSovietSouthernColumn) return;
  if (!IsHq(unit) || unit.player != side || !IsUnitOnMap(id) || unit.x < 1) return;
  // Encirclement is asked only for a unit that touches enemy ground. An HQ on forbidden ground
  // that is encircled or off the network falls through to the second branch, where being frozen
  // holds it.
  const bool safeFromEncirclement = !HexAdjacentToEnemyHex(hex, side) || IsUnitNotEncircled(id);
  if (traced && safeFromEncirclement && IsAIRestrictedHex(hex)) {
    MoveHqOffRestrictedHex(id, side);
  } else if (unit.frozen == 0 && !HqMayStay(unit, id, side)) {
    // A frozen HQ may not move; only forbidden ground, above, frees it.
    MoveExposedHq(id, side);
  }
}

// Control and network are judged for the side to move, contact and stacking for the unit's own
// side. A hex with two units still has room, one with three has not. A combat unit on the hex
// makes up for a threat to it.
bool IsSafeHqHex(Hex hex, Side side, Side unitSide) {
  if (gSupplyTrace.get(hex) < 1 || HexController(hex) != side || EnemyInfluence(hex) != 0) return false;
  if (HexAdjacentToEnemyHex(hex, unitSide) || IsNearAIRestrictedHex(hex) || HasFrontPointNeighbour(hex)) return false;
  if (IsAIRestrictedHex(hex) || ListSideUnitsInHex(hex, unitSide) >= 3) return false;
  return HasOwnCombatUnit(hex, unitSide) || IsHexThreatened(0, hex) == 0;
}

}  // namespace

void SecureHQUnits() {
  const Side side = gGame.side;
  RefreshAIStrengthAndInfluence(side, 0, OtherSide(side));
  for (UnitId id : CountedUnitIds()) SecureUnit(id, side);
}

Hex FindSafeHqHex(UnitId unit) {
  const Hex centre = gUnits[unit].hex();
  if (HexIsWater(centre)) return {};
  const Side side = gGame.side;
  const Side unitSide = gUnits[unit].player;
  // A hex nearer than the current ring has already failed, so the first hit is a nearest one;
  // among equals the lowest x wins, then the lowest y.
  for (int ring = 1; ring <= kSafeHexRings; ++ring) {
    for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
      for (int y = centre.y - ring; y <= centre.y + ring; ++y) {
        const Hex hex{x, y};
        if (MapHexSteps(hex, centre) <= ring && IsHexOnMap(hex) && IsSafeHqHex(hex, side, unitSide)) return hex;
      }
    }
  }
  return {};
}

}  // namespace qv
