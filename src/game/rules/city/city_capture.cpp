/*
 * Hands a city to the side that takes its hex, in a fixed sequence. CaptureCityInHex changes the
 * owner first, so the later steps take the loser from OtherSide and not from the city. A site that
 * was nothing but a vanished depot is erased at once. Any other city passes through depots,
 * stocks, trucks, the victory record and installations, each step reading fields that a later one
 * resets.
 */
#include "game/rules/city/city_capture.h"

#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/factory/factory_changes.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/city/city_damage.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/undo.h"
#include "game/state/run_flags.h"
#include "game/turn/freight/depot_capture.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/victory/victory_rules.h"

namespace qv {
namespace {

// city_s::temporaryDepot
constexpr int kDepotInOpenCountry = 1;
constexpr int kDepotAtBeachhead = 2;

// Caps the freight counted at a national source, before the quarter is taken.
constexpr int kMostFreightLostAtSource = 50'000;
constexpr int kIdleTrucksLostPercent = 5;
constexpr int kBusyTrucksLostPercent = 1;
// Must equal kCaptureDamage: DamageCityFactories compares against that value to tell a capture
// from ordinary damage.
constexpr int kFactoryDamageOnCapture = 101;
constexpr int kCapturedPortPriority = 3;

bool HasFieldWorks(const city_s& city) { return city.temporaryDepot == kDepotAtBeachhead || city.abUnit > 0; }

// A location that was founded for a depot which is gone, and is nothing else.
bool IsAbandonedSite(const city_s& city) {
  return !HasFieldWorks(city) && city.temporaryDepot == kDepotInOpenCountry && city.depot == kDepotNone && city.pop < 1;
}

void CaptureDepots(CityId id) {
  city_s& city = gCities[id];
  if (HasFieldWorks(city)) {
    // With the value at 0, TakeOverInstallations finds no port here and sets up no import depot.
    if (city.temporaryPort) city.portValue = 0;
    city.temporaryDepot = 0;
    city.temporaryPort = 0;
    CaptureDepot(id);
  }
  if (city.depot > kDepotNone) {
    CaptureDepot(id);
    city.depot = kDepotNone;
  }
}

// The freight is written off at the city that sent it or, failing that, against the loser's pools.
void WriteOffFreight(const city_s& city, Side loser, bool wasNationalSource) {
  CityId source = city.freightSource;
  // Berlin stands in for an Axis city without a source. When Berlin itself has just fallen it
  // already belongs to the captor, so the next test fails and the pools pay.
  if (source == 0 && loser == kSideAxis && IsHexOnMap(CityHex(kCityBerlin))) source = kCityBerlin;
  if (source > 0 && gCities.get(source).player == loser) {
    gCities[source].freightLost += city.freight;
    return;
  }
  // Fuel, supply and armaments each lose a quarter. Freight of 80,000 costs 20,000 of each, but
  // only 12,500 at a national source, where 50,000 is the most that counts.
  const int share = (wasNationalSource ? std::min(city.freight, kMostFreightLostAtSource) : city.freight) / 4;
  AdjustFuelPool(loser, -share);
  AdjustSupplyPool(loser, -share);
  std::int32_t& armaments = gGroundPools[MainNationOf(loser)][FindGroundElementKindOfType(kClassArmaments)];
  armaments = std::max(armaments - share, 0);
}

// Both parts are random. With freight 1,000, store 500 and divisor 10, the draws are below 100 and
// below 50.
int SalvagedStore(int freight, int store, int storeDivisor) {
  const int fromFreight = RandomBelow(freight / 10);
  return fromFreight + RandomBelow(store / storeDivisor);
}

void CityCaptureStocks(city_s& city, Side loser, bool wasNationalSource) {
  if (loser != kSideNone) WriteOffFreight(city, loser, wasNationalSource);
  city.depot = kDepotNone;
  city.freightLost = 0;
  city.supplyStore = SalvagedStore(city.freight, city.supplyStore, 10);
  city.fuelStore = SalvagedStore(city.freight, city.fuelStore, 5);
  // Cleared last, because the write-off and both salvage draws still read it.
  city.freight = 0;
}

void EvacuateTrucks(int trucks, int lostPercent, Side loser) {
  // The product is taken in 64 bits so that it cannot overflow, and the loss rounds down: of 30
  // idle trucks at 5 percent 1 is lost and 29 return to the pool; fewer than 20 lose none.
  const int lost = static_cast<int>(std::int64_t{trucks} * lostPercent / 100);
  AdjustType108Pool(loser, trucks - lost);
  for (int i = 0; i < lost; ++i) RecordElementLoss(0, 0, FindElementType108(), loser, Casualty::Killed, true);
}

void CityCaptureLosses(city_s& city, Side loser) {
  if (loser != kSideNone) {
    EvacuateTrucks(city.trucks, kIdleTrucksLostPercent, loser);
    EvacuateTrucks(city.trucksUsed, kBusyTrucksLostPercent, loser);
  }
  city.trucks = 0;
  city.trucksUsed = 0;
}

// The new owner has to be in place before DamageCityFactories, which eliminates units of any other
// player in the city. A port of value 7 comes out with value 1 and an import depot.
void TakeOverInstallations(CityId id, Side side) {
  city_s& city = gCities[id];
  city.player = static_cast<std::int16_t>(side);
  city.linkedToMain = 0;
  CaptureAirBase(id);
  ExecuteCityFactoryMoves(id);
  DamageCityFactories(id, kFactoryDamageOnCapture);
  city.portPoints = 0;
  if (city.portValue > 0) {
    city.depot = kDepotImportPort;
    city.portValue = 1;
    city.priority = kCapturedPortPriority;
  }
}

}  // namespace

void CaptureCityInHex(Hex hex, Side side) {
  const CityId id = HexCityId(hex);
  if (id == 0 || gCities[id].player == side) return;
  city_s& city = gCities[id];
  // Read now, since CaptureDepots resets the depot type.
  const bool wasNationalSource = city.depot == kDepotNationalSource;
  gUndoAllowed = false;
  gHexControl[hex].fortPoints = 0;
  city.player = static_cast<std::int16_t>(side);
  if (!gEditorActive) SurrenderUnitsAtCity(id);

  if (IsAbandonedSite(city)) {
    // The depot is dealt with while the record still holds its data; then the hex loses its link
    // and the record is blanked.
    CaptureDepot(id);
    gHexes[hex].city = 0;
    city = {};
    return;
  }
  CaptureDepots(id);
  CityCaptureStocks(city, OtherSide(side), wasNationalSource);
  CityCaptureLosses(city, OtherSide(side));
  RecordVictoryCityCapture(id, side);
  TakeOverInstallations(id, side);
  if (id == kCityBerlin) CheckSuddenVictory();
}

}  // namespace qv
