#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The last leg of the freight: trucks from a depot to a unit.

namespace qv {

// The route of a unit's latest delivery; -1 until it has had one this turn.
struct DeliveryRoute {
  int pathCost = 0;
  int interdiction = 0;
};

// The unit's entry, which the caller may change.
DeliveryRoute& UnitDeliveryRoute(UnitId unit);
// Sets every unit's entry to -1.
void ResetDeliveryRoutes();

// Sends and fuels the trucks and answers the loads that they can deliver; the caller moves the freight.
int ShipFreightFromDepot(CityId location, UnitId unit, int amount, bool lendUnitTrucks);
// Whether one load is lost on the way, which the caller books. With `apply` the load is itself a truck.
bool RollTruckLoss(UnitId unit, CityId location, bool apply);
// Whether one replacement element is lost with the location's lost freight; books the loss.
bool RollReplacementFreightLoss(CityId location, ElementId element, UnitId unit);
// Makes the location the unit's depot and answers its place among the unit's five, or -1 when all are taken.
int AssignUnitSupplySlot(UnitId unit, CityId location);
// The best of the unit's depots that holds `count` trucks, else the side's nearest to the hex that does, or 0.
CityId FindVehicleDepot(Hex hex, int count, Side side, UnitId unit);

}  // namespace qv
