/*
 * Moves units to newer organisations and elements to newer models, and checks that what is
 * displaced reaches the right stock. The tests control the date, refit status, pools and
 * armaments, since these decide whether an upgrade happens. Changing an organisation rearranges
 * the slots of a unit, while an element upgrade or swap replaces the model within a slot. Old
 * equipment, men and armaments are then counted in the global pools, with thresholds tested at the
 * exact limit and just beyond it.
 */
#include "game/turn/supply/armament_pool.h"
#include "game/turn/supply/element_upgrades.h"
#include "game/turn/supply/toe_upgrades.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

class UpgradesTest : public SupplyTest {
 protected:
  // Hands the id back so that the call can wrap the creation of a unit.
  static UnitId Refitting(UnitId unit) {
    gGame.unitStatus[unit] = UnitStatus::Refit;
    return unit;
  }

  const ElementId rifles = AddElement("Rifle Squad");
  const ElementId gun = AddElement("Gun", kFieldGunClass);
  const ElementId oldTank = AddElement("Panzer III", kMediumTankClass);
  const ElementId newTank = AddElement("Panzer IV", kMediumTankClass);
};

TEST_F(UpgradesTest, AUnitAndItsPartsMoveToTheNextToeOnceItIsInForce) {
  const UnitId whole = Refitting(AddReserveOf({{rifles, 30}}));
  const ToeId old = gUnits[whole].type;
  const UnitId part = AddUnit("2/1st", old, {30, 10});
  // The part is not refitting itself. It changes organisation because the unit it belongs to does.
  gUnits[part].subTo = whole;
  const ToeId next = AddToe("Panzer Division", kNationGermany, {{rifles, 20}}, kToeTypeArmor);
  gObList[old].upgrade = next;

  SetDate(1941, 6, 30);
  // No first date has been set in the test yet, and this run must leave the unit alone, as must
  // the one on the day before August 1941.
  UpgradeUnitsToe(kSideAxis);
  gObList[next].firstYear = 1941;
  gObList[next].firstMonth = 8;
  SetDate(1941, 7, 31);
  UpgradeUnitsToe(kSideAxis);
  EXPECT_EQ(gUnits[whole].type, old);

  SetDate(1941, 8, 1);
  UpgradeUnitsToe(kSideAxis);
  EXPECT_EQ(gUnits[whole].type, next);
  EXPECT_EQ(gUnits[part].type, next);
  EXPECT_EQ(gUnits[whole].motorized, kMotorizedPermanent);
  EXPECT_TRUE(LogHas(u"1st Infantry Division (Ger) upgrades to Panzer Division Panzer Division TOE "));
}

TEST_F(UpgradesTest, ASovietUnitIsRenumberedOnlyWhenItsDesignationChanges) {
  const UnitId id = AddUnit("77th", AddToe("Rifle Brigade", kNationSovietUnion), {30, 10});
  // This is a different organisation with the same name, so the comparison has to be by name and
  // not by id for the number to survive.
  ApplyToeUpgrade(id, AddToe("Rifle Brigade", kNationSovietUnion), false);
  EXPECT_EQ(gUnits[id].name, "77th");
  ApplyToeUpgrade(id, AddToe("Rifle Division", kNationSovietUnion), false);
  EXPECT_TRUE(LogHas(u"     -----> redesignated as 1st Rifle Division"));
}

TEST_F(UpgradesTest, ReorganizingKeepsWhatFitsAndPoolsTheRest) {
  const ElementId engineers = AddElement("Engineers", 3);
  const UnitId id = AddUnitOf({{gun, 12}, {oldTank, 20}, {rifles, 30}});
  auto& slots = gUnits[id].sqd;
  slots[0].dam = 2;
  slots[2].exp = 100;

  // The line for guns authorises none, and must not swallow them.
  UpgradeUnitOb(id, AddToe("New", kNationGermany, {{rifles, 9}, {gun, 0}, {newTank, 9}, {engineers, 9}}), true);

  EXPECT_EQ(slots[0].u, rifles);
  EXPECT_EQ(slots[0].num, 30);
  EXPECT_EQ(ElementsInSlot(slots[1]), 0);
  // The old tank is not what the line names, but it shares the class, so it moves to that line's
  // slot and keeps its strength.
  EXPECT_EQ(slots[2].u, oldTank);
  EXPECT_EQ(slots[2].num, 20);
  EXPECT_EQ(slots[3].u, engineers);
  EXPECT_EQ(slots[3].exp, 80);
  // The 12 ready guns and the 2 damaged ones are both pooled, and their 14 crews of 10 bring back
  // 140 men.
  EXPECT_EQ(PoolOf(gun), 14);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen + 140);
}

TEST_F(UpgradesTest, SlotsAreAddedForUnservedLinesAndDuplicatesMerged) {
  const UnitId id = AddUnitOf({{rifles, 30}, {gun, 12}, {newTank, 9}});
  auto& slots = gUnits[id].sqd;
  slots[1] = {};
  slots[2].u = oldTank;
  slots[5] = {.u = static_cast<int16_t>(rifles), .num = 3, .dam = 1};

  // Missing slots come first. The gun line has lost its slot and gets one back, but the Panzer IV
  // line is already served by the Panzer III and gets none.
  AddMissingToeSlots(kSideAxis);
  TidyUnitSlots(id, true);

  EXPECT_EQ(slots[1].u, gun);
  EXPECT_FALSE(HasSlotFor(gUnits[id], newTank));
  // The duplicate adds its 3 ready squads and 1 damaged one to the 30.
  EXPECT_EQ(ElementsInSlot(slots[0]), 34);
  EXPECT_EQ(slots[5].u, 0);
}

TEST_F(UpgradesTest, AnUpgradeComesFromAnAmplePoolOrElseFromArmaments) {
  gGroundElements[oldTank].upgrade = newTank;
  gGroundElements[newTank].men = 12;
  gGroundTypes[kMediumTankClass].productionType = 1;
  const struct {
    int pool, armaments, poolAfter, armamentsAfter;
    bool upgraded;
  } cases[] = {{40, 500, 20, 500, true}, {39, 500, 39, 300, true}, {39, 199, 39, 199, false}};
  for (const auto& each : cases) {
    const UnitId id = Refitting(AddReserveOf({{oldTank, 20}}));
    PoolOf(newTank) = each.pool;
    ArmamentsOf(kNationGermany) = each.armaments;
    UpgradeGroundElements(kSideAxis);
    EXPECT_EQ(gUnits[id].sqd[0].u, each.upgraded ? newTank : oldTank);
    EXPECT_EQ(PoolOf(newTank), each.poolAfter);
    EXPECT_EQ(ArmamentsOf(kNationGermany), each.armamentsAfter);
  }
  // Two upgrades of 20 send the old tanks to the returns, not to the pool. Each new crew takes 12
  // men in place of 10, so 40 x 2 = 80 leave the manpower.
  EXPECT_EQ(ReturnsOf(oldTank), 40);
  EXPECT_EQ(PoolOf(oldTank), 0);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen - 80);
}

TEST_F(UpgradesTest, OnlyRefittingUnitsAndTheirPartsSwapAndOnlyForFourTimesTheStock) {
  const UnitId busy = AddReserveOf({{oldTank, 10}});
  const UnitId resting = Refitting(AddReserveOf({{oldTank, 10}}));
  PoolOf(oldTank) = 30;
  // Exactly four times the old stock is not enough; the new one has to exceed it.
  PoolOf(newTank) = 120;
  SwapGroundElements(kSideAxis);
  EXPECT_EQ(gUnits[resting].sqd[0].u, oldTank);

  const UnitId part = AddReserveOf({{oldTank, 10}});
  gUnits[part].subTo = resting;
  PoolOf(newTank) = 500;
  SwapGroundElements(kSideAxis);
  EXPECT_EQ(gUnits[busy].sqd[0].u, oldTank);
  EXPECT_EQ(gUnits[resting].sqd[0].u, newTank);
  EXPECT_EQ(gUnits[part].sqd[0].u, newTank);
  // Two slots of 10 changed over, so 20 old tanks joined the 30 and 20 new ones left the 500.
  EXPECT_EQ(PoolOf(oldTank), 50);
  EXPECT_EQ(PoolOf(newTank), 480);
  EXPECT_TRUE(LogHas(u"1st Infantry Division: GE swaps."));
}

TEST_F(UpgradesTest, HalfOfAnObsoleteLightWeaponIsUpgradedInThePoolWhileArmamentsLast) {
  const ElementId newGun = AddElement("New Gun", kFieldGunClass);
  gGroundTypes[kFieldGunClass].productionType = 1;
  gGroundElements[gun].upgrade = newGun;
  gGroundElements[gun].last = 1941;
  PoolOf(gun) = 7;
  AdjustArmamentPool(kSideAxis, 5000);

  UpgradeLightWeaponsInPool();
  // The second call must change nothing, as the armaments have by then dropped below the 5,000
  // they started with.
  UpgradeLightWeaponsInPool();

  // Half of 7, rounded down, is 3. Each upgraded gun costs one armament point.
  EXPECT_EQ(PoolOf(gun), 4);
  EXPECT_EQ(PoolOf(newGun), 3);
  EXPECT_EQ(AdjustArmamentPool(kSideAxis, 0), 4997);
  EXPECT_TRUE(LogHas(u"3 x Gun in pool upgrade to New Gun"));
}

}  // namespace
}  // namespace qv
