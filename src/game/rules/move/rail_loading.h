// Loading units and freight onto trains.
#pragma once

#include <vector>

#include "game/data/ids.h"

namespace qv {

// The part of a load that one city's rail yards take on.
struct RailShare {
  CityId city = 0;
  int amount = 0;
};

struct RailAllocation {
  int cost = 0;  // In strategic move points.
  std::vector<RailShare> shares;
};

// The transport weight of a unit and its attached support units. `withoutFuel` leaves out fuel and trucks and halves
// it.
int UnitLoadCost(UnitId unit, bool withoutFuel = false);
// The strategic points that loading or unloading costs at the unit's hex.
int UnitHexLoadingPercent(UnitId unit);
// Finds yards within 20 hexes of a city for the load or, with load 0, of a unit for its weight. Takes nothing yet.
// The cost is twice the distance of the farthest.
RailAllocation AllocateRailLoading(int unitOrCity, int load);
// Takes each yard's share off its capacity for this turn.
void TakeYardCapacity(const RailAllocation& allocation);
// Loads the unit, paying strategic points and yard capacity; with `testOnly` just tells whether it could.
bool EmbarkUnit(UnitId unit, bool testOnly);

// The yards that would load the selected stack, and what each unit would pay; a cost of -1 when it cannot be done.
RailAllocation RailMoveCapacityCost();
// Loads the selected stack; with `testOnly` just tells whether it could.
bool CommitRailMove(bool testOnly);

}  // namespace qv
