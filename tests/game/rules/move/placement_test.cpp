/*
 * Checks which hexes a unit may enter or be placed in, how orders are undone and when a unit
 * counts as isolated. The fixture splits the land between the sides at column 60, with one Axis
 * division at kHome. Moves change the global unit and hex tables, so the tests read positions and
 * stack counts back from there; undo needs its state saved before the order is carried out.
 */
#include "game/rules/move/placement.h"

#include "game/data/clear.h"
#include "game/data/map_region.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr Hex kHome{55, 160};
constexpr Hex kGoal{57, 160};

class PlacementTest : public GameTest {
 protected:
  PlacementTest() {
    AddLand({50, 145}, {59, 170}, kSideAxis);
    AddLand({60, 145}, {70, 170}, kSideSoviet);
    gSupplyTrace.clear();
    unit_ = AddDivision(kSideAxis, kHome);
  }
  // The trace is global, so it is cleared before and after, and no test sees the supply of
  // another.
  ~PlacementTest() override { gSupplyTrace.clear(); }

  UnitId unit_;
};

TEST_F(PlacementTest, HungaryIsClosedOnTheFirstDayOnly) {
  gMapRegions.resize(2);
  // The rule goes by the region's name, which the hex refers to by its index.
  gMapRegions[1].name = "Central Hungary";
  gHexes[kGoal].region = 1;
  SetDate(1941, 6, 22);
  EXPECT_FALSE(CanUnitEnterHex(unit_, kGoal));
  SetDate(1941, 6, 23);
  EXPECT_TRUE(CanUnitEnterHex(unit_, kGoal));
}

TEST_F(PlacementTest, HungariansAndRumaniansKeepApart) {
  gUnits[unit_].nat = kNationHungary;
  EXPECT_FALSE(CanUnitEnterHex(unit_, {55, 149}));
  gHexes[kGoal].nation = kNationRumania;
  EXPECT_FALSE(CanUnitEnterHex(unit_, kGoal));
  gGame.nationSurrendered[kNationRumania] = true;
  EXPECT_TRUE(CanUnitEnterHex(unit_, kGoal));
  // Surrender opens the ground but not the stack: a unit of the other nation standing there still
  // bars the hex, in both directions.
  const UnitId rumanians = AddDivision(kSideAxis, kGoal);
  gUnits[rumanians].nat = kNationRumania;
  EXPECT_FALSE(CanUnitEnterHex(unit_, kGoal));
  EXPECT_FALSE(CanUnitEnterHex(rumanians, kHome));
}

TEST_F(PlacementTest, UnitIsPlacedOnlyWhereItCanStand) {
  AddSea({56, 160}, {56, 160});
  for (int i = 0; i < 3; ++i) AddDivision(kSideSoviet, {60, 160});
  // In turn: water, a hex held by three enemy divisions, and a place where no land was laid. A
  // refused move leaves the unit where it was.
  for (Hex refused : {Hex{56, 160}, Hex{60, 160}, Hex{200, 200}}) {
    MoveUnitToHex(unit_, refused);
    EXPECT_EQ(gUnits[unit_].hex(), kHome);
  }
  MoveUnitToHex(unit_, kGoal);
  EXPECT_EQ(ListUnitsInHex(kGoal), 1);
  // An empty hex takes the unit off the map and out of its stack.
  MoveUnitToHex(unit_, {});
  EXPECT_EQ(ListUnitsInHex(kGoal), 0);
}

TEST_F(PlacementTest, ListedUnitsFillAHexUpToFour) {
  for (int i = 0; i < 3; ++i) AddDivision(kSideAxis, kGoal);
  hexUnitList_s list;
  list.Add(AddDivision(kSideAxis, kHome), false);
  list.Add(unit_, true);
  list.Add(AddDivision(kSideAxis, kHome), true);
  // Three divisions leave room for one. The first in the list is not selected and is passed over,
  // unit_ takes the place, and the last stays behind with the first.
  MoveListedUnitsToHex(list, kGoal);
  EXPECT_EQ(gUnits[unit_].hex(), kGoal);
  EXPECT_EQ(ListUnitsInHex(kHome), 2);
}

TEST_F(PlacementTest, UndoRestoresEveryUnitOfTheOrderOnce) {
  gGame.selectedStack.Add(unit_, true);
  for (int i = 0; i < 4; ++i) gGame.selectedStack.Add(AddDivision(kSideAxis, kHome), true);
  SaveUndoState();
  // Only four of the five fit, so undo has to cope with units that moved and one that did not.
  MoveListedUnitsToHex(gGame.selectedStack, kGoal);
  // Taking a hex the side already holds is no capture, so undo stays allowed.
  OccupyHex(kGoal, kSideAxis, false);
  gUnits[unit_].cur = 3;
  gRailUsage[kGoal] = 900;
  UndoLastMove();
  EXPECT_EQ(ListUnitsInHex(kHome), 5);
  EXPECT_EQ(gUnits[unit_].cur, 16);
  EXPECT_EQ(gRailUsage[kGoal], 0);
  EXPECT_TRUE(frontend.messages.empty());
  UndoLastMove();
  EXPECT_TRUE(frontend.Saw(u"May not undo last move"));
}

TEST_F(PlacementTest, NoUndoAfterACaptureOrALoad) {
  gGame.selectedStack.Add(unit_, true);
  SaveUndoState();
  MoveUnitToHex(unit_, {60, 160});
  OccupyHex({60, 160}, kSideAxis, false);
  UndoLastMove();
  EXPECT_TRUE(frontend.Saw(u"May not undo last move"));
  EXPECT_EQ(gUnits[unit_].x, 60);
  // Saved again, so that it is dropping the caches that withdraws the undo.
  SaveUndoState();
  DropGameCaches();
  EXPECT_FALSE(gUndoAllowed);
}

TEST_F(PlacementTest, UntracedUnitIsIsolatedUnlessItReachesALinkedCity) {
  const UnitId enemy = AddDivision(kSideSoviet, {65, 160});
  EXPECT_TRUE(IsUnitIsolated(enemy));
  gSupplyTrace(65, 160) = 1;
  EXPECT_FALSE(IsUnitIsolated(enemy));

  EXPECT_TRUE(IsUnitIsolated(unit_));
  AddDepot("Railhead", {58, 160}, kSideAxis);
  EXPECT_FALSE(IsUnitIsolated(unit_));
  // The depot is three hexes away, and 100 - 3 gives 97.
  EXPECT_EQ(gUnits[unit_].inSupply, 97);
  // This column runs the full height of the land, so it cuts the unit off from the depot with no
  // way round.
  AddLand({57, 145}, {57, 170}, kSideSoviet);
  EXPECT_TRUE(IsUnitIsolated(unit_));
  AddDivision(kSideAxis, {56, 160});  // holds the way open
  EXPECT_FALSE(IsUnitIsolated(unit_));
}

}  // namespace
}  // namespace qv
