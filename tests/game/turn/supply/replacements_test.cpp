/*
 * Drives the replacement, repair and training calls on small hand-built units and checks where
 * elements and men end up. A typical test sets slot counts, pools and manpower, makes the call,
 * then compares the slot with the stock it drew on or drained into, so that a gain in one place
 * has to match a loss in another. Units, pools, returns and losses are global state reached by id.
 * Where a loop adds a unit on every pass, the earlier units stay in play and later totals may
 * cover several passes.
 */
#include "game/turn/supply/replacements.h"

#include "game/turn/supply/toe_matching.h"
#include "game/turn/supply/unit_training.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

class ReplacementsTest : public SupplyTest {
 protected:
  const ElementId rifles = AddElement("Rifle Squad");
  const ElementId tank = AddElement("Panzer III", kMediumTankClass);
  const ElementId support = AddElement("Support", kClassSupportSquad);
};

TEST_F(ReplacementsTest, SlotsMatchTheirOwnElementThenItsUpgradeThenItsClassThenASubstitute) {
  const ElementId oldTank = AddElement("Panzer II", 12);
  const ElementId otherRifles = AddElement("Jaeger Squad");
  const ElementId mortar = AddElement("Mortar", 5);
  const ElementId gun = AddElement("Gun", kFieldGunClass);
  gGroundElements[oldTank].upgrade = tank;
  gGroundTypes[kFieldGunClass].substitutes[0] = 5;
  const UnitId id = AddUnitOf({{rifles, 10}, {tank, 10}, {gun, 10}});
  for (int slot = 0; ElementId element : {mortar, otherRifles, oldTank, rifles, support}) {
    gUnits[id].sqd[slot++] = {.u = static_cast<int16_t>(element), .num = 4};
  }

  ListUnitToeNeeds(id);

  const ToeSlotMatch expected[] = {{2, ToeMatchRule::CompatibleType},
                                   {0, ToeMatchRule::SameType},
                                   {1, ToeMatchRule::Upgrade},
                                   {0, ToeMatchRule::SameElement},
                                   {}};
  for (int slot = 0; const ToeSlotMatch& match : expected) {
    EXPECT_EQ(gToeNeeds.slots[slot].line, match.line) << slot;
    EXPECT_EQ(gToeNeeds.slots[slot++].rule, match.rule);
  }
  EXPECT_EQ(ElementCountInUnit(id, 0, true), 8);
}

TEST_F(ReplacementsTest, ASurplusCountsTowardsAShortLineThatAcceptsIt) {
  gGroundTypes[kMediumTankClass].substitutes[0] = kRifleSquadClass;
  const UnitId id = AddUnitOf({{rifles, 10}, {tank, 10}});
  gUnits[id].sqd[0].num = 17;
  gUnits[id].sqd[1].num = 6;
  ListUnitToeNeeds(id);
  EXPECT_EQ(ElementCountInUnit(id, 0, false), 13);
  EXPECT_EQ(ElementCountInUnit(id, 1, false), 10);
}

TEST_F(ReplacementsTest, LinesFillToTheLimitOfTheUnitAndOfThePools) {
  // The line is for 90 squads and 10 are present. The limits give 90 x 80% = 72, 90 x 50% = 45
  // and, for a unit that is part of another, a third of 90 = 30. A pool of 11 lets 8 join, and 45
  // men are enough for 4 squads of 10.
  const struct {
    int percent, maxToe, subTo, pool, men, expected;
  } cases[] = {
      {100, 80, 0, 1000, 9000, 72},  {50, 100, 0, 1000, 9000, 45},
      {100, 100, 9, 1000, 9000, 30}, {100, 100, 0, 11, 9000, 18},  // the last three are not a whole shipment
      {100, 100, 0, 1000, 45, 14},
  };
  for (const auto& each : cases) {
    const UnitId id = AddReserveOf({{rifles, 90}});
    gUnits[id].sqd[0].num = 10;
    gUnits[id].maxTOE = each.maxToe;
    gUnits[id].subTo = each.subTo;
    PoolOf(rifles) = each.pool;
    ManpowerOf(kNationGermany) = each.men;

    SendReplacementsToUnit(id, each.percent);

    const int joined = each.expected - 10;
    EXPECT_EQ(gUnits[id].sqd[0].num, each.expected);
    EXPECT_EQ(PoolOf(rifles), each.pool - joined);
    EXPECT_EQ(ManpowerOf(kNationGermany), each.men - 10 * joined);
    EXPECT_EQ(gUnitSupply[id].replacementsReceived, 10 * joined);
    // Only the case that ran out of men records the percentage at which it happened.
    EXPECT_EQ(gUnitSupply[id].noManpowerAt, each.men == 45 ? 100 : 0);
  }
  WriteReplacementsReport(kSideAxis);
  // The five passes brought in 62 + 35 + 20 + 8 + 4 = 129 squads, so the report sums over units.
  EXPECT_TRUE(LogHas(u"129      129"));
}

TEST_F(ReplacementsTest, NewcomersDiluteExperience) {
  const UnitId id = AddReserveOf({{rifles, 100}, {tank, 10}});
  gUnits[id].sqd[0].num = 10;
  gUnits[id].sqd[0].exp = 99;
  gUnits[id].sqd[1].exp = 20;
  PoolOf(rifles) = 1000;
  SendReplacementsToUnit(id, 100);
  // Ninety newcomers join 10 veterans at 99, so the average must fall sharply; a range is accepted
  // instead of one value. The tank slot is already full, yet its experience still rises from 20 to
  // 35.
  EXPECT_LT(gUnits[id].sqd[0].exp, 90);
  EXPECT_GE(gUnits[id].sqd[0].exp, 47);
  EXPECT_EQ(gUnits[id].sqd[1].exp, 35);
}

TEST_F(ReplacementsTest, AUnitThatFoundNoDepotGetsNothing) {
  const UnitId id = AddUnitOf({{rifles, 90}});
  gUnits[id].sqd[0].num = 10;
  // With -1 for the depot, neither the shortage of 80 squads nor the ample pool has any effect.
  gUnits[id].supplyDumpCity = -1;
  PoolOf(rifles) = 1000;
  SendReplacementsToUnit(id, 100);
  EXPECT_EQ(gUnits[id].sqd[0].num, 10);
}

TEST_F(ReplacementsTest, ASlotChangesOverToAnAbundantRelativeAndIsThenFilled) {
  const ElementId better = AddElement("Panzer IV", kMediumTankClass);
  // This tank has the same class and a larger pool, so a choice by class and stock alone, without
  // regard to nation, would pick it.
  PoolOf(AddElement("T-34", kMediumTankClass, kNationSovietUnion)) = 9000;
  PoolOf(better) = 3000;
  const UnitId id = AddReserveOf({{tank, 40}});
  gUnits[id].sqd[0].num = 30;
  ASSERT_EQ(ElementCensus(tank), 1);

  SendReplacementsToUnit(id, 100);

  EXPECT_EQ(gUnits[id].sqd[0].u, better);
  EXPECT_EQ(gUnits[id].sqd[0].num, 40);
  // Thirty new tanks replace the old ones and 10 more fill the line, which takes 40 from 3,000.
  // The 30 old ones go into their own pool.
  EXPECT_EQ(PoolOf(better), 2960);
  EXPECT_EQ(PoolOf(tank), 30);
  EXPECT_EQ(ElementCensus(better), 1);
  EXPECT_TRUE(LogHas(u"1st Infantry Division: Panzer III (2) pool 0 ==> Panzer IV (4) pool 3000"));
}

TEST_F(ReplacementsTest, HiwisStopShortOfTheirShare) {
  const ElementId hiwis = AddElement("Hiwi", kClassSupportSquad, kNationAxisGeneric);
  PoolOf(hiwis) = 1000;
  ManpowerOf(kNationAxisGeneric) = 10'000;
  // The line would take 100 and the pool holds 1,000, so neither of them sets the limits of 28 and
  // 8.
  for (const auto& [guards, expected] : {std::pair{kEliteNone, 28}, {kEliteSsElite, 8}}) {
    const UnitId id = AddReserveOf({{support, 100}, {hiwis, 100}});
    gUnits[id].sqd[1].num = 0;
    gUnits[id].guards = guards;
    SendReplacementsToUnit(id, 100);
    EXPECT_EQ(gUnits[id].sqd[1].num, expected);
  }
  // The two units took 28 + 8 = 36 squads of 10 men. The cost falls on the manpower of the Hiwis'
  // own nation, not on Germany's.
  EXPECT_EQ(ManpowerOf(kNationAxisGeneric), 10'000 - 360);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen);
}

TEST_F(ReplacementsTest, ElementsOutsideTheToeDrainIntoThePool) {
  const UnitId id = AddUnitOf({{rifles, 10}});
  gUnits[id].sqd[1] = {.u = static_cast<int16_t>(tank), .num = 20};
  SendSlotExcessToPool(id, 1, -1);
  EXPECT_EQ(gUnits[id].sqd[1].num, 14);
  // A share that rounded down to nothing would leave the last few tanks stuck, so the calls go on
  // until the slot has to be empty and its element id cleared.
  for (int turn = 0; turn < 14; ++turn) SendSlotExcessToPool(id, 1, -1);
  EXPECT_EQ(gUnits[id].sqd[1].u, 0);
  EXPECT_EQ(PoolOf(tank), 20);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen + 200);
}

TEST_F(ReplacementsTest, DamagedArmorGoesBackOnlyFromNearADepot) {
  // A quarter of 80, and nine tenths of that over clear ground.
  for (const auto& [distance, sent] : {std::pair{5, 18}, {8, 9}, {11, 4}, {25, 0}}) {
    const UnitId id = AddUnitOf({{tank, 100}}, {kDepotHex.x + distance, kDepotHex.y});
    gUnits[id].sqd[0].dam = 80;
    // A vehicle sent back may end up among the returns or the losses, so only the sum of the two
    // is predictable.
    const auto accounted = [&] { return ReturnsOf(tank) + gGame.elementLosses.total[kSideAxis][tank]; };
    const int before = accounted();
    TrainUnitsAndReturnDamaged(kSideAxis, true);
    EXPECT_EQ(gUnits[id].sqd[0].dam, 80 - sent) << distance;
    EXPECT_EQ(accounted(), before + sent);
    // Training runs over the whole side, so damage left here would be sent back again on the next
    // pass.
    gUnits[id].sqd[0].dam = 0;
  }
  EXPECT_TRUE(LogHas(u"damaged AFVs were returned to the pool"));
}

TEST_F(ReplacementsTest, TrainingIsQuickerForGreenTroopsAndTheWoundedMostlyStayAway) {
  const UnitId id = AddUnitOf({{rifles, 10}, {rifles, 10}, {rifles, 10}, {rifles, 10}});
  auto& slots = gUnits[id].sqd;
  for (int slot = 0; int experience : {30, 45, 60, 70}) slots[slot++].exp = experience;
  slots[0].dam = 9;
  gUnits[id].maxTOE = 0;

  TrainUnitsAndReturnDamaged(kSideAxis, true);

  for (int slot = 0; int experience : {33, 47, 61, 70}) EXPECT_EQ(slots[slot++].exp, experience);
  EXPECT_EQ(gUnits[id].maxTOE, 100);
  // Two of the 9 damaged squads leave. Their 20 men split into 12 disabled and 8 who come back as
  // manpower.
  EXPECT_EQ(ReturnsOf(rifles), 2);
  EXPECT_EQ(gGame.menLosses[kSideAxis].disabled, 12);
  EXPECT_EQ(gElementReturns[kNationGermany][ResourceElement(kClassManpower)], 8);
}

TEST_F(ReplacementsTest, SpareSupportSquadsRepairInfantryFromOctober1942) {
  gGroundElements[rifles].men = 9;
  const UnitId rich = AddUnitOf({{rifles, 100}, {support, 50}});
  const UnitId poor = AddUnitOf({{rifles, 100}, {support, 50}});
  gUnits[rich].sqd[0].dam = gUnits[poor].sqd[0].dam = 25;
  // A surplus of 6 over the line of 50 is enough for repairs, while 5 is not.
  gUnits[rich].sqd[1].num = 56;
  gUnits[poor].sqd[1].num = 55;

  for (const Date date : {Date{1942, 9, 30}, Date{1942, 10, 1}}) {
    SetDate(date.year, date.month, date.day);
    RepairInfantryWithSupportSquads();
  }

  // Repairs may lift a slot above its line: 10 of the 25 damaged squads join the 100 ready ones,
  // and two support squads are used up.
  EXPECT_EQ(gUnits[rich].sqd[0].num, 110);
  EXPECT_EQ(gUnits[rich].sqd[1].num, 54);
  EXPECT_EQ(gUnits[poor].sqd[0].num, 100);
  EXPECT_EQ(gGame.menLosses[kSideAxis].disabled, 36);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen + 4);
}

}  // namespace
}  // namespace qv
