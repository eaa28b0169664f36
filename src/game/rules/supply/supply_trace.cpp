#include "game/rules/supply/supply_trace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/scoped_value.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/flood_queue.h"
#include "game/turn/freight/depot_network.h"

namespace qv {
namespace {

constexpr int kTemporaryPortStartValue = 500;

// Where the computer opponent's distances are measured from, before the trace of each side.
constexpr CityId kFirstDistanceCity = 1704;
constexpr CityId kSecondDistanceCity = kCityBerlin;
constexpr int kDistanceLimit = 999;

bool UsesSetupTrace() { return gGame.mapMode == MapMode::Logistics || gGame.mapMode == MapMode::AirExecution; }

void SetUpBothSides() {
  gSupplyTrace.clear();
  gTraceSource.clear();
  SetupSupplyTrace(gGame.side);
  SetupSupplyTrace(OtherSide(gGame.side));
}

void CopyCitySupplySources() {
  for (CityId id : CityIds()) {
    if (gCities[id].x > 0) gCitySupply[id].network = gTraceSource.get(gCities[id].hex());
  }
}

// Both sides may use contested waters, so the one traced first must not keep the other out of them.
void ClearTracedWaterOfSide3() {
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 1; y < kMapRows; ++y) {
      const Hex hex{x, y};
      if (IsHexTraced(hex) && HexController(hex) == kSideNeutral && HexIsWater(hex)) gSupplyTrace[hex] = 0;
    }
  }
}

void FloodDistancesFrom(CityId city) { FloodHexGridFrom(gCities[city].hex(), gGame.side, 1, 1, true, kDistanceLimit); }

// A depot that an earlier flood reached by rail adds nothing.
void FloodFromDepot(const city_s& depot) {
  if (!IsOnRailNetwork(depot.hex())) FloodSupplyTrace(depot.hex(), gGame.side, 1);
}

void FloodFromRearSource() {
  if (const Hex rear = gGame.rearSource[gGame.side]; rear.x > 0) FloodSupplyTrace(rear, gGame.side, 1);
}

// The cities that a trace of either side may flood from, by rising id: those with a depot of the national network
// and the temporary ports. A trace may take a depot away, but makes none and no port, so the list holds every city that
// it could flood from, and one pass over the cities serves both sides. The rest of what decides a flood is asked when
// the city's turn comes.
std::vector<CityId> PossibleSourceCities() {
  std::vector<CityId> cities;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.depot >= kDepotNationalSource || city.temporaryPort != 0) cities.push_back(id);
  }
  return cities;
}

#ifdef QUORVANE_CHECKED
// Stops when a city left out of the list could have been flooded from after all, as the pass over every city finds.
void CheckPossibleSources(const std::vector<CityId>& sources) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if ((city.depot >= kDepotNationalSource || city.temporaryPort != 0) && !std::ranges::binary_search(sources, id)) {
      std::fprintf(stderr, "City %d became a possible source of the supply trace while it was traced\n", id);
      std::abort();
    }
  }
}
#endif

// The depots of the national network that the side's trace floods from, by rising id. On the way each is linked to a
// national source. That unites zones of gTraceSource and searches rail; no flood reads either, and it reads nothing
// that a flood writes. So the depots of both sides are linked before any flood starts, in the order in which the
// traces met them.
std::vector<CityId> LinkDepotsToSources(Side side, const std::vector<CityId>& sources) {
  const ScopedValue asSideToMove(gGame.side, static_cast<std::int16_t>(side));
  std::vector<CityId> depots;
  for (CityId id : sources) {
    const city_s& city = gCities[id];
    if (city.depot < kDepotNationalSource || !LinkNationalSource(id) || city.player != side) continue;
    if (IsPlayableCell(city.hex()) && !HexInEnemyZoc(city.hex(), side)) depots.push_back(id);
  }
  return depots;
}

// Floods from the side's linked depots, its rear source and its temporary ports.
void TraceSide(Side side, const std::vector<CityId>& depots, const std::vector<CityId>& sources) {
  const ScopedValue asSideToMove(gGame.side, static_cast<std::int16_t>(side));
  for (CityId id : depots) FloodFromDepot(gCities[id]);
  FloodFromRearSource();
  for (CityId id : sources) {
    const city_s& city = gCities[id];
    if (city.temporaryPort != 0 && city.player == side) FloodSupplyTrace(city.hex(), side, kTemporaryPortStartValue);
  }
#ifdef QUORVANE_CHECKED
  CheckPossibleSources(sources);
#endif
}

}  // namespace

MapGrid<int> gSupplyTrace;
MapGrid<CityId> gTraceSource;

void TraceSupplyNetwork() {
  WaitForPendingFloods();
  const std::lock_guard floods(FloodLock());
  const Side side = gGame.side;
  RefreshStaleZoc(side);
  if (UsesSetupTrace()) {
    SetUpBothSides();
    CopyCitySupplySources();
    return;
  }

  UpdateSeaControl(OtherSide(side));
  gSupplyTrace.clear();
  FloodDistancesFrom(kFirstDistanceCity);
  const std::vector<CityId> sources = PossibleSourceCities();
  const std::vector<CityId> otherSidesDepots = LinkDepotsToSources(OtherSide(side), sources);
  const std::vector<CityId> ownDepots = LinkDepotsToSources(side, sources);
  TraceSide(OtherSide(side), otherSidesDepots, sources);
  ClearTracedWaterOfSide3();
  FloodDistancesFrom(kSecondDistanceCity);
  TraceSide(side, ownDepots, sources);
}

void TraceDepotNetwork() {
  WaitForPendingFloods();
  const std::lock_guard floods(FloodLock());
  if (UsesSetupTrace()) return SetUpBothSides();

  UpdateSeaControl(OtherSide(gGame.side));
  gSupplyTrace.clear();
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.depot >= kDepotNationalSource && city.player == gGame.side && IsHexOnMap(city.hex())) FloodFromDepot(city);
  }
  FloodFromRearSource();
}

void ExtendSupplyTrace(Hex from, Hex to, Side side, int movePoints) {
  if (!IsHexTraced(from)) return;
  const int trace = gSupplyTrace[from] + movePoints * kTracePerMovePoint;
  if (IsHexTraced(to) && gSupplyTrace[to] <= trace) return;
  gSupplyTrace[to] = trace;

  for (const Hexside& edge : Hexsides(to)) {
    if (!gSupplyTrace.contains(edge.to) || HexController(edge.to) != side || !IsCrossable(edge)) continue;
    if (!IsHexTraced(edge.to) || gSupplyTrace[edge.to] > trace) gSupplyTrace[edge.to] = trace + kTracePerMovePoint;
  }
}

}  // namespace qv
