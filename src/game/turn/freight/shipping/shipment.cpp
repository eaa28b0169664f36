// The choice between sea, rail and road, and what is lost on the way.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/freight_shipping.h"
#include "game/turn/freight/network/supplier_search.h"
#include "game/turn/freight/sea_routes.h"
#include "game/turn/freight/shipping/shipment.h"
#include "game/turn/supply/freight_ledger.h"

namespace qv {
namespace {

// Picks the way for one shipment and works out what is lost on it. Ship tries the sea first where
// the shipment prefers it, and otherwise, or when no convoy can sail, goes overland, where rail
// comes before trucks and may still hand the load back to the sea. ApplyFreightLosses is a
// separate step for the caller, to be taken after Ship, because it reads the loss rate that Ship
// leaves at the destination.
constexpr int kLongestRailRoute = 4999;

// A port beyond the western edge ships from the first column.
int SeaZoneOf(const city_s& port) { return GetHexSeaZone({std::max(port.x, 1), port.y}); }

bool HavePortPoints(const Shipment& shipment) {
  return gCities[shipment.source].portPoints > 0 && gCities[shipment.destination].portPoints > 0;
}

// A counted shipment also needs a source that is at least an export port, while an uncounted one
// can sail from any place with port points.
bool MayGoBySea(const Shipment& shipment) {
  return HavePortPoints(shipment) && (!shipment.counted || gCities[shipment.source].depot >= kDepotExportPort);
}

bool PrefersSea(const Shipment& shipment) {
  const bool sovietSource =
      shipment.sourceKind == kDepotNationalSource && gCities[shipment.source].player == kSideSoviet;
  return shipment.sourceKind == kDepotExportPort || sovietSource || !shipment.counted;
}

bool CanSail(const Shipment& shipment) {
  const city_s& from = gCities[shipment.source];
  const city_s& to = gCities[shipment.destination];
  return MayGoBySea(shipment) && AdjustType95Pool(from.player, 0, SeaZoneOf(from)) > 0 &&
         AreZonesLinked(SeaZoneOf(from), GetHexSeaZone(to.hex())) &&
         FindSeaRoute(from.hex(), to.hex(), nullptr, kLongSeaRouteBudget) != kNoSeaRoute;
}

// Works on its own copy and marks it as export, which makes Ship try the sea. ShipOverland never
// exports such a shipment again, so the two call each other once at most.
int ShipAsExport(Shipment shipment) {
  shipment.sourceKind = kDepotExportPort;
  return Ship(shipment);
}

int ShipOverland(const Shipment& shipment) {
  const city_s& from = gCities[shipment.source];
  const city_s& to = gCities[shipment.destination];
  const bool exported = shipment.sourceKind == kDepotExportPort;
  const auto byTruck = [&] { return exported ? 0 : ShipByTruck(shipment, /*insteadOfShips=*/false); };

  const bool hasStations = HexHasRail(from.hex()) && (HexHasRail(to.hex()) || HavePortPoints(shipment));
  if (!shipment.counted && !hasStations) return byTruck();
  // With no rail points at either end, the load sails if it can. Failing that, a donor for one of
  // the ends is enough to go on, and without any the answer is 0, with no attempt by truck.
  if (from.railPoints < 1 && to.railPoints < 1) {
    if (!exported && CanSail(shipment)) return ShipAsExport(shipment);
    if (FindRailPointsDonor(shipment.source) == 0 && FindRailPointsDonor(shipment.destination) == 0) return 0;
  }

  HexPath line;
  const int length = FindRailPath(from.hex(), to.hex(), &line, kUnlimitedRailBudget);
  // A line beyond 4,999 turns to the sea only if both ends have port value; otherwise the train
  // still takes it.
  const bool impractical = length == kNoPath || length > kLongestRailRoute;
  if (impractical && !exported && from.portValue > 0 && to.portValue > 0) return ShipAsExport(shipment);
  if (length < 1) return byTruck();
  // The start is added so that ShipByRail counts its traffic, interdiction and usage along with
  // the rest of the line.
  line.push_back(from.hex());
  return ShipByRail(shipment, line);
}

}  // namespace

bool SuffersFirstWinter(Side side) { return side == kSideAxis && DateIsBefore(1942, 4, 1); }

int Ship(const Shipment& shipment) {
  // Both are reset before any early return, so no loss rate or sea flag from an earlier shipment
  // can be taken for this one's.
  gCities[shipment.destination].lossRate = 0;
  gLastShipmentBySea = false;
  if (shipment.source == shipment.destination) return shipment.amount;
  if (shipment.amount < 1) return 0;
  if (PrefersSea(shipment) && MayGoBySea(shipment)) {
    const int zone = SeaZoneOf(gCities[shipment.source]);
    // Frozen Ladoga sends the load by truck and a frozen Sea of Azov stops it; in neither case is
    // rail tried afterwards.
    if (zone == kSeaZoneLadoga && IceStateWaterKind1() == kFrozenSolid) {
      return ShipByTruck(shipment, /*insteadOfShips=*/true);
    }
    if (zone == kSeaZoneAzov && IceStateWaterKind4() == kFrozenSolid) return 0;
    // Only an empty answer leads on overland. A convoy that lands 0 loads is a final result.
    if (const std::optional<int> carried = ShipBySea(shipment, zone)) return *carried;
  }
  return ShipOverland(shipment);
}

int ShipFreightBetweenLocations(CityId source, CityId destination, int amount, int sourceKind, bool counted) {
  if (!CityIds().contains(source) || !CityIds().contains(destination)) return 0;
  return Ship({source, destination, amount, sourceKind, counted});
}

int ApplyFreightLosses(CityId source, CityId destination, int amount, bool counted) {
  if (amount < 1) return 0;
  city_s& from = gCities[source];
  city_s& to = gCities[destination];

  // What the source lost earlier is passed on in proportion.
  const std::int64_t handled = std::int64_t{from.freightLost} + from.freight + amount;
  // With 100 lost earlier, 700 still in stock and 200 on the way, the shipment takes over 200 *
  // 100 / 1000 = 20 of the loss, and the source keeps 80. This needs the 200 to be gone from the
  // stock already.
  const int inherited = std::clamp(Fraction(amount, from.freightLost, handled), 0, amount);
  from.freightLost -= inherited;
  amount -= inherited;
  if (counted) LoseFreight(destination, inherited);
  if (amount < 1) return 0;

  // The roll is in thousandths: a 50 costs 500 of 10,000 loads. At least one load gets through the
  // bombing.
  const int bombed = std::min(Fraction(amount, RandomFromOne(to.lossRate), 1000), amount - 1);
  amount -= bombed;
  AddToLocationLedger(destination, bombed, LedgerColumn::Lost);
  if (counted) to.freightLost += bombed;
  if (!IsTemporaryPort(destination)) return amount;

  // A temporary port loses 10 percent plus 15 for each point of the hex's value: 40 percent at 2,
  // and everything from 6 upwards.
  const int swamped = std::min(Fraction(amount, 15 * HexByte52(to.hex()) + 10, 100), amount);
  LoseFreight(destination, swamped);
  return amount - swamped;
}

}  // namespace qv
