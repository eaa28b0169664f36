// The two kinds of ships, and what the troops aboard them suffer.
#pragma once

#include "game/data/ids.h"
#include "game/data/unit.h"

namespace qv {

enum class ShipKind { Transport, Cargo };
inline constexpr ShipKind kShipKinds[] = {ShipKind::Transport, ShipKind::Cargo};

// The ground element that stands for such a ship, or 0.
ElementId ShipElement(ShipKind kind);
// The slot in which a task force keeps them.
elementSlot_s& ShipsOf(UnitId taskForce, ShipKind kind);
// The ships needed for a load.
constexpr int ShipsForLoad(int load) { return load / 4000 + 1; }

// The side's pool in a sea zone. Ships taken here do not come back by themselves.
int ShipsInPool(ShipKind kind, Side side, int seaZone);
void TakeShips(ShipKind kind, Side side, int seaZone, int count);
void ReturnShips(ShipKind kind, Side side, int seaZone, int count);

// One of a task force's ready ships becomes damaged, and counts as a loss.
void DamageShip(UnitId taskForce, ShipKind kind);
// One ready element of the unit's slot is lost, or becomes damaged, and is booked so.
void DrownElement(UnitId unit, int slot);
void DamageElementAtSea(UnitId unit, int slot);

// The sounds of troops going aboard and of a fleet under way.
void PlayEmbarkSound();
void PlaySailingSound();

}  // namespace qv
