#pragma once

#include "game/data/ids.h"

// The ships that serve each sea area.

namespace qv {

// The pool that holds the side's cargo ships for the area.
PoolId CargoShipPoolForArea(int area, Side side);
// Brings the side's cargo ships in the area up to five, or takes them all when it has no port there.
void TopUpCargoShips(int area, Side side);
// The side's cargo ships that are under way in the area.
int CargoShipsUsedInSeaArea(int area, Side side);
// The side's troop ships that are under way in the area.
int TroopShipsInUseForArea(int area, Side side);
// The ports that the enemy of `side` holds in the area.
int CountEnemyPortsInSeaArea(int area, Side side);

}  // namespace qv
