/*
 * Tells whether a hex lies in a given country or area, judged by the nation in its record, by
 * fixed columns and rows, or by both. Rows grow southward, so a northern limit is a highest y.
 * Tests that go through IsLandOf or IsLandBetween reject water, while the plain nation tests
 * accept it.
 */
#include "game/rules/hex/map_areas.h"

#include <algorithm>
#include <initializer_list>

#include "game/data/sides.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

// Row 214 itself is still north; the southern test for the same nation starts at row 215, so no
// hex passes both.
constexpr int kLastRowOfNorthernFrance = 214;
constexpr int kLastRowOfItaly = 286;

bool IsHexOfAny(Hex hex, std::initializer_list<NationId> nations) {
  return std::ranges::find(nations, gHexes.get(hex).nation) != nations.end();
}

bool IsLandOf(NationId nation, Hex hex) { return HexNationIs(nation, hex) && !HexIsWater(hex); }

bool IsLandBetween(Hex hex, Hex northWest, Hex southEast) {
  return hex.x >= northWest.x && hex.x <= southEast.x && hex.y >= northWest.y && hex.y <= southEast.y &&
         !HexIsWater(hex);
}

}  // namespace

bool HexNationIs(NationId nation, Hex hex) { return gHexes.get(hex).nation == nation; }
bool IsHexNation4(Hex hex) { return HexNationIs(kNationRumania, hex); }
bool IsHexNation5(Hex hex) { return HexNationIs(kNationHungary, hex); }
bool IsHexNation7(Hex hex) { return HexNationIs(kNationBulgaria, hex); }
bool IsHexNation18(Hex hex) { return HexNationIs(kNationYugoslavia, hex); }

bool IsHexOfRestrictedNation(Hex hex) {
  return IsHexOfAny(hex, {kNationNorway, kNationYugoslavia, kNationSweden, kNationSwitzerland, kNationSpain});
}

bool IsLandHexOfNation1(Hex hex) { return IsLandOf(kNationGermany, hex); }
bool IsLandHexOfNation15(Hex hex) { return IsLandOf(kNationBritain, hex); }
bool IsHexNation27North(Hex hex) { return hex.y <= kLastRowOfNorthernFrance && IsLandOf(kNationFrance, hex); }

// Water counts in the five listed nations but not in nation 27, whose part goes through IsLandOf.
bool IsHexNation27NorthOrListed(Hex hex) {
  return IsHexNation27North(hex) ||
         IsHexOfAny(hex, {kNationGermany, kNationBelgium, kNationNetherlands, kNationDenmark, kNationLuxembourg});
}

bool IsHexNation27Outside117to122x247to259(Hex hex) {
  return hex.y > kLastRowOfNorthernFrance && IsLandOf(kNationFrance, hex) && !IsHexInBox117to122x247to259(hex);
}

bool IsHexInBox117to122x247to259(Hex hex) { return IsLandBetween(hex, {117, 247}, {122, 259}); }
bool IsHexInBox115to123x261to279(Hex hex) { return IsLandBetween(hex, {115, 261}, {123, 279}); }
bool IsHexInBox137to155x284to296(Hex hex) { return IsLandBetween(hex, {137, 284}, {155, 296}); }

// The second box starts at row 284, so with the limit at 286 it takes out only rows 284 to 286.
bool IsHexNation3OutsideBoxes(Hex hex) {
  return hex.y <= kLastRowOfItaly && IsLandOf(kNationItaly, hex) && !IsHexInBox115to123x261to279(hex) &&
         !IsHexInBox137to155x284to296(hex);
}

bool IsHexSouthernLand(Hex hex) {
  // West of column 132 the area starts at row 292, elsewhere at row 321: (131, 300) can pass,
  // (132, 300) cannot.
  return ((hex.x < 132 && hex.y > 291) || hex.y > 320) && IsHexOnMap(hex) && !HexIsWater(hex);
}

bool IsSouthernClearOrDesertHex(Hex hex) {
  const int terrain = HexTerrain(hex);
  if (terrain == kTerrainDesert) return true;
  // Clear hexes need row 319 or beyond west of column 132, and row 321 or beyond elsewhere.
  return terrain == kTerrainClear && IsHexSouthernLand(hex) && gHexControl[hex].fortPoints < 1 &&
         (hex.y > 318 || hex.x > 135);
}

}  // namespace qv
