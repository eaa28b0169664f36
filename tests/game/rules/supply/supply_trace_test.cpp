#include "game/rules/supply/supply_trace.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/hex_grid.h"
#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/unit_stocks.h"
#include "support/built_scenarios.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr int kRow = 200;
constexpr Hex At(int x) { return {x, kRow}; }

// One row of Axis land with a national source at its western end.
class SupplyTraceTest : public GameTest {
 protected:
  SupplyTraceTest() {
    AddCostTables();
    gGame.mapLimits = {100, kRow, 120, kRow + 1};
    AddLand(At(100), At(119), kSideAxis);
    source = AddDepot("Source", At(100), kSideAxis, kDepotNationalSource);
  }

  static CityId AddPort(Hex hex, int depot) {
    const CityId port = AddDepot("Port", hex, kSideAxis, depot);
    gCities[port].portValue = 100;
    return port;
  }

  CityId source = 0;
};

// Everything that a full trace writes, byte for byte: the grids, the hexes with their caches, the cities with their
// links, and the units with the supply pseudo-unit.
class TracedState {
 public:
  static TracedState Take() {
    TracedState state;
    for (const Block& block : Blocks()) {
      const auto* bytes = static_cast<const std::byte*>(block.object);
      state.bytes_.insert(state.bytes_.end(), bytes, bytes + block.size);
    }
    return state;
  }

  void Restore() const {
    std::size_t at = 0;
    for (const Block& block : Blocks()) {
      std::memcpy(block.object, &bytes_[at], block.size);
      at += block.size;
    }
  }

  bool operator==(const TracedState&) const = default;

 private:
  struct Block {
    void* object;
    std::size_t size;
  };

  template <class T>
  static Block BlockOf(T& object) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {&object, sizeof object};
  }

  static std::vector<Block> Blocks() {
    return {BlockOf(gSupplyTrace), BlockOf(gTraceSource), BlockOf(gAINetworkGrid), BlockOf(gHexes),
            BlockOf(gHexControl),  BlockOf(gCities),      BlockOf(gUnits)};
  }

  std::vector<std::byte> bytes_;
};

// Traces the position one after the other and, from the same start, side by side, and expects the same of both.
// Answers how the second was made.
TraceOrder ExpectSideBySideAsOneAfterTheOther() {
  const TracedState start = TracedState::Take();
  EXPECT_EQ(TraceSupplyNetwork(TraceOrder::OneAfterTheOther), TraceOrder::OneAfterTheOther);
  const TracedState oneAfterTheOther = TracedState::Take();
  start.Restore();
  const TraceOrder order = TraceSupplyNetwork();
  EXPECT_TRUE(TracedState::Take() == oneAfterTheOther) << "the traces differ";
  return order;
}

// The hexes' caches empty, as a new week leaves them, for the traces to fill.
void ForgetHexCaches() {
  for (hexData_s& hex : gHexes) {
    hex.groundConditionCache = 0;
    hex.coastSeaZone = 0;
  }
}

TEST_F(SupplyTraceTest, OwnRailCostsOneAHexAndLandAMotorizedMove) {
  AddRail(At(100), At(105), kSideAxis);
  AddDepot("Second", At(103), kSideAxis, kDepotNationalSource);
  AddLand(At(107), At(107), kSideAxis, kTerrainRough);
  const CityId near = AddCity("Near", At(106), kSideAxis);
  const CityId far = AddCity("Far", At(107), kSideAxis);
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(103)], 4) << "reached by rail, so not flooded again";
  EXPECT_EQ(gSupplyTrace[At(105)], 6);
  EXPECT_EQ(gSupplyTrace[At(107)], 5006);
  EXPECT_TRUE(gCities[near].linkedToMain);
  EXPECT_FALSE(gCities[far].linkedToMain);

  gHexControl[At(105)].owner = kSideNone;
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(105)], 1005);
}

// The flood finds the neighbours of a hex well inside the map without testing each of them; at the edges it must
// still reach every neighbour that lies on the map, and only those, though the side holds the land beyond. Trace =
// 1 + 1,000 a clear step from the corner.
TEST_F(SupplyTraceTest, FloodSpreadsAlongTheMapEdgesFromACorner) {
  struct Corner {
    Hex northWest, southEast, source;
    std::vector<std::pair<Hex, int>> steps;
  };
  const Corner corners[] = {
      {{0, 0},
       {3, 3},
       {1, 0},
       {{{2, 0}, 1}, {{3, 0}, 2}, {{1, 1}, 1}, {{1, 2}, 2}, {{1, 3}, 3}, {{2, 3}, 3}, {{3, 3}, 4}}},
      {{376, 351},
       {kMapColumns, kMapRows},
       {kMapColumns - 1, kMapRows - 1},
       {{{377, 354}, 1},
        {{376, 354}, 2},
        {{378, 353}, 1},
        {{377, 353}, 1},
        {{378, 351}, 3},
        {{376, 351}, 3},
        {{376, 352}, 3}}},
  };
  gGame.mapLimits = {1, 0, kMapColumns, kMapRows};
  for (const Corner& corner : corners) {
    AddLand(corner.northWest, corner.southEast, kSideAxis);
    AddDepot("Corner", corner.source, kSideAxis, kDepotNationalSource);
  }
  TraceDepotNetwork();
  for (const Corner& corner : corners) {
    EXPECT_EQ(gSupplyTrace[corner.source], 1);
    for (const auto& [hex, steps] : corner.steps) {
      EXPECT_EQ(gSupplyTrace[hex], 1 + steps * 1000) << hex.x << "," << hex.y;
    }
  }
  for (int y = 0; y < 4; ++y) EXPECT_EQ(gSupplyTrace(0, y), 0) << "column 0 is off the map, row " << y;
}

// Between two hexes of the side an impassable river costs what a major one does (4 move points more), but the flood
// does not cross it, whichever bank records it, unless it is frozen or a lesser river runs along the same side.
TEST_F(SupplyTraceTest, ImpassableRiverClosesTheWayFromEitherBankUnlessFrozenOrLesser) {
  struct Case {
    Hex bank;
    int direction;
    bool frozen;
    bool minorToo;
    int trace;  // of the far bank
  };
  const Case cases[] = {
      {At(104), kEast, false, false, 0},
      {At(105), kWest, false, false, 0},
      {At(105), kWest, true, false, 9001},
      {At(105), kWest, false, true, 9001},
  };
  for (const Case& river : cases) {
    gHexes[At(104)].impassableRiver = gHexes[At(105)].impassableRiver = 0;
    gHexes[At(104)].minorRiver = gHexes[At(105)].minorRiver = 0;
    gHexes[river.bank].impassableRiver = static_cast<std::uint8_t>(1 << river.direction);
    if (river.minorToo) AddRiver(At(104), kEast, false);
    gGame.zoneWeather.fill(static_cast<std::uint8_t>(river.frozen ? kGroundHeavySnow : kGroundClear));
    TraceDepotNetwork();
    EXPECT_EQ(gSupplyTrace[At(104)], 4001);
    EXPECT_EQ(gSupplyTrace[At(105)], river.trace) << "bank " << river.bank.x << (river.frozen ? ", frozen" : "")
                                                  << (river.minorToo ? ", with a minor river" : "");
  }
}

// Supply reaches the hex east of the source across a minor river (its terrain + 2), and more cheaply round the river
// through a clear hex (1 + its terrain). Once the hex has turned from rough to clear, the next trace prices it as it
// is now, not as the trace before found it.
TEST_F(SupplyTraceTest, NextTracePricesAHexAsItIsNow) {
  AddLand({100, kRow - 1}, {103, kRow + 1}, kSideAxis);
  AddRiver(At(100), kEast);
  AddLand(At(101), At(101), kSideAxis, kTerrainRough);
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(101)], 5001);

  AddLand(At(101), At(101), kSideAxis);
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(101)], 2001);
}

// The same for an HQ's supply, for which every step into a hex that holds troops is priced in full, so that no price
// brings along what the hex is like now.
TEST_F(SupplyTraceTest, NextTracePricesAHexAsItIsNowForAnHqAmongItsTroops) {
  gUnits[kSupplyPseudoUnit].hq = kHqCorps;
  AddDivision(kSideAxis, At(101));
  AddLand({100, kRow - 1}, {103, kRow + 1}, kSideAxis);
  AddRiver(At(100), kEast);
  AddLand(At(101), At(101), kSideAxis, kTerrainRough);
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(101)], 5001);

  AddLand(At(101), At(101), kSideAxis);
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(101)], 2001);
}

TEST_F(SupplyTraceTest, PocketHasNoTraceAndItsUnitsAreIsolated) {
  AddLand(At(110), At(111), kSideSoviet);
  gGame.rearSource[kSideAxis] = At(100);
  gGame.rearSource[kSideSoviet] = At(110);
  const UnitId supplied = AddDivision(kSideAxis, At(109));
  const UnitId cutOff = AddDivision(kSideAxis, At(115));
  TraceSupplyNetwork();
  EXPECT_EQ(gGame.side, kSideAxis);
  EXPECT_GT(gSupplyTrace[At(111)], 0);
  EXPECT_EQ(gSupplyTrace[At(115)], 0);
  EXPECT_FALSE(IsUnitIsolated(supplied));
  EXPECT_TRUE(IsUnitIsolated(cutOff));
}

TEST_F(SupplyTraceTest, OnlyLinkedSourcesFeedTheNetworkAndNoneFeedsAPocket) {
  AddRail(At(100), At(105), kSideAxis);
  AddLand(At(110), At(111), kSideSoviet);
  const UnitId supplied = AddDivision(kSideAxis, At(106));
  const UnitId cutOff = AddDivision(kSideAxis, At(115));
  TraceSupplyNetwork();
  EXPECT_EQ(gSupplyTrace[At(100)], 0) << "a source by itself is linked to nothing";

  AddDepot("Second", At(103), kSideAxis, kDepotNationalSource);
  gCities[AddDepot("Encircled", At(116), kSideAxis, kDepotNationalSource)].linkedToMain = 0;
  for (MapMode mode : {MapMode::Move, MapMode::Logistics}) {
    gGame.mapMode = mode;
    TraceSupplyNetwork();
    for (int x = 101; x <= 105; ++x) EXPECT_EQ(gSupplyTrace[At(x)], x - 99);
    EXPECT_EQ(gSupplyTrace[At(115)], 0);
    EXPECT_FALSE(IsUnitIsolated(supplied));
    EXPECT_TRUE(IsUnitIsolated(cutOff));
  }
}

TEST_F(SupplyTraceTest, SupplyGoesToSeaOnlyThroughAPortAndNotPastATaskForce) {
  AddSea(At(101), At(105));
  AddPort(At(106), kDepotImportPort);
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(101)], 0);

  gCities[source].portValue = 100;
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(101)], 2);
  EXPECT_EQ(gSupplyTrace[At(106)], 2 + 501 + 4);

  gUnits[AddHq("Fleet", kSideSoviet, At(104))].hq = kHqNavalTaskForce;
  TraceDepotNetwork();
  EXPECT_EQ(gSupplyTrace[At(103)], 0);
}

// Supply puts to sea from a port while the enemy's interdiction there stays within one level (ten) of the side's own;
// the lane then costs the enemy's interdiction too, which a step this near the source divides away.
TEST_F(SupplyTraceTest, EnemyInterdictionAtThePortClosesItsSeaLaneTwoLevelsAboveTheSidesOwn) {
  AddSea(At(101), At(105));
  gCities[source].portValue = 100;
  struct Case {
    int own, enemy, trace;
  };
  for (const Case& c : {Case{0, 19, 2}, Case{0, 20, 0}, Case{10, 29, 2}, Case{10, 30, 0}}) {
    gHexes[At(100)].interdiction[kSideAxis] = static_cast<std::uint8_t>(c.own);
    gHexes[At(100)].interdiction[kSideSoviet] = static_cast<std::uint8_t>(c.enemy);
    TraceDepotNetwork();
    EXPECT_EQ(gSupplyTrace[At(101)], c.trace) << "own " << c.own << ", enemy " << c.enemy;
  }
}

TEST_F(SupplyTraceTest, LinkedCrossingCarriesEveryTraceAlike) {
  constexpr Hex kRiverPort{73, 228};
  gGame.mapLimits = {1, 0, kMapColumns, kMapRows};
  AddLand({70, 227}, {76, 229}, kSideAxis);
  AddSea({70, 226}, {76, 226});
  AddPort(kRiverPort, kDepotNationalSource);
  for (int i = 0; i < 2; ++i) {
    TraceDepotNetwork();
    EXPECT_GT(gSupplyTrace(76, 226), 0);
  }
}

// The trace crosses to the far end at sea and spreads from there. Where the enemy's interdiction dominates at that
// end, its steps are no sea lanes but moves into water, 255 move points in these tables, and the end itself, which no
// step may enter, keeps no trace. Otherwise the first lane from it costs 1 + 500 at sea and each further one 1.
TEST_F(SupplyTraceTest, LinkedCrossingShipsOnFromItsFarEndOnlyWhereTheEnemysInterdictionDoesNotDominate) {
  constexpr Hex kRiverPort{73, 228};
  constexpr Hex kFarEnd{73, 226};
  gGame.mapLimits = {1, 0, kMapColumns, kMapRows};
  AddLand({70, 227}, {76, 229}, kSideAxis);
  AddSea({70, 226}, {76, 226});
  AddPort(kRiverPort, kDepotNationalSource);
  struct Case {
    int enemy, farEnd, next, last;
  };
  for (const Case& c : {Case{19, 503, 502, 504}, Case{20, 0, 255'001, 257'001}}) {
    gHexes[kFarEnd].interdiction[kSideSoviet] = static_cast<std::uint8_t>(c.enemy);
    TraceDepotNetwork();
    EXPECT_EQ(gSupplyTrace[kFarEnd], c.farEnd) << c.enemy;
    EXPECT_EQ(gSupplyTrace(74, 226), c.next) << c.enemy;
    EXPECT_EQ(gSupplyTrace(76, 226), c.last) << c.enemy;
  }
}

TEST_F(SupplyTraceTest, SetupTraceFeedsPortsBySeaAndMarksStrandedDepots) {
  AddSea(At(101), At(103));
  gCities[source].portValue = 100;
  const CityId port = AddPort(At(104), kDepotImportPort);
  AddLand(At(110), At(110), kSideSoviet);
  const CityId stranded = AddDepot("Stranded", At(115), kSideAxis);

  FloodSupplySource(At(100), kSideAxis, 1, source);
  EXPECT_EQ(gSupplyTrace[At(103)], 4);
  EXPECT_EQ(gSupplyTrace[At(104)], 0);

  SetupSupplyTrace(kSideAxis);
  EXPECT_EQ(gSupplyTrace[At(104)], 300);
  EXPECT_EQ(gSupplyTrace[At(105)], 1301);
  EXPECT_EQ(gTraceSource[At(105)], port);
  EXPECT_EQ(gCities[stranded].temporaryDepot, 1);
  EXPECT_EQ(gSupplyTrace[At(116)], 0);
  EXPECT_EQ(gTraceSource[At(116)], 0);
}

// Both sides' floods reach the ferry between their lands. Made beside the other side's, the trace of the side to move
// would not find the other side's trace there, as it does after it; so it waits for it there.
TEST_F(SupplyTraceTest, BothSidesAtAFerryAreTracedAsOneAfterTheOther) {
  gGame.mapLimits = {1, 0, kMapColumns, kMapRows};
  AddLand({100, 197}, {105, 203}, kSideAxis);
  AddLand({106, 197}, {112, 203}, kSideSoviet);
  constexpr Hex kFerry{106, 200};
  gHexes[kFerry].terrain = kTerrainFerry;
  gGame.rearSource[kSideAxis] = {100, 200};
  gGame.rearSource[kSideSoviet] = {112, 200};
  ForgetHexCaches();
  for (Side side : kPlayingSides) {
    SCOPED_TRACE(side);
    gGame.side = static_cast<std::int16_t>(side);
    EXPECT_EQ(ExpectSideBySideAsOneAfterTheOther(), TraceOrder::SideBySideUntilTheyMet);
    EXPECT_GT(gSupplyTrace[kFerry], 0);
  }
}

// On the campaign's opening position, for either side to move, with the caches of a new week.
TEST(SupplyTraceOfACampaign, SideBySideIsTheTraceOneAfterTheOther) {
  const StartedScenario game(kCampaignScenario);
  for (Side side : kPlayingSides) {
    SCOPED_TRACE(side);
    gGame.side = static_cast<std::int16_t>(side);
    TraceSupplyNetwork();
    ForgetHexCaches();
    EXPECT_NE(ExpectSideBySideAsOneAfterTheOther(), TraceOrder::OneAfterTheOther);
  }
}

TEST_F(SupplyTraceTest, WorkerFinishesEveryQueuedFlood) {
  AddLand(At(110), At(110), kSideSoviet);
  for (int x : {100, 110, 119}) QueueFloodJob({At(x), kSideAxis, 1});
  WaitForPendingFloods();
  EXPECT_EQ(PendingFloodJobs(), 0);
  EXPECT_EQ(gSupplyTrace[At(102)], 2001);
  EXPECT_EQ(gSupplyTrace[At(110)], 0) << "not a hex of the side to move";
  EXPECT_EQ(gSupplyTrace[At(118)], 1001);
}

TEST_F(SupplyTraceTest, NetworkRailIsFoundWithinTheStepsGivenAndOnlyIfIntact) {
  AddRail(At(100), At(108), kSideAxis);
  gHexes[At(106)].railDamage = 100;
  TraceDepotNetwork();
  EXPECT_EQ(FindNearestNetworkRailHex(kSideAxis, At(108), 4), At(105));
  EXPECT_EQ(FindNearestNetworkRailHex(kSideAxis, At(108), 3), (Hex{-1, -1}));
  gHexes[At(102)].railDamage = 100;
  EXPECT_EQ(FindNearestNetworkRailHex(kSideAxis, At(108), 4), (Hex{-1, -1}));
}

TEST_F(SupplyTraceTest, StockIsDrawnFromTheNearestCityOnTheRailNetwork) {
  AddRail(At(100), At(105), kSideAxis);
  const CityId onRail = AddCity("On", At(105), kSideAxis);
  const CityId offRail = AddCity("Off", At(107), kSideAxis);
  for (CityId id : {source, onRail, offRail}) gCities[id].fuelStore = 50;
  TraceDepotNetwork();
  const UnitId unit = AddDivision(kSideAxis, At(108));
  EXPECT_EQ(DrawStockForUnit(unit, StockKind::Fuel, 50), onRail);
  EXPECT_EQ(DrawStockForUnit(unit, StockKind::Fuel, 51), 0);
  EXPECT_EQ(DrawStockForUnit(unit, StockKind::Ammo, 0), 0);
}

}  // namespace
}  // namespace qv
