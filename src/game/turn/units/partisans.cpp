/*
 * Decides on the Axis turn which French and Italian hexes slip from Axis control.
 * BuildSecurityGrid fills the shared gAIMarkGrid, where a nonzero mark means that a home nation or
 * a nearby unit keeps the hex quiet. RunPartisanUprisings then scans the map and rolls for the
 * unmarked land hexes: France once enough of it or its capital is liberated, Italy once it has
 * surrendered. A roll can hand the hex to the Soviet side or, in France, use up its rail capacity
 * instead.
 */
#include "game/turn/units/partisans.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

// Both corners are included.
struct Zone {
  Hex northWest;
  Hex southEast;
};
// The rectangles do not overlap, so no hex counts towards two zones.
constexpr Zone kZonesOfFrance[] = {
    {{86, 182}, {116, 214}}, {{56, 190}, {85, 214}}, {{66, 216}, {85, 249}}, {{86, 216}, {110, 248}}};
constexpr int kHexesToLiberateZone = 10;
constexpr int kZonesToRise = 2;
// Its liberation alone brings out the resistance.
constexpr Hex kFrenchCapital{90, 198};
constexpr int kLastColumnOfResistance = 107;
constexpr Hex kNorthWestOfMaquis{86, 216};
constexpr Hex kNorthWestOfItalianResistance{152, 254};

constexpr NationId kSecureNations[] = {kNationGermany,    kNationRumania,     kNationHungary, kNationSlovakia,
                                       kNationYugoslavia, kNationSwitzerland, kNationSpain};
constexpr int kTerrainsThatRise[] = {kTerrainRough, kTerrainSwamp, kTerrainForest, kTerrainUrban, kTerrainHeavyUrban};

constexpr int kCombatValuePerSecurityPoint = 200;
constexpr int kSabotagedDoubleRailUsage = 60'000;
constexpr int kSabotagedRailUsage = 24'000;

// Ownership is not enough: the hex must also be traced, so a cut-off pocket does not count.
bool IsLiberated(Hex hex) { return HexOwner(hex) == kSideSoviet && IsHexTraced(hex); }

bool IsZoneLiberated(const Zone& zone) {
  int hexes = 0;
  for (int x = zone.northWest.x; x <= zone.southEast.x; ++x) {
    for (int y = zone.northWest.y; y <= zone.southEast.y; ++y) {
      const Hex hex{x, y};
      if (!HexIsWater(hex) && IsLiberated(hex) && HexNationIs(kNationFrance, hex) && !IsIsolatedLandHex(hex)) ++hexes;
    }
  }
  return hexes >= kHexesToLiberateZone;
}

bool IsSecureNation(NationId nation) {
  // Until Italy surrenders its hexes are marked as secure; afterwards only units nearby can keep
  // them quiet.
  if (nation == kNationItaly) return !gGame.nationSurrendered[kNationItaly];
  return std::ranges::find(kSecureNations, nation) != std::end(kSecureNations);
}

void SecureHomeNations() {
  const MapLimits& limits = gGame.mapLimits;
  for (int x = limits.west + 1; x <= limits.east; ++x) {
    for (int y = limits.north; y < limits.south; ++y) {
      if (gAIMarkGrid.contains(x, y) && IsSecureNation(gHexes(x, y).nation)) gAIMarkGrid(x, y) = 1;
    }
  }
}

// HQs get the least radius whatever their strength. The combat value must have been recomputed
// before this is called.
int SecurityRadius(UnitId id) {
  if (gUnits[id].hq > kHqNone) return 1;
  const int value = UnitEffectiveCombatValue(id, CombatRole::Attack, {.raw = true}) / kCombatValuePerSecurityPoint;
  const bool policesFrance = HexNationIs(kNationFrance, gUnits[id].hex()) && UnitNameContains(id, "Security");
  // A value of 1600 gives 8 points: radius 8 / 2 + 1 = 5 normally, but 2 * 8 + 1 = 17 for a
  // "Security" unit in France.
  return std::max(1, policesFrance ? 2 * value + 1 : value / 2 + 1);
}

void SpreadSecurity(Hex centre, int radius) {
  if (!gAIMarkGrid.contains(centre)) return;
  gAIMarkGrid[centre] = 1;
  for (int x = std::max(centre.x - radius, 0); x <= std::min(centre.x + radius, kMapColumns - 1); ++x) {
    for (int y = std::max(centre.y - radius, 0); y <= std::min(centre.y + radius, kMapRows - 1); ++y) {
      const Hex hex{x, y};
      // The loops cover a square; the step count trims it to the hexes really within the radius.
      if (hex == centre || MapHexSteps(centre, hex) > radius || !IsHexOnMap(hex)) continue;
      // Saturation matters where many units overlap: a mark that wrapped round to 0 would read as
      // unguarded.
      gAIMarkGrid[hex] = Saturate<std::uint8_t>(gAIMarkGrid[hex] + 1);
    }
  }
}

const city_s& CityAt(Hex hex) { return gCities.get(HexCityId(hex)); }

bool LiesSouthEastOf(Hex hex, Hex corner) { return hex.x >= corner.x && hex.y >= corner.y; }

bool IsUnguardedAxisHexOf(NationId nation, Hex hex) {
  return HexNationIs(nation, hex) && HexController(hex) == kSideAxis && CityAt(hex).abUnit < 1;
}

// The computer opponent is given no port that it has not fought for.
bool MayPartisansTake(Hex hex) { return !gGame.IsComputerRun(kSideSoviet) || CityAt(hex).portValue == 0; }

void SabotageRail(Hex hex) {
  // The difference is added so that usage ends at the fixed figure: with 5,000 used on a usable
  // rail hex, 55,000 more makes 60,000.
  AddRailUsage(hex, (HexRailUsable(hex) ? kSabotagedDoubleRailUsage : kSabotagedRailUsage) - gRailUsage[hex]);
}

void RollFrenchResistance(Hex hex) {
  if (hex.x > kLastColumnOfResistance || RandomFromOne(3) == 1) return;
  // South-east of the maquis corner this second draw is skipped, so hexes there act more often
  // than in the rest of France.
  if (!LiesSouthEastOf(hex, kNorthWestOfMaquis) && RandomFromOne(2) != 1) return;
  // Open terrain, or a port barred to the computer, does not end the matter: the hex loses rail
  // capacity instead.
  if (std::ranges::count(kTerrainsThatRise, HexTerrain(hex)) > 0 && MayPartisansTake(hex)) {
    SetHexControl(hex, kSideSoviet);
  } else {
    SabotageRail(hex);
  }
}

// Terrain plays no part here, and a failed roll has no effect at all.
void RollItalianResistance(Hex hex) {
  if (LiesSouthEastOf(hex, kNorthWestOfItalianResistance) && RandomFromOne(2) == 1 && MayPartisansTake(hex)) {
    SetHexControl(hex, kSideSoviet);
  }
}

}  // namespace

int CountLiberatedZones() { return static_cast<int>(std::ranges::count_if(kZonesOfFrance, IsZoneLiberated)); }

void BuildSecurityGrid(Side side) {
  // Marks are added up, so old ones must go first. Combat values are refreshed before the loop
  // because SecurityRadius depends on them.
  gAIMarkGrid.clear();
  RecomputeCombatValues();
  SecureHomeNations();
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    // Units in transport secure nothing.
    if (unit.player == side && unit.x > 0 && unit.loaded == kLoadedNone) SpreadSecurity(unit.hex(), SecurityRadius(id));
  }
}

void RunPartisanUprisings(Side side) {
  if (side != kSideAxis) return;
  // Judged before the scan, so hexes that rise during it cannot set off the rest of France in the
  // same call.
  const bool franceRises = CountLiberatedZones() >= kZonesToRise || IsLiberated(kFrenchCapital);
  const bool italyRises = gGame.nationSurrendered[kNationItaly];
  // Comes before the early return, so the grid is rebuilt on an Axis call even when neither
  // country rises.
  BuildSecurityGrid(side);
  if (!franceRises && !italyRises) return;

  const MapLimits& limits = gGame.mapLimits;
  for (int x = limits.west; x < limits.east; ++x) {
    for (int y = limits.north; y < limits.south; ++y) {
      const Hex hex{x, y};
      if (!gAIMarkGrid.contains(hex) || gAIMarkGrid[hex] != 0 || HexIsWater(hex)) continue;
      if (franceRises && IsUnguardedAxisHexOf(kNationFrance, hex)) RollFrenchResistance(hex);
      if (italyRises && IsUnguardedAxisHexOf(kNationItaly, hex)) RollItalianResistance(hex);
    }
  }
}

}  // namespace qv
