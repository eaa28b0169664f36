// Which location ships freight to another.

#include <algorithm>
#include <cstdint>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/frontend.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/network/rail_survey.h"
#include "game/turn/freight/network/supplier_search.h"
#include "game/turn/freight/sea_routes.h"

namespace qv {
namespace {

// Scores are in hexes, and the lowest wins.
constexpr int kUnacceptable = 9999;
// Stands for no usable route. FavourShipping hands it on undivided, and IsBetter refuses it like
// any score from kUnacceptable up.
constexpr int kOutOfQuestion = 99'999;
constexpr int kWorthLendingRailPoints = 500;

constexpr int kAmpleFreight = 2000;
constexpr int kHoardedFreight = 10'000;
constexpr int kLightlyUsedSource = 1000;
constexpr int kFarthestReused = 50;
constexpr int kFarthestReusedOffRail = 10;

// Looks at the neighbouring hexes, not at the hex itself. The map test comes first, so that the
// rail tables are read only for hexes on the map.
bool HasUncloggedRailBeside(Hex hex) {
  return AnyHexside(hex, [](const Hexside& edge) {
    return IsHexOnMap(edge.to) && HexHasRail(edge.to) && gRailUsage[edge.to] < kSingleTrackCapacity;
  });
}

// One search for a supplier on behalf of one asking location. Run tries the last supplier first
// and otherwise scans the locations: IsCandidate filters them, Consider scores them, and the
// lowest score so far stays in found_ and best_. The search has side effects: it can clear the
// asker's freightSource, clear temporaryDepot at candidates and borrow rail points.
class SourceSearch {
 public:
  explicit SourceSearch(CityId location)
      : id_(location),
        asker_(gCities[location]),
        lines_(asker_.hex()),
        offRail_(gSupplyTrace.get(asker_.hex()) >= kTracePerMovePoint),
        portZone_(asker_.depot == kDepotImportPort && asker_.portValue > 0 ? SeaZoneOf(asker_) : kSeaZoneNone),
        hasShips_(portZone_ > 0 && AdjustType95Pool(asker_.player, 0, portZone_) > 0) {}

  // May be run again after finding nothing.
  CityId Run(int amount) {
    amount_ = amount;
    // An unusable supplier is erased from the asker. One that is usable but fails CanReuse stays
    // recorded while the full scan looks for a better one.
    if (const CityId last = asker_.freightSource; !IsStillUsable(last)) {
      asker_.freightSource = 0;
    } else if (CanReuse(last)) {
      return last;
    }
    gFrontend->KeepAliveIfDue();
    // Held across both scans, so that they share one list.
    const LocationList locations;
    // A location without a depot asks as a rail yard. The second scan lets an import port, or a
    // higher kind, ask as a yard when the first found nothing.
    Scan(locations, std::max<int>(asker_.depot, kDepotRailyard));
    if (found_ == 0 && asker_.depot >= kDepotImportPort) Scan(locations, kDepotRailyard);
    return found_;
  }

 private:
  static int SeaZoneOf(const city_s& city) { return GetHexSeaZone(city.hex()); }
  static bool InLogistics() { return gGame.mapMode == MapMode::Logistics; }

  int DistanceTo(CityId id) const { return MapHexSteps(asker_.hex(), CityHex(id)); }
  // Equal distance is not nearer, so the earlier find keeps its place.
  bool IsNearerThanFound(CityId id) const { return found_ == 0 || DistanceTo(id) < DistanceTo(found_); }
  bool SharesNumber(CityId id) const { return gCitySupply[id].network == gCitySupply[id_].network; }
  bool SharesZone(CityId id) const { return gTraceSource.get(CityHex(id)) == gTraceSource.get(asker_.hex()); }
  // In Logistics mode the supply trace zone decides, otherwise the network number.
  bool SharesNetwork(CityId id) const { return InLogistics() ? SharesZone(id) : SharesNumber(id); }
  bool IsInPortZone(const city_s& city) const { return portZone_ > 0 && SeaZoneOf(city) == portZone_; }
  bool HasRailPointsWith(const city_s& city) const { return asker_.railPoints > 0 || city.railPoints > 0; }
  bool IsImportFrom(const city_s& city) const {
    return asker_.depot == kDepotImportPort && city.depot == kDepotExportPort;
  }

  bool IsStillUsable(CityId id) const {
    if (!CityIds().contains(id) || id == id_) return false;
    const city_s& source = gCities[id];
    if (source.player != asker_.player || source.freight < amount_ || source.priority >= asker_.priority) return false;
    // A source with another network number is accepted only for an import port fed by an export
    // port on the same sea.
    if (!SharesNumber(id) && !(IsImportFrom(source) && SeaZoneOf(source) == SeaZoneOf(asker_))) return false;
    const bool canLoad =
        asker_.depot == kDepotImportPort ? source.portPoints > 0 : HasUncloggedRailBeside(source.hex());
    // Freight of ten times the committed count is enough: with 150 committed, 1500 loads pass, and
    // 2000 pass regardless. This matters only for a source that is not of a higher depot kind than
    // the asker.
    const bool canSpare = source.freight >= 10 * std::int64_t{source.commitCount} || source.freight >= kAmpleFreight;
    return canLoad && (source.depot > asker_.depot || (amount_ >= 1 && canSpare)) && SharesNetwork(id) &&
           !HexInEnemyZoc(source.hex(), source.player);
  }

  bool CanReuse(CityId id) const {
    const city_s& source = gCities[id];
    // Comes before the test below, which asks for rail points at either end.
    if (source.depot == kDepotNationalSource) BorrowRailPoints(id);
    return source.depot > asker_.depot && source.freight > 0 && HasRailPointsWith(source) &&
           DistanceTo(id) <= (offRail_ ? kFarthestReusedOffRail : kFarthestReused);
  }

  // `kind` is the kind of depot as which the location asks.
  void Scan(const LocationList& locations, int kind) {
    for (CityId id : locations.All()) {
      if (!IsCandidate(id, kind)) continue;
      gCities[id].temporaryDepot = 0;
      Consider(id, kind);
    }
  }

  // A promising candidate gets rolling stock, even when its priority rules it out.
  void Consider(CityId id, int kind) {
    // A candidate that is ruled out or out of range goes on only if it is short of rail points.
    // IsBetter tests the priority again, so borrowing does not make a ruled-out one the supplier.
    if ((IsRuledOut(id) || lines_.IsKnownOutOfRange(id)) && !NeedsRailPoints(id, kind)) return;
    const int overland = FavourStock(id, RouteLength(id, kind));
    if (NeedsRailPoints(id, kind) && overland < std::min(best_, kWorthLendingRailPoints)) BorrowRailPoints(id);
    // The discount for shipping comes after the lending decision, which therefore rests on the
    // overland score alone.
    const int score = FavourShipping(id, overland);
    if (!IsBetter(id, kind, score)) return;
    found_ = id;
    best_ = score;
  }

  bool IsBetter(CityId id, int kind, int score) const {
    if (IsRuledOut(id) || score >= kUnacceptable || score > best_) return false;
    // On equal scores the nearer location wins. The tests that may search for a route come last,
    // so they run just for candidates that would otherwise win.
    return (score < best_ || IsNearerThanFound(id)) && IsReachable(id, kind, score) && CanReceiveFrom(id);
  }

  bool IsRuledOut(CityId id) const { return gCities[id].priority >= asker_.priority; }

  static bool NeedsRailPoints(CityId id, int kind) {
    const city_s& city = gCities[id];
    return kind != kDepotImportPort && city.depot != kDepotExportPort && city.railPoints < kFewRailPoints;
  }

  // Freight flows sideways or up the chain only out of a full and idle location that matters less.
  bool MayGiveUpFreight(const city_s& city) const {
    // A higher depot kind may serve an asker of equal priority here, although IsRuledOut later
    // refuses it as the supplier.
    if (city.depot > asker_.depot) return city.priority <= asker_.priority;
    const bool idle = city.commitCount <= 0 || (city.depot == kDepotNone && asker_.depot == kDepotRailyard);
    return idle && city.priority < asker_.priority && city.depot != kDepotImportPort && city.freight >= kAmpleFreight;
  }

  bool IsCandidate(CityId id, int kind) const {
    const city_s& city = gCities[id];
    // Even a request for 0 loads demands kLeastCandidateFreight.
    if (city.freight < std::max(amount_, kLeastCandidateFreight) || city.player != asker_.player) return false;
    if (id == id_ || !MayGiveUpFreight(city) || !IsHexTraced(city.hex())) return false;
    if (!SharesNumber(id) && !(IsImportFrom(city) && IsInPortZone(city))) return false;
    // An asker off the rails can be served only by ship, from a higher depot kind in its own port
    // zone.
    if (offRail_ && !(hasShips_ && IsInPortZone(city) && city.depot > asker_.depot)) return false;
    if (kind == kDepotRailyard && (InLogistics() ? !SharesZone(id) : SharesNumber(id))) return false;
    if (kind == kDepotImportPort && city.portPoints < 1 && !SharesZone(id)) return false;
    return IsWithinSupplyArea(id);
  }

  int RouteLength(CityId id, int kind) const {
    const city_s& city = gCities[id];
    if (kind == kDepotImportPort) {
      if (!AreZonesLinked(SeaZoneOf(asker_), SeaZoneOf(city))) return kOutOfQuestion;
      // Kinds above an import port count at a tenth of their distance: 80 hexes become 8.
      return DistanceTo(id) / (city.depot > kDepotImportPort ? 10 : 1);
    }
    // A location no nearer than the one already found is dropped before any rail length is
    // measured.
    if (!IsNearerThanFound(id)) return kOutOfQuestion;
    if (offRail_) return DistanceTo(id);
    const int length = lines_.LengthFrom(id);
    return length == kNoPath ? kOutOfQuestion : length;
  }

  // Well stocked locations nearby count as nearer still.
  int FavourStock(CityId id, int score) const {
    const city_s& city = gCities[id];
    if (offRail_ || city.freight < kAmpleFreight) return score;
    // The first rule that fits applies, and the reductions do not add up: a hoard at 30 counts as
    // 15, a national source at 100 as 50, and an idle location at 40 as 30.
    if (city.depot == kDepotNone && city.freight >= kHoardedFreight && score < 40) return score / 2;
    if (city.depot == kDepotNationalSource && city.nat != kNationFinland && score <= 100) return score / 2;
    const bool idle = city.priority < asker_.priority && gCitySupply[id].ledger[kLedgerUsed] < kLightlyUsedSource;
    return idle && score < 50 ? score * 3 / 4 : score;
  }

  int FavourShipping(CityId id, int score) const {
    const city_s& city = gCities[id];
    if (!hasShips_ || score == kOutOfQuestion || !AreZonesLinked(portZone_, SeaZoneOf(city))) return score;
    // A score of 50 becomes 5 within the port's own sea zone and 10 in a linked one.
    return score / (IsInPortZone(city) ? 10 : 5);
  }

  bool IsReachable(CityId id, int kind, int score) const {
    const city_s& city = gCities[id];
    // The cheap comparisons come first, so that the sea route is searched only when neither the
    // networks nor rail points settle it.
    if (SharesZone(id) || SharesNumber(id)) return true;
    if (kind != kDepotImportPort && score < best_ && HasRailPointsWith(city)) return true;
    return hasShips_ && AreZonesLinked(portZone_, SeaZoneOf(city)) && asker_.portPoints > 0 && city.portPoints > 0 &&
           FindSeaRoute(asker_.hex(), city.hex(), nullptr, kLongSeaRouteBudget) != kNoSeaRoute;
  }

  bool CanReceiveFrom(CityId id) const {
    // Rail yards and locations without a depot need a supplier in their own network and within
    // rail range; higher kinds are not held to that.
    if (asker_.depot > kDepotRailyard) return true;
    return SharesNetwork(id) && lines_.IsWithinRange(id);
  }

  // The order matters, since members are initialised in it: asker_ needs id_, lines_ and offRail_
  // need asker_, and hasShips_ needs portZone_.
  CityId id_;
  city_s& asker_;
  // Mutable because the const tests measure through it.
  mutable RailSurvey lines_;
  bool offRail_;
  int portZone_;  // only of an import port
  bool hasShips_;
  int amount_ = 0;
  CityId found_ = 0;
  int best_ = kUnacceptable;
};

}  // namespace

bool IsWithinSupplyArea(CityId location) {
  const city_s& city = gCities[location];
  // A national source may also stand in the column just west of the map limits, where the plain
  // map test can fail.
  return IsHexOnMap(city.hex()) || (city.depot == kDepotNationalSource && city.x == gGame.mapLimits.west - 1);
}

CityId FindSupplierOfLocation(CityId location, std::initializer_list<int> amounts) {
  // One search serves all the amounts, so they share its rail survey. A run that finds nothing
  // leaves found_ and best_ at their starting values, which is what allows the next run.
  SourceSearch search(location);
  // The amounts are tried in the order given and the first with a supplier wins, so the caller
  // should put the preferred amount first.
  for (int amount : amounts) {
    if (const CityId found = search.Run(amount); found > 0) return found;
  }
  return 0;
}

}  // namespace qv
