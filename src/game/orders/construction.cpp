/*
 * Founds airfields and depots on the map, and starts or cancels depots and air base builds at
 * existing locations. Both kinds of founding go through EstablishLocation, which takes the first
 * blank record from 6000 up, has CreateLocation fill it and counts it towards the two new
 * locations of a turn. That limit and the ownership of the hex are tested in the CanEstablish
 * checks and not again when founding, so a caller asks those first.
 */
#include "game/orders/construction.h"

#include "engine/text/format.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/data/unit_codes.h"
#include "game/orders/map_queries.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/run_flags.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr CityId kFirstNewLocation = 6000;
constexpr int kNewLocationsPerTurn = 2;
constexpr int kAirfieldPopulation = -1;

bool CanEstablishLocationAt(Hex hex) {
  return gGame.newLocationsThisTurn < kNewLocationsPerTurn && HexOwner(hex) == gGame.side && !HexIsWater(hex);
}

// Named by the format and the next number of its kind; 0 when no record is free.
CityId EstablishLocation(Hex hex, std::u16string_view nameFormat, std::int16_t& established, int population) {
  for (const CityId slot : IdRange(kFirstNewLocation, kCitySlots)) {
    // A record is blank when both its x and its nation are unset; either one marks it as taken.
    if (gCities[slot].x > 0 || gCities[slot].nat > 0) continue;
    // The number is one above the count so far: with four depots established, the next is "Depot
    // #5".
    CreateLocation(slot, ToNarrow(Format(nameFormat, established + 1)), hex, population);
    // In the editor neither count moves, so locations placed there use up nothing of the turn's
    // allowance.
    if (!gEditorActive) {
      ++established;
      ++gGame.newLocationsThisTurn;
    }
    return slot;
  }
  return 0;
}

}  // namespace

bool CanEstablishAirfieldAt(Hex hex) { return CanEstablishLocationAt(hex) && HexTerrain(hex) != kTerrainMountain; }

bool CanEstablishDepotAt(Hex hex) {
  return CanEstablishLocationAt(hex) && HexHasRail(hex) && (gGame.adminPoints[gGame.side] > 0 || gEditorActive);
}

// Wipes the record first, so nothing of a former location survives in it. Nation and player come
// from the hex, and the hex is then linked back to the record.
void CreateLocation(CityId slot, std::string_view name, Hex hex, int population) {
  city_s& city = gCities[slot];
  city = {};
  city.name = name;
  city.x = hex.x;
  city.y = hex.y;
  city.nat = gHexes[hex].nation;
  city.player = static_cast<std::int16_t>(HexOwner(hex));
  city.pop = population;
  gHexes[hex].city = slot;
  UpdateCityMapLabel(slot);
}

bool EstablishAirfieldAt(Hex hex) {
  if (!IsPlayableCell(hex) || HexTerrain(hex) == kTerrainMountain || HexIsWater(hex)) return false;
  const CityId city = EstablishLocation(hex, u"Airfield #%d", gGame.airfieldsEstablished, kAirfieldPopulation);
  if (city != 0) OrderAirBaseBuild(city);
  return city != 0;
}

bool EstablishDepotAt(Hex hex, int priority) {
  if (!HexHasRail(hex)) return false;
  const CityId city = EstablishLocation(hex, u"Depot #%d", gGame.depotsEstablished, 0);
  if (city == 0) return false;
  gCities[city].priority = static_cast<std::int8_t>(priority);
  gCities[city].depot = kDepotRailyard;
  return true;
}

bool CanBuildDepotAtCity(CityId id) {
  const city_s& city = gCities[id];
  return city.player == gGame.side && gGame.adminPoints[gGame.side] > 0 && IsHexTraced(city.hex()) &&
         city.depot == kDepotNone && (HexHasRail(city.hex()) || city.portValue > 0);
}

void BuildDepotAtCity(CityId id) {
  city_s& city = gCities[id];
  // A port takes precedence over rail, so a location with both becomes an import port.
  city.depot = city.portValue > 0 ? kDepotImportPort : kDepotRailyard;
  city.priority = kMaxSupplyPriority;
  city.depotDetect = 0;
  // The player's choice for the city this turn, which the depot assist does not undo.
  gCitySupply[id].depotDecided = 1;
  AdjustAdminPoints(gGame.side, -1, /*refresh=*/true);
}

void DisbandDepot(CityId id) {
  gCities[id].depot = kDepotNone;
  gCities[id].priority = 0;
}

void OrderAirBaseBuild(CityId id) {
  gCities[id].abBuildPct = 1;
  // An expansion finds the base's unit in place and keeps it.
  if (gCities[id].abUnit < 1) CreateAirBaseUnit(id);
}

void CancelAirBaseBuild(CityId id) {
  city_s& city = gCities[id];
  city.abBuildPct = 0;
  // A base that already has a size keeps its unit and its damage, and loses just the pending
  // order.
  if (city.abSize > 0) return;
  // Disbanding comes before abUnit is cleared, since the id is read from there.
  if (city.abUnit > 0) DisbandUnit(city.abUnit);
  city.abDamage = 0;
  city.abUnit = 0;
}

}  // namespace qv
