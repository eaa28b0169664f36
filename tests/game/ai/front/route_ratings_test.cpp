/*
 * Exercises the AI's rating of routes and its choice of units to send along them, on a small map
 * with Axis land in columns 100 to 140 and Soviet land from 141 to 160. The fixture puts just the
 * Axis half on the supply network and makes the Axis the side to move; the tests then add cities,
 * depots and units. Several of the functions under test change what they pick or walk, so where a
 * test calls one twice, the second result depends on the state the first call left behind.
 */
#include "game/ai/front/route_ratings.h"

#include "game/ai/core/cost_search.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIRouteRatingsTest : public GameTest {
 protected:
  AIRouteRatingsTest() {
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    AddLand({141, 110}, {160, 140}, kSideSoviet);
    // Traces the Axis rectangle alone, so a unit placed there counts as on the network until a
    // test sets its hex to 0.
    TraceNetwork({100, 110}, {140, 140}, 2000);
    gGame.side = kSideAxis;
  }

  // The nation is overwritten after AddDivision, so an Italian division still belongs to the Axis
  // side and differs from a German one in nat alone.
  static UnitId Division(Hex hex, NationId nation = kNationGermany) {
    const UnitId id = AddDivision(kSideAxis, hex);
    gUnits[id].nat = static_cast<std::int16_t>(nation);
    return id;
  }
};

TEST_F(AIRouteRatingsTest, NoSourceCityNoFlood) {
  AddDepot("Rail", {110, 120}, kSideAxis);
  EXPECT_FALSE(FloodFromSafestSourceCity(kSideAxis));
  // An ordinary depot was not enough for the flood; the national source flag makes the difference.
  // It serves its own side, so the Soviet call still fails.
  AddDepot("Berlin", {105, 120}, kSideAxis, kDepotNationalSource);
  EXPECT_TRUE(FloodFromSafestSourceCity(kSideAxis));
  EXPECT_FALSE(FloodFromSafestSourceCity(kSideSoviet));
}

TEST_F(AIRouteRatingsTest, AGermanUnitCostsThriceItsDistanceSoAnAllyFartherOffGoes) {
  const UnitId german = Division({120, 120});
  const UnitId italian = Division({125, 120}, kNationItaly);
  // The Italian is 5 hexes from the target and the German 10. The pick also marks the chosen unit
  // with role 1, so it is not a pure query.
  EXPECT_EQ(PickUnitForDistantHex({130, 120}, kSideAxis), italian);
  EXPECT_EQ(gUnits[italian].role, 1);
  EXPECT_EQ(gUnits[german].role, 0);
  // A German unit not yet sent far is only taken in the last pass, when nothing else can go.
  gUnits[italian].player = kSideSoviet;
  EXPECT_EQ(PickUnitForDistantHex({130, 120}, kSideAxis), german);
}

TEST_F(AIRouteRatingsTest, AUnitOffTheNetworkOrOutOfReachIsNotSent) {
  const UnitId id = Division({125, 120}, kNationItaly);
  // Zero takes this one hex off the network. The fixture's 2000 is put back below, so that
  // distance alone rules the unit out in the second check.
  gSupplyTrace(125, 120) = 0;
  EXPECT_EQ(PickUnitForDistantHex({130, 120}, kSideAxis), 0);
  gSupplyTrace(125, 120) = 2000;
  // 16 move points reach 63 steps over four passes, not 64.
  gUnits[id].x = 100;
  gUnits[id].y = 120;
  // Column 100 to column 164 is 64 steps, one more than the reach.
  EXPECT_EQ(PickUnitForDistantHex({164, 120}, kSideAxis), 0);
}

TEST_F(AIRouteRatingsTest, TheStrengthScoreOfAnHqIsNothing) {
  const UnitId hq = AddHq("Corps", kSideAxis, {110, 115});
  const UnitId id = Division({110, 116});
  gAIUnitTable[hq].attack = 900;
  gAIUnitTable[id].attack = 250;
  // The HQ scores 0 although its attack value is the larger of the two.
  EXPECT_EQ(AIUnitStrengthScore(hq), 0);
  EXPECT_EQ(AIUnitStrengthScore(id), 3);
  // Empties the rows filled by hand so that the made-up values do not outlast the test.
  gAIUnitTable[hq] = {};
  gAIUnitTable[id] = {};
}

TEST_F(AIRouteRatingsTest, UnitsAreDrawnIntoACityFromTwoToEightHexesOff) {
  const CityId city = AddCity("Riga", {120, 120}, kSideAxis);
  const UnitId next = Division({121, 120});
  const UnitId near = Division({123, 120});
  const UnitId far = Division({130, 120});
  // The three divisions stand 1, 3 and 10 hexes away, and just the middle one moves. The result
  // equals the number of divisions in the city afterwards: 1 here, and 3 in the full city of the
  // next test, where nobody moves.
  EXPECT_EQ(DrawUnitsIntoCity(city), 1);
  EXPECT_EQ(gUnits[near].hex(), (Hex{120, 120}));
  EXPECT_EQ(gUnits[next].hex(), (Hex{121, 120}));
  EXPECT_EQ(gUnits[far].hex(), (Hex{130, 120}));
}

TEST_F(AIRouteRatingsTest, AFullCityDrawsNobody) {
  const CityId city = AddCity("Riga", {120, 120}, kSideAxis);
  for (int k = 0; k < 3; ++k) Division({120, 120});
  const UnitId near = Division({123, 120});
  EXPECT_EQ(DrawUnitsIntoCity(city), 3);
  EXPECT_EQ(gUnits[near].hex(), (Hex{123, 120}));
}

TEST_F(AIRouteRatingsTest, NoFlankBetweenPointsLessThanEightStepsApart) {
  AddDivision(kSideSoviet, {142, 120});
  // The points are 6 steps apart. An empty Hex stands for no flank, whichever value the last
  // argument has.
  EXPECT_EQ(PickFlankHex({138, 116}, {138, 122}, 0), (Hex{}));
  EXPECT_EQ(PickFlankHex({138, 116}, {138, 122}, 1), (Hex{}));
}

TEST_F(AIRouteRatingsTest, AnAttackRouteOverOwnGroundCostsTheLeastThereIs) {
  // Ten hexes of own ground still cost 1, not 0.
  EXPECT_EQ(RateAttackRoute({110, 120}, {120, 120}, true, true), 1);
}

TEST_F(AIRouteRatingsTest, AUnitWalkedAlongItsRouteReachesTheHex) {
  const UnitId id = Division({110, 120});
  gUnits[id].cur = gUnits[id].move = 20;
  // 99 reports arrival. Calling again from the target hex gives 0, the same value as a walk that
  // is blocked, so 0 alone does not tell the two apart.
  EXPECT_EQ(AIStepUnitAlongCostPath(id, {114, 120}), 99);
  EXPECT_EQ(gUnits[id].hex(), (Hex{114, 120}));
  EXPECT_EQ(AIStepUnitAlongCostPath(id, {114, 120}), 0);
}

TEST_F(AIRouteRatingsTest, AWalkStopsWhereItWouldGoFromOneEnemyZoneIntoTheNext) {
  // Sea to the west leaves no way round the Soviet line.
  AddSea({138, 110}, {139, 140});
  const UnitId id = Division({140, 120});
  gUnits[id].cur = gUnits[id].move = 20;
  AddDivision(kSideSoviet, {141, 120});
  AddDivision(kSideSoviet, {141, 121});
  AddDivision(kSideSoviet, {141, 122});
  // The divisions have just been placed, so the zones of both sides are refreshed before
  // HexInEnemyZoc reads them.
  RefreshStaleZoc(kSideAxis);
  RefreshStaleZoc(kSideSoviet);
  ASSERT_TRUE(HexInEnemyZoc({140, 120}, kSideAxis));
  ASSERT_TRUE(HexInEnemyZoc({140, 121}, kSideAxis));
  HexPath route;
  // A positive cost proves that a route exists, so the 0 from the walk comes from the zones and
  // not from a missing path.
  ASSERT_GT(AIPathCostSearch({140, 121}, {140, 120}, &route, kAIRouteToFront, 0), 0);
  EXPECT_EQ(AIStepUnitAlongCostPath(id, {140, 121}), 0);
  EXPECT_EQ(gUnits[id].hex(), (Hex{140, 120}));
}

TEST_F(AIRouteRatingsTest, LandingUnitsAreHeldBack) {
  const UnitId id = Division({120, 120});
  EXPECT_FALSE(IsUnitReservedForOperation(id));
  // Neither the operation nor the slot is the first one, so the check has to search beyond index 0
  // in both.
  gGame.landingOps[3].landingUnits[1] = static_cast<std::int16_t>(id);
  EXPECT_TRUE(IsUnitReservedForOperation(id));
}

}  // namespace
}  // namespace qv
