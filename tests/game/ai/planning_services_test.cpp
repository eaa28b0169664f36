/*
 * Checks the services that the computer player plans with: hex defence, enemy distances, threat,
 * placement, network floods, pocket supply and unit strengths. The tests build a small map with
 * the border between columns 119 and 120, call one service and compare exact numbers. Many
 * services leave their results in shared grids, unit records or values kept for the turn, so the
 * order of set-up, computation and reading matters.
 */
#include <algorithm>

#include "game/ai/computer_turn.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// The Axis holds the columns up to 119, the Soviets those from 120.
class PlanningServicesTest : public GameTest {
 protected:
  PlanningServicesTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    TraceNetwork({100, 110}, {140, 140}, 2000);
  }
};

TEST_F(PlanningServicesTest, DefenceCountsFortsTerrainRealCitiesAndRivers) {
  const Hex hex{110, 120};
  gHexControl[hex].fortPoints = 120;
  gHexes[hex].terrain = kTerrainSwamp;
  EXPECT_EQ(HexDefenceValue(hex), 5);
  gHexes[hex].terrain = kTerrainHeavyUrban;
  city_s& city = gCities[AddCity("Town", hex, kSideAxis)];
  // Population 4 is too small to count as a city; one more lifts the same hex from 3 to 7.
  city.pop = 4;
  EXPECT_EQ(HexDefenceValue(hex), 3);
  city.pop = 5;
  EXPECT_EQ(HexDefenceValue(hex), 7);
  AddRiver(hex, kDirectionEast, /*major=*/true);
  AddRiver(hex, kDirectionWest);
  // The river shares are added before the division: 5 for the major and 1 for the minor river make
  // 6, a third of that is 2, and the hex comes to 9.
  EXPECT_EQ(HexDefenceValue(hex, /*withRiver=*/true), 7 + (5 + 1) / 3);
}

TEST_F(PlanningServicesTest, EachDistanceHasItsOwnIdeaOfAnEnemy) {
  // Along row 120 the enemy border is 5 hexes from this unit, the HQ 6, the airlifted division 7
  // and the frozen one 8. Each distance below therefore tells by its number what it accepted as
  // the enemy.
  const UnitId own = AddDivision(kSideAxis, {115, 120});
  AddHq("HQ", kSideSoviet, {121, 120});
  const UnitId frozen = AddDivision(kSideSoviet, {123, 120});
  const UnitId airlifted = AddDivision(kSideSoviet, {122, 120});
  gUnits[frozen].frozen = gUnits[frozen].inSupply = 1;
  gUnits[airlifted].inSupply = kSuppliedOffNetwork;

  EXPECT_EQ(EnemyTerritoryDistance({115, 120}, kSideAxis), 5);
  // The nearest Soviet hex is 30 columns away, beyond the search, and 99 stands for nothing found.
  EXPECT_EQ(EnemyTerritoryDistance({90, 120}, kSideAxis), 99);
  EXPECT_EQ(UnitNearestEnemyUnitDistance(own), 6);
  EXPECT_EQ(NearestEnemyCombatUnitDistance(own), 7);
  // This one passes over both the HQ and the division supplied off the network, and stops at the
  // frozen one.
  EXPECT_EQ(NearestEnemyUnitDistance({115, 120}, kSideAxis), 8);
}

TEST_F(PlanningServicesTest, AHexIsThreatenedByAnEnemyWhoCanGetThere) {
  AddDivision(kSideSoviet, {120, 120});
  EXPECT_EQ(IsHexThreatened(0, {119, 120}), 1);
  EXPECT_EQ(IsHexThreatened(0, {114, 120}), 1);
  EXPECT_EQ(IsHexThreatened(0, {108, 120}), 0);
  // The barrier spans every row of the map's land, so there is no way round it. Column 113 is only
  // 7 hexes from the enemy, yet he cannot get there.
  AddLand({116, 110}, {117, 140}, kSideAxis, kTerrainImpassable);
  AddLand({100, 110}, {115, 140}, kSideAxis, kTerrainMountain);
  EXPECT_EQ(IsHexThreatened(0, {113, 120}), 0);
}

TEST_F(PlanningServicesTest, RegionalRulesCloseOnlyHexesNearTheEnemy) {
  SetDate(1941, 9, 1);
  gGame.side = kSideSoviet;
  AddLand({200, 160}, {204, 175}, kSideAxis);
  AddLand({205, 160}, {230, 175}, kSideSoviet);
  EXPECT_FALSE(IsAIRestrictedHexIfEnabled({208, 170}));
  gSupplyTrace(204, 170) = 1;
  AddDivision(kSideAxis, {204, 170});
  // No reset lies between this call and the false answer above, so the arrival of the enemy is
  // noticed within the turn.
  EXPECT_TRUE(IsAIRestrictedHexIfEnabled({208, 170}));
  EXPECT_FALSE(IsAIRestrictedHexIfEnabled({204, 170})) << "the enemy's hex";

  SetDate(1942, 9, 1);
  // The region's rule was settled under the 1941 date and is kept, so a new date has no effect
  // until ResetAiTurnValues drops it.
  EXPECT_TRUE(IsAIRestrictedHexIfEnabled({208, 170})) << "known for the turn";
  ResetAiTurnValues();
  EXPECT_FALSE(IsAIRestrictedHexIfEnabled({208, 170}));
}

TEST_F(PlanningServicesTest, PlacementKeepsAwayFromTheEnemyAndFromFullHexes) {
  AddDivision(kSideSoviet, {120, 120});
  EXPECT_EQ(FindPlacementHexNear({119, 120}, kSideAxis, 3, 1, 0), (Hex{118, 119}));
  AddDivision(kSideAxis, {118, 119});
  // The limit is now one unit instead of three, so the division just added makes {118, 119} full
  // and the search moves on to the next hex.
  EXPECT_EQ(FindPlacementHexNear({119, 120}, kSideAxis, 1, 1, 0), (Hex{118, 120}));
  // Everything within range is Soviet ground, and an empty Hex reports that no place was found.
  EXPECT_EQ(FindPlacementHexNear({130, 120}, kSideAxis, 3, 2, 0), Hex{});
  // Nor is a unit put on a point of the front line.
  gAITargetGrid(118, 120) = 1;
  EXPECT_NE(FindPlacementHexNear({119, 120}, kSideAxis, 1, 1, 0), (Hex{118, 120}));
  gAITargetGrid(118, 120) = 0;
}

TEST_F(PlanningServicesTest, TheFloodRunsAlongRailsAndKeepsTheNearerSource) {
  AddRail({102, 120}, {110, 120}, kSideAxis);
  const CityId railhead = AddCity("Railhead", {110, 120}, kSideAxis);
  gCities[railhead].linkedToMain = 0;
  FloodNetworkFrom({102, 120}, kSideAxis, 1, 1, true, 999);
  // The source starts at 1 and each rail step adds 1, so eight steps give 9. Off the track a hex
  // costs 1000, which makes 3009 three hexes further on.
  EXPECT_EQ(gAINetworkGrid(110, 120), 9);
  EXPECT_EQ(gAINetworkGrid(113, 120), 3009);
  EXPECT_EQ(gAINetworkGrid(120, 120), 0);
  EXPECT_EQ(gCities[railhead].linkedToMain, 1);

  FloodHexGridFrom({115, 120}, kSideAxis, 1, 1, true, 999);
  // The second flood would bring 5001 to this hex and so leaves the 9 alone. At column 113 its 1 +
  // 2 x 1000 = 2001 beats the old 3009 and replaces it.
  EXPECT_EQ(gAINetworkGrid(110, 120), 9);
  EXPECT_EQ(gAINetworkGrid(113, 120), 2001);
}

TEST_F(PlanningServicesTest, APocketLivesOffItsOwnFreight) {
  AddLand({130, 120}, {133, 121}, kSideAxis);
  const CityId depot = AddCity("Pocket", {130, 120}, kSideAxis);
  gCities[depot].freight = 3;
  // The pocket is fed only if its city has freight on record as received; the next test shows a
  // pocket without any going empty.
  gCitySupply[depot].ledger[kLedgerReceived] = 2000;
  unit_s& unit = gUnits[AddDivision(kSideAxis, {132, 120})];
  unit.inSupply = 0;
  unit.sup = unit.fuel = unit.ammo = 0;
  // Feeding the pockets is part of this call, so the checks below need no separate supply step.
  MarkPortWaterControl(kSideAxis);

  EXPECT_EQ(unit.inSupply, kSuppliedOffNetwork);
  EXPECT_EQ(gCities[depot].freight, 0);
  // The three freight points are used up and give 300 supplies, 100 for each point.
  EXPECT_EQ(std::tuple(unit.sup, unit.fuel, unit.ammo), std::tuple(300, 600, 540));
}

TEST_F(PlanningServicesTest, OnlyTheEnemyPocketThatHasReceivedFreightIsFed) {
  gGame.side = kSideSoviet;
  AddLand({130, 120}, {133, 121}, kSideAxis);
  AddLand({136, 120}, {137, 121}, kSideAxis);
  // The Soviet strip keeps the two Axis pockets apart, so the third division cannot draw on the
  // depot of the first.
  AddLand({134, 120}, {135, 121}, kSideSoviet);
  const CityId depot = AddCity("Pocket", {130, 120}, kSideAxis);
  gCities[depot].freight = 2;
  gCitySupply[depot].ledger[kLedgerReceived] = 2;
  const UnitId ids[] = {AddDivision(kSideAxis, {132, 120}), AddDivision(kSideAxis, {132, 120}),
                        AddDivision(kSideAxis, {137, 120})};
  for (UnitId id : ids) gUnits[id].inSupply = gUnits[id].sup = 0;
  MarkPortWaterControl(kSideAxis);

  EXPECT_EQ(std::tuple(gUnits[ids[0]].sup, gUnits[ids[1]].sup, gUnits[ids[2]].sup), std::tuple(100, 100, 0));
  // Fed by the side that is not to move, the units get supplies but still count as out of supply.
  EXPECT_EQ(gUnits[ids[0]].inSupply, 0);
}

TEST_F(PlanningServicesTest, StrengthFollowsQualityLeadersAndGround) {
  const UnitId corps = AddHq("Corps", kSideAxis, {105, 120});
  AddLeader("General", kNationGermany, corps, 8);
  const UnitId id = AddDivision(kSideAxis, {110, 120}, corps);
  gGroundTypes[kRifleSquadClass].combatValue = 100;
  gHexes(110, 120).terrain = kTerrainMountain;
  gHexControl(110, 120).fortPoints = 100;
  ComputeAIUnitStrengths();
  // 300 squads x 100 x 70% x 70%, and 8 x 24 / 64 = 3 fifths for the leader.
  EXPECT_EQ(AIUnitStrengthLevel(id), 8820 / 100 + 1);
  EXPECT_EQ(AIUnitDefenceStrength(id), 8820 * 6);

  gUnits[id].routed = 1;
  // Strengths are stored by this call, so it has to run again before the rout shows. Level 1 is
  // what any strength below 100 gives.
  ComputeAIUnitStrengths();
  EXPECT_EQ(AIUnitStrengthLevel(id), 1);
}

TEST_F(PlanningServicesTest, TrimmingTakesTheSurplusButAtMostHalfASlotAndNeverOne) {
  AddResourceElements();
  const ToeId toe = AddToe("Infantry Division", kNationGermany, {{AddElement("Rifles"), 20}});
  // The establishment is 20. A surplus of one stays, 26 loses its 6, and 60 would lose 40 but may
  // lose only half of itself, which leaves 30.
  for (const auto& [before, after] : {std::pair{21, 21}, {26, 20}, {60, 30}}) {
    const UnitId id = AddUnit("1st", toe, {110, 120});
    gUnits[id].sqd[0].num = before;
    TrimUnitToTOE(id);
    EXPECT_EQ(gUnits[id].sqd[0].num, after) << before;
  }
}

TEST_F(PlanningServicesTest, TheArmyOfAUnitIsFoundUpItsChain) {
  const UnitId army = AddHq("Army", kSideAxis, {102, 120}, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideAxis, {105, 120}, kHqCorps, army);
  // The climb takes no step, one step and two steps for these three; an army HQ counts as its own
  // army.
  for (UnitId id : {army, corps, AddDivision(kSideAxis, {110, 120}, corps)}) EXPECT_EQ(ArmyHQOfUnit(id), army);
  // This division reports to a city location instead of an HQ, so the chain ends without an army
  // and the result is 0.
  EXPECT_EQ(ArmyHQOfUnit(AddDivision(kSideAxis, {111, 120}, LocationOfCity(5))), 0);
}

TEST_F(PlanningServicesTest, AScriptsPathIsMarkedOnEnemyGround) {
  // The second pass starts from a cleared grid and must give the same marks, whatever the first
  // pass left behind.
  for (int turn : {1, 2}) {
    gGame.turn = turn;
    gAIMarkGrid.clear();
    EXPECT_TRUE(MarkScriptPath({119, 120}, {125, 120}));
    // The path has seven hexes, but the start at column 119 is Axis ground, so 120 to 125 are
    // marked. Counting over the whole grid also rules out stray marks.
    EXPECT_EQ(std::ranges::count(gAIMarkGrid, 7), 6);
    EXPECT_EQ(gAIMarkGrid(125, 120), 7);
  }
}

}  // namespace
}  // namespace qv
