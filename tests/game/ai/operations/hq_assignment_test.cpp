/*
 * Checks which headquarters is proposed for a unit. Distance decides among those that qualify,
 * while side, level, name, motorization and front number decide who qualifies or how distance is
 * weighed. The tests place an unsuitable headquarters nearer than a suitable one, and 0 means that
 * none was found.
 */
#include "game/ai/operations/hq_assignment.h"

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIHqAssignmentTest : public GameTest {
 protected:
  AIHqAssignmentTest() {
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    gGame.side = kSideAxis;
  }
};

TEST_F(AIHqAssignmentTest, TheNearestCorpsOfTheNationIsProposedButNeverASecurityOrFlakCommand) {
  const UnitId unit = AddDivision(kSideAxis, {120, 120});
  EXPECT_EQ(FindNearestHQOfLevel(unit, kHqCorps, kSideAxis, 0), 0);
  // These three all stand next to the unit. Two are refused by their names and the third by its
  // level, so the corps ten hexes away is chosen until one appears at five.
  AddHq("Berlin RHG Command", kSideAxis, {121, 120});
  AddHq("I Flak Corps", kSideAxis, {120, 121});
  AddHq("V Army", kSideAxis, {120, 119}, kHqArmy);
  const UnitId far = AddHq("IX Corps", kSideAxis, {130, 120});
  EXPECT_EQ(FindNearestHQOfLevel(unit, kHqCorps, kSideAxis, 0), far);
  const UnitId near = AddHq("XX Corps", kSideAxis, {125, 120});
  EXPECT_EQ(FindNearestHQOfLevel(unit, kHqCorps, kSideAxis, 0), near);
}

TEST_F(AIHqAssignmentTest, AGermanMotorizedUnitGoesUnderAMobileCorpsFarAway) {
  const UnitId unit = AddDivision(kSideAxis, {120, 120});
  // For a motorized German unit the distance to a corps that is not mobile counts a hundredfold,
  // so the nearer XX Corps loses.
  gUnits[unit].motorized = 1;
  AddHq("XX Corps", kSideAxis, {122, 120});
  const UnitId panzer = AddHq("XLI Panzer Corps", kSideAxis, {135, 120});
  // 2 x 100 against 15.
  EXPECT_EQ(FindNearestHQOfLevel(unit, kHqCorps, kSideAxis, 0), panzer);
}

TEST_F(AIHqAssignmentTest, ASovietArmyOnlyGoesUnderACommandWithAFront) {
  const UnitId army = AddHq("5th Army", kSideSoviet, {120, 120}, kHqArmy);
  const UnitId far = AddHq("Western Front", kSideSoviet, {130, 120}, kHqArmy);
  const UnitId near = AddHq("Reserve Front", kSideSoviet, {124, 120}, kHqArmy);
  // The army and both commands have the same level, so the front number is what tells them apart.
  // The nearer command, at 4 hexes against 10, is ignored until it has one.
  gUnits[far].front = 2;
  EXPECT_EQ(FindNearestHQOfLevel(army, kHqArmy, kSideSoviet, 0), far);
  gUnits[near].front = 3;
  EXPECT_EQ(FindNearestHQOfLevel(army, kHqArmy, kSideSoviet, 0), near);
}

}  // namespace
}  // namespace qv
