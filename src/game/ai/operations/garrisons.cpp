/*
 * Puts garrisons on hexes that matter to the side to move: blocks of the map, ferry banks, key
 * cities and single points of the front. Each entry point filters hexes by control, supply and
 * enemy contact, then leaves the choice and movement of units to the AI helpers. Key cities reuse
 * the block routine for their surroundings and need the influence maps built first.
 */
#include "game/ai/operations/garrisons.h"

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_pickers.h"
#include "game/ai/unit_values.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kFerryRowsFrom = 121;  // the ferries of the north are left to the fleets
constexpr int kReinforceDistance = 20;

// A garrison wherever the hex touches the enemy.
void GarrisonIfAtEnemy(Hex hex) {
  if (HexAdjacentToEnemyHex(hex, gGame.side)) AIGarrisonHex(hex, false);
}

// Reinforced when an enemy combat unit stands on or next to it, else garrisoned when it touches the enemy.
void ReinforceOrGarrison(Hex hex) {
  if (HexInEnemyZoc(hex, gGame.side)) {
    AIReinforceHex(hex, 0, kReinforceDistance);
  } else {
    GarrisonIfAtEnemy(hex);
  }
}

// A bank that counts: traced land on the map held by the side.
bool IsTracedBankOf(Hex hex, Side side) {
  // The map test stands first because a hexside of an edge hex can lead off the map, where the
  // other lookups have nothing to read.
  return IsHexOnMap(hex) && HexController(hex) == side && IsHexTraced(hex) && !HexIsWater(hex);
}

void GarrisonFerryBanks(Hex ferry, Side side) {
  const Side enemy = OtherSide(side);
  // Without a traced enemy bank nothing is garrisoned; with one, each traced bank of the side is.
  if (!AnyHexside(ferry, [enemy](const Hexside& edge) { return IsTracedBankOf(edge.to, enemy); })) return;
  for (const Hexside& edge : Hexsides(ferry)) {
    if (IsTracedBankOf(edge.to, side)) AIGarrisonHex(edge.to, false);
  }
}

void GarrisonKeyCity(CityId city, Side side) {
  if (city <= 0 || gCities[city].player != side) return;
  const Hex hex = CityHex(city);
  // Zero enemy influence at the city ends the work before the distance search and the block scan.
  if (gAIInfluence.get(hex).get(OtherSide(side)) == 0) return;
  if (DistanceToNearestEnemy(hex, side, 10) < 10) AIGarrisonHex(hex, true);
  // The band leaves out its far corner, so a city at 100, 100 has columns and rows 98 to 101
  // scanned.
  GarrisonHexBand({hex.x - 2, hex.y - 2}, {hex.x + 2, hex.y + 2}, GarrisonPattern::Whole);
}

}  // namespace

void GarrisonHexBand(Hex northWest, Hex southEast, GarrisonPattern pattern) {
  const int width = southEast.x - northWest.x;
  const int height = southEast.y - northWest.y;
  // An empty block ends here, which also keeps the height from being zero in the division below.
  if (width <= 0 || height <= 0) return;
  for (int x = northWest.x; x < southEast.x; ++x) {
    for (int y = northWest.y; y < southEast.y; ++y) {
      const Hex hex{x, y};
      if (!MapGrid<bool>::contains(hex) || gAINoGoCache.get(hex)) continue;
      if (pattern == GarrisonPattern::Whole) {
        GarrisonIfAtEnemy(hex);
      } else if (pattern == GarrisonPattern::Diagonal && x >= northWest.x + width * (y - northWest.y) / height) {
        // The western limit moves east with each row, in whole numbers: in a block 10 wide and 4
        // high, the second row starts 2 columns in and the fourth row 7.
        ReinforceOrGarrison(hex);
      }
    }
  }
}

void GarrisonFerryHexBanks(Side side) {
  for (int point = 1; point < gFrontPointCount; ++point) {
    const Hex hex = gFrontPoints[point].hex;
    if (hex.y >= kFerryRowsFrom && HexTerrain(hex) == kTerrainFerry) GarrisonFerryBanks(hex, side);
  }
}

void FillFrontPointHex(Hex hex, UnitId hq, int mode) {
  const Side hqSide = hq > 0 ? gUnits[hq].player : gGame.side;
  hexUnitList_s units;
  if (ListSideUnitsInHex(hex, gGame.side, &units) > 0) {
    // A manned hex gets no new unit. Only the first unit listed decides whether the line is
    // carried on.
    if (gUnits[units.ids[0]].hhq != hq) AIExtendLineFromUnitHex(units.ids[0]);
    return;
  }
  const UnitId unit =
      gAIMotorizedAllowance < 2 ? PickFrontUnitForHex(hex, hq, mode) : PickUnitForFrontPoint(hex, hq, 0);
  // With no unit found, or a move that fails, there is no strike and no extension, since both
  // start from the unit's arrival in the hex.
  if (unit <= 0 || !AIMoveUnitInto(unit, hex)) return;
  if (HexInEnemyZoc(hex, hqSide)) AIStrikeFromHex(hex, hqSide, 0);
  if (gUnits[unit].hhq != hq) AIExtendLineFromUnitHex(unit);
}

void ReinforceKeyCities() {
  if (gGame.IsCampaign()) return;
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  ComputeAIUnitStrengths();
  // The maps must be built before the loop, as GarrisonKeyCity reads gAIInfluence.
  BuildInfluenceMaps(side, 0, enemy);
  // The enemy's objectives are gone through as well, because the side may hold some of them.
  for (const Side owner : {side, enemy}) {
    for (const CityId city : gGame.objectiveCity[owner]) GarrisonKeyCity(city, side);
  }
}

}  // namespace qv
