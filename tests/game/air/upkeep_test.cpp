/*
 * Exercises the upkeep of air groups: filling pilot vacancies, gaining experience, changing
 * models, choosing load-outs and measuring speed, base usage and mileage, along with the blurred
 * combat values seen under fog of war. The fixture supplies a fighter model and an Axis airfield
 * with a supply trace. Tests write groups, pools and options into the global tables, call a rule
 * and read the result from the same tables. Many call one function several times, each call
 * building on the state the last one left, so the order of the expectations matters.
 */
#include <cstdint>
#include <utility>

#include "game/air/air_base.h"
#include "game/air/air_group.h"
#include "game/air/detection.h"
#include "game/air/performance.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/log/game_log.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/combat_value.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AirUpkeepTest : public GameTest {
 protected:
  AirUpkeepTest() {
    AddLand({110, 110}, {120, 120}, kSideAxis);
    base = AddAirBase(AddCity("Field", kField, kSideAxis));
    gSupplyTrace[kField] = 1;
  }

  static constexpr Hex kField{112, 112};
  AircraftId fighter = AddAircraft("Bf 109");
  UnitId base = 0;
};

TEST_F(AirUpkeepTest, VacanciesGoToFreePilotsThenToThePoolThenToNovices) {
  const AirGroupId donor = AddAirGroup("Old", fighter, base, 3);
  // Leaves pilots 1 to 3 without a group. Pilot 1 is then made a bomber pilot, so the fighter
  // group must pass him over.
  DetachPilotsFromGroup(donor);
  gPilots[1].pltType = kPilotTypeLevelBomber;
  gPilots[3].exp = 90;
  const AirGroupId id = AddAirGroup("New", fighter, base, 0);
  gAirGroups[id].type = kAirSizeFlight;
  gGame.pilotPool[kNationGermany] = 1;

  // Pilot 3, raised to 90, is taken before pilot 2 despite his higher id.
  EXPECT_EQ(AddPilotToAirGroup(id), 3);
  EXPECT_EQ(AddPilotToAirGroup(id), 2);
  gAirGroups[id].replaceMode = kReplaceTrainedPilots;
  // An id above 3 is a new record: no suitable free pilot is left, so this one comes out of the
  // pool and empties it.
  EXPECT_GT(AddPilotToAirGroup(id), 3);
  EXPECT_EQ(gGame.pilotPool[kNationGermany], 0);
  // With only trained pilots allowed and the pool empty, the vacancy stays open; the normal mode
  // below fills it with a novice.
  EXPECT_EQ(AddPilotToAirGroup(id), 0);
  gAirGroups[id].replaceMode = kReplaceNormal;
  EXPECT_GT(AddPilotToAirGroup(id), 3);
  EXPECT_EQ(AddPilotToAirGroup(id), 0) << "a flight has four";
  EXPECT_EQ(gAirGroups[id].pilotNum, 4);
}

TEST_F(AirUpkeepTest, ExperienceRisesToTheNationsSkillAndAcesKeepTheirs) {
  const AirGroupId id = AddAirGroup("JG", fighter, base, 2);
  const int skill = 70;
  gNations[kNationGermany].airMorale[gGame.year].fill(skill);
  gAirGroups[id].exp = gPilots[1].exp = skill - 10;
  gPilots[2].exp = skill + 1;
  GainAirGroupExperience(id, 10);
  // Ten points of gain lift 60 to only 61 or 62.
  EXPECT_GE(gAirGroups[id].exp, skill - 9);
  EXPECT_LE(gAirGroups[id].exp, skill - 8);
  // Far more gain than needed: the group and pilot 1 stop at 70, and pilot 2, already at 71, is
  // not pulled down to it.
  GainAirGroupExperience(id, 200);
  EXPECT_EQ(gAirGroups[id].exp, skill);
  EXPECT_EQ(gPilots[1].exp, skill);
  EXPECT_EQ(gPilots[2].exp, skill + 1);
}

TEST_F(AirUpkeepTest, AGroupUpgradesOnceThePoolCanFillIt) {
  const AircraftId successor = gAircraft[fighter].upgrade = AddAircraft("Fw 190");
  const AirGroupId id = AddAirGroup("JG", fighter, base, 30);
  gAircraftPools[kNationGermany][successor] = 40;
  UpgradeAirGroupPlanes(kSideAxis);
  EXPECT_EQ(gAirGroups[id].airType, fighter) << "set to manual";

  gAirGroups[id].upgradeAllow = 1;
  UpgradeAirGroupPlanes(kSideAxis);
  EXPECT_EQ(gAirGroups[id].airType, successor);
  EXPECT_EQ(gAirGroups[id].ready, 30);
  // The group draws 30 of the 40 new planes and hands its 30 old ones to the pool.
  EXPECT_EQ(gAircraftPools[kNationGermany][successor], 10);
  EXPECT_EQ(gAircraftPools[kNationGermany][fighter], 30);
  EXPECT_EQ(gLog.back().text, u"JG air group upgraded planes from Bf 109 to Fw 190");
}

TEST_F(AirUpkeepTest, ADwindlingGroupSwapsToAPlentifulModelOfItsRole) {
  const AircraftId bomber = AddAircraft("He 111", kAircraftLevelBomber);
  const AircraftId other = AddAircraft("He 112");
  // The bomber is ten times as plentiful as the other fighter, so picking by stock alone would
  // choose the wrong role.
  gAircraftPools[kNationGermany][bomber] = 500;
  gAircraftPools[kNationGermany][other] = 50;
  // 19 and 20 ready planes lie on either side of the limit: the first group swaps, the second
  // keeps its model.
  const AirGroupId weak = AddAirGroup("Weak", fighter, base, 19);
  const AirGroupId sound = AddAirGroup("Sound", fighter, base, 20);
  gGame.options[kSideAxis].computerRun = 1;
  SwapAirGroupPlanes(kSideAxis);
  EXPECT_EQ(gAirGroups[weak].airType, other);
  EXPECT_EQ(gAirGroups[sound].airType, fighter);
}

TEST_F(AirUpkeepTest, TheLoadOutChangesTheFigures) {
  const AircraftId model = AddAircraft("Ju 87", kAircraftTacticalBomber);
  const DeviceId bomb = AddDevice("Bomb", kDeviceGpBomb);
  for (int index : {0, 1, 2}) {
    weaponSet_s& loadout = gAircraft[model].ws[index];
    loadout.wpn[0] = bomb;
    loadout.wpnNum[0] = 1 + index;
    loadout.endMod = -15 * (1 + index);
    loadout.sortieAmmoMod = 500 * (1 + index);
  }
  // The third load-out carries the most bombs but is not available before 1944, so the second,
  // index 1, is the best.
  gAircraft[model].ws[2].year = 1944;
  const AirGroupId id = AddAirGroup("StG", model, base);

  EXPECT_EQ(BestLoadoutForMission(id, ChooseLoadout(id)), 1);
  EXPECT_EQ(BestLoadoutForMission(id, kGoalRange), -1);
  EXPECT_EQ(AirGroupSortieAmmo(id), 1100);
  EXPECT_EQ(AirGroupRange(id), 200);
  // curWS counts from 1, so this names index 0. Its endMod of -15 costs 50 of the bare range of
  // 300, where index 1 with -30 cost 100.
  gAirGroups[id].curWS = 1;
  EXPECT_EQ(AirGroupRange(id), 250);
  gAirGroups[id].curWS = -1;
  EXPECT_EQ(AirGroupRange(id), 300);
  EXPECT_EQ(AirGroupCombatRadius(id), 10);

  // Automatic flies the best for the mission; 1 to 5 name one; anything else, as a damaged file may hold, none.
  for (const auto& [choice, flown] : {std::pair{0, 1}, {1, 0}, {5, 4}, {6, -1}, {-1, -1}, {-128, -1}}) {
    gAirGroups[id].curWS = static_cast<std::int8_t>(choice);
    EXPECT_EQ(LoadoutInUse(id), flown) << choice;
  }
}

TEST_F(AirUpkeepTest, SpeedPeaksAtTheBestAltitude) {
  aircraft_s& model = gAircraft[fighter];
  model.maxSpeed = 400;
  model.maxSpeedAlt = 20'000;
  model.zeroAltSpeed = model.maxAltSpeed = 300;
  // Speed runs in a straight line from 300 at zero to 400 at the peak, giving 350 halfway. Above
  // it, speed falls by 50 for every 5,000 and keeps falling below maxAltSpeed, to 200 at 40,000.
  for (const auto& [altitude, speed] :
       {std::pair{0, 300}, {10'000, 350}, {20'000, 400}, {25'000, 350}, {40'000, 200}}) {
    EXPECT_EQ(AircraftSpeedAtAltitude(fighter, altitude), speed) << altitude;
  }
}

TEST_F(AirUpkeepTest, UsageWeighsEnginesAndMileageRunsOut) {
  const AircraftId heavy = AddAircraft("He 177", kAircraftLevelBomber);
  gAircraft[heavy].engineNum = 4;
  const AirGroupId id = AddAirGroup("JG", fighter, base, 40);
  AddAirGroup("KG", heavy, base, 20);
  gAirGroups[AddAirGroup("Coming", fighter, 0, 20)].transferTo = base;
  // The 20 incoming fighters add 10 points to the planned figure. At that rate the 40 based here
  // take 20, which leaves 30 for the 20 four-engined bombers, three times as much per plane.
  EXPECT_EQ(AirBaseUsagePercent(base), 50);
  EXPECT_EQ(AirBaseUsagePercent(base, /*planned=*/true), 60);

  gAirGroups[id].traveled = 90'000;  // of 200 x 40 x 45
  EXPECT_EQ(AirGroupTransferPercent(id), 25);
  // The allowance is 360,000, so 270,000 remain: exactly 6,750 for each of the 40 planes.
  EXPECT_TRUE(AirGroupWithinMileage(id, 6750));
  // The largest value the field can hold must neither wrap round when more miles are added nor
  // show more than 100 percent.
  gAirGroups[id].traveled = INT32_MAX;
  EXPECT_FALSE(AirGroupWithinMileage(id, 1));
  EXPECT_EQ(AirGroupTransferPercent(id), 100);
}

TEST_F(AirUpkeepTest, EstimatesAreBlurredAndStandUntilDetectionChanges) {
  const UnitId id = AddDivision(kSideAxis, {115, 115});
  const auto seen = [id] { return UnitEffectiveCombatValue(id, CombatRole::Attack, {.useCached = true}); };
  gUnits[id].combatValue0 = 100'000;
  EXPECT_EQ(seen(), 100'000);
  gUnits[id].combatValue0 = 60'000;
  // Although the caller accepts a cached value, the change shows at once while fog of war is off.
  EXPECT_EQ(seen(), 60'000) << "without fog of war";

  gGame.options[kSideSoviet].fogOfWar = 1;
  ChangeDetectionLevel(id, 2);
  const int rough = seen();
  EXPECT_NE(rough, 60'000);
  EXPECT_NEAR(rough, 60'000, 30'000);
  // Asking again must return the same estimate, as a fresh guess each time would let repeated
  // looks average out the blur.
  EXPECT_EQ(seen(), rough);

  ChangeDetectionLevel(id, 50);
  // Detection is capped at 10, where the allowed error shrinks from half the true value to a
  // fifth.
  EXPECT_EQ(gUnits[id].detect, 10);
  EXPECT_NE(seen(), rough);
  EXPECT_NEAR(seen(), 60'000, 12'000);
}

}  // namespace
}  // namespace qv
