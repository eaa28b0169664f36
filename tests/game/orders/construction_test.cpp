/*
 * Covers the founding of depots and airfields on open hexes, the building of depots in existing
 * cities and the cancelling of air base work. A new location becomes a city record, found again
 * through its hex. The queries that say whether building is allowed are checked next to the orders
 * themselves, as both must keep to the same conditions. The fixture lays one rail line along row
 * 12, which makes a hex off that row unfit for a depot.
 */
#include "game/orders/construction.h"

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_queries.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class Construction : public GameTest {
 protected:
  Construction() {
    AddNations();
    AddLand({10, 10}, {20, 20}, kSideAxis);
    AddRail({10, 12}, {20, 12}, kSideAxis);
  }
};

TEST_F(Construction, TwoNewLocationsATurn) {
  ASSERT_TRUE(EstablishDepotAt({11, 12}, 3));
  const city_s& depot = gCities[HexCityId({11, 12})];
  EXPECT_EQ(HexCityId({11, 12}), 6000);
  EXPECT_EQ(depot.name, "Depot #1");
  EXPECT_EQ(depot.player, kSideAxis);
  EXPECT_EQ(depot.depot, kDepotRailyard);
  // The same hex is asked about again after the second location, so the later refusal comes from
  // the turn's limit and not from the place.
  EXPECT_TRUE(CanEstablishDepotAt({13, 12}));

  ASSERT_TRUE(EstablishAirfieldAt({15, 15}));
  // Ids run on from 6000 for both kinds, while the numbers in the names are counted per kind.
  EXPECT_EQ(gCities[6001].name, "Airfield #1");
  EXPECT_EQ(gCities[6001].pop, -1);
  EXPECT_EQ(gCities[6001].abBuildPct, 1);
  EXPECT_FALSE(CanEstablishDepotAt({13, 12}));
  EXPECT_FALSE(CanEstablishAirfieldAt({13, 12}));
}

TEST_F(Construction, AirfieldsNeedLevelGroundAndDepotsRailAndAnAdminPoint) {
  gHexes(13, 12).terrain = kTerrainMountain;
  EXPECT_FALSE(CanEstablishAirfieldAt({13, 12}));
  EXPECT_FALSE(EstablishAirfieldAt({13, 12}));
  // The mountain hex lies on the rail line, so it bars the airfield but not the depot.
  EXPECT_TRUE(CanEstablishDepotAt({13, 12}));
  EXPECT_FALSE(EstablishDepotAt({15, 15}, 3));
  gGame.adminPoints[kSideAxis] = 0;
  EXPECT_FALSE(CanEstablishDepotAt({13, 12}));
}

// A depot that the player builds is this turn's decision for the city, which the depot assist then leaves alone.
TEST_F(Construction, ABuiltDepotIsTheCitysDecisionForTheTurn) {
  gGame.adminPoints[kSideAxis] = 3;
  const CityId town = AddCity("Orsha", {14, 12}, kSideAxis);
  const CityId port = AddCity("Riga", {16, 12}, kSideAxis);
  gCities[port].portValue = 2;
  // A city with a port value gets an import port, one without gets a railyard. Each costs one
  // point, which takes the 3 down to 1.
  for (const auto& [city, kind] : {std::pair(town, kDepotRailyard), std::pair(port, kDepotImportPort)}) {
    gCities[city].depotDetect = 1;
    BuildDepotAtCity(city);
    EXPECT_EQ(gCities[city].depot, kind) << city;
    EXPECT_EQ(gCities[city].priority, 4);
    EXPECT_EQ(gCities[city].depotDetect, 0);
    EXPECT_EQ(gCitySupply[city].depotDecided, 1) << city;
  }
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 1);
}

TEST_F(Construction, CancellingKeepsABaseThatAlreadyStands) {
  const CityId city = AddCity("Orsha", {14, 14}, kSideAxis);
  const UnitId base = AddAirBase(city);
  OrderAirBaseBuild(city);
  CancelAirBaseBuild(city);
  EXPECT_EQ(gCities[city].abUnit, base);
  EXPECT_EQ(gCities[city].abBuildPct, 0);

  // The size of the air base decides: while it is above 0 a cancelled order leaves the base in
  // place, and at 0 the city loses its link to it.
  gCities[city].abSize = 0;
  CancelAirBaseBuild(city);
  EXPECT_EQ(gCities[city].abUnit, 0);
}

}  // namespace
}  // namespace qv
