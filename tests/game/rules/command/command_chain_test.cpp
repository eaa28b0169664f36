/*
 * Follows leader checks, command loads and HQ searches up a chain of division, corps and army. The
 * member initialisers build that chain, all in one hex, and the cases then change one link,
 * leader, date or name. Leader checks are random, so PassRate repeats them and compares the share
 * of passes with the expected chance; checks that are certain either way are called once. Loads
 * and overloads are sums over subordinates, partly kept until they are updated.
 */
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/orders/script_rows.h"
#include "game/rules/command/command_load.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/command/leader_checks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class CommandChainTest : public GameTest {
 protected:
  static constexpr Hex kHere{100, 100};

  CommandChainTest() { AddLand({90, 90}, {130, 110}, kSideAxis); }

  // Within 0.025 of the true chance, but for one seed in many thousands.
  static double PassRate(bool (*check)(UnitId), UnitId unit) {
    constexpr int kTries = 6000;
    int passes = 0;
    for (int i = 0; i < kTries; ++i) passes += check(unit);
    return static_cast<double>(passes) / kTries;
  }
  static constexpr double kTolerance = 0.025;

  // Initialisers run in this order and before the constructor body, so each unit can name the
  // superior declared above it.
  UnitId army = AddHq("6th Army", kSideAxis, kHere, kHqArmy);
  UnitId corps = AddHq("IV Corps", kSideAxis, kHere, kHqCorps, army);
  UnitId division = AddDivision(kSideAxis, kHere, corps);
};

TEST_F(CommandChainTest, EachHigherHqTriesAtTwiceTheRange) {
  AddLeader("Corps", kNationGermany, corps, 5);
  EXPECT_NEAR(PassRate(LeaderInfantryCheck, division), 0.5, kTolerance);
  AddLeader("Army", kNationGermany, army, 8);
  for (auto check : {LeaderInfantryCheck, LeaderMechCheck, LeaderMoraleCheck, LeaderNavalCheck, LeaderAirCheck,
                     LeaderInitiativeCheck}) {
    // The corps passes at 5 in 10. The army, one level up, tries at 8 in 20 in the remaining half:
    // 0.5 + 0.5 * 0.4 = 0.7.
    EXPECT_NEAR(PassRate(check, division), 0.5 + 0.5 * 8 / 20, kTolerance);
  }
}

TEST_F(CommandChainTest, DistanceAndIsolationWidenOnlySomeChecks) {
  AddLeader("Corps", kNationGermany, corps, 6);
  // An HQ without squads, 25 hexes of distance and a division out of supply leave morale at 6 in
  // 10. Infantry goes to 6 in 30 and administration to 6 in 40. The army has no leader, so no
  // second try blurs the rates.
  gUnits[corps].sqd[0].num = 0;
  gUnits[division].x += 25;
  gUnits[division].inSupply = 0;

  EXPECT_NEAR(PassRate(LeaderMoraleCheck, division), 6.0 / 10, kTolerance);
  EXPECT_NEAR(PassRate(LeaderInfantryCheck, division), 6.0 / 30, kTolerance);
  EXPECT_NEAR(PassRate(LeaderAdminCheck, division), 6.0 / 40, kTolerance);
  EXPECT_EQ(gUnitSupply[division].adminPenalty, 20);
}

TEST_F(CommandChainTest, WithoutLeadersOnlyTheSidesLevelsPass) {
  // The walk up the chain has to end even when the HQs point at each other.
  SetUnitHq(army, corps);  // a circle
  EXPECT_FALSE(LeaderAdminCheck(division));
  EXPECT_FALSE(LeaderInitiativeCheck(division));

  // The superior can be a city's location instead of a unit, so there is no HQ to ask and the
  // side's levels alone decide. There is none for the mechanised check, which fails.
  SetUnitHq(division, LocationOfCity(5));
  gGame.options[kSideAxis].logisticsLevel = 101;
  gGame.options[kSideAxis].moraleLevel = 130;
  EXPECT_TRUE(LeaderAdminCheck(division));
  EXPECT_TRUE(LeaderInitiativeCheck(division));
  EXPECT_NEAR(PassRate(LeaderMoraleCheck, division), 0.5, kTolerance);
  EXPECT_FALSE(LeaderMechCheck(division));
}

TEST_F(CommandChainTest, AnAirBaseNeedsAnAirHq) {
  const UnitId base = AddAirBase(AddCity("Field", kHere, kSideAxis), corps);
  // A rating of 10 passes 10 times in 10, so a failure below comes from the kind of HQ and not
  // from chance.
  AddLeader("Corps", kNationGermany, corps, 10);
  gGame.options[kSideAxis].logisticsLevel = 150;
  EXPECT_FALSE(LeaderAirCheck(base));
  EXPECT_FALSE(LeaderAdminCheck(base));
  EXPECT_TRUE(LeaderInfantryCheck(base));

  gUnits[corps].airHq = 1;
  // The leader's certain pass survives 30 hexes, so distance doesn't widen the air check.
  gUnits[corps].x += 30;
  EXPECT_TRUE(LeaderAirCheck(base));
}

TEST_F(CommandChainTest, SovietArmiesLeadDivisionsFreelyFromDecember1941) {
  SetUnitHq(division, army);
  gUnits[army].nat = kNationSovietUnion;
  SetDate(1941, 11, 30);
  EXPECT_EQ(HqLevelCommandPenalty(division), 2);
  SetDate(1941, 12, 1);
  EXPECT_EQ(HqLevelCommandPenalty(division), 0);
}

TEST_F(CommandChainTest, PartsUnderOtherHqsAreCountedAsTheyComeAndGo) {
  const UnitId second = AddDivision(kSideAxis, kHere, army);
  const UnitId third = AddDivision(kSideAxis, kHere, army);
  for (UnitId id : {division, second, third}) gUnits[id].subTo = division;
  // Different HQs are counted, not parts: two parts under the army add one to the corps of the
  // first. Detached, the third part counts as a further one, making 2.
  EXPECT_EQ(MixedCommandCount(third), 1);
  SetUnitHq(third, 0);
  EXPECT_EQ(MixedCommandCount(division), 2);
  ClearUnit(second);
  EXPECT_EQ(MixedCommandCount(division), 1);
}

TEST_F(CommandChainTest, OverloadCountsSubordinatesAndForeigners) {
  for (int i = 0; i < 5; ++i) gUnits[AddDivision(kSideAxis, kHere, corps)].nat = kNationItaly;
  // The army's load includes units under its corps: 2 for the German division and 3 for each of
  // five Italian ones, 17 in all.
  EXPECT_EQ(HqCommandLoad(army), 2 + 5 * 3);
  EXPECT_EQ(HqCommandOverload(corps), 17 - 9);
  EXPECT_EQ(UnitCommandPenalty(division), 8);

  AddLeader("Corps", kNationGermany, corps, 5);
  AddLeader("Army", kNationGermany, army, 4);
  // Ratings 5 and 4 bring 75 and 60, the army's at a quarter, and each of the 8 points of overload
  // costs 5: 75 + 15 - 40 = 50.
  EXPECT_EQ(UnitCommandRating(division), 75 + 60 / 4 - 5 * 8);

  SetUnitHq(division, army);
  // Moving a unit doesn't refresh the overload: it stays at 8 until the update, which takes off
  // the division's 2.
  EXPECT_EQ(HqCommandOverload(corps), 8);
  UpdateHqCommandLoads();
  EXPECT_EQ(HqCommandOverload(corps), 6);
}

TEST_F(CommandChainTest, CapacityFollowsNameDateAndAssaultStatus) {
  const struct {
    const char* name;
    int year;
    int capacity;
  } kCases[] = {{"5th Army", 1941, 21},      {"5th Army", 1943, 18},          {"2nd Shock Army", 1943, 21},
                {"1st Tank Army", 1943, 11}, {"1st Gds Tank Army", 1943, 12}, {"Ural Military District", 1941, 36},
                {"STAVKA", 1941, 999}};
  for (const auto& [name, year, capacity] : kCases) {
    // The date has to be set before the query, as the same 5th Army has a capacity of 21 in 1941
    // and 18 in 1943.
    SetDate(year, 7, 1);
    EXPECT_EQ(HqCommandCapacity(AddHq(name, kSideSoviet, kHere, kHqArmy)), capacity) << name;
  }

  SetDate(1943, 4, 1);
  gGame.assaultHqs[0].Of(kSideAxis) = army;
  EXPECT_EQ(HqCommandCapacity(army), 50);
  EXPECT_EQ(HqCommandCapacity(corps), 13);
}

TEST_F(CommandChainTest, AHexGoesToTheNextFrontSouthThatHasAnArmy) {
  gUnits[army].front = 4;
  EXPECT_EQ(FrontZoneOfHex({100, 4}), 18);
  EXPECT_EQ(FrontZoneOfHex({100, 10}), 4);
  EXPECT_EQ(FrontZoneOfHex({100, 49}), 4);
  EXPECT_EQ(FrontZoneOfHex({100, 50}), 0);
  // An army named as a military district doesn't count as an army here, so the hex that belonged
  // to front 4 has no front.
  gUnits[army].name = "Orel Military District";
  EXPECT_EQ(FrontZoneOfHex({100, 10}), 0);
}

// The order script's HQ for an empty hex is the commander of the front that serves it.
TEST_F(CommandChainTest, AnEmptyHexTakesItsFrontsCommanderForAnOrder) {
  gUnits[army].front = 4;
  gGame.frontHq[kSideAxis][4] = army;
  EXPECT_EQ(FindScriptOrderHq({100, 10}, kSideAxis, 0), army);
  // The third argument rules an HQ out: with the army itself given, no other commander is left and
  // the answer is 0.
  EXPECT_EQ(FindScriptOrderHq({100, 10}, kSideAxis, army), 0);
  EXPECT_EQ(FindScriptOrderHq({100, 50}, kSideAxis, 0), 0);
}

TEST_F(CommandChainTest, TheNearestHqMustBeFreeToMove) {
  const UnitId farther = AddHq("V Corps", kSideAxis, {105, 100});
  EXPECT_EQ(FindNearestHqOfLevel(division, kHqCorps), corps);
  // The corps shares the division's hex and would win on distance, but a frozen HQ is passed over
  // for the one 5 hexes away.
  gUnits[corps].frozen = 1;
  EXPECT_EQ(FindNearestHqOfLevel(division, kHqCorps), farther);
}

}  // namespace
}  // namespace qv
