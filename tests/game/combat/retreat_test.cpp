/*
 * Covers what happens to beaten defenders: where they fall back to, when they rout, surrender or
 * are shattered, and what they leave behind. Most tests place Soviet units on the target hex and
 * call Defeat, which begins a battle and then resolves the retreat at given odds. Results are read
 * both from the units and from the battle record, since the two must agree. The later tests call
 * single steps directly, such as displacement, abandoning stock or a failed airborne landing.
 */
#include "game/combat/retreat.h"

#include <gtest/gtest.h>

#include "game/air/planes.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/losses.h"
#include "game/combat/retreat/retreat_route.h"
#include "game/data/pilot.h"
#include "game/data/stat_counters.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class Retreats : public BattlefieldTest {
 protected:
  // The hex behind the target, and the one a supplied defender picks first.
  static constexpr Hex kRear{111, 200};

  UnitId AddDefender(int morale = 70) const {
    const UnitId id = AddDivisions(kSideSoviet, kTarget, 1).front();
    gUnits[id].morale = morale;
    // Experience follows morale, so a single number makes the whole unit steady or shaky.
    for (elementSlot_s& slot : gUnits[id].sqd) slot.exp = morale;
    return id;
  }

  void Defeat(const std::vector<UnitId>& defenders, int odds) const {
    // BeginBattle comes first because it fills the defender list and creates the record that the
    // retreat then writes its results to.
    BeginBattle({attacker}, defenders);
    RetreatBeatenDefenders(gGame.battleDefenders, odds);
  }

  UnitId attacker = AddDivisions(kSideAxis, kStart, 1).front();
};

TEST_F(Retreats, UnitFallsBackTowardsHomeButNeverIntoAHexItMayNotEnter) {
  const UnitId defender = AddDefender();
  TraceSupply();
  EXPECT_EQ(ChooseRetreatHex(defender, {}), kRear);

  Surround(kTarget);
  // Reopens one hex in the ring around the target, so that it is the only way out. Once it is
  // Swiss, no hex is left and the result is empty.
  AddLand(kRear, kRear, kSideSoviet);
  EXPECT_EQ(ChooseRetreatHex(defender, {}), kRear);
  gHexes[kRear].nation = kNationSwitzerland;
  EXPECT_EQ(ChooseRetreatHex(defender, {}), std::nullopt);
}

TEST_F(Retreats, FerryCarriesAUnitToTheFarShore) {
  const UnitId defender = AddDefender();
  Surround(kTarget);
  // The sea covers both the ferry hex and the far shore, so the terrain and land that follow must
  // be laid on top of it afterwards.
  AddSea({111, 199}, {112, 201});
  gHexes[kRear].terrain = kTerrainFerry;
  AddLand({112, 200}, {112, 200}, kSideSoviet);
  Defeat({defender}, 2);
  // The unit ends beyond the ferry, not on it.
  EXPECT_EQ(gUnits[defender].hex(), (Hex{112, 200}));
}

TEST_F(Retreats, HighOddsDriveTheFirstUnitFurther) {
  const std::vector<UnitId> defenders = {AddDefender(90), AddDefender(90)};
  TraceSupply();
  Defeat(defenders, 20);
  // One hex for the retreat itself and two for the odds. The second unit on the same hex is spared
  // the extra steps.
  EXPECT_EQ(MapHexSteps(gUnits[defenders[0]].hex(), kTarget), 3) << "20 and 10 each force a hex";
  EXPECT_EQ(MapHexSteps(gUnits[defenders[1]].hex(), kTarget), 1);
}

TEST_F(Retreats, ShakyUnitRoutsAndAnHqOnTheHexIsSweptAway) {
  const UnitId defender = AddDefender(35);
  const UnitId hq = AddHq("Forward", kSideSoviet, kTarget, kHqCorps, army[kSideSoviet]);
  AddDepot("Depot", {119, 200}, kSideSoviet);
  TraceSupply();
  Defeat({defender}, 50);
  EXPECT_GT(gUnits[defender].routed, 0);
  EXPECT_EQ(CurrentBattle().namedDefenders[0].result, kBattleRouted);
  // The HQ was on the hex but not among the defenders, so it is moved away without a line in the
  // record.
  EXPECT_EQ(CurrentBattle().namedDefenders[1].id, 0);
  EXPECT_NE(gUnits[hq].hex(), kTarget);
}

TEST_F(Retreats, OneRetreatOutranksASurrender) {
  const UnitId fort =
      AddUnit("1st", AddToe("Fortified Region", kNationSovietUnion, {{AddElement("Gun"), 9}}, kToeTypeFort), kTarget,
              corps[kSideSoviet]);
  const UnitId division = AddDefender();
  // The fort comes first in the list and surrenders, yet the battle as a whole is recorded as a
  // retreat because the division got away.
  Defeat({fort, division}, 3);
  EXPECT_EQ(CurrentBattle().result, kBattleRetreated);
  EXPECT_EQ(CurrentBattle().namedDefenders[0].result, kBattleSurrendered);
  EXPECT_EQ(CurrentBattle().namedDefenders[1].result, kBattleRetreated);
  EXPECT_EQ(gUnits[fort].delay, kDelayEliminated);
}

TEST_F(Retreats, SurroundedUnitOutOfSupplyLeavesPlayAndItsMenAreLost) {
  const UnitId defender = AddDefender();
  Surround(kTarget);
  gUnits[defender].inSupply = 0;
  // Measured beforehand, so that only the men lost in this defeat are compared.
  const int menLost = GetLossTotal(LossTotalKind::Men, kSideSoviet);
  Defeat({defender}, 5);
  EXPECT_EQ(gUnits[defender].delay, kDelayEliminated);
  EXPECT_EQ(CurrentBattle().result, kBattleSurrendered);
  EXPECT_EQ(CurrentBattle().namedDefenders[0].result, kBattleSurrendered);
  EXPECT_GT(GetLossTotal(LossTotalKind::Men, kSideSoviet), menLost + 5'000) << "a division's men";
  // With no defender left, the hex passes to the attacker.
  EXPECT_EQ(HexController(kTarget), kSideAxis);
}

TEST_F(Retreats, OutsideABattleNoRecordIsTouched) {
  const UnitId defender = AddDefender();
  BeginBattle({}, {});
  // A known value to watch: the retreat below must leave the old record as it is.
  CurrentBattle().result = kBattleHeld;
  gGame.ClearUnitLists();
  gBattleStage = kStageNoBattle;

  hexUnitList_s surprised;
  surprised.x = kTarget.x;
  surprised.y = kTarget.y;
  // With no battle running the retreat works from this list alone, which therefore has to carry
  // the hex as well as the unit.
  surprised.Add(defender, true);
  RetreatBeatenDefenders(surprised, 5);
  EXPECT_EQ(gUnits[defender].hex(), kRear);
  EXPECT_EQ(HexController(kTarget), kSideAxis);
  // The unit has moved and the hex has changed hands, but the result is unchanged.
  EXPECT_EQ(CurrentBattle().result, kBattleHeld);
}

TEST_F(Retreats, DisplacementCostsPoorTroopsMoreAndBooksEveryElement) {
  const auto lossOf = [this](int morale) {
    const UnitId division = AddDefender(morale);
    const UnitId guns = AddArtilleryRegiment(kSideSoviet, division);
    gUnits[guns].morale = morale;
    gUnits[guns].sqd[0].dam = gUnits[division].sqd[0].dam = 30;
    // The guns are attached to the division and must be in the stacks to be displaced along with
    // it.
    RebuildHexStacks();
    // SidePair counts from 1 and serves here only as a pair: division first, guns second.
    const SidePair<int> before{{ElementsOf(division), ElementsOf(guns)}};
    // Empties the last action's books so that they can be compared with the elements missing after
    // the five displacements, without the losses of an earlier call.
    ClearLastActionTables();
    for (int step = 0; step < 5; ++step) DisplaceUnit(division, 60);
    const int lost = before[1] + before[2] - ElementsOf(division) - ElementsOf(guns);
    EXPECT_EQ(ElementsBookedAsLost(kSideSoviet), lost);
    // Each displacement tires the guns by at least one point.
    EXPECT_GE(gUnits[guns].sqd[0].fat, 5);
    return lost;
  };
  const int veterans = lossOf(85);
  EXPECT_GT(lossOf(35), 3 * veterans);
  EXPECT_GT(gGame.lossesByCause[kSideSoviet][LossCause::Retreat], 0);
  // The losses were booked under Retreat, and the cause is back at Misc once the displacement is
  // over.
  EXPECT_EQ(gGame.lossCause, LossCause::Misc);
}

TEST_F(Retreats, OverrunAirBaseLosesWhatCannotFly) {
  const UnitId base = AddAirBase(AddCity("Field", kRear, kSideSoviet));
  const AircraftId model = AddAircraft("Yak", kAircraftFighter, kNationSovietUnion);
  const AirGroupId group = AddAirGroup("1st", model, base, 9);
  // The plane records and the counts in the group are kept separately, so the test sets both to
  // five in reserve and one damaged.
  for (int i = 0; i < 5; ++i) InitPlaneRecord(model, kPlaneReserve, group);
  InitPlaneRecord(model, kPlaneDamaged, group);
  gAirGroups[group].reserve = 5;
  gAirGroups[group].damaged = 1;

  DisplaceUnit(base, 0);
  EXPECT_EQ(gAirGroups[group].ready, 9);
  EXPECT_EQ(gAirGroups[group].reserve, 2);
  EXPECT_EQ(gAirGroups[group].damaged, 0);
  // Three of the five in reserve and the one damaged plane are lost; the nine ready ones get away.
  EXPECT_EQ(gGame.aircraftLosses.total[kSideSoviet][model], 4);
}

TEST_F(Retreats, SteadyUnitLeavesLessBehindAndSpoilsMoreOfIt) {
  const UnitId id = AddDefender(100);
  gUnits[id].fuel = gUnits[id].ammo = 100'000;
  // At morale 100 a tenth of the stock is lost, 10,000, and 100 is returned, or 1 in 100. At
  // morale 0 half is lost, 50,000, and 1000 is returned, or 1 in 50.
  EXPECT_EQ(AbandonUnitStock(id, UnitStock::Fuel), 100);
  EXPECT_EQ(gUnits[id].fuel, 90'000);
  gUnits[id].morale = 0;
  EXPECT_EQ(AbandonUnitStock(id, UnitStock::Ammo), 1000);
  EXPECT_EQ(gUnits[id].ammo, 50'000);
}

TEST_F(Retreats, UnitIsShatteredWhenNoFightingSlotStands) {
  const UnitId id = AddDefender(60);
  EXPECT_FALSE(IsUnitShattered(id));
  for (elementSlot_s& slot : gUnits[id].sqd) {
    // Turns every ready element into a damaged one. Support squads are left standing and still do
    // not save the unit.
    if (gGroundElements[slot.u].type != kClassSupportSquad) slot.dam = std::exchange(slot.num, 0);
  }
  EXPECT_TRUE(IsUnitShattered(id));
}

TEST_F(Retreats, FailedDropSavesADivisionButNotABrigade) {
  const Hex dropZone{115, 196};
  AddDivisions(kSideSoviet, dropZone, 1);
  const UnitId division = AddDivisions(kSideAxis, dropZone, 1).front();
  RetreatFailedAirborneLanding(division);
  // The division finds room in a neighbouring hex, which becomes Axis.
  EXPECT_TRUE(IsNeighbourHex(gUnits[division].hex(), dropZone));
  EXPECT_EQ(HexController(gUnits[division].hex()), kSideAxis);
  EXPECT_TRUE(frontend.Saw(u"2nd Infantry Division retreats"));

  gGame.transportStack.Clear();
  const UnitId brigade = AddUnit("1st", AddToe("Para Brigade", kNationGermany, {{AddElement("Para"), 90}}), dropZone);
  RetreatFailedAirborneLanding(brigade);
  // An x of 0 means the brigade is off the map.
  EXPECT_EQ(gUnits[brigade].x, 0);
  EXPECT_TRUE(frontend.Saw(u"1st Para Brigade is destroyed !!!"));
  EXPECT_TRUE(frontend.Saw(u"is destroyed - unable to retreat ("));
}

}  // namespace
}  // namespace qv
