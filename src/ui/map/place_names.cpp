/*
 * Holds the fixed display texts for the codes of terrain, seas, roads, owners, depots and ports,
 * and wraps each list in a name table. An entry's position is its code, so the order is part of
 * the data: a text put in the middle would rename all codes after it.
 */
#include "ui/map/place_names.h"

namespace qv {
namespace {

// Counted from 0: code 8 is "City" and code 10 is "Heavy Urban".
constexpr std::u16string_view kTerrains[] = {
    u"None",          u"Clear",       u"Water",  u"Rough", u"Mountain",    u"Swamp",
    u"Light Woods",   u"Heavy Woods", u"City",   u"Urban", u"Heavy Urban", u"Tundra",
    u"Bocage/Polder", u"Sand",        u"Desert", u"Ferry", u"Impassable",
};
constexpr std::u16string_view kSeaZones[] = {
    u"None",        u"Lake Ladoga",       u"Baltic Sea",   u"Black Sea", u"Azov Sea",
    u"Caspian Sea", u"Atlantic Ocean",    u"Barents Sea",  u"White Sea", u"Skagerrak-Kattegat",
    u"North Sea",   u"Mediterranean Sea", u"Adriatic Sea", u"Red Sea",   u"Persian Gulf",
};
constexpr std::u16string_view kRoadQualities[] = {u"Poor", u"Average", u"Good"};
constexpr std::u16string_view kOwners[] = {u"", u"Axis", u"Soviet", u"W. Allies"};
constexpr std::u16string_view kDepots[] = {u"", u"Railyard", u"Import Port", u"Export Port", u"National Source"};
// Codes 1 and 2 share a text, as do 4 and 5. "Port" must stay at index 3, the value of
// kBuiltPortKind.
constexpr std::u16string_view kPortKinds[] = {
    u"", u"temp port", u"temp port", u"Port", u"Mulberry Harbor", u"Mulberry Harbor",
};

}  // namespace

// constinit has the tables ready before any code runs, so other globals may use them during
// start-up.
constinit const NameTable<char16_t> gTerrainTitles{kTerrains};
constinit const NameTable<char16_t> gSeaZoneNames{kSeaZones};
constinit const NameTable<char16_t> gRoadQualityNames{kRoadQualities};
constinit const NameTable<char16_t> gCityOwnerNames{kOwners};
constinit const NameTable<char16_t> gDepotTitles{kDepots};
constinit const NameTable<char16_t> gPortKindNames{kPortKinds};

}  // namespace qv
