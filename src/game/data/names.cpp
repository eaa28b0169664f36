/*
 * Turns numeric codes into display text by position: an entry's index is its code. Appending a
 * name is harmless to the others, but inserting, removing or reordering entries renames every code
 * after that point. The NameTable objects at the end are views over these arrays, so they copy no
 * text and take their size from the array. An empty result can mean a blank entry, such as side 4,
 * or a code outside the array.
 */
#include "game/data/names.h"

namespace qv {
namespace {

// clang-format off
constexpr std::string_view kSideNames[] = {
    "None", "Axis", "Soviet", "Neutral", "", "Allied Ctrl", "Soviet Ctrl",
};
// Blank entries such as 31 and 40 hold their places so that later codes keep their names: Sweden
// stays 41.
constexpr std::string_view kNationNames[] = {
    "None", "Germany", "Finland", "Italy", "Rumania", "Hungary", "Slovakia", "Bulgaria", "Czech", "Belgium",
    "Netherlands", "Poland", "Soviet Union", "USA", "RESERVE_1", "Britain", "Greece", "Norway", "Yugoslavia", "Canada",
    "India", "Australia", "Free French", "South Africa", "WA Italy", "Brazil", "Commonwealth", "France", "New Zealand",
    "Morocco", "Axis Generic", "", "Denmark", "Soviet Baltic Fleet", "Soviet Black Fleet", "Soviet Azov Fleet",
    "Soviet Caspian Fleet", "Vichy France", "America", "NEW", "", "Sweden", "Ireland", "Iceland", "Luxembourg",
    "Switzerland", "Andorra", "Albania", "Turkey", "Portugal", "Spain", "Iraq", "Algeria", "Tunisia", "Libya", "Egypt",
    "Syria", "Lebanon", "Transjordan", "Palestine", "Saudi Arabia", "Kuwait", "Iran", "Cyprus", "USMC",
};
// Runs parallel to kNationNames, 65 entries each, so a nation added to one needs its entry here at
// the same index. The texts are not unique: "Ira" stands at both 51 (Iraq) and 62 (Iran), so an
// abbreviation cannot be turned back into a code.
constexpr std::string_view kNationAbbrevs[] = {
    "-", "Ger", "Fin", "Ita", "Rum", "Hun", "Slo", "Bul", "Cze", "Bel", "Net", "Pol", "SU", "USA", "-", "Bri", "Gre",
    "Nor", "Yug", "Can", "Ind", "Aus", "FFr", "SA", "WAI", "Bra", "CW", "Fra", "NZ", "Mor", "AG", "-", "Den", "-", "-",
    "-", "-", "VFr", "Ame", "NEW", "", "Swe", "Ire", "Ice", "Lux", "Swz", "And", "Alb", "Tur", "Por", "Spa", "Ira",
    "Alg", "Tun", "Lib", "Egy", "Syr", "Leb", "Tjd", "Pls", "SAr", "Kwt", "Ira", "Cyp", "USN",
};
// The blank entry 0 lets a calendar month index the table without subtracting 1: month 5 gives
// "May".
constexpr std::u16string_view kMonthNames[] = {
    u"", u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec",
};
constexpr std::u16string_view kMonthFullNames[] = {
    u"", u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September", u"October",
    u"November", u"December",
};
constexpr std::u16string_view kTerrainNames[] = {
    u"NONE", u"CLEAR", u"WATER", u"ROUGH", u"MOUNTAIN", u"SWAMP", u"WOODS", u"FOREST", u"CITY", u"URBAN", u"HVY_URBAN",
    u"TUNDRA", u"BOCAGE/POLDER", u"SAND", u"DESERT", u"FERRY", u"IMPASSABLE",
};
// Unlike the terrain names, this list has no "none" entry: 0 is real weather, so a zeroed field
// reads as "Clear".
constexpr std::u16string_view kWeatherNames[] = {
    u"Clear", u"Rain", u"Heavy Rain", u"Cold", u"Snowfall", u"Blizzard",
};
constexpr std::u16string_view kGroundConditionNames[] = {
    u"Clear", u"Light Mud", u"Heavy Mud", u"Light Snow", u"Snow", u"Heavy Snow",
};
constexpr std::u16string_view kClimateZoneNames[] = {
    u"None", u"Polar", u"Humid Cold", u"Humid", u"Humid Warm", u"Temperate Humid", u"Temperate Dry", u"Arid Steppes",
    u"Arid Desert",
};
constexpr std::u16string_view kAirMassNames[] = {
    u"", u"Polar Maritime", u"Tropical Maritime", u"Arctic Maritime", u"Polar Continental", u"Tropical Continental",
};
// Same order as kAirMassNames: 4 is "Polar Continental" there and "cP" here.
constexpr std::u16string_view kAirMassCodes[] = {
    u"", u"mP", u"mT", u"mA", u"cP", u"cT",
};
// "none" appears twice, at 0 and at 26, so comparing the text does not tell these two codes apart.
constexpr std::string_view kObTypeNames[] = {
    "none", "Armor", "Mechanized", "Motorized Infantry", "Infantry", "Parachute", "Cavalry", "Artillery", "Anti-Tank",
    "Corp HQ", "Army HQ", "Army Group HQ", "Anti-Aircraft", "Mountain Infantry", "SP Artillery", "Engineer",
    "Construction", "Mortar", "Rocket", "Security", "Fort", "Machinegun", "Air base", "Partisan", "Air Landing",
    "Naval", "none",
};
constexpr std::string_view kObClassNames[] = {
    "none", "Combat", "HQ", "Support", "Partisan", "Multi-Role", "City Fort",
};
constexpr std::string_view kGroundClassGroupNames[] = {
    "", "Infantry", "Artillery", "SP Weapon", "Mech. Infantry", "Support", "Infantry Weapon", "Armored Cars",
    "SP Artillery", "AFV",
};
// Numbered from 0 with no placeholder, so a zeroed type reads as "aircraft cannon".
constexpr std::string_view kDeviceTypeNames[] = {
    "aircraft cannon", "man weapon", "squad weapon", "heavy squad weapon", "AA weapon", "light gun", "medium gun",
    "heavy gun", "flame", "AA Rocket", "naval gun", "air-to-air rocket", "incendiary bomb", "GP bomb/rocket", "factory",
    "drop tank", "RADAR detector", "RADAR jammer", "air navigation", "air RADAR", "ground RADAR", "ELINT", "balloon",
    "Flak", "Torpedo", "DP Gun", "ASW", "Mine", "Camera", "naval RADAR", "Armor",
};
constexpr std::string_view kAircraftTypeNames[] = {
    "Fighter", "Fighter Bomber", "Night Fighter", "Tactical Bomber", "Level Bomber", "Recon", "Jet Fighter", "EW",
    "Transport", "Patrol", "Float Plane", "Float Fighter", "Torpedo Bomber", "Airframe",
};
constexpr std::string_view kDepotKindNames[] = {
    "-", "Railyard", "Import Port", "Export Port", "National Src", "Storage",
};
// clang-format on

}  // namespace

// The extern declarations in the header give these const objects external linkage; without them
// each would be local to this file. Because constinit demands constant initialization, the tables
// are ready before any dynamic initializer runs. A code out of range yields a default string_view
// whose data() is null, so use the view with its length and not as a C string.
constinit const NameTable<char> gSideNames{kSideNames};
constinit const NameTable<char> gNationNames{kNationNames};
constinit const NameTable<char> gNationAbbrevs{kNationAbbrevs};
constinit const NameTable<char16_t> gMonthNames{kMonthNames};
constinit const NameTable<char16_t> gMonthFullNames{kMonthFullNames};
constinit const NameTable<char16_t> gTerrainNames{kTerrainNames};
constinit const NameTable<char16_t> gWeatherNames{kWeatherNames};
constinit const NameTable<char16_t> gGroundConditionNames{kGroundConditionNames};
constinit const NameTable<char16_t> gClimateZoneNames{kClimateZoneNames};
constinit const NameTable<char16_t> gAirMassNames{kAirMassNames};
constinit const NameTable<char16_t> gAirMassCodes{kAirMassCodes};
constinit const NameTable<char> gObTypeNames{kObTypeNames};
constinit const NameTable<char> gObClassNames{kObClassNames};
constinit const NameTable<char> gGroundClassGroupNames{kGroundClassGroupNames};
constinit const NameTable<char> gDeviceTypeNames{kDeviceTypeNames};
constinit const NameTable<char> gAircraftTypeNames{kAircraftTypeNames};
constinit const NameTable<char> gDepotKindNames{kDepotKindNames};

}  // namespace qv
