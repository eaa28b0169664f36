/*
 * Puts divisions and air groups into theater boxes and checks what combat, recovery, evacuation,
 * history and air replacement do to them. A test sets a box's intensity or a unit's state, runs
 * one step or the whole box turn for one side, and reads the result back from the global tables
 * and the log. Outcomes that can vary are checked as ranges or as sums that must balance, so a
 * change that loses or moves elements has to keep its books in step. The air group tests add the
 * national plane and pilot pools, which the boxes draw on and give back to.
 */
#include "game/theatre/box_turn.h"

#include <gmock/gmock.h>

#include "game/data/pilot.h"
#include "support/theater_fixture.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

using BoxTurn = TheaterTest;

// Thirty divisions with 300 squads and 100 trucks each make the losses of one combat run large
// enough to show, and give a known total to balance them against.
TEST_F(BoxTurn, AHotBoxLosesElementsAndLogsThem) {
  thBox_s& box = gTheaterBoxes[kBoxAfrika];
  box.groundIntensity = 5;
  std::vector<UnitId> units;
  for (int i = 0; i < 30; ++i) units.push_back(AddDivisionToBox(kBoxAfrika));
  const UnitId enemy = AddDivisionToBox(kBoxFarEast);
  gTheaterBoxes[kBoxFarEast].groundIntensity = 5;
  const ElementId squad = gUnits[units[0]].sqd[0].u;
  AddResourceElements();

  RunTheaterBoxCombat(kSideAxis);
  int ready = 0, damaged = 0, trucks = 0;
  for (UnitId id : units) {
    ready += gUnits[id].sqd[0].num;
    damaged += gUnits[id].sqd[0].dam;
    trucks += gUnits[id].truck;
  }
  const int lost = box.elementsLostTurn[squad];
  EXPECT_GT(lost, 0);
  // No squad may vanish unaccounted: 30 x 300 = 9,000 must reappear as ready, damaged or lost.
  EXPECT_EQ(ready + damaged + lost, 30 * 300);
  EXPECT_EQ(box.elementsDamaged[squad], damaged);
  // A lost squad costs ten men, while damaged squads add nothing to the casualties.
  EXPECT_EQ(box.MenCasualties(), 10 * lost);
  EXPECT_LT(trucks, 30 * 100);
  EXPECT_EQ(box.elementsLostTotal[ResourceElement(kClassTruck)], 30 * 100 - trucks);
  // The Far East box is just as hot, but combat ran for the Axis side, so the division there keeps
  // all 300 squads.
  EXPECT_EQ(gUnits[enemy].sqd[0].num, 300);
  // Turn and total show the same number because the box has seen a single combat run.
  EXPECT_THAT(Logged(LogCategory::TheaterBox),
              Contains(Format(u"%8d             %8d              Rifle Squad (Ger)", lost, lost)));

  // The box turn of the other side also clears the turn's losses of this box, while the running
  // total must outlive it.
  RunTheaterBoxTurn(kSideSoviet);
  EXPECT_EQ(box.elementsLostTurn[squad], 0);
  EXPECT_EQ(box.elementsLostTotal[squad], lost);
}

TEST_F(BoxTurn, EveryPlaneHitIsDamagedOrOnTheBooks) {
  thBox_s& box = gTheaterBoxes[kBoxWesternEurope];
  box.airIntensity = 5;
  const AircraftId model = AddAircraft("Bf 109");
  // Twenty groups of 20 planes make 400, which is the sum that ready, damaged and lost planes must
  // give at the end.
  for (int i = 0; i < 20; ++i) AddAirGroupToBox(kBoxWesternEurope, model, 20);
  RunTheaterBoxCombat(kSideAxis);

  int planes = 0;
  for (AirGroupId id : AirGroupIds()) planes += gAirGroups[id].ready + gAirGroups[id].damaged;
  EXPECT_GT(box.aircraftLostTurn[model], 0);
  EXPECT_EQ(planes + box.aircraftLostTotal[model], 400);
}

TEST_F(BoxTurn, TheReportOfAClosedBoxStillListsItsTotals) {
  // Cuts the table to entries 0 and 1, so the log holds the report of one box and can be compared
  // line by line.
  gTheaterBoxes.resize(2);
  const AircraftId model = AddAircraft("Bf 109");
  const ElementId tank = AddElement("Pz III", kMediumTankClass);
  const AirGroupId group = AddAirGroupToBox(1, model);
  const auto loseOneOfEach = [&] {
    CountBoxElementLoss(1, tank, BoxLossKind::Captured, true);
    CountBoxAircraftLoss(group, model);
  };
  // This round falls in an open box and counts. The one after closing must add nothing, hence
  // totals of 1 and not 2 in the report.
  loseOneOfEach();
  gTheaterBoxes[1].active = false;
  loseOneOfEach();

  RunTheaterBoxTurn(kSideAxis);
  // TURN is 0 because the box turn clears that count before it reports, while TOTAL keeps the
  // loss. The one captured tank shows up as 10 men. The match is exact and in order, blank lines
  // included.
  EXPECT_THAT(Logged(LogCategory::TheaterBox), testing::ElementsAreArray<std::u16string>({
                                                   u" ",
                                                   u"0 tons of fuel were consumed in RB pilot training",
                                                   u"0 aircraft were lost in RB training accidents",
                                                   u" ",
                                                   u" ",
                                                   u"0 tons of fuel were consumed in TB pilot training",
                                                   u"0 aircraft were lost in TB training accidents",
                                                   u" ",
                                                   u"",
                                                   u"Box 1 LOSSES (INACTIVE)",
                                                   u"    TURN                TOTAL              GROUND ELEMENT",
                                                   u"       0                    1              Pz III (Ger)",
                                                   u"",
                                                   u"Box 1 AIR LOSSES (INACTIVE)",
                                                   u"    TURN                TOTAL              AIRCRAFT",
                                                   u"       0                    1              Bf 109 (Ger)",
                                                   u"       0                    1              TOTALS ",
                                                   u"",
                                                   u"Box 1 MANPOWER LOSSES ",
                                                   u"    LOST                       0",
                                                   u"    CAPTURED                  10",
                                                   u"    DAMAGED                    0",
                                               }));
}

TEST_F(BoxTurn, UnitsInTheReserveRegainMoraleFastest) {
  // With equal intensity in both boxes, the difference in morale gain, 3 to 10 in the reserve
  // against 1 to 3 in Afrika, comes from the kind of box.
  gTheaterBoxes[kBoxAxisReserve].groundIntensity = gTheaterBoxes[kBoxAfrika].groundIntensity = 1;
  // These references stay in use while more divisions are added, so gUnits has to keep its entries
  // in place.
  unit_s& resting = gUnits[AddDivisionToBox(kBoxAxisReserve)];
  unit_s& fighting = gUnits[AddDivisionToBox(kBoxAfrika)];
  unit_s& veteran = gUnits[AddDivisionToBox(kBoxAxisReserve)];
  resting.morale = fighting.morale = 40;
  resting.sqd[0].exp = 10;
  resting.sqd[0].fat = 3;
  veteran.morale = 90;

  RunTheaterBoxTurn(kSideAxis);
  EXPECT_THAT(resting.morale, AllOf(Ge(43), Le(50)));
  EXPECT_THAT(fighting.morale, AllOf(Ge(41), Le(43)));
  EXPECT_THAT(resting.sqd[0].exp, AllOf(Ge(13), Le(17)));

  // Even at the smallest gain of 3 a turn, 43 + 10 x 3 passes 70, so ten turns are enough to reach
  // the cap. Fatigue stops at 0, and morale that starts above the cap is not pulled down to it.
  for (int turn = 0; turn < 10; ++turn) RecoverTheaterBoxUnits(kSideAxis);
  EXPECT_EQ(resting.morale, 70);
  EXPECT_EQ(resting.sqd[0].fat, 0);
  EXPECT_EQ(veteran.morale, 90);
}

TEST_F(BoxTurn, OnTheFirstTurnTwoWrecksMakeOneSoundElement) {
  gGame.turn = 1;
  elementSlot_s& slot = gUnits[AddDivisionToBox(kBoxNorway)].sqd[0];
  slot.exp = 0;
  slot.dam = 7;
  RecoverTheaterBoxUnits(kSideAxis);
  // Seven wrecks make three pairs, which give 3 sound elements, and the odd one stays damaged: 300
  // + 3 and 7 - 6. The 3 used up on the way are not booked as losses.
  EXPECT_EQ(slot.num, 303);
  EXPECT_EQ(slot.dam, 1);
  EXPECT_EQ(gGame.elementLosses.total[0][slot.u], 0);
}

TEST_F(BoxTurn, OnlyTheReserveHandsInOutdatedTanks) {
  const ElementId old = AddElement("Pz I", kMediumTankClass);
  const ElementId successor = AddElement("Pz III", kMediumTankClass);
  // The year has to lie before the fixture's date, or the tanks would not yet count as outdated.
  gGroundElements[old].scrapAfterYear = 1941;
  gGroundElements[old].upgrade = successor;
  const ToeId toe = AddToe("Panzer Battalion", kNationGermany, {{old, 50}}, kToeTypeArmor);
  elementSlot_s& inReserve = gUnits[PutInBox(AddUnit("1st", toe, {}), kBoxAxisReserve)].sqd[0];
  const elementSlot_s& inNorway = gUnits[PutInBox(AddUnit("2nd", toe, {}), kBoxNorway)].sqd[0];
  inReserve.dam = 4;

  RecoverTheaterBoxUnits(kSideAxis);
  // The slot switches to the successor but is left empty. The 50 sound tanks go to the pool and
  // the 4 damaged ones to the returns, so the two kinds stay apart.
  EXPECT_EQ(inReserve.u, successor);
  EXPECT_EQ(inReserve.num + inReserve.dam, 0);
  EXPECT_EQ(gGroundPools[kNationGermany][old], 50);
  EXPECT_EQ(gElementReturns[kNationGermany][old], 4);
  EXPECT_EQ(inNorway.u, old);
}

TEST_F(BoxTurn, ALockedHqOutlivesAnythingButTotalDestruction) {
  const UnitId hq = PutInBox(AddHq("DAK", kSideAxis, {}), kBoxAfrika);
  gUnits[hq].thBoxLock = 1;
  // Three orders that must fail: an evacuation, which the lock blocks; a destruction at 99
  // percent, one short of what overrides the lock; and a full one that is limited to Italian
  // forces.
  EvacuateOrDestroyBoxForces(kBoxAfrika, BoxForcesAction::EvacuateUnits, 100, kNationNone);
  EvacuateOrDestroyBoxForces(kBoxAfrika, BoxForcesAction::DestroyUnits, 99, kNationNone);
  EvacuateOrDestroyBoxForces(kBoxAfrika, BoxForcesAction::DestroyUnits, 100, kNationItaly);
  EXPECT_EQ(gUnits[hq].theaterBox, kBoxAfrika);
  EXPECT_THAT(Logged(LogCategory::TheaterBox), IsEmpty());

  // At 100 percent and with the matching nation the lock no longer holds. The HQ leaves the box,
  // and its delay moves into the range of eliminated units.
  EvacuateOrDestroyBoxForces(kBoxAfrika, BoxForcesAction::DestroyUnits, 100, kNationGermany);
  EXPECT_EQ(gUnits[hq].theaterBox, kBoxMap);
  EXPECT_GE(gUnits[hq].delay, kDelayFirstEliminated);
  ASSERT_EQ(Logged(LogCategory::TheaterBox).size(), 1u);
}

TEST_F(BoxTurn, UnlockedAirGroupsAreEvacuatedToTheReserve) {
  const AircraftId model = AddAircraft("Bf 109");
  const airGroup_s& leaving = gAirGroups[AddAirGroupToBox(kBoxAfrika, model)];
  airGroup_s& locked = gAirGroups[AddAirGroupToBox(kBoxAfrika, model)];
  locked.thBoxLock = 1;
  EvacuateOrDestroyBoxForces(kBoxAfrika, BoxForcesAction::EvacuateAirGroups, 100, kNationNone);
  EXPECT_EQ(leaving.theaterBox, kBoxAxisReserve);
  EXPECT_EQ(locked.theaterBox, kBoxAfrika);
  // ElementsAre accepts exactly one line, so the locked group must leave no trace in the log
  // either.
  EXPECT_THAT(Logged(LogCategory::TheaterBox), ElementsAre(u"JG 5 air group in Box 3 (TB) evacuated to Box 7 (TB)"));
}

TEST_F(BoxTurn, HistoryRunsFromTheTurnABoxOpens) {
  thBox_s& box = gTheaterBoxes[kBoxItaly];
  AddDivisionToBox(kBoxItaly);
  // The class of the lost element decides where history counts it: the field gun under gunsLost,
  // the medium tank under afvLost.
  box.elementsLostTotal[AddElement("Gun", kFieldGunClass)] = 7;
  box.elementsLostTotal[AddElement("Tank", kMediumTankClass)] = 9;
  for (const bool active : {false, true, false}) {
    box.active = active;
    RecordTheaterBoxHistory(kSideAxis);
    ++gGame.turn;
  }
  // Turn 50, with the box still closed, gets no entry. Turn 51 records 300 squads of 10 men. From
  // then on closing the box leaves no gap: turn 52 gets an entry that is blank but for its number.
  EXPECT_THAT(box.history, ElementsAre(thBoxHistory_s{.turn = 51, .men = 3000, .gunsLost = 7, .afvLost = 9},
                                       thBoxHistory_s{.turn = 52}));
  EXPECT_THAT(gTheaterBoxes[kBoxFarEast].history, IsEmpty());
}

class BoxAirGroups : public TheaterTest {
 protected:
  const AircraftId model = AddAircraft("Bf 109E");
  // Bound to the entry of model, so model has to be declared first.
  std::int32_t& pool = gAircraftPools[kNationGermany][model];
};

TEST_F(BoxAirGroups, AnArrivingGroupDissolvesIntoCounts) {
  airGroup_s& shortOfPilots = gAirGroups[AddAirGroupToBox(kBoxItaly, model, 3)];
  shortOfPilots.damaged = shortOfPilots.reserve = 1;
  gPilots[1].historical = 1;
  gPilots[2].exp = 41;
  airGroup_s& shortOfPlanes = gAirGroups[AddAirGroupToBox(kBoxItaly, model, 4)];
  shortOfPlanes.ready = 1;

  SettleTheaterBoxAirGroups();
  // The group has 3 + 1 + 1 planes for 3 pilots; it keeps 3 and the other 2 go to the pool. The
  // second group has 4 pilots for 1 plane, so 3 go to the pilot pool.
  EXPECT_EQ(shortOfPilots.ready, 3);
  EXPECT_EQ(pool, 2);
  EXPECT_EQ(gGame.pilotPool[kNationGermany], 3);
  // The pilots' skill, one of them at 41, lives on as the single exp value of the group.
  EXPECT_EQ(shortOfPilots.exp, 55);
  EXPECT_EQ(shortOfPilots.pilotNum, 0);
  EXPECT_EQ(gPlanes[1].state, kPlaneFree);
  // A historical pilot keeps the record and the name but loses the group, while the record of an
  // ordinary one is wiped.
  EXPECT_EQ(gPilots[1].name, "Pilot");
  EXPECT_EQ(gPilots[1].group, 0);
  EXPECT_TRUE(gPilots[2].name.empty());
}

TEST_F(BoxAirGroups, TheFrontsDrawOnAThinPoolBeforeTheReserve) {
  // The reserve group is added first, so the precedence of the front cannot come from its place in
  // the list.
  const airGroup_s& reserve = gAirGroups[AddAirGroupToBox(kBoxAxisReserve, model, 10)];
  const airGroup_s& front = gAirGroups[AddAirGroupToBox(kBoxItaly, model, 10)];
  pool = 15;
  gGame.pilotPool[kNationGermany] = 4;
  RunTheaterBoxAirGroups(kSideAxis);
  // The front takes all 15 planes. Having 4 pooled pilots does not limit it to 4 planes; the pilot
  // pool is simply used up and stops at 0.
  EXPECT_EQ(front.ready, 25);
  EXPECT_EQ(reserve.ready, 10);
  EXPECT_EQ(gGame.pilotPool[kNationGermany], 0);
  EXPECT_EQ(gTheaterBoxes[kBoxItaly].aircraftReceived[model], 15);
  EXPECT_EQ(gReplacementCounts.air.total[kSideAxis][model], 15);

  pool = 90;
  RunTheaterBoxAirGroups(kSideAxis);
  EXPECT_THAT(reserve.ready, AllOf(Ge(32), Le(40)));
}

TEST_F(BoxAirGroups, AnUpgradeNeedsAHundredOfTheSuccessor) {
  const AircraftId successor = AddAircraft("Bf 109F");
  gAircraft[model].upgrade = successor;
  const airGroup_s& group = gAirGroups[AddAirGroupToBox(kBoxItaly, model, 45)];
  const auto runWith = [&](int successors) {
    gAircraftPools[kNationGermany][successor] = successors;
    // Allows five turns, as the change need not come on the first, and stops once the type
    // differs. The successor's stock is set once, before the loop.
    for (int turn = 0; turn < 5 && group.airType == model; ++turn) RunTheaterBoxAirGroups(kSideAxis);
  };

  runWith(99);
  EXPECT_EQ(group.airType, model);
  EXPECT_EQ(gAircraftReturns[kNationGermany][model], 5);  // beyond its size

  runWith(100);
  // Of the 45 old planes 5 went to the returns earlier, so 40 come back to the pool.
  EXPECT_EQ(pool, 40);
  EXPECT_GE(group.ready, 32);
  EXPECT_THAT(Logged(LogCategory::Upgrade),
              ElementsAre(u"Box 2: JG 5 air group upgraded planes from Bf 109E to Bf 109F"));
}

}  // namespace
}  // namespace qv
