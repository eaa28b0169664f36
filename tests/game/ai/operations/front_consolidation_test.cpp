/*
 * Exercises the upkeep of a side's front line: breaking down a lone division on a front point,
 * testing whether a stretch of points lies on the side's passable ground, and recognising hexes
 * that count as fixed holds. The fixture enters each point both in the point list and in the
 * target grid, so the two agree in either direction.
 */
#include "game/ai/operations/front_consolidation.h"

#include <string>
#include <tuple>

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// An Axis line of three points along column 110, the Soviet side beyond it.
class FrontConsolidationTest : public GameTest {
 protected:
  FrontConsolidationTest() {
    AddCostTables();
    AddLand({100, 100}, {110, 120}, kSideAxis);
    AddLand({111, 100}, {130, 120}, kSideSoviet);
    gGame.side = kSideAxis;
    // Point numbers start at 1, so a count of 4 gives points 1 to 3, at rows 109, 110 and 111.
    gFrontPointCount = 4;
    for (int point = 1; point < gFrontPointCount; ++point) {
      gFrontPoints[point].hex = {110, 108 + point};
      gAITargetGrid(110, 108 + point) = static_cast<std::int16_t>(point);
    }
  }
};

TEST_F(FrontConsolidationTest, ALoneGermanDivisionOnTheLineIsBrokenDownOnTheDefensive) {
  const UnitId division = AddDivision(kSideAxis, {110, 110});
  gAIPosture = 0;
  ConsolidateFrontPoints(0);
  EXPECT_EQ(std::string{gUnits[division].name.str()}.substr(0, 2), "1/");

  const UnitId other = AddDivision(kSideAxis, {110, 111});
  gAIPosture = 2;
  ConsolidateFrontPoints(0);
  EXPECT_EQ(gUnits[other].subTo, 0) << "an attacking side keeps its divisions whole";
}

TEST_F(FrontConsolidationTest, AStretchIsClearOnlyOverTheSidesPassableGround) {
  EXPECT_TRUE(IsFrontStretchClear(2, 2, kSideAxis));
  // Neither equal nor reversed bounds make a stretch fail while the ground is the side's own.
  EXPECT_TRUE(IsFrontStretchClear(3, 1, kSideAxis));
  gHexControl(110, 110).controller = kSideSoviet;
  // Points 1 and 2 are looked at, and point 2 is the hex just given to the Soviets.
  EXPECT_FALSE(IsFrontStretchClear(1, 3, kSideAxis));
  EXPECT_TRUE(IsFrontStretchClear(1, 2, kSideAxis)) << "the last point is not part of the stretch";
}

TEST_F(FrontConsolidationTest, FixedHoldHexes) {
  const CityId kept = AddCity("Kept", {105, 105}, kSideAxis);
  EXPECT_TRUE(IsFixedHoldHex({105, 321}));
  EXPECT_FALSE(IsFixedHoldHex({105, 105}));
  // Place and owner stay the same, so only the change of city number to 880 turns this hex into a
  // fixed one.
  gHexes(105, 105).city = 880;
  gCities[880] = gCities[kept];
  EXPECT_TRUE(IsFixedHoldHex({105, 105}));
  EXPECT_FALSE(IsFixedHoldHex({110, 110})) << "an Axis hex at the enemy, not one of the listed three";
}

}  // namespace
}  // namespace qv
