#include "game/rules/supply/supply_trace.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/scoped_value.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/flood_rules.h"
#include "game/rules/supply/side_trace.h"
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

bool IsTracedContestedWater(Hex hex) {
  return IsHexTraced(hex) && HexController(hex) == kSideNeutral && HexIsWater(hex);
}

// Both sides may use contested waters, so the one traced first must not keep the other out of them.
void ClearTracedWaterOfSide3() {
  for (int x = kFirstClearedColumn; x < kMapColumns; ++x) {
    for (int y = kFirstClearedRow; y < kMapRows; ++y) {
      if (IsTracedContestedWater({x, y})) gSupplyTrace(x, y) = 0;
    }
  }
}

// The trace of the side traced first as the side to move's trace finds it: with its contested water cleared.
int ClearedTraceOf(Hex hex) { return IsInClearedArea(hex) && IsTracedContestedWater(hex) ? 0 : gSupplyTrace[hex]; }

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

// The side's floods into `traces`, in the trace's order: from its linked depots, but for those that an earlier flood
// reached by rail, from its rear source and from its temporary ports. `flood(start, startValue)` makes one and tells
// whether it started. True when one did. Beside the other side's trace, a depot on water meets it before its trace is
// read.
template <class Flood>
bool FloodFromSources(Side side, MapGrid<int>& traces, const std::vector<CityId>& depots,
                      const std::vector<CityId>& sources, Flood flood, OtherSidesTraceInProgress* otherSide = nullptr) {
  bool flooded = false;
  for (CityId id : depots) {
    const Hex depot = gCities[id].hex();
    if (otherSide != nullptr && HexIsWater(depot) && MayHoldTheOtherSidesTrace(depot, HexTerrain(depot))) {
      otherSide->Meet(traces, depot);
    }
    if (!IsOnRailNetwork(traces, depot)) flooded |= flood(depot, 1);
  }
  if (const Hex rear = gGame.rearSource[side]; rear.x > 0) flooded |= flood(rear, 1);
  for (CityId id : sources) {
    const city_s& city = gCities[id];
    if (city.temporaryPort != 0 && city.player == side) flooded |= flood(city.hex(), kTemporaryPortStartValue);
  }
#ifdef QUORVANE_CHECKED
  CheckPossibleSources(sources);
#endif
  return flooded;
}

// The side's trace into gSupplyTrace, with the side to move set to the side.
void TraceSide(Side side, const std::vector<CityId>& depots, const std::vector<CityId>& sources) {
  const ScopedValue asSideToMove(gGame.side, static_cast<std::int16_t>(side));
  FloodFromSources(side, gSupplyTrace, depots, sources,
                   [side](Hex start, int startValue) { return FloodSupplyTrace(start, side, startValue); });
}

// The thread that traces the side not to move while the main thread traces the side to move. It lasts from the first
// such trace to the end of the program, and so keeps its flood workspace from one to the next.
class OtherSideTracer {
 public:
  void Start(std::function<void()> trace) {
    const std::lock_guard lock(mutex_);
    trace_ = std::move(trace);
    changed_.notify_all();
  }

  // Returns once the trace started last is done.
  void Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !trace_; });
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return static_cast<bool>(trace_); })) {
      lock.unlock();
      trace_();  // Start does not touch it again before Finish has seen it done.
      lock.lock();
      trace_ = nullptr;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::function<void()> trace_;  // until it is done
  // Last, so that it starts after the rest is made and is joined before the rest is gone.
  std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

OtherSideTracer& Tracer() {
  static OtherSideTracer tracer;
  return tracer;
}

// The other side's trace on the tracer's thread, which the side to move's flood meets by waiting for it.
class TraceOnTracer final : public OtherSidesTraceInProgress {
 public:
  void Meet(MapGrid<int>& traces, Hex hex) override {
    if (!met_) Tracer().Finish();
    met_ = true;
    if (traces[hex] == 0) traces[hex] = ClearedTraceOf(hex);
  }

  // Whether the side to move's flood waited for the other side's trace.
  bool met() const { return met_; }

 private:
  bool met_ = false;
};

// The side to move's trace while it is made beside the other side's.
MapGrid<int>& SideToMovesTraces() {
  static const auto traces = std::make_unique<MapGrid<int>>();
  return *traces;
}

// The two traces can run at once only while tracing writes nothing but the trace grids, the cities' links and the
// hexes' caches. Following a crossing writes its first end's sea zone where it differs from its second end's, and the
// pricing refreshes the sides of the units in a hex that it looks into for a pseudo-unit that is an HQ.
bool CanTraceBothSidesAtOnce() { return CrossingsShareTheirSeaZones() && gUnits[kSupplyPseudoUnit].hq <= kHqNone; }

struct PseudoUnitSetUp {
  std::int16_t player;
  std::int16_t motorized;
};

// The other side's trace on the tracer's thread, and the side to move's on this one, into a grid of its own, as though
// made after it. Neither floods into the other's grid or uses the other's workspace; neither writes the pseudo-unit,
// the path caches or the side to move, nor the other's cities; the caches of the hexes that both fill get the same
// value from either. The side to move's flood reads the other's trace only where the two can meet, and there it waits
// for the other's to be done and takes its value first. Its grid then holds what the trace one after the other would,
// wherever it has a trace, and the other side's trace holds it everywhere else. The pseudo-unit and the path caches are
// left as the floods one after the other leave them.
TraceOrder TraceBothSidesAtOnce(Side side, const std::vector<CityId>& otherSidesDepots,
                                const std::vector<CityId>& ownDepots, const std::vector<CityId>& sources) {
  const Side other = OtherSide(side);
  unit_s& pseudoUnit = gUnits[kSupplyPseudoUnit];
  const PseudoUnitSetUp before{pseudoUnit.player, pseudoUnit.motorized};
  // The floods read the pseudo-unit's move class, which every flood's preparing sets alike, and not its side.
  PrepareSupplyPseudoUnit(side);

  bool otherFlooded = false;
  Tracer().Start([&] {
    otherFlooded = FloodFromSources(other, gSupplyTrace, otherSidesDepots, sources, [other](Hex start, int startValue) {
      return FloodSideTrace(gSupplyTrace, start, other, startValue);
    });
  });
  MapGrid<int>& own = SideToMovesTraces();
  own.clear();
  TraceOnTracer otherSide;
  const bool ownFlooded = FloodFromSources(
      side, own, ownDepots, sources,
      [&](Hex start, int startValue) { return FloodSideTrace(own, start, side, startValue, &otherSide); }, &otherSide);
  Tracer().Finish();

  pseudoUnit.player = before.player;
  pseudoUnit.motorized = before.motorized;
  if (otherFlooded) PrepareSupplyPseudoUnit(other);
  ClearTracedWaterOfSide3();
  FloodDistancesFrom(kSecondDistanceCity);
  for (int cell = 0; cell < MapGrid<int>::size(); ++cell) {
    if (own.data()[cell] != 0) gSupplyTrace.data()[cell] = own.data()[cell];
  }
  if (ownFlooded) PrepareSupplyPseudoUnit(side);
  // Every flood clears them, and nothing asks them in between.
  if (otherFlooded || ownFlooded) ClearPathCaches();
  return otherSide.met() ? TraceOrder::SideBySideUntilTheyMet : TraceOrder::SideBySide;
}

}  // namespace

MapGrid<int> gSupplyTrace;
MapGrid<CityId> gTraceSource;

TraceOrder TraceSupplyNetwork(TraceOrder order) {
  WaitForPendingFloods();
  const std::lock_guard floods(FloodLock());
  const Side side = gGame.side;
  RefreshStaleZoc(side);
  if (UsesSetupTrace()) {
    SetUpBothSides();
    CopyCitySupplySources();
    return TraceOrder::OneAfterTheOther;
  }

  UpdateSeaControl(OtherSide(side));
  gSupplyTrace.clear();
  FloodDistancesFrom(kFirstDistanceCity);
  const std::vector<CityId> sources = PossibleSourceCities();
  const std::vector<CityId> otherSidesDepots = LinkDepotsToSources(OtherSide(side), sources);
  const std::vector<CityId> ownDepots = LinkDepotsToSources(side, sources);
  if (order == TraceOrder::SideBySide && CanTraceBothSidesAtOnce()) {
    return TraceBothSidesAtOnce(side, otherSidesDepots, ownDepots, sources);
  }
  TraceSide(OtherSide(side), otherSidesDepots, sources);
  ClearTracedWaterOfSide3();
  FloodDistancesFrom(kSecondDistanceCity);
  TraceSide(side, ownDepots, sources);
  return TraceOrder::OneAfterTheOther;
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
