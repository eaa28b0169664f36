/*
 * Checks how much a depot can handle and which depot a unit or a railyard draws from, on the
 * fixture's strip with its rail line and two national sources at the western end.
 * FindSupplyDepotForUnit serves both kinds of asker: a location with unit 0, or location 0 with a
 * unit. Its answer depends on global hexes, cities and cached paths, and it also updates the depot
 * that the asker remembers.
 */
#include "engine/random.h"
#include "freight_fixture.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/turn/freight/depot_network.h"

namespace qv {
namespace {

using DepotNetworkTest = FreightTest;

TEST_F(DepotNetworkTest, CapacityComesFromYardsAndHqsWithinLimits) {
  EXPECT_EQ(LocationTransportCapacity(source, true), 1000);
  const CityId yard = AddYard(At(110));
  gCities[yard].damage[0] = 50;
  EXPECT_EQ(LocationTransportCapacity(yard, false), 40'000);
  EXPECT_EQ(TruckCapacity(yard), 500);
  gUnits[AddHq("Front", kSideAxis, At(110), kHqArmyGroup)].sqd[0].num = 500;
  EXPECT_EQ(LocationTransportCapacity(yard, false), 180'000);
  // The figure fits a base of 20,000, the yard of 40,000 at half damage: 20,000 + 4 x 20,000 =
  // 100,000.
  EXPECT_EQ(LocationTransportCapacity(yard, true), 100'000) << "an HQ adds at most four times the base";
  gCities[yard].fNum[0] = 3;
  EXPECT_EQ(LocationTransportCapacity(yard, false), 240'000);
  gCities[yard].freight = 600;
  EXPECT_EQ(TrucksAvailableAtLocation(yard), 100);
}

TEST_F(DepotNetworkTest, UnitDrawsFromItsOwnHexElseFromADepotInRange) {
  const UnitId unit = AddDivision(kSideAxis, At(150));
  gUnits[unit].supplyDumpCity = -1;
  EXPECT_EQ(FindSupplyDepotForUnit(0, unit, 100), 0);
  // A search that finds nothing also clears the remembered depot, here from -1 to 0.
  EXPECT_EQ(gUnits[unit].supplyDumpCity, 0);
  const CityId far = AddYard(At(120));
  EXPECT_EQ(FindSupplyDepotForUnit(0, unit, 100), far);

  const CityId enemyTown = AddCity("Town", At(150), kSideSoviet);
  // The place on the unit's own hex needs more than 101 freight to be chosen. Its side does not
  // matter: the Soviet town wins as soon as it holds 102.
  gCities[enemyTown].freight = 101;
  EXPECT_EQ(FindSupplyDepotForUnit(0, unit, 100), far);
  gCities[enemyTown].freight = 102;
  EXPECT_EQ(FindSupplyDepotForUnit(0, unit, 100), enemyTown);
}

// At ten hexes the remembered depot beats a nearer one at four. At eleven it is dropped, and the
// search picks the nearest.
TEST_F(DepotNetworkTest, UnitKeepsItsLastDepotOnlyWithinTenHexes) {
  const UnitId unit = AddDivision(kSideAxis, At(150));
  const CityId nearest = AddYard(At(146));
  const CityId atTen = AddYard(At(140));
  gUnits[unit].supplyDumpCity = atTen;
  EXPECT_EQ(FindSupplyDepotForUnit(0, unit, 100), atTen);
  gUnits[unit].supplyDumpCity = AddYard(At(139));
  EXPECT_EQ(FindSupplyDepotForUnit(0, unit, 100), nearest);
}

// The search skips most routes; it must still end where a walk through every depot does.
TEST_F(DepotNetworkTest, UnitGetsTheFirstDepotWithTheCheapestRoute) {
  std::vector<CityId> depots;
  for (int x = 140; x < 165; ++x) {
    for (int row = 1; row < 8; ++row) {
      if (RandomBelow(2) == 0) AddLand(At(x, row), At(x, row), kSideAxis, kTerrainSwamp);
    }
  }
  for (int x : {163, 141, 152, 158, 144, 149, 155}) depots.push_back(AddYard(At(x, 1 + RandomBelow(7))));
  const UnitId unit = AddDivision(kSideAxis, At(150));
  for (int x = 140; x < 165; ++x) {
    gUnits[unit].x = x;
    // Freight close at hand is used without comparing routes, so these hexes say nothing about the
    // search.
    if (NearbyLocationWithFreight(At(x), 0) > 0) continue;
    CityId expected = 0;
    // A route must cost less than 75 to count; otherwise the expected answer stays 0.
    int best = 75;
    for (CityId id : depots) {
      // The path search reports its cost through this global, so it is reset to keep the last
      // route's cost out of the comparison.
      gPathCostTotal = 0;
      FindMovePath(unit, 400, At(x), CityHex(id), nullptr, kMovePathOwnGround);
      // The strict comparison keeps the depot added first when two routes cost the same.
      if (gPathCostTotal < best) std::tie(expected, best) = std::pair(id, gPathCostTotal);
    }
    EXPECT_EQ(FindSupplyDepotForUnit(0, unit, 100), expected) << x;
  }
}

TEST_F(DepotNetworkTest, RailyardDrawsOnlyFromLowerPrioritiesThatRailReaches) {
  const CityId yard = AddYard(At(130));
  const CityId neighbour = AddYard(At(125));
  gCities[yard].freightSource = static_cast<std::uint16_t>(neighbour);
  EXPECT_EQ(FindSupplyDepotForUnit(yard, 0, 100), source);
  // The neighbour of equal priority is refused as a donor and also forgotten as the remembered
  // source.
  EXPECT_EQ(gCities[yard].freightSource, 0);
  gCities[neighbour].priority = 2;
  EXPECT_EQ(FindSupplyDepotForUnit(yard, 0, 100), neighbour);
  gCities[neighbour].commitCount = 1;
  EXPECT_EQ(FindSupplyDepotForUnit(yard, 0, 100), source) << "a depot that serves units keeps its freight";
  gHexes[At(110)].railDamage = 100;
  // Paths found before the rail was broken may still be cached and would lead across the gap.
  ClearPathCaches();
  EXPECT_EQ(FindSupplyDepotForUnit(yard, 0, 100), 0);
}

TEST_F(DepotNetworkTest, RichDonorIsPreferredToANearerPoorOne) {
  const CityId asker = AddYard(At(200));
  const CityId poor = AddYard(At(199));
  const CityId rich = AddYard(At(151));
  gCities[poor].railPoints = 2000;
  // The rich yard is 49 hexes away and the poor one next door, yet the few rail points left there
  // decide. A change of nation then rules the rich yard out.
  EXPECT_EQ(FindRailPointsDonor(asker), rich);
  gCities[rich].nat = kNationBritain;
  EXPECT_EQ(FindRailPointsDonor(asker), poor);
}

TEST_F(DepotNetworkTest, WaitingSideIsTracedAlongItsOwnRail) {
  gGame.side = kSideSoviet;
  // The fixture has already traced the network, so the city records are emptied before tracing
  // again with the other side active.
  gCitySupply.clear();
  TraceSupplyNetwork();
  EXPECT_TRUE(IsOnRailNetwork(At(150)));
  EXPECT_EQ(gGame.side, kSideSoviet);
}

}  // namespace
}  // namespace qv
