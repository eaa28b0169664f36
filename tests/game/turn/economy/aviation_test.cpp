/*
 * Runs the weekly and daily upkeep of air bases and air groups on a German airfield beside a
 * supply depot. The tests follow support squads, planes, pilots and stocks as they pass between
 * bases, groups and the national pools, and check that totals balance. Weekly support takes a side
 * and a pass number: transfers are flown in the first pass, and planes are handed out in the
 * second. The fixture keeps references to its base and pools, so a test sets its starting state
 * and reads the outcome through the same names.
 */
#include <gmock/gmock.h>

#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/turn/economy/air_base_load.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/economy/aircraft_replacements.h"
#include "game/turn/economy/pilot_training.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

class AviationTest : public SupplyTest {
 protected:
  // Full usage keeps production from scaling down the expected numbers; the training test lowers
  // one entry to show the effect.
  AviationTest() { gGame.productionUsage.fill(100); }

  static UnitId AddAirfield(Hex hex) { return AddAirBase(AddCity("Field", hex, kSideAxis)); }

  // Damages up to the given number of ready planes. The countdown runs only for ready planes of
  // this group, because the tests before it cut the condition short. Planes that are already
  // damaged are passed over, so a second call hits others. The group's counts are derived from the
  // plane records and have to be recounted at the end.
  static void Damage(AirGroupId id, int planes, int damage) {
    for (PlaneId plane : CountedPlaneIds()) {
      if (gPlanes[plane].group != id || gPlanes[plane].state != kPlaneReady || planes-- < 1) continue;
      gPlanes[plane].state = kPlaneDamaged;
      gPlanes[plane].damage = damage;
    }
    RecountAirGroupPlanes(id);
  }

  std::int32_t& Pool(AircraftId model) { return gAircraftPools[kNationGermany][model]; }

  const AircraftId fighter = AddAircraft("Fighter");
  const UnitId baseId = AddAirfield(kBesideDepot);
  // The members build on one another: baseId comes before this reference, and crews is read from
  // the new base's first slot.
  unit_s& base = gUnits[baseId];
  const ElementId crews = base.sqd[0].u;
};

TEST_F(AviationTest, ABasesLoadCountsTheGroupsAskedFor) {
  const AirGroupId based = AddAirGroup("I", fighter, baseId);
  const AirGroupId incoming = AddAirGroup("II", fighter, AddAirfield({14, 10}), 10);
  gAirGroups[incoming].transferTo = baseId;
  base.autoAvSupport = 1;
  // 40 planes, 12 for the group, and 1 for 32,000 pounds of ammunition.
  EXPECT_EQ(AirBaseSupportLoad(baseId), 53);
  // Asking for the load of a base with autoAvSupport also sets its maxTOE, here to one above the
  // load.
  EXPECT_EQ(base.maxTOE, 54);
  // The incoming group adds 10 planes and 12 for the group; its ammunition is too light to add
  // another point.
  EXPECT_EQ(AirBaseSupportLoad(baseId, false, kBasedAndIncomingAirGroups), 53 + 22);
  EXPECT_EQ(AirBaseSupportLoad(baseId, false, incoming), 53 + 22);
  EXPECT_EQ(AirBaseSupportLoads(kBasedAirGroups)[baseId], 53);
  EXPECT_EQ(AirBaseSupportLoads(kBasedAndIncomingAirGroups)[baseId], 53 + 22);
  gGame.transportStack.Add(based, true);
  gGame.transportStack.Add(incoming, true);
  // Planning returns the change that the groups on the transport stack would cause: 22 for the one
  // coming in, less 53 for the one leaving, or -31.
  EXPECT_EQ(AirBaseSupportLoad(baseId, /*planning=*/true), 22 - 53);
}

TEST_F(AviationTest, AnAutomaticBaseShedsHalfItsSurplusAndAnEmptyOneAll) {
  base.autoAvSupport = 1;
  const AirGroupId group = AddAirGroup("I", fighter, baseId);
  RunAirBaseReplacement(kSideAxis);
  // The load of 53 gives a maxTOE of 54, so 46 of the 100 squads are surplus and half of them, 23,
  // leave for the pool. Their men, ten a squad, go back to manpower.
  EXPECT_EQ(base.sqd[0].num, 100 - 23);
  EXPECT_EQ(PoolOf(crews), 23);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen + 230);

  // With no group left the base has no load, and the remaining 77 squads go. They land in the
  // returns and not in the pool, and so do their 770 men.
  gAirGroups[group].base = 0;
  RunAirBaseReplacement(kSideAxis);
  EXPECT_EQ(base.sqd[0].num, 0);
  EXPECT_EQ(ReturnsOf(crews), 77);
  EXPECT_EQ(gElementReturns[kNationGermany][kElementManpower], 770);
}

TEST_F(AviationTest, ScarceMenGoToTheBaseOfHigherPriority) {
  const UnitId favoured = AddAirfield({9, 10});
  for (UnitId id : {baseId, favoured}) {
    gUnits[id].sqd[0].num = 70;
    gUnits[id].maxTOE = 100;
    gUnits[id].supplyDumpCity = depot;
    gUnits[id].priority = id == favoured ? 4 : 1;
  }
  // Enough for 40 squads, while the two bases lack 30 each. The favoured base is filled first with
  // 300 men, which leaves 100 for the other.
  ManpowerOf(kNationGermany) = 400;
  RunAirBaseReplacement(kSideAxis);
  EXPECT_EQ(gUnits[favoured].sqd[0].num, 100);
  EXPECT_EQ(base.sqd[0].num, 70 + 1 + 2 + 4) << "the next step wants 40 men";
  EXPECT_EQ(ManpowerOf(kNationGermany), 30);
  EXPECT_EQ(ArmamentsOf(kNationGermany), 0);
  EXPECT_TRUE(LogHas(u"Air Support: 370 men"));
  EXPECT_TRUE(LogHas(u"Field Air Base: 300 men"));
}

TEST_F(AviationTest, PlanesGoToPriorityGroupsFirstAndOnlyInTheSecondPass) {
  const AirGroupId normal = AddAirGroup("I", fighter, baseId, 5);
  const AirGroupId closed = AddAirGroup("II", fighter, baseId, 5);
  const AirGroupId urgent = AddAirGroup("III", fighter, baseId, 5);
  gAirGroups[closed].replaceMode = kReplaceNone;
  gAirGroups[urgent].replaceMode = kReplacePriority;
  Pool(fighter) = 30;
  RunAviationSupplySupport(kSideAxis, 1);
  EXPECT_EQ(Pool(fighter), 30);

  // Gives the base ample crews, and switches off the automatic setting so that they are not shed
  // as surplus during the run.
  base.sqd[0].num = 150;
  base.autoAvSupport = 0;
  base.maxTOE = 150;
  RunAviationSupplySupport(kSideAxis, 2);
  EXPECT_GE(gAirGroups[urgent].pilotNum, 30);
  // The two open groups start with 5 pilots each and share all 30 planes: 5 + 5 + 30 = 40.
  EXPECT_EQ(gAirGroups[normal].pilotNum + gAirGroups[urgent].pilotNum, 40);
  EXPECT_EQ(gAirGroups[closed].pilotNum, 5);
  EXPECT_EQ(gReplacementCounts.air.turn[kSideAxis][fighter], 30);
}

TEST_F(AviationTest, NoPlaneIsMadeOrLostUnaccountedAndCountsMatchTheRecords) {
  std::vector<AirGroupId> groups;
  // The four groups get 10 damaged planes each, at damage 0, 20, 40 and 60, so that repair and
  // write-off both have work to do.
  for (int i = 0; i < 4; ++i) Damage(groups.emplace_back(AddAirGroup("I", fighter, baseId, 30)), 10, 20 * i);
  Pool(fighter) = 50;
  for (int week = 0; week < 10; ++week) RunAviationSupplySupport(kSideAxis, 2);

  int planes = Pool(fighter) + gGame.planesWrittenOff[kSideAxis];
  for (AirGroupId id : groups) {
    const auto counts = [&g = gAirGroups[id]] {
      return std::tuple(g.ready, g.reserve, g.damaged, g.total, g.pilotNum);
    };
    const auto kept = counts();
    // Rebuilds the counts from the plane records. If the weekly run changed a record without its
    // group's counts, the two readings would differ.
    RecountAirGroupPlanes(id);
    EXPECT_EQ(kept, counts());
    planes += AirGroupAircraftCount(id);
  }
  EXPECT_EQ(planes, 4 * 30 + 50);
  // Without a write-off the balance above would not have tested that path.
  EXPECT_GT(gGame.planesWrittenOff[kSideAxis], 0);
}

TEST_F(AviationTest, ABaseWithoutStocksGroundsItsPlanes) {
  const AirGroupId group = AddAirGroup("I", fighter, baseId);
  base.sup = base.fuel = 0;
  RunAviationSupplySupport(kSideAxis, 2);
  // With ample crews and no supplies, the base can keep 30 of 40 ready.
  EXPECT_LE(gAirGroups[group].ready, 30);
  // The pool started empty, so planes the base cannot keep must be either in the group or in the
  // pool.
  EXPECT_EQ(AirGroupAircraftCount(group) + Pool(fighter), 40);
}

TEST_F(AviationTest, AGroupOnAnOvercrowdedBaseIsLeftAsItIs) {
  // At size 0 a single group overcrowds the field. Its damaged plane is then not repaired, and the
  // 100 pooled planes stay where they are.
  gCities[base.atCity].abSize = 0;
  const AirGroupId group = AddAirGroup("I", fighter, baseId, 20);
  Damage(group, 1, 10);
  Pool(fighter) = 100;
  RunAviationSupplySupport(kSideAxis, 2);
  EXPECT_EQ(gAirGroups[group].ready, 19);
  EXPECT_EQ(Pool(fighter), 100);
}

TEST_F(AviationTest, PlannedTransfersAreFlown) {
  const UnitId forward = AddAirfield({14, 10});
  const AirGroupId group = AddAirGroup("I", fighter, baseId, 4);
  const AirDivId div = gAirDivs.Append();
  gAirDivs.divs[div].player = kSideAxis;
  gAirDivs.divs[div].nat = kNationGermany;
  gAirDivs.AssignAirGroup(group, div, /*dropEmptied=*/false);
  gAirGroups[group].transferTo = forward;
  // The other side's run must leave the plan alone; the transfer waits for the Axis run.
  RunAviationSupplySupport(kSideSoviet, 1);
  EXPECT_EQ(gAirGroups[group].base, baseId);
  RunAviationSupplySupport(kSideAxis, 1);
  EXPECT_EQ(gAirGroups[group].base, forward);
}

TEST_F(AviationTest, AnEmptyBasePassesToItsHqsNationWithItsStocks) {
  const UnitId hq = AddHq("Luftflotte", kSideAxis, {12, 12});
  SetUnitHq(baseId, hq);
  base.nat = kNationItaly;
  base.autoAvSupport = 1;
  base.truck = 40;
  RunAviationSupplySupport(kSideAxis, 2);
  EXPECT_EQ(base.nat, kNationGermany);
  EXPECT_EQ(base.hhq, hq);
  EXPECT_EQ(base.truck, 40);
  // The trucks stay with the base, so the pool must not be credited with them as well.
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), kPooledTrucks);
  EXPECT_NEAR(base.ammo, 80'000, 1000) << "a fifth of an idle base's stocks leaves";
}

TEST_F(AviationTest, DailyRepairsMendRunwaysAndLightlyDamagedPlanes) {
  const AirGroupId group = AddAirGroup("I", fighter, baseId);
  // Two grades of damage: the 3 planes at 25 stay damaged all week, the 5 at 2 are ready again by
  // its end.
  Damage(group, 3, 25);
  Damage(group, 5, 2);
  base.dam = 20;
  gCities[base.atCity].abDamage = 30;
  // Support is 150 and supply 99.
  RepairAirBases();
  EXPECT_EQ(base.dam, 18);
  EXPECT_EQ(gCities[base.atCity].abDamage, 18);
  EXPECT_TRUE(LogHas(u"Field air base (2) damage repaired. 20 -> 18."));
  // Six more days make a week of repairs, after which 40 - 3 planes are ready.
  for (int day = 0; day < 6; ++day) RepairAirBases();
  EXPECT_EQ(gAirGroups[group].damaged, 3);
  EXPECT_EQ(gAirGroups[group].ready, 37);
}

TEST_F(AviationTest, ANewAirfieldGetsOneEmptyBaseUnit) {
  const CityId city = AddCity("Orsha", {20, 10}, kSideAxis);
  CreateAirBaseUnit(city);
  const UnitId id = gCities[city].abUnit;
  // The second call finds the unit already there and must keep it, or the city would end up with
  // two.
  CreateAirBaseUnit(city);
  ASSERT_EQ(gCities[city].abUnit, id);
  EXPECT_EQ(gUnits[id].name, "Orsha");
  EXPECT_EQ(std::tuple(gUnits[id].sqd[0].u, gUnits[id].sqd[0].num), std::tuple(crews, 0));
  EXPECT_EQ(gCities[city].abSize, 1);
  EXPECT_TRUE(CountedUnitIds().contains(id));
}

TEST_F(AviationTest, NationsTrainPilotsByTheSizeOfTheirAirForce) {
  EXPECT_EQ(TrainNewPilots(kNationGermany), 0);
  std::vector<AirGroupId> groups;
  // The groups hold no planes, so the pilots trained follow from the groups alone. The same four
  // groups are handed from nation to nation at equal morale, which leaves the nation as the
  // difference.
  for (int i = 0; i < 4; ++i) groups.push_back(AddAirGroup("I", fighter, baseId, 0));
  for (const auto& [nation, pilots] : {std::pair{kNationGermany, 108}, {kNationSovietUnion, 270}, {kNationItaly, 4}}) {
    gNations[nation].airMorale[1942][1] = 60;
    for (AirGroupId id : groups) gAirGroups[id].nat = nation;
    EXPECT_EQ(TrainNewPilots(nation), pilots);
  }
  // Zero usage cuts Italy's intake from 4 to 1 and not to nothing.
  gGame.productionUsage[3] = 0;
  EXPECT_EQ(TrainNewPilots(kNationItaly), 1);
  EXPECT_EQ(NewPilotSkillForDate(kNationGermany, 1942, 4, /*guards=*/2), 70);
}

TEST_F(AviationTest, BoxedGroupsTrainForFuelAndAccidents) {
  airGroup_s& reserve = gAirGroups[AddAirGroupToBox(kBoxAxisReserve, fighter)];
  airGroup_s& green = gAirGroups[AddAirGroupToBox(kBoxItaly, fighter)];
  airGroup_s& seasoned = gAirGroups[AddAirGroupToBox(kBoxItaly, fighter)];
  reserve.exp = green.exp = 20;
  seasoned.exp = 50;
  for (int week = 0; week < 3; ++week) RunRbPilotTraining(kSideAxis);
  EXPECT_GE(reserve.exp, 40);
  EXPECT_LT(reserve.ready, 40);
  EXPECT_LT(AdjustFuelPool(kSideAxis, 0), kPooledLoads);
  // Reserve training passes by the group in the Italy box. The other routine trains it below, but
  // leaves the group at 50 as it is.
  EXPECT_EQ(green.exp, 20);

  for (int week = 0; week < 3; ++week) RunTbPilotTraining(kSideAxis);
  EXPECT_GE(green.exp, 30);
  EXPECT_EQ(seasoned.exp, 50);

  // Takes away more than is left, as training has already burned some. Without fuel nobody learns,
  // so exp stays at 20.
  AdjustFuelPool(kSideAxis, -kPooledLoads);
  reserve.exp = 20;
  RunRbPilotTraining(kSideAxis);
  EXPECT_EQ(reserve.exp, 20);
}

}  // namespace
}  // namespace qv
