/*
 * Runs whole move orders along one row of the map, from selecting a stack to the state left
 * behind: position, points spent, control, supply trace, recording and undo. Order lets the search
 * plan the path, while OrderStraight forces a path along the row, so that a test can send units
 * where the search would not. Both select the stack first, since ExecuteMoveOrder works on
 * gGame.selectedStack. The rail tests also need a depot, a line and a flooded supply trace before
 * the order is given.
 */
#include "game/rules/move/move_order.h"

#include <gtest/gtest.h>

#include "engine/hex_grid.h"
#include "game/data/game_record.h"
#include "game/data/scripts.h"
#include "game/orders/stack_orders.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "support/game_fixture.h"
#include "support/scripted_frontend.h"

namespace qv {
namespace {

constexpr int kRow = 200;
constexpr Hex At(int x) { return {x, kRow}; }

// Counts what the order tells the screens, and how much of it while a flood it queued was still running.
class ScreensWatch : public ScriptedFrontend {
 public:
  void InvalidateWindow(WindowKey /*key*/, bool /*rebuild*/) override { Note(); }
  void RedrawAllWindows() override { Note(); }
  void MoveOrderEnded() override { Note(); }
  void ClampMapScroll() override { Note(); }

  int calls = 0;
  int callsDuringAFlood = 0;

 private:
  void Note() {
    ++calls;
    // A pending job means that the supply trace is still being written, so a screen drawn now
    // could show half of it.
    if (PendingFloodJobs() > 0) ++callsDuringAFlood;
  }
};

// Axis land up to column 109, Soviet land beyond.
class MoveOrderTest : public GameTest {
 protected:
  MoveOrderTest() {
    AddCostTables();
    gGame.mapLimits = {100, 196, 120, 205};
    AddLand({100, 196}, {109, 204}, kSideAxis);
    AddLand({110, 196}, {119, 204}, kSideSoviet);
    gHexControlChanged = false;
  }

  static void Select(Hex from, Hex target) {
    // Units have just been placed by the test, so zones of control are brought up to date before
    // the stack is listed.
    RefreshStaleZoc(kSideAxis);
    ListSideUnitsInHex(from, kSideAxis, &gGame.selectedStack);
    gGame.selectedStack.target = target;
  }

  // As the map gives it.
  static bool Order(Hex from, Hex target) {
    Select(from, target);
    PlanStackMovePath(target);
    // The undo state has to be saved before the order runs. OrderStraight saves none, so its moves
    // are not meant to be undone.
    SaveUndoState();
    return ExecuteMoveOrder();
  }

  // Along the row, whatever the search would say.
  static bool OrderStraight(Hex from, Hex target) {
    Select(from, target);
    HexPath path;
    // The path is stored from the target backwards and leaves out the starting hex: from 100 to
    // 103 it holds 103, 102, 101.
    for (int x = target.x; x > from.x; --x) path.push_back(At(x));
    SetOrderMovePath(path);
    return ExecuteMoveOrder();
  }
};

TEST_F(MoveOrderTest, DivisionTakesEmptyEnemyLandAndItsNeighbours) {
  gGame.rearSource[kSideAxis] = At(100);
  TraceSupplyNetwork();
  const UnitId division = AddDivision(kSideAxis, At(109));
  const CityId town = AddCity("Town", At(112), kSideSoviet);
  gUnits[division].comPrep = 50;

  EXPECT_TRUE(Order(At(109), At(112)));
  EXPECT_EQ(gUnits[division].hex(), At(112));
  EXPECT_EQ(gUnits[division].cur, 16 - 3 * 3) << "1 for the terrain and 2 for enemy land at morale 70";
  // Strategic points shrink in proportion to the movement points left: 7 of 16 gives 1400 / 16,
  // cut to 87.
  EXPECT_EQ(gUnits[division].curStrat, 7 * 200 / 16);
  EXPECT_EQ(gUnits[division].comPrep, 47);
  EXPECT_EQ(gCities[town].player, kSideAxis);
  // The neighbour of the last hex changes hands although nobody entered it, but the hex beyond it
  // does not.
  EXPECT_EQ(HexController(At(113)), kSideAxis);
  EXPECT_EQ(HexController(At(114)), kSideSoviet);
  EXPECT_TRUE(IsHexTraced(At(113)));
  EXPECT_EQ(frontend.sounds.size(), 1U);

  // A move that took enemy land cannot be taken back, so undo only gives a message.
  UndoLastMove();
  EXPECT_TRUE(frontend.Saw(u"May not undo last move"));
}

TEST_F(MoveOrderTest, MoveInOwnLandIsRecordedFloodedAndUndone) {
  // Moves are recorded on the first turn only, and the last checks need a recorded entry for undo
  // to remove.
  gGame.turn = 1;
  gSupplyTrace[At(100)] = 1;
  const UnitId division = AddDivision(kSideAxis, At(100));

  ScreensWatch screens;
  EXPECT_TRUE(Order(At(100), At(103)));
  EXPECT_GT(screens.calls, 0);
  EXPECT_EQ(screens.callsDuringAFlood, 0) << "the screens read what the flood writes";
  EXPECT_EQ(PendingFloodJobs(), 0);
  EXPECT_EQ(gSupplyTrace[At(104)], 4001);
  ASSERT_EQ(gRecordedScriptCount, 1);
  EXPECT_EQ(gRecordedScript[0].x, 103);
  EXPECT_EQ(gRecordedScript[0].units[0], division);

  UndoLastMove();
  EXPECT_EQ(gUnits[division].hex(), At(100));
  EXPECT_EQ(gUnits[division].cur, 16);
  EXPECT_EQ(gRecordedScriptCount, 0);
}

TEST_F(MoveOrderTest, RecordingEndsWithTheListOrTheFirstTurn) {
  gGame.turn = 1;
  // One free place is left in the list, so the first entry is stored and the second is dropped
  // without harm to it.
  gRecordedScriptCount = 4091;
  RecordScriptEntry(5, 6);
  RecordScriptEntry(7, 8);
  EXPECT_EQ(gRecordedScriptCount, 4092);
  EXPECT_EQ(gRecordedScript[4091].units[1], 6);
  gRecordedScriptCount = 0;
  gGame.turn = 2;
  EXPECT_FALSE(IsRecordingScript());
}

TEST_F(MoveOrderTest, WholeStackArrivesWithoutAPlannedPath) {
  const UnitId units[] = {AddDivision(kSideAxis, At(100)), AddDivision(kSideAxis, At(100))};
  // Four hexes at 1 point each use up exactly what the divisions have.
  for (UnitId id : units) gUnits[id].cur = 4;
  Select(At(100), At(104));
  // No path was planned, so the order has to find one itself for the whole stack.
  EXPECT_TRUE(ExecuteMoveOrder());
  for (UnitId id : units) EXPECT_EQ(gUnits[id].hex(), At(104));
}

TEST_F(MoveOrderTest, HqStopsBeforeAnEnemyZoneUnlessItsTroopsStandThere) {
  AddDivision(kSideSoviet, At(110));
  const UnitId hq = AddHq("Corps", kSideAxis, At(106));
  Select(At(106), At(109));
  // The enemy in 110 covers 109, so the search finds no way. The forced path then shows that the
  // move itself also stops the HQ, one hex short.
  EXPECT_EQ(FindStackGroundPath(At(106), At(109), nullptr, 300), kNoPath);
  OrderStraight(At(106), At(109));
  EXPECT_EQ(gUnits[hq].hex(), At(108));

  // With a division of its own side in 109 the zone no longer bars the HQ.
  const UnitId division = AddDivision(kSideAxis, At(107));
  Order(At(107), At(109));
  EXPECT_EQ(gUnits[division].hex(), At(109));
  Order(At(108), At(109));
  EXPECT_EQ(gUnits[hq].hex(), At(109));
}

TEST_F(MoveOrderTest, FullHexIsRefusedAsATargetAndLeftAgainOnTheWay) {
  for (int i = 0; i < 3; ++i) AddDivision(kSideAxis, At(102));
  const UnitId division = AddDivision(kSideAxis, At(100));
  EXPECT_FALSE(Order(At(100), At(102)));
  EXPECT_EQ(gUnits[division].hex(), At(100));

  // Two points reach the full hex 102 but not the one behind it. Since the division cannot stay
  // there, it is put back in 101 and the second point is returned.
  gUnits[division].cur = 2;
  EXPECT_TRUE(OrderStraight(At(100), At(104)));
  EXPECT_EQ(gUnits[division].hex(), At(101));
  EXPECT_EQ(gUnits[division].cur, 1);
}

TEST_F(MoveOrderTest, StumblingOnAHiddenEnemyRevealsItAndStopsTheMove) {
  const UnitId enemy = AddDivision(kSideSoviet, At(110));
  const UnitId division = AddDivision(kSideAxis, At(109));
  gUnits[enemy].hidden = 1;
  // The order counts as carried out although the division stays where it is, because the enemy has
  // been revealed.
  EXPECT_TRUE(OrderStraight(At(109), At(112)));
  EXPECT_EQ(gUnits[division].hex(), At(109));
  EXPECT_EQ(gUnits[division].tx, 110);
  EXPECT_EQ(gUnits[enemy].hidden, 0);
  // Revealing the enemy does not start a battle, so no defending side is set.
  EXPECT_EQ(gGame.defendSide, kSideNone);
}

TEST_F(MoveOrderTest, RailMovePaysForLoadingOnceAndStopsWhenThePointsRunOut) {
  const CityId yard = AddDepot("Yard", At(100), kSideAxis);
  AddRail(At(100), At(108), kSideAxis);
  FloodSupplyTrace(At(100), kSideAxis, 1);
  const UnitId division = AddDivision(kSideAxis, At(102));
  gGame.mapMode = MapMode::Rail;

  EXPECT_TRUE(Order(At(102), At(105)));
  EXPECT_EQ(gUnits[division].hex(), At(105));
  EXPECT_EQ(gUnits[division].loaded, kLoadedRail);
  // Boarding costs 75 and 2 for each of the 2 hexes from the yard, and the 3 hexes travelled cost
  // 1 each, which leaves 118.
  EXPECT_EQ(gUnits[division].curStrat, 200 - (75 + 2 * 2) - 3);
  EXPECT_EQ(gCities[yard].railPoints, 100'000 - (3000 + 600 + 1000));

  // The division is still loaded, so nothing is charged for boarding. Of its 2 points 1 takes it
  // to 106, and the other is too little for hex 107.
  gUnits[division].curStrat = 2;
  gRailUsage[At(107)] = 8000;
  EXPECT_TRUE(OrderStraight(At(105), At(108)));
  EXPECT_EQ(gUnits[division].hex(), At(106)) << "the busy hex costs 2";
  EXPECT_EQ(gUnits[division].curStrat, 1);
}

TEST_F(MoveOrderTest, TrainsStopShortOfBulgarianRail) {
  const CityId yard = AddDepot("Yard", At(100), kSideAxis);
  AddRail(At(100), At(108), kSideAxis);
  FloodSupplyTrace(At(100), kSideAxis, 1);
  gHexes[At(104)].nation = kNationBulgaria;
  const UnitId division = AddDivision(kSideAxis, At(102));
  gGame.mapMode = MapMode::Rail;

  Order(At(102), At(105));
  EXPECT_EQ(gUnits[division].hex(), At(102)) << "trains never enter a Bulgarian hex";
  EXPECT_EQ(gUnits[division].loaded, kLoadedNone) << "no way there, so no boarding";
  EXPECT_EQ(gUnits[division].curStrat, 200);
  EXPECT_EQ(gCities[yard].railPoints, 100'000);
  // The hex before the Bulgarian one can still be reached, so it is the crossing that was refused
  // and not the train.
  EXPECT_TRUE(Order(At(102), At(103)));
  EXPECT_EQ(gUnits[division].hex(), At(103));
}

TEST_F(MoveOrderTest, TrainsBoardOnlyWhenTheirFirstHexCanBeTaken) {
  const CityId yard = AddDepot("Yard", At(100), kSideAxis);
  AddRail(At(100), At(108), kSideAxis);
  FloodSupplyTrace(At(100), kSideAxis, 1);
  gGame.mapMode = MapMode::Rail;
  struct Case {
    const char* what;
    int enemyAbove;  // a Soviet division north of the line covers this hex of it and the next; 0 for none
    int strategicPoints;
    int busyHex;  // 16,000 of rail usage here: 1 point to the search, 3 to the train; 0 for none
    Hex target;
    Hex reached;
    bool boards;
  };
  for (const Case& c : {
           Case{"a zone on the first hex", 103, 200, 0, At(107), At(102), false},
           Case{"a zone further on stops the train there", 105, 200, 0, At(107), At(104), true},
           Case{"2 points left after boarding", 0, 81, 103, At(103), At(102), false},
       }) {
    UnitId enemy = 0;
    if (c.enemyAbove > 0) {
      // In this row a unit to the north-east of a hex touches that hex and the next one east. An
      // enemy above 103 therefore covers 103 and 104, and one above 105 covers 105 and 106.
      const Hex above = HexNeighbor(At(c.enemyAbove), kNorthEast);
      AddLand(above, above, kSideSoviet);
      enemy = AddDivision(kSideSoviet, above);
    }
    if (c.busyHex > 0) gRailUsage[At(c.busyHex)] = 16'000;
    const UnitId division = AddDivision(kSideAxis, At(102));
    // With 81 points, boarding at 79 would leave 2, too few for the 3 that the busy hex costs the
    // train, so the division does not board and keeps all 81.
    gUnits[division].curStrat = static_cast<std::uint8_t>(c.strategicPoints);
    gCities[yard].railPoints = 100'000;

    Order(At(102), c.target);
    EXPECT_EQ(gUnits[division].hex(), c.reached) << c.what;
    EXPECT_EQ(gUnits[division].loaded, c.boards ? kLoadedRail : kLoadedNone) << c.what;
    // The only case that boards travels two hexes, 103 and 104, hence the 2 after the price of
    // boarding.
    EXPECT_EQ(gUnits[division].curStrat, c.boards ? 200 - (75 + 2 * 2) - 2 : c.strategicPoints) << c.what;
    EXPECT_EQ(gCities[yard].railPoints < 100'000, c.boards) << c.what;
    // The units leave the map and the usage is reset, so that the next case meets only its own
    // obstacle.
    MoveUnitToHex(division, {});
    if (enemy > 0) MoveUnitToHex(enemy, {});
    if (c.busyHex > 0) gRailUsage[At(c.busyHex)] = 0;
  }
}

TEST_F(MoveOrderTest, AnEnemyOnTheFirstHexBoardsTheTrainOnlyWhenItIsStumbledOn) {
  const CityId yard = AddDepot("Yard", At(100), kSideAxis);
  AddRail(At(100), At(108), kSideAxis);
  FloodSupplyTrace(At(100), kSideAxis, 1);
  gGame.mapMode = MapMode::Rail;
  for (const bool hidden : {true, false}) {
    const UnitId enemy = AddDivision(kSideSoviet, At(103));
    gUnits[enemy].hidden = hidden ? 1 : 0;
    const UnitId division = AddDivision(kSideAxis, At(102));
    gCities[yard].railPoints = 100'000;

    // The path is forced through the enemy's hex, as a planned one might go another way or not
    // exist.
    OrderStraight(At(102), At(106));
    EXPECT_EQ(gUnits[division].hex(), At(102)) << hidden;
    EXPECT_EQ(gUnits[enemy].hidden, 0) << hidden;
    // A unit on a train cannot attack, so a visible enemy leaves it nothing to do.
    EXPECT_EQ(gUnits[division].loaded, hidden ? kLoadedRail : kLoadedNone) << hidden;
    // The price of boarding is not given back when the train runs into the hidden enemy on its
    // first step.
    EXPECT_EQ(gUnits[division].curStrat, hidden ? 200 - (75 + 2 * 2) : 200) << hidden;
    MoveUnitToHex(division, {});
    MoveUnitToHex(enemy, {});
  }
}

TEST_F(MoveOrderTest, EditorPlacesARailOrderWhateverBarsItsFirstHex) {
  gEditorActive = true;
  AddDepot("Yard", At(100), kSideAxis);
  AddRail(At(100), At(108), kSideAxis);
  FloodSupplyTrace(At(100), kSideAxis, 1);
  // The same enemy zone on 103 and 104 keeps a train from boarding in the game, but in the editor
  // the division arrives.
  const Hex above = HexNeighbor(At(103), kNorthEast);
  AddLand(above, above, kSideSoviet);
  AddDivision(kSideSoviet, above);
  const UnitId division = AddDivision(kSideAxis, At(102));
  gGame.mapMode = MapMode::Rail;

  EXPECT_TRUE(Order(At(102), At(107)));
  EXPECT_EQ(gUnits[division].hex(), At(107));
}

TEST_F(MoveOrderTest, UnitOnATrainPaysForUnloadingBeforeItMarches) {
  struct Case {
    int strategicPoints;
    Hex reached;
    int loaded;
  };
  // Unloading in open country costs 100, and the march is paid from what is left.
  for (const Case& c :
       {Case{99, At(102), kLoadedRail}, Case{100, At(102), kLoadedNone}, Case{200, At(104), kLoadedNone}}) {
    const UnitId division = AddDivision(kSideAxis, At(102));
    unit_s& unit = gUnits[division];
    unit.loaded = kLoadedRail;
    unit.curStrat = static_cast<std::uint8_t>(c.strategicPoints);
    OrderStraight(At(102), At(104));
    EXPECT_EQ(unit.hex(), c.reached) << c.strategicPoints;
    EXPECT_EQ(unit.loaded, c.loaded) << c.strategicPoints;
    MoveUnitToHex(division, {});
  }
}

TEST_F(MoveOrderTest, OrderThatMovesNobodyKeepsTheSelection) {
  AddDepot("Yard", At(100), kSideAxis);
  AddRail(At(100), At(105), kSideAxis);
  FloodSupplyTrace(At(100), kSideAxis, 1);
  struct Case {
    MapMode mode;
    Hex target;  // out of reach by road, off the line by train
  };
  // Column 119 is too far to march, and 107 lies two hexes past the end of the line at 105.
  for (const Case& c : {Case{MapMode::Move, At(119)}, Case{MapMode::Rail, At(107)}}) {
    gGame.mapMode = c.mode;
    const UnitId division = AddDivision(kSideAxis, At(102));
    Select(At(102), c.target);
    PlanStackMovePath(c.target);
    gSelectedHex = At(102);

    EXPECT_FALSE(OrderMove(c.target));
    EXPECT_EQ(gUnits[division].hex(), At(102));
    // The stack stays selected, so the player can give it another target at once.
    ASSERT_EQ(gGame.selectedStack.count, 1);
    EXPECT_EQ(gGame.selectedStack.ids[0], division);
    EXPECT_EQ(gSelectedHex, At(102)) << "the target is not marked";
    MoveUnitToHex(division, {});
  }
}

TEST_F(MoveOrderTest, MovementFogOfWarRefusesADistantTarget) {
  gGame.options[kSideAxis].movementFogOfWar = 1;
  const UnitId division = AddDivision(kSideAxis, At(109));
  EXPECT_FALSE(OrderStraight(At(109), At(112)));
  EXPECT_EQ(gUnits[division].hex(), At(109));
  // Unlike an order that merely finds no way, a target refused by the fog of war clears the
  // selection.
  EXPECT_EQ(gGame.selectedStack.count, 0);
}

TEST_F(MoveOrderTest, EditorPlacesUnitsAtNoCost) {
  gEditorActive = true;
  const UnitId division = AddDivision(kSideAxis, At(100));
  // The target lies deep in Soviet land, 18 hexes away, more than 16 points could pay for in play.
  EXPECT_TRUE(Order(At(100), At(118)));
  EXPECT_EQ(gUnits[division].hex(), At(118));
  EXPECT_EQ(gUnits[division].cur, 16);
}

TEST_F(MoveOrderTest, OrderAfterTheEndShowsTheResult) {
  const UnitId division = AddDivision(kSideAxis, At(100));
  gGame.gameOver = true;
  // The order reports success although nobody moves, because opening the result window is all it
  // does once the game is over.
  EXPECT_TRUE(Order(At(100), At(101)));
  EXPECT_EQ(gUnits[division].hex(), At(100));
  EXPECT_TRUE(frontend.IsWindowOpen(kWindowFinalResult));
}

}  // namespace
}  // namespace qv
