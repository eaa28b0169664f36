/*
 * Checks the weekly upkeep of units in the field: fatigue, winter, rest, morale, surrender,
 * leaders, preparation, support, supply, contact and partisans. Each test builds its own situation
 * from the roster, calls the step under test for one unit or one side, and reads the changed
 * records back. The fixture's front lies between x 239 and x 240, so the x of a unit decides how
 * near the enemy it stands. Where chance plays a part, the tests check a range or repeat the step
 * often enough for the event to come up.
 */
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/supply_records.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/fatigue.h"
#include "game/turn/units/hq_support.h"
#include "game/turn/units/land_recon.h"
#include "game/turn/units/leader_attrition.h"
#include "game/turn/units/offset_moves.h"
#include "game/turn/units/partisans.h"
#include "game/turn/units/preparation.h"
#include "game/turn/units/recovery.h"
#include "game/turn/units/supply_states.h"
#include "game/turn/units/surrender.h"
#include "support/roster_fixture.h"

namespace qv {
namespace {

class UnitCondition : public RosterTest {
 protected:
  static elementSlot_s& Squads(UnitId unit) { return gUnits[unit].sqd[0]; }

  // Cuts the division off in each of the places that record supply: the trace through its hex, its
  // own state and its stores. Setting only one would leave it partly supplied.
  static UnitId AddStarvingDivision(Hex hex) {
    const UnitId id = AddDivision(kSideAxis, hex);
    gSupplyTrace[hex] = 0;
    gUnits[id].inSupply = 0;
    gUnits[id].sup = 0;
    return id;
  }
};

TEST_F(UnitCondition, DisruptionBecomesFatigueTwiceOverOnTheOpeningTurn) {
  const UnitId id = AddDivision(kSideAxis, {220, 110});
  Squads(id).dis = 120;
  RemoveUnitDisruption(id);
  EXPECT_EQ(Squads(id).fat, 8);
  gGame.turn = 1;
  SetDate(1941, 6, 22);
  Squads(id).dis = 120;
  RemoveUnitDisruption(id);
  // The same 120 disrupted squads add 16 instead of 8 on the opening turn, on top of the 8 already
  // there.
  EXPECT_EQ(Squads(id).fat, 24);
  EXPECT_EQ(Squads(id).dis, 0);
}

TEST_F(UnitCondition, TheLineWearsMoreThanTheRearAndStarvationMost) {
  const UnitId rear = AddDivision(kSideAxis, {220, 110});
  const UnitId line = AddDivision(kSideAxis, {239, 110});
  const UnitId starving = AddStarvingDivision({230, 120});
  const UnitId enemy = AddDivision(kSideSoviet, {240, 110});
  AddUnitFatigue(kSideAxis);
  // The base gain is (200 - 70) / 5 = 26, and chance adds less than as much again.
  EXPECT_TRUE(Squads(rear).fat >= 5 && Squads(rear).fat <= 12) << int{Squads(rear).fat};
  EXPECT_GE(Squads(line).fat, 18);
  EXPECT_EQ(gUnits[rear].ammo, 100'000);
  // Only the division in contact uses up ammunition, 1 percent of its stock.
  EXPECT_EQ(gUnits[line].ammo, 99'000);
  // About three quarters of the 300 squads are damaged.
  EXPECT_NEAR(Squads(starving).dam, 225, 10);
  // The step is run for the Axis alone.
  EXPECT_EQ(Squads(enemy).fat, 0);
  // Every element that is gone has been booked.
  int missing = 0;
  // Each division started with 300 squads, so whatever is neither ready nor damaged now must
  // appear in the loss table. All three use the same squad type, which is why one entry holds the
  // sum.
  for (UnitId id : {rear, line, starving}) missing += 300 - Squads(id).num - Squads(id).dam;
  EXPECT_EQ(gGame.elementLosses.total[kSideAxis][Squads(rear).u], missing);
}

TEST_F(UnitCondition, FortsShelterTanksFromTheFirstBlizzards) {
  SetDate(1941, 12, 14);
  const ToeId toe = AddToe("Panzer", kNationGermany, {{AddElement("Tank", kMediumTankClass), 1000}});
  const UnitId open = AddUnit("Open", toe, {250, 110});
  const UnitId dugIn = AddUnit("Dug in", toe, {251, 110});
  // The fort is the only difference between the two units: it cuts the damage from about 800 of
  // 1,000 tanks to about 200.
  gHexControl(251, 110).fortPoints = 100;
  for (UnitId id : {open, dugIn}) {
    gHexes[gUnits[id].hex()].weather = kWeatherBlizzard;
    ApplyWinterAttrition(id);
  }
  EXPECT_NEAR(Squads(open).dam, 800, 50);  // severity 20 in 25
  EXPECT_NEAR(Squads(dugIn).dam, 200, 50);
}

TEST_F(UnitCondition, RestEatsSuppliesShedsFatigueAndRepairs) {
  const UnitId id = AddDivision(kSideAxis, {207, 110}, okh);
  gUnits[id].supplyDumpCity = berlin;
  gUnits[id].comPrep = 100;
  gLeaders[AddLeader("Chief", kNationGermany, okh)].admin = 9;
  Squads(id).fat = 80;
  Squads(id).dam = 100;
  ReduceUnitFatigue(kSideAxis);
  EXPECT_EQ(gUnitSupply[id].turnConsumption, 31'500);  // half of 3,000 men at 21 pounds
  // The 31,500 pounds eaten come out of a stock of 100,000.
  EXPECT_EQ(gUnits[id].sup, 68'500);
  EXPECT_LE(Squads(id).fat, 20);
  EXPECT_GT(Squads(id).num, 300);
  // Repair moves squads from damaged to ready. The sum stays at the original 300 plus the 100
  // added above, so none are lost or invented.
  EXPECT_EQ(Squads(id).num + Squads(id).dam, 400);

  // Another week's food alone would leave 37,000 pounds; with a need of 0 the unit keeps nothing.
  gUnits[id].sNeed = 0;
  ReduceUnitFatigue(kSideAxis);
  EXPECT_EQ(gUnits[id].sup, 0);
}

TEST_F(UnitCondition, MoraleRisesToTheScaledNormAndNoFurther) {
  const UnitId id = AddDivision(kSideSoviet, {260, 110});
  gUnits[id].guards = kEliteGuards;
  // The norm is 80 at level 100. Level 50 halves it to 40, and level 200 would give 160 but stops
  // at 99. Level 5 counts as 100, since 5 percent would have given 4.
  for (const auto& [level, target] : {std::pair{100, 80}, {5, 80}, {50, 40}, {200, 99}}) {
    gGame.options[kSideSoviet].moraleLevel = level;
    gUnits[id].morale = 30;
    // A hundred raises are far more than needed, so the result also shows that morale stops at the
    // target.
    for (int i = 0; i < 100; ++i) RaiseUnitMorale(id);
    EXPECT_EQ(gUnits[id].morale, target) << level;
  }
}

TEST_F(UnitCondition, OnlyUnitsBeyondReliefSurrender) {
  const UnitId hopeful = AddStarvingDivision({231, 110});
  const UnitId hopeless = AddStarvingDivision({232, 110});
  AddDivision(kSideSoviet, {233, 110});
  gUnits[hopeful].morale = gUnits[hopeless].morale = 1;
  // Pins down the distance on which the outcome depends. The other division stands one hex farther
  // east, right beside the enemy, and is the one that gives up.
  ASSERT_EQ(NearestSuppliedFriendDistance(hopeful), 25);
  for (int week = 0; week < 3; ++week) CheckUnitSurrender(kSideAxis);
  EXPECT_TRUE(IsUnitOnMap(hopeful));
  EXPECT_FALSE(IsUnitOnMap(hopeless));
  EXPECT_TRUE(Logged(u"204th Infantry Division SURRENDERS"));
}

TEST_F(UnitCondition, AFallenLeaderIsReplacedAndAnIrreplaceableOneSurvives) {
  const UnitId corps = AddHq("I Corps", kSideAxis, {239, 110});
  AddDivision(kSideSoviet, {240, 110});
  const LeaderId first = AddLeader("First", kNationGermany, corps);
  const LeaderId second = AddLeader("Second", kNationGermany);
  // Death is a matter of chance, so this runs until it happens; the limit only keeps a failure
  // from looping forever.
  for (int week = 0; week < 5000 && gUnits[corps].leader == first; ++week) LeaderAttrition(kSideAxis);
  EXPECT_EQ(gLeaders[first].delay, kLeaderKilled);
  EXPECT_EQ(gLeaders[second].unit, corps);
  EXPECT_TRUE(frontend.Saw(u"First has been KILLED !!! ") && Logged(u"Second takes command of I Corps"));
  // Nobody is left to replace the second leader, so no number of weeks next to the enemy may kill
  // him.
  for (int week = 0; week < 1000; ++week) LeaderAttrition(kSideAxis);
  EXPECT_EQ(gUnits[corps].leader, second);
}

TEST_F(UnitCondition, PreparationGrowsFastestInTheRearUnderAnAssaultHq) {
  const UnitId assault = AddHq("Assault", kSideAxis, {230, 110}, kHqArmy, okh);
  gGame.assaultHqs[0].axis = assault;
  // Under the assault HQ a division gains 50 in the rear, half of that one hex farther west, and
  // 16 in contact with the enemy. Under an ordinary HQ the gain in contact is only 8. The Soviet
  // division gains nothing because the Axis is being prepared.
  const std::pair<UnitId, int> cases[] = {
      {AddDivision(kSideAxis, {231, 110}, assault), 50}, {AddDivision(kSideAxis, {214, 110}, assault), 50},
      {AddDivision(kSideAxis, {213, 110}, assault), 25}, {AddDivision(kSideAxis, {239, 110}, assault), 16},
      {AddDivision(kSideAxis, {239, 111}, okh), 8},      {AddDivision(kSideSoviet, {260, 110}, stavka), 0}};
  RaiseCombatPreparation(kSideAxis);
  for (const auto& [id, preparation] : cases) EXPECT_EQ(gUnits[id].comPrep, preparation) << id;
}

TEST_F(UnitCondition, AnHqSharesItsSparesEvenlyWithinItsReach) {
  const UnitId corps = AddHq("Corps", kSideAxis, {220, 110});
  const UnitId units[] = {AddDivision(kSideAxis, {221, 110}, corps), AddDivision(kSideAxis, {222, 110}, corps),
                          AddDivision(kSideAxis, {231, 110}, corps)};
  gUnits[corps].truck = 0;
  for (UnitId id : units) gUnits[id].truck = 2000;
  AddHqSupportToUnits(kSideAxis);
  EXPECT_EQ(gUnits[units[0]].support, 50);
  EXPECT_EQ(gUnits[units[1]].support, 50);
  // This division is 11 hexes from the corps, beyond its reach, and gets no share.
  EXPECT_EQ(gUnits[units[2]].support, 0);
  EXPECT_EQ(SumSupportNeedUnderHq(corps), 300);
  // With the HQ's own help left out nothing remains, so the two loans of 50 are not mistaken for
  // support the divisions own.
  EXPECT_EQ(SumSupportUnderHq(corps, /*lessHqSupport=*/true), 0);
}

TEST_F(UnitCondition, SupplyStatesFollowTheTraceOrTheMuleTrack) {
  const UnitId lost = AddDivision(kSideAxis, {220, 105});
  const UnitId relieved = AddDivision(kSideAxis, {221, 105});
  const UnitId corps = AddHq("Corps", kSideAxis, {220, 120});
  const UnitId alpine =
      AddUnit("1st", AddToe("Gebirgs", kNationGermany, {}, kToeTypeMountainInfantry), {221, 120}, corps);
  gHexes(221, 120).terrain = kTerrainMountain;
  gSupplyTrace(220, 105) = 0;
  gSupplyTrace(221, 105) = gSupplyTrace(220, 120) = 7'500;
  gSupplyTrace(221, 120) = 47'500;
  gUnits[relieved].inSupply = 0;
  // Retracing is switched off because it would replace the traces set by hand above.
  RefreshUnitHexStates(kSideAxis, /*retrace=*/false);
  EXPECT_EQ(gUnits[lost].inSupply, 0);
  // 7,500 / 50 + 1 is 151. The refresh after a move below uses a coarser scale, and the same trace
  // gives 7,500 / 1,000 + 1 = 8.
  EXPECT_EQ(gUnits[relieved].inSupply, 151);
  EXPECT_EQ(gUnits[alpine].inSupply, 11);  // 7 to its HQ, 3 up the mountain, and 1
  RefreshMovedUnitSupplyStates(kSideAxis);
  EXPECT_EQ(gUnits[relieved].inSupply, 8);
}

TEST_F(UnitCondition, ContactRevealsUnitsAndClearsThoseThatCannotStand) {
  const UnitId line = AddDivision(kSideAxis, {239, 110}, okh);
  const UnitId enemy = AddDivision(kSideSoviet, {240, 110}, stavka);
  const UnitId loneHq = AddHq("Corps", kSideAxis, {239, 111}, kHqCorps, okh);
  const UnitId ashore = AddDivision(kSideAxis, {220, 110}, okh);
  gUnits[ashore].loaded = kLoadedSea;
  gUnits[ashore].detect = 10;
  gUnits[enemy].hidden = 1;
  AutoOffsetMoves();
  AutoLandRecon();
  EXPECT_EQ(gUnits[line].hex(), (Hex{239, 110}));
  // An HQ alone in its hex may not stay in contact and is pushed away, while the division in the
  // line holds its place.
  EXPECT_NE(gUnits[loneHq].hex(), (Hex{239, 111}));
  EXPECT_EQ(gUnits[ashore].loaded, kLoadedNone);
  // Detection earned earlier fades to between 5 and 9 for a unit with no enemy near.
  EXPECT_TRUE(gUnits[ashore].detect >= 5 && gUnits[ashore].detect <= 9);
  EXPECT_TRUE(gUnits[enemy].detect >= 5 && gUnits[enemy].hidden == 0);
}

TEST_F(UnitCondition, TheMaquisRisesOnceTheCapitalIsFreeButNotBesideAnHq) {
  gGame.mapLimits = {80, 190, 110, 240};
  AddLand({90, 220}, {90, 239}, kSideAxis, kTerrainForest);
  AddLand({95, 220}, {95, 239}, kSideAxis);
  for (int y = 220; y < 240; ++y) gHexes(90, y).nation = gHexes(95, y).nation = kNationFrance;
  AddHq("Guard", kSideAxis, {90, 221});
  // A rising shows as a hex whose controller is no longer its owner.
  const auto countRisen = [] {
    return std::ranges::count_if(gHexControl, [](const hexControl_s& hex) { return hex.controller != hex.owner; });
  };
  RunPartisanUprisings(kSideAxis);
  EXPECT_EQ(countRisen(), 0);

  // Stands for the freed capital: Soviet land with a supply trace. Before this no hex may rise.
  AddLand({90, 198}, {90, 198}, kSideSoviet);
  gSupplyTrace(90, 198) = 1;
  for (int week = 0; week < 15; ++week) RunPartisanUprisings(kSideAxis);
  // The hex beside the guarding HQ stays quiet, while the next one along the forest rises.
  EXPECT_EQ(gHexControl(90, 222).controller, kSideAxis);
  EXPECT_EQ(gHexControl(90, 223).controller, kSideSoviet);
  // Open ground never changes hands; the partisans show there only in the load on the railway.
  EXPECT_EQ(gHexControl(95, 230).controller, kSideAxis);
  EXPECT_EQ(gRailUsage(95, 230), 24'000);
}

}  // namespace
}  // namespace qv
