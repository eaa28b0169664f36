/*
 * Builds a small two-sided map and checks what happens to worn units: merging in one hex or across
 * the map, repair, disbanding, trimming of HQs, moves to the refit box and changes of superior HQ.
 * The tests put divisions of a chosen strength into the global unit table, set the side, date or
 * turn that the rule depends on, run one routine and read the same table again. A removed unit is
 * recognised by its type of 0, so its id can still be looked up afterwards. Because the state is
 * global, tests that loop over cases must keep survivors of one case from disturbing the next.
 */
#include "game/ai/forces/weak_units.h"

#include <algorithm>
#include <vector>

#include "game/ai/core/turn_state.h"
#include "game/ai/forces/refit_cycle.h"
#include "game/ai/grids.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/pools.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/units/disbanding.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Both sides' ground on the supply net, the Axis west of column 120; every unit supplied and not cut off.
class WeakUnitsTest : public GameTest {
 protected:
  WeakUnitsTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    for (int x = 100; x <= 140; ++x) {
      for (int y = 110; y <= 140; ++y) {
        // Both grids cover exactly the land added above, so a test that wants a cut-off unit has
        // only to change that unit's inSupply.
        gSupplyTrace(x, y) = 2000;
        gAINetworkGrid(x, y) = 1000;
      }
    }
    gGame.adminPoints[kSideAxis] = 100;
  }

  // A division of the side with that share of its 300 rifle squads.
  static UnitId Division(Side side, Hex hex, int percent) {
    const UnitId id = AddDivision(side, hex);
    // Multiplying before dividing keeps the share exact in integers: 59 percent gives 17700 / 100
    // = 177 squads, and 5 percent gives 15.
    gUnits[id].sqd[0].num = static_cast<std::int16_t>(300 * percent / 100);
    gUnits[id].inSupply = 5;
    return id;
  }

  static bool Gone(UnitId id) { return gUnits[id].type == 0; }
};

// The limit applies to the sum of both strengths and is exclusive: 40 + 50 = 90 and 60 + 59 = 119
// merge, while 60 + 60 = 120 does not.
TEST_F(WeakUnitsTest, CutOffUnitsOfOneTemplateInAHexMergeBelow120Percent) {
  gGame.side = kSideSoviet;
  const struct {
    int first, second;
    bool merged;
  } cases[] = {{40, 50, true}, {60, 59, true}, {60, 60, false}};
  int y = 112;
  for (const auto& each : cases) {
    const UnitId first = Division(kSideSoviet, {125, y}, each.first);
    const UnitId second = Division(kSideSoviet, {125, y}, each.second);
    // Division leaves its units supplied, and supplied units are not merged by this routine, so
    // both are cut off here by hand.
    gUnits[first].inSupply = gUnits[second].inSupply = 0;
    MergeWeakUnitsInHex();
    EXPECT_EQ(Gone(first) || Gone(second), each.merged) << each.first << " " << each.second;
    // The stronger unit survives: with 40 and 50 the first disappears, with 60 and 59 the second.
    if (each.merged) {
      EXPECT_TRUE(Gone(each.first > each.second ? second : first)) << each.first;
    }
    // The next pair gets a hex of its own; otherwise a survivor of this case would stand in the
    // same hex and could merge with it.
    y += 2;
  }
}

// The pair adds up to only 60 percent, well below the limit of 120, so supply is what keeps these
// two apart.
TEST_F(WeakUnitsTest, SuppliedUnitsInAHexAreNotMergedThere) {
  gGame.side = kSideSoviet;
  const UnitId first = Division(kSideSoviet, {125, 120}, 30);
  const UnitId second = Division(kSideSoviet, {125, 120}, 30);
  MergeWeakUnitsInHex();
  EXPECT_FALSE(Gone(first) || Gone(second));
}

// Half of an odd number rounds down: 50 percent is 150 ready squads, 3 / 2 = 1 of the damaged
// joins them to make 151, and 2 stay damaged.
TEST_F(WeakUnitsTest, RepairingMakesHalfTheDamagedReady) {
  const UnitId id = Division(kSideAxis, {110, 120}, 50);
  gUnits[id].sqd[0].dam = 3;
  RepairDamagedElements(id);
  EXPECT_EQ(gUnits[id].sqd[0].num, 151);
  EXPECT_EQ(gUnits[id].sqd[0].dam, 2);
}

TEST_F(WeakUnitsTest, RomanianHqsFollowTheSizeOfTheRomanianForces) {
  // Three divisions of size 9: one army HQ ((27 / 10) / 9 + 1) and one corps HQ ((27 / 3) / 9).
  const ToeId romanian = AddToe("Infantry Division", kNationRumania, {{AddElement("Squad"), 10}});
  for (int i = 0; i < 3; ++i) AddUnit("Romanian", romanian, {110, 120 + i});
  const UnitId firstArmy = AddHq("1st Army", kSideAxis, {111, 120}, kHqArmy);
  const UnitId secondArmy = AddHq("2nd Army", kSideAxis, {111, 121}, kHqArmy);
  const UnitId firstCorps = AddHq("I Corps", kSideAxis, {111, 122});
  const UnitId secondCorps = AddHq("II Corps", kSideAxis, {111, 123});
  for (UnitId hq : {firstArmy, secondArmy, firstCorps, secondCorps}) gUnits[hq].nat = kNationRumania;
  gGame.side = kSideAxis;

  // In integer steps 27 / 10 is 2 and 2 / 9 is 0, so the one army HQ comes entirely from the added
  // 1; for the corps, 27 / 3 is 9 and 9 / 9 is 1. Of two equal HQs the one added first stays.
  TrimRomanianHQs();
  EXPECT_FALSE(Gone(firstArmy));
  EXPECT_TRUE(Gone(secondArmy));
  EXPECT_FALSE(Gone(firstCorps));
  EXPECT_TRUE(Gone(secondCorps));
}

// With no Romanian units the army formula would still give 0 + 1 = 1, so an empty force has to be
// treated apart for the army HQ to go as well.
TEST_F(WeakUnitsTest, ARomanianForceWithoutUnitsKeepsNoHq) {
  const UnitId army = AddHq("3rd Army", kSideAxis, {111, 120}, kHqArmy);
  const UnitId corps = AddHq("III Corps", kSideAxis, {111, 121});
  gUnits[army].nat = gUnits[corps].nat = kNationRumania;
  TrimRomanianHQs();
  EXPECT_TRUE(Gone(army));
  EXPECT_TRUE(Gone(corps));
}

// The freight limit is inclusive: 1000 keeps the spent unit and 999 does not. The unit at 50
// percent has no depot under it and stays in both cases, so the depot matters only for the spent
// one.
TEST_F(WeakUnitsTest, ASpentUnitStaysOnlyOnAStockedDepot) {
  gGame.side = kSideSoviet;
  const CityId city = AddCity("Kharkov", {130, 120}, kSideSoviet);
  gCities[city].depot = 1;
  const struct {
    int freight;
    bool stays;
  } cases[] = {{1000, true}, {999, false}};
  for (const auto& each : cases) {
    gCities[city].freight = each.freight;
    const UnitId spent = Division(kSideSoviet, {130, 120}, 5);
    const UnitId fit = Division(kSideSoviet, {131, 120}, 50);
    DisbandSpentUnits();
    EXPECT_EQ(!Gone(spent), each.stays) << each.freight;
    EXPECT_FALSE(Gone(fit));
  }
}

TEST_F(WeakUnitsTest, TheToeTargetFollowsThePoolTheWeakestRefitsAndOrphansGoUnderTheTopCommand) {
  gGame.side = kSideAxis;
  SetDate(1942, 6, 1);
  const UnitId okh = AddHq("OKH", kSideAxis, {101, 111}, kHqHighCommand);
  const UnitId first = Division(kSideAxis, {110, 120}, 90);
  const UnitId second = Division(kSideAxis, {110, 122}, 30);
  gUnits[first].morale = gUnits[second].morale = 20;
  const ElementId manpower = AddElement("Manpower");
  gGroundElements[manpower].type = 101;
  // The element's type was changed after it was added, so kinds worked out earlier must be
  // forgotten before the manpower pool is read.
  ClearElementKindCache();
  gGroundPools[kNationGermany][manpower] = 150'000;
  // Before 1943 the Axis merges no line units, however worn.
  ManageWeakUnits();
  EXPECT_FALSE(Gone(first) || Gone(second));
  EXPECT_EQ(gUnits[first].maxTOE, 80);
  // Division names no superior HQ, so the link to this HQ can only have come from the call.
  EXPECT_EQ(gUnits[first].hhq, okh);
  // The weakest line unit goes to the refit box.
  EXPECT_EQ(gUnits[second].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(AIUnitStatus(second), UnitStatus::Refit);
}

// The two stand in different hexes, so this merge, unlike MergeWeakUnitsInHex, works across the
// map. Again the weaker one, at 30 percent, is absorbed.
TEST_F(WeakUnitsTest, WornAxisLineUnitsMergeFrom1943) {
  gGame.side = kSideAxis;
  SetDate(1943, 6, 1);
  const UnitId first = Division(kSideAxis, {110, 120}, 40);
  const UnitId second = Division(kSideAxis, {112, 122}, 30);
  gUnits[first].morale = gUnits[second].morale = 20;
  ManageWeakUnits();
  EXPECT_FALSE(Gone(first));
  EXPECT_TRUE(Gone(second));
}

TEST_F(WeakUnitsTest, PastTheYearsCapOfMergesOnlyTheNearlySpentMerge) {
  // In 1943 the cap is 2: the third merge still happens, then no unit above 11 percent merges.
  gGame.side = kSideSoviet;
  SetDate(1943, 6, 1);
  std::vector<UnitId> worn;
  for (int i = 0; i < 10; ++i) {
    worn.push_back(Division(kSideSoviet, {122 + 2 * i, 130}, 30));
    gUnits[worn.back()].morale = 20;
  }
  ManageWeakUnits();
  // A merge removes one unit, so three merges leave 10 - 3 = 7 of the ten.
  EXPECT_EQ(std::count_if(worn.begin(), worn.end(), [](UnitId id) { return !Gone(id); }), 7);
}

TEST_F(WeakUnitsTest, NonAirborneUnitsOffTheMapLeaveTheHq) {
  const UnitId army = AddHq("Army", kSideAxis, {110, 120}, kHqArmy);
  const UnitId corps = AddHq("Airborne Corps", kSideAxis, {110, 121}, kHqCorps, army);
  // An empty hex puts this unit and the next off the map. The infantry moves one step up the
  // chain, to the HQ above the corps, while the division on the map keeps its place although it is
  // not airborne either.
  const UnitId paratroops = AddUnit("7th Airborne", AddToe("Division", kNationGermany), {}, corps);
  const UnitId infantry = AddUnit("8th", AddToe("Infantry", kNationGermany), {}, corps);
  const UnitId onMap = AddDivision(kSideAxis, {110, 122}, corps);
  DetachNonAirborneUnits(corps);
  EXPECT_EQ(gUnits[paratroops].hhq, corps);
  EXPECT_EQ(gUnits[infantry].hhq, army);
  EXPECT_EQ(gUnits[onMap].hhq, corps);
}

TEST_F(WeakUnitsTest, TheSovietCycleMergesOnTheMapOnlyOnEvenTurnsFrom1943) {
  gGame.side = kSideSoviet;
  const struct {
    int year, turn;
    bool merged;
  } cases[] = {{1943, 100, true}, {1943, 101, false}, {1942, 100, false}};
  // The second case fails on the odd turn alone and the third on the year alone.
  for (const auto& each : cases) {
    SetDate(each.year, 6, 1);
    gGame.turn = each.turn;
    const UnitId first = Division(kSideSoviet, {130, 115}, 40);
    const UnitId second = Division(kSideSoviet, {134, 125}, 30);
    gUnits[first].cur = gUnits[second].cur = 10;
    RunSovietRefitCycle();
    EXPECT_EQ(Gone(second), each.merged) << each.year << " " << each.turn;
    if (each.merged) {
      EXPECT_EQ(gUnits[first].theaterBox, kBoxSovietReserve);
    }
    // Survivors are disbanded so that the next case starts with its own pair only; a leftover
    // division could otherwise be merged in place of one of them.
    for (UnitId id : {first, second}) {
      if (!Gone(id)) DisbandUnit(id);
    }
  }
}

}  // namespace
}  // namespace qv
