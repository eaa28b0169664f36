// One shipment between two locations, and the three ways that it can go.
#pragma once

#include <optional>
#include <span>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

struct Shipment {
  CityId source = 0;
  CityId destination = 0;
  int amount = 0;
  int sourceKind = 0;
  bool counted = false;
  bool weeklyDepotRun = false;  // in which a location's own trucks do not drive
};

// Chooses the way, and answers as ShipFreightBetweenLocations does.
int Ship(const Shipment& shipment);

// Each pays for the transport and answers the loads carried; nothing when no convoy can sail.
std::optional<int> ShipBySea(const Shipment& shipment, int seaZone);
int ShipByRail(const Shipment& shipment, std::span<const Hex> line);
int ShipByTruck(const Shipment& shipment, bool insteadOfShips);

// The Axis is not equipped for the Russian winter until the spring of 1942.
bool SuffersFirstWinter(Side side);

}  // namespace qv
