#pragma once

#include "game/data/names.h"

// What the map's menus and descriptions call the codes of hexes and cities.

namespace qv {

extern const NameTable<char16_t> gTerrainTitles;  // "Heavy Urban"
extern const NameTable<char16_t> gSeaZoneNames;
extern const NameTable<char16_t> gRoadQualityNames;
extern const NameTable<char16_t> gCityOwnerNames;  // by side
extern const NameTable<char16_t> gDepotTitles;     // by city_s::depot

// By city_s::temporaryPort, or this for a port that is one of the city's factories.
extern const NameTable<char16_t> gPortKindNames;
inline constexpr int kBuiltPortKind = 3;

}  // namespace qv
