/*
 * Moves support units between a high command, an army and a corps, and checks the strength tally
 * that goes with it. BuildHqSupportTally fills the global gHqSupportTally, with one row per HQ and
 * the side totals in row 0. The tests either call one step directly, such as DrawSupportFromHq or
 * StaffEmptyCorpsHq, or run AddSupportToHQUnits for a whole side. They set gGame.side before these
 * moves. The last two tests cover rear motorized units and the return of equipment to the pools.
 */
#include "game/ai/forces/hq_support.h"

#include <tuple>

#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// An Axis army with two corps, a Soviet division facing the first corps' front line.
class AIHqSupportTest : public GameTest {
 protected:
  // The chain has three levels, okh_, army_ and corps_, so a unit can be seen to move up one step
  // or two. Turn 30 keeps the early-turn limits on changing HQs out of the results.
  AIHqSupportTest() {
    AddLand({100, 100}, {130, 130}, kSideAxis);
    AddLand({131, 100}, {160, 130}, kSideSoviet);
    rifle_ = AddElement("Rifle Squad");
    okh_ = AddHq("OKH", kSideAxis, {100, 100}, kHqHighCommand);
    army_ = AddHq("9th Army", kSideAxis, {102, 102}, kHqArmy, okh_);
    corps_ = AddHq("V Corps", kSideAxis, {110, 110}, kHqCorps, army_);
    gGame.turn = 30;
    gAIPosture = 0;
  }

  UnitId German(std::string_view suffix, UnitId hq, Hex hex, int type = kToeTypeInfantry,
                int obClass = kToeClassCombat) {
    return AddUnit("1st", AddToe(suffix, kNationGermany, {{rifle_, 10}}, type, obClass), hex, hq);
  }
  // Off the map and of the support class, which puts the unit in the off-map columns of the tally
  // and makes it eligible to be drawn or passed up.
  UnitId Support(std::string_view suffix, UnitId hq, int type) {
    return German(suffix, hq, {0, 0}, type, kToeClassSupport);
  }

  ElementId rifle_ = 0;
  UnitId okh_ = 0;
  UnitId army_ = 0;
  UnitId corps_ = 0;
};

TEST_F(AIHqSupportTest, TallyCountsAttachedStrengthByKindAndTheSideTotals) {
  // Column 130 is the last Axis column and borders Soviet ground, while the Panzer division stands
  // at column 112. That is why the contact count below is 1 and not 2.
  const UnitId front = German("Infantry Division", corps_, {130, 110});
  const UnitId rear = German("Panzer Division", corps_, {112, 110}, kToeTypeArmor);
  gUnits[rear].motorized = 1;
  const UnitId guns = Support("Artillery Regiment", corps_, kToeTypeArtillery);
  const UnitId builders = Support("Construction Regiment", corps_, kToeTypeConstruction);
  // The motorized flag takes the builders out of the count: construction stays 0, and the off-map
  // size equals that of the guns alone.
  gUnits[builders].motorized = 1;
  BuildHqSupportTally();

  const HqTally& tally = gHqSupportTally[corps_];
  const int foot = UnitSizeValue(front);
  const int armour = UnitSizeValue(rear);
  EXPECT_EQ(std::tuple(tally[kTallyOnMapSize], tally[kTallyOnMapFoot], tally[kTallyOnMapMotorized]),
            std::tuple(foot + armour, foot, armour));
  EXPECT_EQ(tally[kTallyInContact], 1);
  EXPECT_EQ(std::tuple(tally[kTallyOffMapSize], tally[kTallyOffMapArtillery], tally[kTallyOffMapConstruction]),
            std::tuple(UnitSizeValue(guns), UnitSizeValue(guns), 0));
  // The corps is the side's one HQ of the working level; its army counts it.
  EXPECT_EQ(std::tuple(gHqSupportTally[0][kTallyHqs], gHqSupportTally[0][kTallyOnMapSize]),
            std::tuple(1, foot + armour));
  // This entry holds a unit id, not a strength, so it must not be summed with the other columns.
  EXPECT_EQ(gHqSupportTally[corps_][kTallyArmyHq], army_);
  EXPECT_GE(gHqSupportTally[army_][kTallyHqs], 1);
}

TEST_F(AIHqSupportTest, ACorpsShortOfSupportDrawsOneOfEachKindButNoBuilders) {
  German("Infantry Division", corps_, {120, 110});
  German("Infantry Division", corps_, {121, 110});
  const UnitId gunsA = Support("Artillery Regiment", okh_, kToeTypeArtillery);
  const UnitId gunsB = Support("Artillery Regiment", okh_, kToeTypeArtillery);
  const UnitId builders = Support("Construction Regiment", okh_, kToeTypeConstruction);
  // This regiment has no superior and waits in the reserve box, yet a draw from okh_ also brings
  // it in. Of the two artillery regiments the first created is taken and the second stays, as one
  // of a kind is enough for a call.
  const UnitId reserve = Support("Panzerjaeger Regiment", 0, kToeTypeAntiTank);
  gUnits[reserve].theaterBox = kBoxAxisReserve;
  gGame.side = kSideAxis;
  DrawSupportFromHq(corps_, okh_);
  EXPECT_EQ(gUnits[gunsA].hhq, corps_);
  EXPECT_EQ(gUnits[gunsB].hhq, okh_);
  EXPECT_EQ(gUnits[builders].hhq, okh_);
  EXPECT_EQ(gUnits[reserve].hhq, corps_);
}

TEST_F(AIHqSupportTest, ACorpsWithSupportToSparePassesItUpButNotAtExactlyHalf) {
  German("Infantry Regiment", corps_, {120, 110});
  German("Infantry Regiment", corps_, {121, 110});
  const UnitId builderA = Support("Construction Regiment", corps_, kToeTypeConstruction);
  const UnitId builderB = Support("Construction Regiment", corps_, kToeTypeConstruction);
  const UnitId gunsA = Support("Artillery Regiment", corps_, kToeTypeArtillery);
  const int each = UnitSizeValue(gunsA);
  gGame.side = kSideAxis;
  AddSupportToHQUnits(kSideAxis);
  // One gun regiment against two regiments on the map is exactly half, which is not yet a surplus,
  // so the builders stay too.
  EXPECT_EQ(std::tuple(gUnits[builderA].hhq, gUnits[gunsA].hhq), std::tuple(corps_, corps_));

  // The second gun regiment takes the corps past half and makes the next run pass units up.
  const UnitId gunsB = Support("Artillery Regiment", corps_, kToeTypeArtillery);
  AddSupportToHQUnits(kSideAxis);
  // Every builder goes up, but of the guns only one: after that the corps holds exactly half again. The army, not
  // of the working level, passes what it got on to the high command.
  EXPECT_EQ(std::tuple(gUnits[builderA].hhq, gUnits[builderB].hhq), std::tuple(okh_, okh_));
  EXPECT_EQ(std::tuple(gUnits[gunsA].hhq, gUnits[gunsB].hhq), std::tuple(okh_, corps_));
  // The tally follows the moves: with one of two equal gun regiments gone, it falls from twice
  // each to each.
  EXPECT_EQ(gHqSupportTally[corps_][kTallyOffMapArtillery], each);
}

TEST_F(AIHqSupportTest, SurplusUnderAMilitaryDistrictGoesToItsOwnHq) {
  const UnitId district = AddHq("Berlin Military District", kSideAxis, {101, 101}, kHqArmy, okh_);
  gUnits[district].move = 0;
  const UnitId corps = AddHq("Training Corps", kSideAxis, {103, 103}, kHqCorps, district);
  // The training corps has no units on the map, so these guns are surplus. They end under okh_,
  // the superior of the district, and do not stay with the district.
  const UnitId guns = Support("Artillery Regiment", corps, kToeTypeArtillery);
  gGame.side = kSideAxis;
  AddSupportToHQUnits(kSideAxis);
  EXPECT_EQ(gUnits[guns].hhq, okh_);
}

TEST_F(AIHqSupportTest, AnEmptyCorpsIsStaffedFromItsArmyUpToItsQuota) {
  gGame.side = kSideAxis;
  const UnitId idle = AddHq("VI Corps", kSideAxis, {104, 104}, kHqCorps, army_);
  // The army has no divisions to give yet, so this call must leave the HQ where it stands.
  StaffEmptyCorpsHq(idle);
  EXPECT_EQ(gUnits[idle].hex(), (Hex{104, 104}));

  UnitId divisions[5];
  for (UnitId& d : divisions) d = German("Infantry Division", army_, {105, 105});
  const int size = UnitSizeValue(divisions[0]);
  StaffEmptyCorpsHq(idle);
  // Rounds up, because divisions are taken until their sizes reach at least 36. With a size of 10,
  // for example, (36 + 9) / 10 = 4 divisions go over and the fifth stays with the army. They go in
  // creation order, which the loop below relies on.
  const int taken = (36 + size - 1) / size;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gUnits[divisions[i]].hhq, i < taken ? idle : army_) << i;

  // Now it leads units on the map and is left alone.
  const UnitId more = German("Infantry Division", army_, {105, 105});
  StaffEmptyCorpsHq(idle);
  EXPECT_EQ(gUnits[more].hhq, army_);
}

TEST_F(AIHqSupportTest, RearMotorizedUnitsSometimesGetADepotAndReplacements) {
  const CityId city = AddCity("Minsk", {115, 115}, kSideAxis);
  const UnitId armour = German("Panzer Division", corps_, {115, 115}, kToeTypeArmor);
  gUnits[armour].motorized = 1;
  gUnits[armour].maxTOE = 50;
  // A supply trace of 1000 rules the unit out and 999 lets it in. Nothing else changes between the
  // two halves of the test, so this pins the limit exactly.
  gSupplyTrace(115, 115) = 1000;
  gGame.side = kSideAxis;
  for (int i = 0; i < 40; ++i) AddSupportToHQUnits(kSideAxis);
  EXPECT_EQ(std::tuple(gCities[city].depot, gUnits[armour].maxTOE), std::tuple(0, 50));

  gSupplyTrace(115, 115) = 999;
  // The help comes by chance, so one run proves little. Forty runs make it very likely to happen
  // here, and in the first half they show that it does not happen at all.
  for (int i = 0; i < 40; ++i) AddSupportToHQUnits(kSideAxis);
  EXPECT_EQ(std::tuple(gCities[city].depot, gUnits[armour].maxTOE), std::tuple(1, 100));
}

TEST_F(AIHqSupportTest, FlushingMovesOnlyTheNationsReturnsIntoItsPool) {
  const ElementId soviet = AddElement("Soviet Rifle Squad", kRifleSquadClass, kNationSovietUnion);
  gGroundPools[kNationGermany][rifle_] = 5;
  gElementReturns[kNationGermany][rifle_] = 7;
  gElementReturns[kNationSovietUnion][soviet] = 3;
  FlushPendingPoolForNation(kNationGermany);
  // The returns are added to what the pool holds, 5 + 7 = 12, and then cleared, so a second flush
  // would not count them twice. The Soviet returns stay at 3 because the call names Germany.
  EXPECT_EQ(std::tuple(gGroundPools[kNationGermany][rifle_], gElementReturns[kNationGermany][rifle_]),
            std::tuple(12, 0));
  EXPECT_EQ(gElementReturns[kNationSovietUnion][soviet], 3);
}

}  // namespace
}  // namespace qv
