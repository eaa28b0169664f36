#include "game/ai/operations/axis_depots.h"

#include <tuple>

#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/axis_front_manning.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis rail country up to column 140, the Soviet line from 141 with a division at (141, 110), all on the network.
class AxisDepotsTest : public GameTest {
 protected:
  AxisDepotsTest() {
    AddLand({100, 100}, {140, 120}, kSideAxis);
    AddLand({141, 100}, {160, 120}, kSideSoviet);
    TraceNetwork({100, 100}, {160, 120}, 500);
    AddRail({100, 110}, {140, 110}, kSideAxis);
    AddDivision(kSideSoviet, {141, 110});
    gGame.side = kSideAxis;
    SetDate(1942, 6, 1);
  }

  static CityId RailCity(Hex hex) {
    const CityId city = AddCity("Town", hex, kSideAxis);
    gCities[city].depot = 0;
    gCities[city].portValue = 0;
    return city;
  }
};

TEST_F(AxisDepotsTest, ARearCityIsRatedByItsDistanceToTheEnemy) {
  const CityId atTheFront = RailCity({137, 110});  // 4 steps from the Soviet division
  const CityId behind = RailCity({121, 110});      // 20 steps
  const CityId offTheRail = RailCity({121, 104});
  const CityId full = RailCity({125, 110});
  gCities[full].depot = 4;
  EXPECT_EQ(RearDepotPriority(atTheFront), 4);
  EXPECT_EQ(RearDepotPriority(offTheRail), kNoDepot);
  EXPECT_EQ(RearDepotPriority(full), kDepotAlreadyFull);
  // Beyond the near band of 16 a city on a working line without a yard or air base needs no depot; in 1941 the
  // Axis band is 24, and with no other depot within 3 hexes it rates 3.
  EXPECT_EQ(RearDepotPriority(behind), kNoDepot);
  SetDate(1941, 8, 1);
  EXPECT_EQ(RearDepotPriority(behind), 3);
}

TEST_F(AxisDepotsTest, EachContactPointGetsAFrontDepotInTheNearestRailCity) {
  const CityId near = RailCity({137, 110});  // 3 steps from the point
  const CityId far = RailCity({135, 110});   // 5 steps, so 15 without a rail yard
  gFrontPointCount = 2;
  gFrontPoints[1].hex = {140, 110};
  SetAxisFrontDepots();
  EXPECT_EQ(std::tuple(gCities[near].depot, gCities[near].priority), std::tuple(1, 4));
  EXPECT_EQ(gCities[far].depot, 0);
}

TEST_F(AxisDepotsTest, APortGarrisonNearTheEnemyKeepsItsPost) {
  const CityId port = RailCity({138, 112});
  gCities[port].portValue = 10;
  const UnitId garrison = AddDivision(kSideAxis, {138, 112});
  AxisManFrontPoints(false);
  EXPECT_EQ(std::tuple(gUnits[garrison].hex(), gUnits[garrison].cur), std::tuple(Hex{138, 112}, 0));
}

}  // namespace
}  // namespace qv
