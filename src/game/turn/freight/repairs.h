#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Construction units and their work on factories, depots, air bases and rail lines.

namespace qv {

// What UnitRingDistance answers where the unit can repair nothing.
inline constexpr int kCannotRepairRail = 9999;

// Sends the side's construction units whose work is done back to their HQs.
void RecallConstructionUnits(Side side);
// Sends units to repair one damaged factory of the city.
void RepairFactory(CityId city, int slot);
// Sends units to repair the city's rail yard and port.
void RepairDepot(CityId city, Side side);
// Sends units to repair the city's air base and to go on building it.
void RepairAirBase(CityId city, Side side);
// Offers the side's damaged rail hexes to its construction units, the least damaged first.
void RailRepair(Side side);
// Sends construction units to one damaged rail hex; true when any went to work.
bool RepairRailHex(Hex hex, Side side);

// The work that the unit does in a turn on a building.
int UnitRepairValue(UnitId unit);
// The work that the unit does in a turn on a rail line.
int RailRepairValue(UnitId unit);
// The rail repair strength of the units that travel with the HQ.
int HqRailRepairPoints(UnitId hq);
// The move points, 1 to 4, that repairing the rail in its hex costs the unit, or kCannotRepairRail.
int UnitRingDistance(UnitId unit);
// Whether a neighbour of the hex, not across a major obstacle, is the side's and on its rail network.
bool IsNextToTracedFriendlyHex(Hex hex, Side side);
// Whether the invader of 1941 is so near a Soviet hex that nothing there is worth repairing.
bool IsExposedToInvasion(Hex hex);

// Whether the unit's name marks it as a rail construction unit.
bool IsConstructionUnit(UnitId unit);
inline bool IsRailRepairUnit(UnitId unit) { return IsConstructionUnit(unit); }

}  // namespace qv
