#pragma once

#include "game/data/ids.h"

// Moving freight between locations by sea, rail and truck. Amounts are loads of 500 pounds.

namespace qv {

// Pays for the transport and answers the loads carried; the caller moves the stock. The answer is negative when
// congestion let only that many through. `sourceKind` is a depot kind: an export port ships by sea. `counted` books
// losses and truck use.
int ShipFreightBetweenLocations(CityId source, CityId destination, int amount, int sourceKind, bool counted);
// Books what a shipment loses on the way and answers the loads that arrive.
int ApplyFreightLosses(CityId source, CityId destination, int amount, bool counted);
// Refills the side's national sources and ships freight down to its depots, by priority.
void MoveDepotFreight(Side side);
// Tops up the location's air base from the location's freight.
void SupplyAirBaseAtLocation(CityId location);
// Ships supply from the owner's pool into the location's store and answers how much.
int ShipSupplyFromPoolToLocation(CityId location, int amount);
// The same without drawing on the source's freight or keeping accounts.
void FillLocationSupplyStore(Side side, CityId location, int amount);

}  // namespace qv
