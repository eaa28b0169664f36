/*
 * Checks which unit each picker chooses from a few divisions placed at known distances on a wide
 * strip of Axis ground. The pickers read the unit records together with the shared grids for
 * reach, supply and front points, so a test changes one of these between two calls to show what
 * turns the choice. A result of 0 means that no unit fits.
 */
#include "game/ai/operations/unit_pickers.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIUnitPickersTest : public GameTest {
 protected:
  AIUnitPickersTest() {
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    // Column 140 is laid twice and the later call wins, so the border runs between columns 139 and
    // 140.
    AddLand({140, 110}, {160, 140}, kSideSoviet);
    for (int x = 100; x < 140; ++x) {
      for (int y = 110; y < 140; ++y) {
        gSupplyTrace(x, y) = 2000;
        gAINetworkGrid(x, y) = 1000;
      }
    }
    gGame.side = kSideAxis;
    gGroundTypes[kRifleSquadClass].combatValue = 100;
    corps_ = AddHq("Corps", kSideAxis, {101, 111});
  }

  // Fixes the move points at 20, so that limits such as half the moves come out as 10 hexes in the
  // tests.
  UnitId Division(Hex hex, int front = 0) {
    const UnitId id = AddDivision(kSideAxis, hex, corps_);
    gUnits[id].front = static_cast<std::int16_t>(front);
    gUnits[id].cur = 20;
    return id;
  }

  UnitId corps_ = 0;
};

TEST_F(AIUnitPickersTest, NoUnitsNoPick) {
  EXPECT_EQ(PickStrongestFreeUnitForHex({120, 120}, 0, 0, false, false), 0);
  EXPECT_EQ(PickKurlandUnitOfSide(kSideAxis), 0);
  EXPECT_EQ(PickNearestUnitForLineHex({120, 120}, 1), 0);
}

TEST_F(AIUnitPickersTest, TheStrongestFreeUnitMustBeInReachAndWithinHalfItsMoves) {
  const UnitId near = Division({130, 120}, 2);
  const UnitId far = Division({110, 120}, 2);
  gAIUnitTable[near].attack = 50;
  gAIUnitTable[far].attack = 55;
  // Neither unit is marked as in reach yet, so their attack values do not matter.
  EXPECT_EQ(PickStrongestFreeUnitForHex({135, 120}, 2, 0, false, false), 0);
  gAIReachMark[near] = true;
  gAIReachMark[far] = true;
  // The stronger one is 25 hexes off, beyond half its 20 points.
  EXPECT_EQ(PickStrongestFreeUnitForHex({135, 120}, 2, 0, false, false), near);
  EXPECT_EQ(PickStrongestFreeUnitForHex({135, 120}, 3, 0, false, false), 0);
  SetAIUnitStatus(near, UnitStatus::AiLocked);
  EXPECT_EQ(PickStrongestFreeUnitForHex({135, 120}, 2, 0, false, false), 0);
  gAIReachMark.fill(false);
  gAIUnitTable[near] = {};
  gAIUnitTable[far] = {};
}

TEST_F(AIUnitPickersTest, AUnitOffTheLineNextToAThreatenedHexBeatsANearerOneOnIt) {
  // The line hex faces the enemy. The far unit (20 hexes) is off the line: 200 / 10. The near one (3 hexes) holds a
  // front point of its own: 30.
  AddLand({121, 119}, {123, 122}, kSideSoviet);
  const UnitId onLine = Division({117, 120}, 1);
  const UnitId offLine = Division({100, 120}, 1);
  gAITargetGrid(117, 120) = 4;
  EXPECT_EQ(PickNearestUnitForLineHex({120, 120}, 1), offLine);
  // On a front point of its own the far unit loses the division by 10. Its score is now 200
  // against 30, and the lower score wins.
  gAITargetGrid(100, 120) = 5;
  EXPECT_EQ(PickNearestUnitForLineHex({120, 120}, 1), onLine);
  gAITargetGrid.clear();
}

TEST_F(AIUnitPickersTest, ThePickedLineUnitGetsAMovePoint) {
  const UnitId id = Division({118, 120}, 1);
  // Having no move points does not rule a unit out. The picker itself raises cur to 1, so calling
  // it changes the unit it returns.
  gUnits[id].cur = 0;
  EXPECT_EQ(PickNearestUnitForLineHex({120, 120}, 1), id);
  EXPECT_EQ(gUnits[id].cur, 1);
}

TEST_F(AIUnitPickersTest, AFrontUnitIsNeverTakenFromAHexItHoldsAloneAtTheEnemy) {
  AddDivision(kSideSoviet, {140, 120});
  const UnitId alone = Division({139, 120});
  EXPECT_EQ(PickFrontUnitForHex({136, 120}, 0, 0), 0);
  const UnitId far = Division({120, 120});
  EXPECT_EQ(PickFrontUnitForHex({136, 120}, 0, 0), far);
  // With company it may go, and stacked units count a quarter.
  Division({139, 120});
  EXPECT_EQ(PickFrontUnitForHex({136, 120}, 0, 0), alone);
  // The second argument limits the pick to one HQ, and no unit belongs to this one. The 0 in the
  // calls above sets no such limit.
  EXPECT_EQ(PickFrontUnitForHex({136, 120}, corps_ + 100, 0), 0);
}

TEST_F(AIUnitPickersTest, AFrontPointGetsTheUnitWithTheMostToSpend) {
  const UnitId near = Division({118, 120});
  const UnitId far = Division({110, 120});
  // Nearness does not help here: with 20 points each, the unit 10 hexes away beats the one 2 hexes
  // away. With 2 points left even the near one is refused.
  EXPECT_EQ(PickUnitForFrontPoint({120, 120}, corps_, 0), far);
  gUnits[far].cur = 2;
  EXPECT_EQ(PickUnitForFrontPoint({120, 120}, corps_, 0), near);
  gUnits[near].cur = 2;
  EXPECT_EQ(PickUnitForFrontPoint({120, 120}, corps_, 0), 0);
}

TEST_F(AIUnitPickersTest, TheSeaTransportPickIsTheNearestThatKeepsItsDistanceFromTheLeader) {
  const UnitId leader = Division({125, 120});
  const UnitId beside = Division({124, 120});
  const UnitId near = Division({115, 120});
  const UnitId far = Division({112, 120});
  // The scan starts after the leader; the unit beside it is passed over.
  ASSERT_LT(leader, beside);
  EXPECT_EQ(PickSeaTransportUnit(leader, leader, {120, 120}, corps_, 10), near);
  // Passing the last pick as second argument resumes the scan behind it, so near drops out. The
  // last argument caps the distance to the goal: far is 8 hexes away, inside 10 but outside 7.
  EXPECT_EQ(PickSeaTransportUnit(leader, near, {120, 120}, corps_, 10), far);
  EXPECT_EQ(PickSeaTransportUnit(leader, near, {120, 120}, corps_, 7), 0);
}

}  // namespace
}  // namespace qv
