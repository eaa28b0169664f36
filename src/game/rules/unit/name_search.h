// Finding units, leaders and cities by name. Each search gives 0 when nothing matches.
#pragma once

#include <string_view>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// A unit in play whose full name is the text or, unless `exact`, makes up at least half of it; one on the map first.
UnitId FindUnitByName(std::string_view text, bool exact);
// A unit of the East Front box whose full name is the text or, unless `exact`, contains it.
UnitId FindEastFrontUnitByName(std::string_view text, bool exact);
// The nation's unit of that full name; failing that, unless `exactOnly`, the last whose name contains the text.
UnitId FindUnitOfNationByName(NationId nation, std::string_view text, bool exactOnly);
// The same among the leaders of a nation, or of any with nation 0.
LeaderId FindLeaderByName(NationId nation, std::string_view text, bool exactOnly);
// The first city whose name contains the text.
CityId FindCityByName(std::string_view text);
// The first other unit on the unit's hex whose full name contains the text and, with `sameGuards`, that has the
// unit's Guards status: a partner for it, never the unit itself.
UnitId FindUnitInHexByName(UnitId unit, std::string_view text, bool sameGuards);

// The units on the hex whose full name contains the text: all, those with move points left, and Guards among those.
int CountUnitsAtHexNamed(Hex hex, std::string_view text);
int CountMovableUnitsAtHexNamed(Hex hex, std::string_view text);
int CountMovableGuardsUnitsAtHexNamed(Hex hex, std::string_view text);

}  // namespace qv
