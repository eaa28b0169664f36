#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The forts with which the computer holds its important cities: a fort unit on the city's hex carries a garrison
// and an HQ off the map.
namespace qv {

// Sizes the garrison of the side to move's city by the enemy's distance and the caller's weight for it, carries or
// releases units to match and puts an HQ in the fort. Answers the fort when it keeps a garrison, else 0.
UnitId AIOrganizeCityHQ(CityId city, int weight, int hqCount, UnitId hq);
// The side to move's fort unit on the hex, a new one when the build limits allow it, else 0.
UnitId AIGetCityFortUnit(Hex hex, NationId nation);
// Puts the nearest free HQ of the fort's side, of the level that leads combat units, into the fort under `hq`.
UnitId AttachNearestHQToFortUnit(UnitId fort, UnitId hq);

// Builds a fortified unit of the nation on a land hex that the side holds, with room and out of the enemy's reach;
// 0 when none was built.
UnitId AIBuildFortifiedUnit(Hex hex, Side side, NationId nation);

}  // namespace qv
