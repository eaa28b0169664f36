#pragma once

#include <optional>

#include "game/data/ids.h"

// The locations editor's rules: moving a location with its hex, its air base unit, and merging two locations.

namespace qv {

enum class LocationMove { Moved, OffMap, HexTaken };
// Moves the location to the hex, carrying its terrain and art (a city's terrain, a town's art) and its map label.
// Nothing changes off the map's range or onto a hex that another location stands on.
LocationMove MoveLocation(CityId city, int x, int y);

// Makes unit `unit` (an air base, or 0 for none) the location's air base unit. False, with nothing changed, for an
// id outside the unit table or a unit that is no air base.
bool SetLocationAirBase(CityId city, int unit);

// Takes over what location `other` has (place, population, recruits, air base, hex) and empties it. Answers the hex's
// city id when the hex did not point to `other`, which is then left as it was.
std::optional<int> MergeLocations(CityId city, CityId other);

}  // namespace qv
