// What the supply steps keep asking about a side's units and depots.
#pragma once

#include <span>
#include <vector>

#include "game/data/game_record.h"
#include "game/data/ids.h"

namespace qv {

// The side's units in any state, by rising id. The scratch units of the path searches are left out.
std::vector<UnitId> UnitsOfSide(Side side);
// The side's cities that have a depot, by rising id.
std::vector<CityId> DepotsOfSide(Side side);
// The first of the cities that lie nearest to the unit; 0 when there are none.
CityId NearestCityOf(std::span<const CityId> cities, UnitId unit);

inline bool IsRefitting(UnitId unit) { return gGame.unitStatus[unit] == UnitStatus::Refit; }
// Whether the unit stands on a hex that has a supply path.
bool IsUnitOnTracedHex(UnitId unit);
// Whether it stands next to enemy ground.
bool IsUnitAtTheFront(UnitId unit);
// Whether it stands in a national supply source.
bool IsUnitAtNationalSource(UnitId unit);
// The unit that this one was broken down from; 0 for a whole unit and for the part that kept its record.
UnitId ParentUnitOf(UnitId unit);

}  // namespace qv
