/*
 * Keeps the pools, task force slots and loss records of transport and cargo ships in step. The
 * ship kind selects the pool, the ground element and the slot, and the pool functions all go
 * through AdjustShipsForGood, with the sign of the change telling taking from returning.
 */
#include "game/rules/naval/ships.h"

#include "game/combat/record/losses.h"
#include "game/frontend.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/naval/task_forces.h"

namespace qv {
namespace {

constexpr int kMovementSounds = 15;
constexpr int kEmbarkSound = 9;
constexpr int kSailingSound = 1;
constexpr int kShipSoundVariant = 8;

int AdjustShipsForGood(ShipKind kind, Side side, int seaZone, int delta) {
  const auto adjust = kind == ShipKind::Transport ? AdjustType94Pool : AdjustType95Pool;
  return adjust(side, delta, seaZone, /*forGood=*/true);
}

}  // namespace

ElementId ShipElement(ShipKind kind) { return kind == ShipKind::Transport ? FindElementType94() : FindElementType95(); }

elementSlot_s& ShipsOf(UnitId taskForce, ShipKind kind) {
  return gUnits[taskForce].sqd[kind == ShipKind::Transport ? kTransportShipSlot : kCargoShipSlot];
}

// A change of zero alters nothing and answers with the pool's present number.
int ShipsInPool(ShipKind kind, Side side, int seaZone) { return AdjustShipsForGood(kind, side, seaZone, 0); }

void TakeShips(ShipKind kind, Side side, int seaZone, int count) { AdjustShipsForGood(kind, side, seaZone, -count); }

void ReturnShips(ShipKind kind, Side side, int seaZone, int count) { AdjustShipsForGood(kind, side, seaZone, count); }

void DamageShip(UnitId taskForce, ShipKind kind) {
  elementSlot_s& ships = ShipsOf(taskForce, kind);
  // Moves the ship within its slot, so ready and damaged together stay the same, and landing
  // losses can later read from them how many sailed. The caller must make sure that a ready ship
  // is left.
  --ships.num;
  ++ships.dam;
  CountElementInLossTables(ShipElement(kind), gUnits[taskForce].player);
}

void DrownElement(UnitId id, int slot) {
  unit_s& unit = gUnits[id];
  --unit.sqd[slot].num;
  RecordElementLoss(id, slot, unit.sqd[slot].u, unit.player, Casualty::Killed, /*countMen=*/true);
}

void DamageElementAtSea(UnitId id, int slot) {
  unit_s& unit = gUnits[id];
  --unit.sqd[slot].num;
  // Unlike a drowned element, this one stays with the unit, among the damaged.
  ++unit.sqd[slot].dam;
  RecordElementDestroyed(unit.sqd[slot].u, unit.player, kNationNone);
}

void PlayEmbarkSound() { gFrontend->PlaySoundCue(kMovementSounds, kEmbarkSound, kShipSoundVariant); }

void PlaySailingSound() { gFrontend->PlaySoundCue(kMovementSounds, kSailingSound, kShipSoundVariant); }

}  // namespace qv
