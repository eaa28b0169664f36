/*
 * Opens supply ports at beachheads, and closes them and the temporary depots again.
 * MakeTemporaryPort either founds a city record for an empty hex or marks the town already there,
 * and the mark in temporaryPort later decides how the port closes. A site on open beach is wiped
 * and its slot freed unless it has an air unit; a town only loses the mark. The link from hex to
 * city has to change together with the city record.
 */
#include "game/rules/city/temporary_sites.h"

#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/ships.h"
#include "game/rules/naval/task_forces.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// city_s::temporaryPort
constexpr int kPortOnOpenBeach = 1;
constexpr int kPortInTown = 2;
// city_s::temporaryDepot
constexpr int kDepotAtBeachhead = 2;

constexpr CityId kLastScenarioCity = 4000;
constexpr int kLoadsPerCargoShip = 1000;
constexpr int kLoadsPerTruck = 4;

bool HasHarbour(const city_s& city) {
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (city.factory[slot] == kElementPort && city.fNum[slot] > 0) return true;
  }
  return false;
}

void OpenBeachDepot(city_s& city, int portKind) {
  city.temporaryPort = static_cast<std::uint8_t>(portKind);
  city.depot = kDepotImportPort;
  city.priority = kMaxSupplyPriority;
}

CityId FoundBeachPort(Hex hex, Side side, NationId nation) {
  const CityId id = FindFreeCitySlotFromTop();
  if (id == 0) return 0;
  city_s& city = gCities[id];
  // Clearing first removes whatever an earlier site left in the slot; the owner, nation and
  // position set below mark it as taken.
  city = {};
  city.name = "temporary port";
  city.player = static_cast<std::int16_t>(side);
  city.nat = static_cast<std::int16_t>(nation);
  city.x = hex.x;
  city.y = hex.y;
  OpenBeachDepot(city, kPortOnOpenBeach);
  gHexes[hex].city = id;
  return id;
}

// The trucks go back to the pool, and the freight that they were made of to the city that sent it.
void AbandonSite(CityId id) {
  city_s& site = gCities[id];
  // The figures are read before the record is wiped. With trucks at 5 and trucksUsed at 3, 8
  // trucks go back and the source city gains 32 freight, unless the source is this site or no
  // valid city.
  const int trucks = site.trucks + site.trucksUsed;
  const CityId source = site.freightSource;
  ReturnTrucksToPool(trucks, site.player);
  if (HexCityId(site.hex()) == id) gHexes[site.hex()].city = 0;
  site = {};
  if (source == id || !CityIds().contains(source)) return;
  gCities[source].freight += kLoadsPerTruck * trucks;
  AddToLocationLedger(source, kLoadsPerTruck * trucks, LedgerColumn::Received);
}

void ClosePort(CityId id) {
  city_s& city = gCities[id];
  if (city.temporaryPort == kPortOnOpenBeach) {
    if (city.abUnit < 1) return AbandonSite(id);
    city.name = "temporary air base";
  }
  city.temporaryPort = 0;
  city.depot = CityHexHasRail(id) ? kDepotRailyard : kDepotNone;
}

}  // namespace

bool IsTemporaryPort(CityId city) {
  const int kind = gCities.get(city).temporaryPort;
  return kind == kPortOnOpenBeach || kind == kPortInTown;
}

CityId FindFreeCitySlotFromTop() {
  for (CityId id = kCitySlots - 1; id > kLastScenarioCity; --id) {
    const city_s& city = gCities[id];
    // A slot is free only when all three are below 1, so a record in use must keep at least one of
    // them positive.
    if (city.x < 1 && city.nat < 1 && city.player < 1) return id;
  }
  return 0;
}

void MakeTemporaryPort(Hex hex, Side side, NationId nation, UnitId taskForce) {
  if (!IsPlayableCell(hex)) return;
  CityId id = HexCityId(hex);
  if (id == 0) {
    id = FoundBeachPort(hex, side, nation);
    if (id == 0) return;
  } else if (!HasHarbour(gCities[id])) {
    // A town with a port element of its own keeps its depot settings and gets no mark here, so it
    // is not closed later as a temporary port.
    OpenBeachDepot(gCities[id], kPortInTown);
  }
  gCities[id].portValue = kTemporaryPortValue;
  // This replaces the city's freight instead of adding to it: 3 cargo ships set it to 3000.
  if (taskForce > 0) gCities[id].freight = kLoadsPerCargoShip * ShipsOf(taskForce, ShipKind::Cargo).num;
  CreateAirBaseForCity(id, taskForce);
}

void RemoveTemporaryDepots(Side side) {
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player != side || city.temporaryDepot == 0 || city.freight != 0) continue;
    // A beachhead, an air unit or inhabitants keep the city record, and only the depot mark goes.
    if (city.temporaryDepot == kDepotAtBeachhead || city.abUnit > 0 || city.pop > 0) {
      city.temporaryDepot = 0;
    } else {
      AbandonSite(id);
    }
  }
}

bool RemoveEmptyTemporaryPorts(Side side) {
  bool closed = false;
  for (CityId id : CityIds()) {
    if (gCities[id].player != side || !IsTemporaryPort(id)) continue;
    // The side's own task force counts too, or a port would close in the moment that it is opened.
    if (HasNavalTaskForceNear(CityHex(id), OtherSide(side)) || HasNavalTaskForceNear(CityHex(id), side)) continue;
    ClosePort(id);
    closed = true;
  }
  return closed;
}

}  // namespace qv
