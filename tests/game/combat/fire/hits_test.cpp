/*
 * Tests what a shot or bomb does to its target: penetration, hit chance, damage to the slot
 * struck, and the effects on stocks, trucks, leaders, movement and interdiction. The first tests
 * cover fire on the ground; the later ones attack from the air, with the plane, the directive and
 * the battle stage set up in globals. An element that is struck may be disrupted, move from num to
 * dam, or leave the slot for the loss ledger, and several tests check that these add up. Hits are
 * random, so they are repeated and judged by bounds or by the combat messages.
 */
#include <set>
#include <tuple>

#include "engine/scoped_value.h"
#include "game/air/directive.h"
#include "game/air/flight.h"
#include "game/combat/fire/air_hits.h"
#include "game/combat/fire/hit_resolution.h"
#include "game/combat/fire/penetration.h"
#include "game/data/pilot.h"
#include "game/log/game_log.h"
#include "game/state/selection.h"
#include "support/fire_fixture.h"

namespace qv {
namespace {

using HitsTest = FireTest;

TEST_F(HitsTest, PenetrationFallsWithRangeAndRisesWithScarceAmmunition) {
  const ElementId gun = ElementOf(kSideAxis, Arm::AntiTankGun);
  const DeviceId weapon = WeaponOf(kSideAxis, Arm::AntiTankGun);
  gDevices[weapon].pen = 80;
  gDevices[weapon].hvap = 120;
  // The figures fit a loss of range / 4000: at 1000 the pen of 80 falls by a quarter to 60, at 500
  // by an eighth to 70, and at 400 the hvap of 120 falls by a tenth to 108. The high-velocity
  // round is thus used at 400 but not at 500.
  EXPECT_EQ(EffectivePenetration(gun, weapon, 1000, 2000), 60);
  EXPECT_EQ(EffectivePenetration(gun, weapon, 500, 0), 70);
  EXPECT_EQ(EffectivePenetration(gun, weapon, 400, 0), 108);
  int highVelocity = 0;
  for (int shot = 0; shot < 1000; ++shot) highVelocity += EffectivePenetration(gun, weapon, 400, 2000) == 108;
  EXPECT_NEAR(highVelocity, 150, 35);
  SetDate(1950, 1, 1);
  EXPECT_EQ(AmmoKindAvailability(gun, weapon, AmmoKind::HighVelocity), 10);

  // heat is the one figure left, and it loses nothing with range: still 160 at 2000.
  gDevices[weapon].pen = gDevices[weapon].hvap = gDevices[weapon].antiArmor = 0;
  gDevices[weapon].heat = 160;
  EXPECT_EQ(EffectivePenetration(gun, weapon, 2000, 2000), 160);
}

TEST_F(HitsTest, TheHitChanceIsEvenAtTheWeaponsAccuracy) {
  const ElementId still = ElementOf(kSideSoviet, Arm::AntiTankGun);
  // The chance is out of 10,000. It falls to 5000 at the accuracy of 500, then in a straight line
  // towards nothing at 2000: at 1250 half of that stretch is left, which gives 2500. It is held
  // between 1 and 9999, as the first and last pairs show.
  for (auto [range, chance] : {std::pair{0, 9999}, {250, 7500}, {500, 5000}, {1250, 2500}, {3000, 1}}) {
    EXPECT_EQ(ApHitChance(500, range, 2000, 100, 4, 1, still), chance) << range;
  }
  EXPECT_EQ(ApHitChance(0, 1000, 2000, 100, 4, 1, still), 250);
}

TEST_F(HitsTest, ShotDestroysOrDamagesOnlyWhatItPierces) {
  const UnitId target = JoinTanks(kSideSoviet);
  const int index = SlotIndex(target, Arm::MediumTank);
  const elementSlot_s& tanks = gUnits[target].sqd[index];
  const ElementId gun = ElementOf(kSideAxis, Arm::AntiTankGun);
  const DeviceId weapon = WeaponOf(kSideAxis, Arm::AntiTankGun);
  ShowMessages(4);

  // At 1000 a pen of 60 has fallen to 45, below the armour of 70, so the hits disrupt tanks but
  // take none from num. A pen of 120 comes to 90 and goes through.
  gDevices[weapon].pen = 60;
  for (int hit = 0; hit < 40; ++hit) ApplyElementHit(target, index, gun, weapon, 1000);
  EXPECT_EQ(tanks.num, 100);
  EXPECT_GT(tanks.dis, 0);

  gDevices[weapon].pen = 120;
  for (int hit = 0; hit < 40; ++hit) ApplyElementHit(target, index, gun, weapon, 1000);
  EXPECT_GT(CountMessages(u"T-34 destroyed by 50mm Gun - range 1000,pen 90, arm 70"), 0);
  EXPECT_GT(CountMessages(u"T-34 damaged by 50mm Gun - pen 90 arm 70 range 1000"), 0);
  EXPECT_EQ(frontend.combatMessages.size(), 40u);
}

TEST_F(HitsTest, ATankThatIsHitShootsBack) {
  const UnitId panzers = JoinTanks(kSideAxis);
  const UnitId tanks = JoinTanks(kSideSoviet);
  ShowMessages(6);
  for (int shot = 0; shot < 50; ++shot) {
    // The target comes first and the firer second, so a message with the T-34 firing is a shot
    // back. It takes a hit to provoke one, which is why there are fewer of them.
    FireApShot(tanks, SlotIndex(tanks, Arm::MediumTank), panzers, SlotIndex(panzers, Arm::MediumTank), 0, 300, false);
  }
  const int hits = CountMessages(u"Panzer III firing at T-34 - range 300 (AP)");
  EXPECT_GT(hits, CountMessages(u"T-34 firing at Panzer III"));
  EXPECT_LT(Slot(panzers, Arm::MediumTank).num, 110);
}

TEST_F(HitsTest, TheScoreOfAShellIsWhatItDidAndCoverLessensIt) {
  const auto shell = [](UnitId target) {
    const int index = SlotIndex(target, Arm::RifleSquad);
    const elementSlot_s& squads = gUnits[target].sqd[index];
    gUnits[target].detect = 10;
    int score = 0;
    for (int hit = 0; hit < 200; ++hit) {
      gGame.damagedElementLedger.clear();  // or some hits would finish off the damaged
      score += ResolveHit(target, index, 400, 0, 10, 500, false);
    }
    // A destroyed squad scores 3, a damaged one 2 and a disrupted one 1: with 10, 5 and 20 of them
    // the score is 30 + 10 + 20 = 60. Each call shells a newly joined division, so the count
    // always starts at 243.
    EXPECT_EQ(score, 3 * (243 - squads.num - squads.dam) + 2 * squads.dam + squads.dis);
    return score;
  };
  const int inTheOpen = shell(JoinInfantry(kSideSoviet));
  gHexControl[kBattleHex].fortPoints = 200;
  EXPECT_LT(shell(JoinInfantry(kSideSoviet)), inTheOpen * 3 / 4);
}

TEST_F(HitsTest, HitsOnSupportSquadsCostStocksAndTrucks) {
  const UnitId target = JoinTanks(kSideAxis);
  const unit_s before = gUnits[target];
  const int index = SlotIndex(target, Arm::SupportSquad);
  for (int hit = 0; hit < 200; ++hit) ResolveHit(target, index, 2000, 0, 3, 100, false);
  const unit_s& after = gUnits[target];
  EXPECT_LT(after.sup, before.sup);
  EXPECT_LT(after.ammo, before.ammo);
  EXPECT_LT(after.fuel, before.fuel);
  EXPECT_LT(after.truck, before.truck);
  EXPECT_EQ(gGame.trucksLostInCombat[kSideAxis].total, before.truck - after.truck);
}

class AirHitsTest : public FireTest {
 protected:
  static constexpr PlaneId kPlane = 1;

  // The bomb exists before this body runs, because member initialisers come first. gAirTask is
  // sized to two so that directive 1 can be selected.
  AirHitsTest() {
    gBattleStage = kStageAirSupport;
    gDevices[bomb].blast = 99;
    gDevices[bomb].antiSoft = 500;
    gPlanes[kPlane].aircraft = AddAircraft("He 111", kAircraftLevelBomber);
    gAirTask.resize(2);
    gAirTask[gSelectedAirDirective = 1].target = {14, 10};
  }

  const DeviceId bomb = AddDevice("Bomb", kDeviceGpBomb);
};

TEST_F(AirHitsTest, InterdictionFollowsTheMonthAndTheLight) {
  unit_s& target = gUnits[JoinInfantry(kSideSoviet)];
  target.sqd.clear();
  const auto points = [&] {
    std::multiset<int> seen;
    for (int attack = 0; attack < 300; ++attack) {
      ApplyAirToGroundHits(bomb, 2, gGame.battleDefenders.ids[0], kPlane, 0);
      // Read and set back to 0, so that each attack is measured alone and not on top of the last.
      seen.insert(std::exchange(target.interdict, 0));
    }
    return seen;
  };
  // Nine attacks in ten have half their effect.
  EXPECT_NEAR(points().count(130), 270, 20);
  // Of 300 attacks about 270 carry the halved effect: 130 in the month the fixture starts with, 70
  // in December and 0 at night.
  SetDate(1942, 12, 1);
  EXPECT_NEAR(points().count(70), 270, 20);
  gGame.airNight = true;
  EXPECT_NEAR(points().count(0), 270, 20);
}

TEST_F(AirHitsTest, AnInterdictionStrikeFindsAUnitButDoesNotHurtIt) {
  const UnitId id = AddInfantryDivision(kSideSoviet, {14, 10});
  gUnits[id].detect = 0;
  gUnits[id].hidden = 1;
  gAirStrikeKind = 9;
  ApplyAirToGroundHits(bomb, 50, id, kPlane, 0);
  EXPECT_EQ(gUnits[id].detect, 1);
  EXPECT_FALSE(gUnits[id].hidden);
  EXPECT_GT(gAirInterdictionTotal, 0);
  EXPECT_EQ(gUnits[id].interdict, gAirInterdictionTotal);
  EXPECT_EQ(Slot(id, Arm::RifleSquad).dis, 0);
}

TEST_F(AirHitsTest, BombsHitAUnitAndItsAttachmentsAndSlowIt) {
  const UnitId division = JoinInfantry(kSideSoviet);
  // The attack names the division alone; disruption among these howitzers shows that it also
  // reaches an attached regiment.
  const UnitId guns = AddArtilleryRegiment(kSideSoviet, division);
  gAirAttackActive = true;
  for (int attack = 0; attack < 300; ++attack) ApplyAirToGroundHits(bomb, 1, division, kPlane, 0);
  EXPECT_LT(Slot(division, Arm::RifleSquad).num, 243);
  EXPECT_GT(Slot(guns, Arm::Howitzer).dis, 0);
  EXPECT_LT(gUnits[division].cur, 16);
}

TEST_F(AirHitsTest, ALeaderIsKilledOnlyWhenThereIsASuccessor) {
  const UnitId hq = AddHq("Corps", kSideSoviet, {});  // off the map all of it is exposed
  const LeaderId leader = AddLeader("Petrov", kNationSovietUnion, hq);
  gDevices[bomb].blast = 5000;
  gDevices[bomb].antiSoft = 30'000;
  // Slot 0 is filled up before each attack, so that the HQ does not run out of elements to hit,
  // and the loop ends once the leader changes. Without a successor all 2000 attacks run, the
  // leader keeps his post and nothing is logged.
  const auto bombard = [&] {
    for (int attack = 0; attack < 2000 && gUnits[hq].leader == leader; ++attack) {
      gUnits[hq].sqd[0].num = 100;
      gUnits[hq].sqd[0].dis = gUnits[hq].sqd[0].dam = 0;
      ApplyAirToGroundHits(bomb, 1, hq, 0, 0);
    }
  };
  bombard();
  EXPECT_TRUE(gLog.empty());

  const LeaderId successor = AddLeader("Sokolov", kNationSovietUnion);
  bombard();
  EXPECT_EQ(gUnits[hq].leader, successor);
  EXPECT_EQ(gLeaders[leader].delay, kLeaderKilled);
  EXPECT_EQ(gLeaders[leader].unit, 0);
  EXPECT_TRUE(frontend.Saw(u"Sokolov takes command of Corps"));
}

TEST_F(AirHitsTest, OnlyAHitCanSinkATransport) {
  const UnitId division = JoinInfantry(kSideSoviet);
  gUnits[division].loaded = kLoadedSea;
  gDevices[bomb].effect = 10'000;
  ShowMessages(1);
  ApplyAirToGroundHits(bomb, 0, division, kPlane, 0);
  EXPECT_EQ(CountMessages(u"Transport Sunk"), 0);
  ApplyAirToGroundHits(bomb, 1, division, kPlane, 0);
  EXPECT_EQ(CountMessages(u"Transport Sunk *****"), 1);
  EXPECT_EQ(gBattleStage, kStageAirSupport);
}

class AirCannonTest : public AirHitsTest {
 protected:
  AirCannonTest() {
    gDevices[cannon].pen = 60;
    gPlanes[kPlane].aircraft = AddAircraft("Ju 87G", kAircraftTacticalBomber);
    gPlanes[kPlane].pilot = 1;
    gPilots[1].exp = 60;
  }

  const DeviceId cannon = AddDevice("37mm BK", kDeviceAircraftCannon);
  // Members are set up in the order declared, and this order is needed: index is looked up in
  // tanks, and slot refers to the place that both give.
  const UnitId tanks = JoinTanks(kSideSoviet);
  const int index = SlotIndex(tanks, Arm::MediumTank);
  const elementSlot_s& slot = gUnits[tanks].sqd[index];
};

// A plane's round is judged as a gun's on the ground: it pierces the thin top and side armour, not the front.
TEST_F(AirCannonTest, ARoundThatHitsDamagesOrDestroysAndIsBookedAndAMissChangesNothing) {
  const ElementId t34 = slot.u;
  const int tanksAtStart = slot.num;
  const auto& lost = gGame.elementLosses.total[kSideSoviet][t34];
  // AirArmourPiercingHit is not given a device, so the cannon reaches it through this global,
  // which is put back when the test ends.
  const ScopedValue currentDevice(gCurrentDevice, cannon);
  ShowMessages(6);
  int hits = 0;
  for (int pass = 0; pass < 300; ++pass) {
    const elementSlot_s before = slot;
    const int lostBefore = lost;
    const std::size_t messages = frontend.combatMessages.size();
    AirArmourPiercingHit(tanks, index, kPlane, 0);
    // A hit is told by its messages, the firing line first. Without one the slot and the loss
    // ledger must be as they were before the pass.
    if (frontend.combatMessages.size() > messages) {
      EXPECT_EQ(frontend.combatMessages[messages], u"Ju 87G firing at T-34 - range 99 (AP)");
      ++hits;
    } else {
      EXPECT_EQ(std::tie(slot.num, slot.dam, slot.dis), std::tie(before.num, before.dam, before.dis));
      EXPECT_EQ(lost, lostBefore);
    }
  }
  EXPECT_GT(hits, 30);
  EXPECT_LT(hits, 270);
  EXPECT_GT(slot.dam, 0);
  EXPECT_GT(lost, 0);
  EXPECT_EQ(slot.num + slot.dam + lost, tanksAtStart);
  EXPECT_EQ(gGame.damagedElementLedger[kSideSoviet][t34], slot.dam);
  EXPECT_GT(CountMessages(u"T-34 destroyed by 37mm BK - range 99,pen "), 0);
  EXPECT_GT(CountMessages(u"T-34 damaged by 37mm BK - pen "), 0);
  // 70 is the armour that stopped or met the gun in the ground test. No round from the air may be
  // judged against it.
  EXPECT_EQ(CountMessages(u"arm 70"), 0);
  EXPECT_EQ(CountMessages(u" (air)"), CountMessages(u"destroyed by") + CountMessages(u"damaged by"));
}

// Two load-outs carry the same cannon, one with a sight that spoils its aim: the group's own load-out decides.
TEST_F(AirCannonTest, TheLoadOutTheGroupFliesAimsTheCannon) {
  constexpr AirGroupId kGroup = 7;
  aircraft_s& model = gAircraft[gPlanes[kPlane].aircraft];
  // Both load-outs carry the cannon, but the first takes away the whole of its accuracy. curWS
  // counts from 1, so 1 picks ws[0] and 2 picks ws[1].
  model.ws[0].wpn[0] = model.ws[1].wpn[0] = static_cast<std::int16_t>(cannon);
  model.ws[0].wpnAcc[0] = static_cast<std::int16_t>(-gDevices[cannon].acc);
  gPlanes[kPlane].group = kGroup;
  const ScopedValue currentDevice(gCurrentDevice, cannon);
  ShowMessages(6);
  const elementSlot_s start = slot;
  const auto hitsFlying = [&](int loadout) {
    gAirGroups[kGroup].curWS = static_cast<std::int8_t>(loadout);
    // Each load-out starts against the same tanks. The write goes through gUnits because slot is a
    // const reference.
    gUnits[tanks].sqd[index] = start;
    const int before = CountMessages(u"firing at");
    for (int pass = 0; pass < 300; ++pass) AirArmourPiercingHit(tanks, index, kPlane, 0);
    return CountMessages(u"firing at") - before;
  };
  const int blind = hitsFlying(1);
  const int aimed = hitsFlying(2);
  EXPECT_GT(aimed, 30);
  EXPECT_GT(aimed, 3 * blind);
}

TEST_F(AirCannonTest, ADivingCannonPlaneFindsTheTanksOfAUnit) {
  // In a dive the messages give a range of 51, against 99 in the level passes above.
  gAirMissionFlights[0].diving = 1;
  KeepOnly(tanks, Arm::MediumTank);
  const int tanksAtStart = slot.num;
  ShowMessages(6);
  for (int attack = 0; attack < 100; ++attack) ApplyAirToGroundHits(cannon, 1, tanks, kPlane, 0);
  EXPECT_GT(CountMessages(u"Ju 87G firing at T-34 - range 51 (AP)"), 0);
  EXPECT_LT(slot.num, tanksAtStart);
  EXPECT_EQ(slot.num + slot.dam + gGame.elementLosses.total[kSideSoviet][slot.u], tanksAtStart);
}

}  // namespace
}  // namespace qv
