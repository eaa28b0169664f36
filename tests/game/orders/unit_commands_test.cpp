/*
 * Runs the commands of the unit and city panels, from the strength limit and unloading at a port
 * to city forts, support units and scripted moves. The frontend supplies the player's answers and
 * records messages, so a refused command is recognized by its text and by records that did not
 * change. Records live in fixed arrays, and several tests fill such an array to see what happens
 * when no place is free. The tests share one Axis city, which also serves as port and fort site.
 */
#include "game/orders/unit_commands.h"

#include "game/data/scripts.h"
#include "game/orders/city_forts.h"
#include "game/orders/script_rows.h"
#include "game/orders/support_candidates.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/turn/victory/victory_level.h"
#include "support/forces_fixture.h"

namespace qv {
namespace {

class PanelCommands : public ForcesTest {
 protected:
  static constexpr Hex kTown{100, 100};

  PanelCommands() {
    AddCostTables();
    AddNations();
    AddLand({90, 90}, {110, 110}, kSideAxis);
    town = AddCity("Memel", kTown, kSideAxis);
  }

  CityId town;
};

TEST_F(PanelCommands, VictoryLevelFollowsTheRatioOfPoints) {
  // Each row holds Axis points, Soviet points and the level, from 1 for a fivefold Axis lead to 7
  // for the reverse. No points at all is a draw at 4. Note that 11 to 10 gives 3 but 110 to 100
  // gives 4, though the ratio is the same: rewriting the comparison in another arithmetic form can
  // shift one of these two.
  const int cases[][3] = {{100, 20, 1},  {100, 50, 2}, {111, 100, 3}, {11, 10, 3}, {110, 100, 4},
                          {100, 111, 5}, {50, 100, 6}, {20, 100, 7},  {0, 1, 7},   {0, 0, 4}};
  for (const auto& [axis, soviet, level] : cases) EXPECT_EQ(VictoryLevelFromPoints(axis, soviet), level) << axis;
}

TEST_F(PanelCommands, ToeLimitIsHeldInRangeAndCancellingKeepsIt) {
  const UnitId division = AddDivision(kSideAxis, kTown);
  // The rows build on each other. 30 is raised to 50 and 150 lowered to 100, while 0 means
  // cancelled and leaves the 75 of the row before. -1 is not a cancel: it is held at 50.
  const int cases[][2] = {{30, 50}, {75, 75}, {0, 75}, {150, 100}, {-1, 50}};
  for (const auto& [answer, limit] : cases) {
    frontend.integers = {answer};
    SetMaxToePercent(division);
    EXPECT_EQ(gUnits[division].maxTOE, limit) << answer;
  }
}

TEST_F(PanelCommands, UnloadingFromShipsNeedsAPortWithRoom) {
  const UnitId id = AddDivision(kSideAxis, kTown);
  gUnits[id].loaded = kLoadedSea;
  gUnits[id].curStrat = 59;
  // Unit and city fall short in several ways at once, and each call reports the first obstacle:
  // port, then capacity, then movement points. The test removes them one by one in that order.
  CheckPortUnloading(id);
  EXPECT_TRUE(frontend.Saw(u"unit may only unload in a port"));
  gCities[town].portValue = 5;
  CheckPortUnloading(id);
  EXPECT_TRUE(frontend.Saw(u"not enough remaining port capacity"));
  gCities[town].portPoints = 900'000;
  CheckPortUnloading(id);
  EXPECT_TRUE(frontend.Saw(u"60 Strategic MPs are required to unload"));
  gUnits[id].curStrat = 60;
  CheckPortUnloading(id);
  EXPECT_EQ(gUnits[id].loaded, kLoadedNone);
  // Unloading uses up port points, here more than 360,000 of the 900,000.
  EXPECT_LT(gCities[town].portPoints, 540'000);
}

TEST_F(PanelCommands, CityFortTakesInItsBuilderAndIsPaidForOnlyWhenBuilt) {
  const ToeId toe = AddToe("City Fort", kNationGermany, {{AddElement("Squad"), 10}}, kToeTypeFort, kToeClassCityFort);
  const UnitId builder = AddDivision(kSideAxis, kTown);
  gSupplyTrace[kTown] = 2303;
  frontend.answers = {true, true};
  // A type other than 0 marks a unit slot as taken. With every slot from 4000 on in use the order
  // returns 0, and nothing is charged although the player agreed.
  for (UnitId id : IdRange(4000, kUnitSlots)) gUnits[id].type = toe;
  EXPECT_EQ(PromptBuildFortifiedRegion(builder, kTown), 0);
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 100);

  for (UnitId id : IdRange(4000, kUnitSlots)) gUnits[id].type = 0;
  ASSERT_EQ(PromptBuildFortifiedRegion(builder, kTown), 4000);
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 96);
  EXPECT_EQ(gUnits[4000].name.view(), "Memel");
  EXPECT_EQ(gUnits[4000].inSupply, 3);
  // The fort takes the city's name, and the division that built it is already counted as attached.
  EXPECT_EQ(FortAttachedCount(4000), 1);
}

TEST_F(PanelCommands, ACityFortTakesTenUnitsAndNoMore) {
  const ToeId toe = AddToe("City Fort", kNationGermany, {{AddElement("Squad"), 10}}, kToeTypeFort, kToeClassCityFort);
  const UnitId fort = AddDivision(kSideAxis, kTown);
  gUnits[fort].type = toe;
  for (int i = 0; i < kMostUnitsInFort - 1; ++i) gUnits[AddDivision(kSideAxis, kTown)].attachedToFort = fort;
  ASSERT_EQ(FortAttachedCount(fort), kMostUnitsInFort - 1);
  // Nine units must stay within a stacking value of 100, so that the tenth and eleventh meet the
  // limit on the number of units.
  ASSERT_LE(FortStackingValue(fort), 100);

  const UnitId tenth = AddDivision(kSideAxis, {101, 100});
  AttachToCityFort(tenth, fort);
  EXPECT_EQ(gUnits[tenth].attachedToFort, fort);
  EXPECT_EQ(FortAttachedCount(fort), kMostUnitsInFort);

  const UnitId eleventh = AddDivision(kSideAxis, {101, 100});
  AttachToCityFort(eleventh, fort);
  EXPECT_EQ(gUnits[eleventh].attachedToFort, 0);
  // The refused unit stays on its own hex instead of being drawn into the city.
  EXPECT_EQ(gUnits[eleventh].hex(), Hex(101, 100));
  EXPECT_TRUE(frontend.Saw(u"Can't attach more than 10 units to City Fort"));
}

TEST_F(PanelCommands, DivisionIsOfferedEngineersButNoArtilleryEvenInACircularChain) {
  const UnitId army = AddHq("Army", kSideAxis, {95, 95}, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideAxis, {98, 98}, kHqCorps, army);
  const UnitId division = AddInfantryDivision(kSideAxis, kTown, corps);
  const UnitId engineers = AddEngineerBattalion(kSideAxis, corps);
  const UnitId artillery = AddArtilleryRegiment(kSideAxis, army);
  RebuildHexStacks();
  // The corps is offered the army's artillery besides its own engineers, but the army itself is
  // offered nothing.
  EXPECT_EQ(SupportCandidatesFor(corps), (std::vector{artillery, engineers}));
  EXPECT_TRUE(SupportCandidatesFor(army).empty());
  // Corps and army now command each other. The search up the chain has to end all the same, and
  // the division still gets no artillery.
  SetUnitHq(army, corps);
  EXPECT_EQ(SupportCandidatesFor(division), std::vector{engineers});
}

TEST_F(PanelCommands, ScriptedMovesTakeFreeRowsAndNeverOverwrite) {
  // A turn other than 0 marks a row as taken. Row 10 goes to the first unit, and the other two
  // take the next free rows, 4 and 5, with the target column 77 copied. Row 0 is passed over
  // although it is free.
  for (int row : {1, 2, 3}) gAiScripts[row].turn = 1;
  gAiScripts[10].toX = 77;
  for (UnitId id : {21, 22, 23}) gGame.selectedStack.Add(id, true);
  AddScriptMovesForSelection(10, 2);
  EXPECT_EQ(gAiScripts[10].unit, 21);
  EXPECT_EQ(gAiScripts[4].unit, 22);
  EXPECT_EQ(gAiScripts[5].toX, 77);

  for (scriptRow_s& row : gAiScripts) row.turn = 1;
  AddScriptMovesForSelection(10, 2);
  // With every row taken nothing is written, and row 0 must not serve as a fallback.
  EXPECT_EQ(gAiScripts[0].unit, 0);
}

}  // namespace
}  // namespace qv
