/*
 * Checks how the AI refit fills a unit's element slots from the pools, which units it skips, and
 * how upgrades and newcomers affect a slot. Most tests start from a unit with 10 of 90 squads,
 * call the refit with a percentage and read the slot's number, element and experience.
 */
#include "game/ai/forces/unit_refit.h"

#include <tuple>

#include "game/data/toe.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/supply/element_stocks.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

class AIRefitTest : public SupplyTest {
 protected:
  // The rifles member is declared further down but is initialised before this body runs, so its
  // pool can be filled here.
  AIRefitTest() {
    PoolOf(rifles) = 1000;
    gGame.side = kSideAxis;
  }

  // A unit in the depot's city with ten of the ninety rifle squads of its TOE.
  UnitId Worn(Hex hex = kDepotHex) {
    const UnitId id = AddUnitOf({{rifles, 90}}, hex);
    gUnits[id].sqd[0].num = 10;
    return id;
  }

  const ElementId rifles = AddElement("Rifle Squad");
};

TEST_F(AIRefitTest, FillsTowardThePercentageOfTheToeOrOfAThird) {
  // Of 90 squads, 100 percent gives 90 and 50 percent gives 45. With subTo set the goal is a
  // third, 30, and 150 percent stops at the full 90.
  const struct { int percent, subTo, expected; } cases[] = {{100, 0, 90}, {50, 0, 45}, {100, 9, 30}, {150, 0, 90}};
  for (const auto& each : cases) {
    const UnitId id = Worn(kBesideDepot);
    gUnits[id].subTo = each.subTo;
    AIRefitUnit(id, each.percent);
    EXPECT_EQ(gUnits[id].sqd[0].num, each.expected) << each.percent << " " << each.subTo;
  }
}

TEST_F(AIRefitTest, UntracedOrUnarrivedUnitsAreLeftAlone) {
  const UnitId untraced = Worn(kBesideDepot);
  gSupplyTrace(kBesideDepot.x, kBesideDepot.y) = 0;
  AIRefitUnit(untraced, 100);
  EXPECT_EQ(gUnits[untraced].sqd[0].num, 10);
  // The trace is restored first, so the delay alone must keep the unit from being filled.
  gSupplyTrace(kBesideDepot.x, kBesideDepot.y) = 1;
  gUnits[untraced].delay = 3;
  AIRefitUnit(untraced, 100);
  EXPECT_EQ(gUnits[untraced].sqd[0].num, 10);
}

TEST_F(AIRefitTest, ASupportUnitInADepotCityIsFilledWhateverIsAsked) {
  const UnitId id =
      AddUnit("1st", AddToe("Pioneer Battalion", kNationGermany, {{rifles, 90}}, kToeTypeEngineer, kToeClassSupport),
              kDepotHex);
  gUnits[id].sqd[0].num = 10;
  // Thirty percent of 90 would be 27, but the support unit in the depot's city is filled to 90.
  AIRefitUnit(id, 30);
  EXPECT_EQ(gUnits[id].sqd[0].num, 90);
  EXPECT_EQ(gUnits[id].supplyDumpCity, depot);
}

TEST_F(AIRefitTest, SupportSquadsWaitWhenLittleIsAsked) {
  const ElementId support = AddElement("Support", kClassSupportSquad);
  PoolOf(support) = 1000;
  const UnitId id = AddUnitOf({{support, 90}});
  gUnits[id].sqd[0].num = 10;
  // At 19 percent the slot stays at 10; at 20 percent it is filled to 18, a fifth of 90.
  AIRefitUnit(id, 19);
  EXPECT_EQ(gUnits[id].sqd[0].num, 10);
  AIRefitUnit(id, 20);
  EXPECT_EQ(gUnits[id].sqd[0].num, 18);
}

TEST_F(AIRefitTest, AnUpgradeInAMuchLargerPoolReplacesTheSlotsElements) {
  const ElementId better = AddElement("Grenadier Squad");
  gGroundElements[rifles].upgrade = better;
  const UnitId other = Worn(kBesideDepot);  // so that the side has a slot using the better squads
  gUnits[other].sqd[0].u = static_cast<int16_t>(better);
  PoolOf(rifles) = 10;
  PoolOf(better) = 5000;
  const UnitId id = Worn();
  gUnits[id].sqd[0].exp = 70;
  AIRefitUnit(id, 100);
  const elementSlot_s& slot = gUnits[id].sqd[0];
  EXPECT_EQ(std::tuple(int{slot.u}, int{slot.num}), std::tuple(better, 90));
  // The ten replaced squads go to the returns. The limit below makes sure that experience falls
  // from 70.
  EXPECT_EQ(ReturnsOf(rifles), 10);
  EXPECT_LE(slot.exp, 69);
}

TEST_F(AIRefitTest, ExperienceOfSlotsThatTookNobodyNeverChanges) {
  const ElementId guns = AddElement("Field Gun", kFieldGunClass);
  const UnitId id = AddUnitOf({{rifles, 90}, {guns, 12}});
  gUnits[id].sqd[0].num = 10;
  // Both slots start at 95. The rifles take in 80 newcomers and must lose experience, while the
  // guns are already at full number and keep theirs.
  gUnits[id].sqd[0].exp = gUnits[id].sqd[1].exp = 95;
  AIRefitUnit(id, 100);
  EXPECT_EQ(std::tuple(int{gUnits[id].sqd[0].num}, int{gUnits[id].sqd[1].exp}), std::tuple(90, 95));
  EXPECT_LT(gUnits[id].sqd[0].exp, 95);
}

}  // namespace
}  // namespace qv
