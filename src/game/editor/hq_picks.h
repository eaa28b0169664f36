#pragma once

#include <optional>
#include <string_view>

#include "game/data/ids.h"

// What the editor's HQ picker writes: a unit's higher HQ, location or renamed unit, an air group's base or air HQ.
// A picked row is a unit id, or kCityLocationBase + a location id.

namespace qv {

// The unit becomes a rename entry of `base` and takes its kind, motorization (at most 1) and guards status; its
// template too when it has none. `fromPickButton` also makes the rename valid on any turn.
void MakeRenameEntry(UnitId unit, UnitId base, bool fromPickButton);
// Places the unit at the location, off the map's hexes. An air base becomes the location's air base unless another
// unit stands there as its air base already.
void PlaceUnitAtLocation(UnitId unit, CityId city);

// The rows the air groups editor may pick: none (0), or a unit of the kind asked for. An air HQ must be allowed to
// serve as one, or, for a row click for an air HQ group (type 4), be any unit.
bool FitsAirBasePick(int row);
bool FitsAirHqPick(int row, AirGroupId group, bool rowClick);
// The air group moves to the base, with no transfer planned.
void SetAirGroupBase(AirGroupId group, UnitId base);

// The next unit or location whose name holds `needle` (ignoring case) after `current`: from a location, the later
// locations; from a unit, the later units and then every location; then from the start, units before locations.
// Row 0 of either is never a hit.
std::optional<int> FindNextHqPickerRow(int current, std::u16string_view needle);

}  // namespace qv
