// Who joins a battle, and what going into one costs.

#include "game/combat/reserves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/battle_context.h"
#include "game/combat/entry_attrition.h"
#include "game/combat/participants.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

// Sets up two Axis divisions against one Soviet division and measures how often a further unit is
// drawn into the battle. Joining is partly a matter of chance, so the tests count over many trials
// instead of expecting one fixed result.
class Reinforcing : public BattlefieldTest {
 protected:
  static constexpr int kTrials = 40;

  UnitId AddReserve(Side side, Hex hex) const {
    const UnitId id = AddTankDivision(side, hex, corps[side]);
    gGame.unitStatus[id] = UnitStatus::Reserve;
    return id;
  }

  // In how many of the trials the unit joins.
  template <class Call>
  int Joins(UnitId id, Call call, AttackKind kind = AttackKind::Deliberate) const {
    // Units added since the last rebuild must be in the hex stacks before a battle looks for them
    // there.
    RebuildHexStacks();
    // The copy is put back after every trial, so that one trial's commitment and costs do not
    // affect the next. Only this unit is restored; changes to others, such as its HQ, remain.
    const unit_s fresh = gUnits[id];
    int count = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      BeginBattle(attackers, defenders, kind);
      call();
      // The fighting flag is 0 or 1, so the sum is the number of trials in which the unit joined.
      count += gUnits[id].fighting;
      CopyUnit(id, fresh);
    }
    return count;
  }

  std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 2);
  std::vector<UnitId> defenders = AddDivisions(kSideSoviet, kTarget, 1);
};

TEST_F(Reinforcing, ReserveWithinThreeHexesSometimesJoinsTheDefence) {
  const auto commit = [] { CommitReserves(kSideSoviet); };
  // One hex further off than the reserve below, and it never joins in 40 trials.
  EXPECT_EQ(Joins(AddReserve(kSideSoviet, {114, 200}), commit), 0);

  const UnitId near = AddReserve(kSideSoviet, {113, 200});
  const int joined = Joins(near, commit);
  EXPECT_GT(joined, 0);
  // Strictly between 0 and 40: in reach, joining is possible but not certain.
  EXPECT_LT(joined, kTrials);
  EXPECT_TRUE(frontend.Saw(u"RESERVE 2nd Tank Division is committed to the defense ("));

  for (UnitId id : attackers) Weaken(id, 3);
  EXPECT_EQ(Joins(near, commit), 0) << "the defence needs no help";
}

TEST_F(Reinforcing, ReserveJoinsAnAttackButNotFromAnEnemyZoneOfControl) {
  const auto commit = [] { CommitReserves(kSideAxis); };
  // Both reserves are of the same kind and attack in the same way; only their hexes differ.
  EXPECT_EQ(Joins(AddReserve(kSideAxis, {109, 199}), commit), 0);
  EXPECT_GT(Joins(AddReserve(kSideAxis, {108, 200}), commit), 0);
  EXPECT_TRUE(frontend.Saw(u"is committed to the attack ("));
}

TEST_F(Reinforcing, CommittedReserveIsMarkedInTheRecordAndBringsItsAttachments) {
  AddCity("City", kTarget, kSideSoviet);
  gHexes[kTarget].terrain = kTerrainUrban;
  Weaken(defenders[0], 20);
  const UnitId reserve = AddReserve(kSideSoviet, {112, 200});
  const UnitId sappers = AddEngineerBattalion(kSideSoviet, reserve);
  RebuildHexStacks();

  const battleRecord_s battle = Attack(attackers, AttackKind::Deliberate);
  // Section 1 holds the defenders, and the units of its first item are searched for the reserve by
  // id.
  const std::vector<BattleItem>& rows = battle.sections[1].items.at(0).children;
  const auto row = std::ranges::find(rows, reserve, &BattleItem::GetId);
  ASSERT_NE(row, rows.end());
  EXPECT_TRUE(std::get<BattleItemGroundUnit>(row->detail).inReserve);
  // The sappers are attached to the reserve and were not named to the attack. One win or one loss,
  // whichever it was, shows that they fought.
  EXPECT_EQ(gUnits[sappers].won + gUnits[sappers].lost, 1);
  EXPECT_EQ(gUnits[reserve].reserve, 0);
  // A committed reserve fights from where it stands and is not moved to the target.
  EXPECT_EQ(gUnits[reserve].hex(), (Hex{112, 200}));
}

TEST_F(Reinforcing, HqSendsItsGunsUnlessItIsFarOffOrHasMovedBeforeAHastyAttack) {
  unit_s& hq = gUnits[corps[kSideAxis]];
  const UnitId guns = AddArtilleryRegiment(kSideAxis, corps[kSideAxis]);
  EXPECT_GT(Joins(guns, AddHqSupportUnits, AttackKind::Hasty), kTrials / 2);
  // One movement point spent by the HQ is enough to keep its guns out of a hasty attack, but not
  // out of a deliberate one, which is what Joins uses by default.
  --hq.cur;
  EXPECT_EQ(Joins(guns, AddHqSupportUnits, AttackKind::Hasty), 0);
  EXPECT_GT(Joins(guns, AddHqSupportUnits), 0);
  hq.x = kStart.x - 6;
  EXPECT_EQ(Joins(guns, AddHqSupportUnits), 0);
}

TEST_F(Reinforcing, AttachedUnitsAlwaysJoinWhileTheListHasRoom) {
  const UnitId first = AddEngineerBattalion(kSideAxis, attackers[1]);
  // Together with the first this makes 300 attached battalions, more than the list can hold. It
  // fills to 254 entries, two of which are HQs that are not counted.
  for (UnitId id = first + 1; id < first + 300; ++id) CopyUnit(id, first);
  RebuildHexStacks();
  BeginBattle(attackers, defenders);
  AddHqSupportUnits();
  EXPECT_EQ(gGame.battleAttackers.count, 254 - 2) << "the corps and the division are HQs";
  EXPECT_EQ(gBattleLeadAttacker, attackers[0]);
}

using EntryAttrition = Reinforcing;

// EntryAttrition is another name for the same fixture, so these tests get the same forces but are
// reported as a suite of their own.
TEST_F(EntryAttrition, MarchBurnsFuelAndTiresTheMen) {
  const ElementId tank = AddElement("Tank", kMediumTankClass);
  gGroundElements[tank].fuelUse = 20;
  const UnitId id = AddUnit("1st", AddToe("Panzer Division", kNationGermany, {{tank, 100}}), kStart);
  unit_s& unit = gUnits[id];
  unit.motorized = kMotorizedPermanent;
  unit.truck = 0;

  EXPECT_TRUE(ReserveActivationCheck(id, 10, true));
  // 100,000 less 20,000 for the tanks and 600 for the hauling leaves 79,400.
  EXPECT_EQ(unit.fuel, 100'000 - 20 * 10 * 100 - 4 * 150) << "the tanks, and hauling 150 tons";
  EXPECT_EQ(unit.sup, 100'000);
  // Ten hexes cost 10 fatigue, with at most one more by chance.
  EXPECT_TRUE(unit.sqd[0].fat == 10 || unit.sqd[0].fat == 11);
  // Breakdowns only damage tanks: the number of elements is unchanged, and the damaged ones are
  // also entered in the ledger.
  EXPECT_EQ(ElementsOf(id), 100);
  EXPECT_EQ(gGame.damagedElementLedger[kSideAxis][tank], unit.sqd[0].dam);
}

TEST_F(EntryAttrition, UnitThatStaysAboardPaysNothing) {
  unit_s& unit = gUnits[attackers[0]];
  const int fuel = unit.fuel;
  unit.loaded = kLoadedSea;
  EXPECT_FALSE(ReserveActivationCheck(attackers[0], 6, true));
  unit.loaded = kLoadedRail;
  // Aboard a train without strategic movement left, the unit cannot get off, so it neither joins
  // nor burns fuel.
  unit.curStrat = 0;
  EXPECT_FALSE(ReserveActivationCheck(attackers[0], 6, true));
  EXPECT_EQ(unit.fuel, fuel);

  unit.curStrat = kFullStrategicMove;
  EXPECT_TRUE(ReserveActivationCheck(attackers[0], 2, true));
  // Joining from the train also unloads the unit.
  EXPECT_EQ(unit.loaded, kLoadedNone);
}

TEST_F(EntryAttrition, SupportUnitShortOfFuelDrawsOnItsHqsDumps) {
  const UnitId guns = AddArtilleryRegiment(kSideAxis, corps[kSideAxis]);
  gUnits[guns].motorized = kMotorizedPermanent;
  gUnits[guns].fuel = 0;
  // The dump lies with the army, one level above the corps the guns belong to, so the search goes
  // up the chain of command.
  elementSlot_s& dump = gUnits[army[kSideAxis]].sqd[2];
  dump.u = ResourceElement(kClassFuel);
  dump.num = 5;
  gGame.truckPoolValue = 100;

  RollSupportVehicleLoss(guns, 2);
  EXPECT_EQ(dump.num, 4);
  // One dump element gives 2000. The march takes 2 * (216 + 120) = 672 of it, leaving 1328.
  EXPECT_EQ(gUnits[guns].fuel, 2000 - 2 * (36 * 6 + 40 * 3));
}

TEST_F(EntryAttrition, RiverSparesLongRangedGunsAndWinterSparesTheLastElement) {
  // Returns a reference into the unit, so later reads see the changes. The arm must be present in
  // the division, since the search result is used without a check.
  const auto slotOf = [](UnitId id, Arm arm) -> elementSlot_s& {
    return *std::ranges::find(gUnits[id].sqd, ElementOf(kSideAxis, arm), &elementSlot_s::u);
  };
  ApplyRiverCrossingDisruption(attackers[0], 6);
  // More than 81 of the 324 squads are disrupted, while the howitzers, which can fire across, are
  // untouched.
  EXPECT_GT(slotOf(attackers[0], Arm::RifleSquad).dis, 324 / 4);
  EXPECT_EQ(slotOf(attackers[0], Arm::Howitzer).dis, 0);
  ApplyRiverCrossingDisruption(attackers[0], 7);
  EXPECT_GT(slotOf(attackers[0], Arm::Howitzer).dis, 72 / 2) << "11,700 does not reach over a wide river";

  SetDate(1941, 12, 14);
  for (int i = 0; i < 3; ++i) ApplyFirstWinterDisruption(attackers[1]);
  // However often winter strikes, one of the 324 squads stays undisrupted.
  EXPECT_EQ(slotOf(attackers[1], Arm::RifleSquad).dis, 323);
}

}  // namespace
}  // namespace qv
