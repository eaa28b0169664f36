/*
 * Checks how the AI's front line routines count empty points, weigh a held hex, shift and regroup
 * units, and decline to act. The map is split between columns 130 and 131, with Axis land to the
 * west and Soviet land to the east. Each test writes front points, grids and AI globals by hand,
 * calls a routine and reads back positions, HQs, strengths or marks. Because that state is global,
 * several tests put their own changes back, and the fixture's destructor clears the front picture.
 */
#include "game/ai/operations/reaction_attacks.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIReactionAttacksTest : public GameTest {
 protected:
  AIReactionAttacksTest() {
    AddCostTables();
    AddLand({100, 100}, {130, 130}, kSideAxis);
    AddLand({131, 100}, {160, 130}, kSideSoviet);
    TraceNetwork({100, 100}, {160, 130}, 3000);
    gGame.side = kSideAxis;
  }
  ~AIReactionAttacksTest() override { ClearFrontPicture(); }

  // Points down column 130 from row 101.
  static void AddPoints(int count) {
    // Points are numbered from 1 and entry 0 stays unused, so the stored count is one above the
    // number of points: eight points fill rows 101 to 108 and give a count of 9. The grid holds
    // the same index, so hex and entry lead to each other.
    for (int k = 1; k <= count; ++k) {
      gFrontPoints[k].hex = {130, 100 + k};
      gAITargetGrid(130, 100 + k) = static_cast<std::int16_t>(k);
    }
    gFrontPointCount = count + 1;
  }
};

TEST_F(AIReactionAttacksTest, ARunOfThreeEmptyPointsCountsFromTheMiddle) {
  AddPoints(8);
  // Leaves points 3, 4 and 5 empty, so the run is 3 whether it is asked for at its middle or at
  // either end, while the manned point 2 gives 0.
  for (const int manned : {1, 2, 6, 7, 8}) AddDivision(kSideAxis, gFrontPoints[manned].hex);
  EXPECT_EQ(UnmannedPointRunLength(4), 3);
  EXPECT_EQ(UnmannedPointRunLength(3), 3);
  EXPECT_EQ(UnmannedPointRunLength(5), 3);
  EXPECT_EQ(UnmannedPointRunLength(2), 0);
  // Points beyond the list's end are read as they stand: empty.
  EXPECT_EQ(UnmannedPointRunLength(20'000), 0);
}

TEST_F(AIReactionAttacksTest, AShortLineMovesNobodyButAHighLevelSideDropsThePostureFloor) {
  AddPoints(10);
  gAIPostureFloor = 1;
  gGame.options[kSideAxis].moraleLevel = 110;
  RunReactionAttacks();
  EXPECT_EQ(gAIPostureFloor, 0);
  // The first run has already brought the floor to 0, so it must be raised again for the second
  // run to prove anything.
  gAIPostureFloor = 1;
  gGame.options[kSideAxis].moraleLevel = 100;
  RunReactionAttacks();
  EXPECT_EQ(gAIPostureFloor, 1);
  gAIPostureFloor = 0;
}

TEST_F(AIReactionAttacksTest, InterdictionThinsTheHeldStrength) {
  const UnitId id = AddDivision(kSideAxis, {120, 120});
  // All three terrain classes get the same strength, so the result does not depend on which one
  // the hex's terrain selects.
  gAIUnitTable[id].byTerrainClass = {210, 210, 210};
  EXPECT_EQ(HexHeldDefenceStrength({120, 120}, kSideAxis, false), 210);
  gHexes(120, 120).interdiction[kSideAxis] = 35;
  // (105 - 35) x 210 / 105.
  EXPECT_EQ(HexHeldDefenceStrength({120, 120}, kSideAxis, false), 140);
  EXPECT_EQ(HexHeldDefenceStrength({120, 120}, kSideSoviet, false), 0);
  gAIUnitTable[id] = {};
}

TEST_F(AIReactionAttacksTest, TheSovietLineShiftWaitsForALevelAboveAHundred) {
  AddPoints(4);
  // 100 is the highest level at which the shift must still hold back; the next test uses 101, the
  // first that lets it run.
  gGame.options[kSideSoviet].moraleLevel = 100;
  const UnitId id = AddDivision(kSideSoviet, {131, 104});
  RunSovietLineShift();
  EXPECT_EQ(gUnits[id].hex(), (Hex{131, 104}));
}

TEST_F(AIReactionAttacksTest, TheLineShiftPutsTheUnitUnderTheHqOfTheWeakestEntry) {
  gGame.side = kSideSoviet;
  gGame.options[kSideSoviet].moraleLevel = 101;
  const UnitId front = AddHq("Western Front", kSideSoviet, {150, 120}, kHqArmyGroup);
  // The empty point's entry names the HQ, though the point grid does not lead to it there.
  gFrontPoints[1].hex = {131, 101};
  gFrontPoints[1].hqs[0] = front;
  // Entry 2 holds two divisions and entry 1 none, which makes entry 1 the weakest.
  gFrontPoints[2].hex = {136, 104};
  gAITargetGrid(136, 104) = 2;
  gFrontPointCount = 3;
  const UnitId first = AddDivision(kSideSoviet, {136, 104});
  const UnitId second = AddDivision(kSideSoviet, {136, 104});
  gAIUnitTable[first].byTerrainClass = {50, 50, 50};
  gAIUnitTable[second].byTerrainClass = {60, 60, 60};
  for (const UnitId id : {first, second}) gUnits[id].move = gUnits[id].cur = 10;
  gAINetworkGrid(136, 104) = 5000;
  RunSovietLineShift();
  // Which division goes is left open. If the first is not on the empty point, the second is taken
  // as the mover, and the next check fails if neither went.
  const UnitId moved = gUnits[first].hex() == (Hex{131, 101}) ? first : second;
  EXPECT_EQ(gUnits[moved].hex(), (Hex{131, 101}));
  EXPECT_EQ(gUnits[moved].hhq, front);
  gAIUnitTable[first] = {};
  gAIUnitTable[second] = {};
}

// A unit regroups when a traced hex of its side lies one to three rings around it; its own hex does not count.
TEST_F(AIReactionAttacksTest, AUnitRegroupsOnlyWithItsNetworkWithinThreeRingsAroundIt) {
  // The fixture traced the whole map; without this clearing, every unit would have traced hexes in
  // its rings.
  gSupplyTrace.clear();
  struct Case {
    const char* name;
    Hex unit;
    Hex traced;  // the one traced hex near it
    bool regroups;
  } const cases[] = {
      {"its own hex alone", {110, 110}, {110, 110}, false},
      {"its side's hex three rings away", {110, 120}, {113, 120}, true},
      {"its side's hex four rings away", {110, 102}, {114, 102}, false},
      {"beside traced enemy land", {130, 128}, {131, 128}, false},
  };
  // All cases share one map and one call, so their places are far enough apart that no traced hex
  // lies within three rings of another case's unit.
  for (const Case& c : cases) {
    gSupplyTrace[c.traced] = 3000;
    AddDivision(kSideAxis, c.unit);
  }
  AIRegroupUnitsAtFrontPoints();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A regrouping unit has the hexes around it marked.
    EXPECT_EQ(gAIMarkGrid(c.unit.x - 1, c.unit.y) == kAIRouteMark, c.regroups);
  }
}

TEST_F(AIReactionAttacksTest, EmptyRunsAreNotFilledAtALowPostureOrInTheFirstWinter) {
  AddPoints(6);
  const UnitId army = AddHq("9th Army", kSideAxis, {110, 110}, kHqArmy);
  gFrontRecords[1].hq = army;
  gFrontRecords[1].objectiveRow = 2;
  for (int k = 1; k <= 6; ++k) gFrontPoints[k].front = 1;
  const UnitId id = AddDivision(kSideAxis, {120, 104});
  // The first call is held back by the low posture, the second by the date although the posture is
  // 3. One position check after both is enough, as a move in either would show.
  gAIPosture = 1;
  FillEmptyFrontPointRuns();
  SetDate(1942, 1, 5);
  gAIPosture = 3;
  FillEmptyFrontPointRuns();
  EXPECT_EQ(gUnits[id].hex(), (Hex{120, 104}));
  gAIPosture = 0;
}

}  // namespace
}  // namespace qv
