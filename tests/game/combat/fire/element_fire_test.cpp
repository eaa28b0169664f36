/*
 * Tests fire at the level of single elements: whether a slot may fire at a target, how much a
 * target draws fire, and the checks of range, armour, crowding and breakdown on the way. Units are
 * joined to the battle hex, a slot or a global is changed, and the fire counts are built before a
 * pass runs, since the pass works from them. Passes are often judged by the firer's ammunition,
 * while chances are judged by a thousand trials with a margin.
 */
#include "game/combat/fire/element_fire.h"

#include "engine/random.h"
#include "game/combat/fire/fire_rounds.h"
#include "game/combat/fire/shot_checks.h"
#include "support/fire_fixture.h"

namespace qv {
namespace {

// A pass is given the target and a range but no firer: the enemy units joined to the battle take
// their turns in it. Fires therefore watches the ammunition of the one unit asked about.
class ElementFireTest : public FireTest {
 protected:
  using Pass = void (*)(UnitId, int);

  // Whether the firer spends any ammunition on a pass at the target.
  static bool Fires(UnitId firer, Pass pass, UnitId target, int range) {
    const int ammo = gUnits[firer].ammo;
    BuildBattleFireCounts(false);
    pass(target, range);
    return gUnits[firer].ammo < ammo;
  }
};

TEST_F(ElementFireTest, TerrainLimitsTheRangeExceptInTowns) {
  const UnitId attacker = JoinInfantry(kSideAxis);
  const UnitId defender = JoinInfantry(kSideSoviet);
  gHexes[kBattleHex].terrain = kTerrainCity;
  // The limit in kTerrainCity includes 250 itself: 251 costs no ammunition, 250 does.
  // kTerrainUrban lifts it, so fire goes out even at 3000.
  EXPECT_FALSE(Fires(defender, ResolveFireAtUnit, attacker, 251));
  EXPECT_TRUE(Fires(defender, ResolveFireAtUnit, attacker, 250));
  gHexes[kBattleHex].terrain = kTerrainUrban;
  EXPECT_TRUE(Fires(defender, ResolveFireAtUnit, attacker, 3000));
}

TEST_F(ElementFireTest, ShotIsFiredOnlyAtArmourThatItCanPierce) {
  const UnitId infantry = JoinInfantry(kSideAxis);
  const UnitId tanks = JoinTanks(kSideAxis);
  const UnitId guns = JoinInfantry(kSideSoviet);
  KeepOnly(tanks, Arm::MediumTank);
  KeepOnly(guns, Arm::AntiTankGun);
  EXPECT_FALSE(Fires(guns, ResolveAntiArmourFireAtUnit, infantry, 200));
  EXPECT_TRUE(Fires(guns, ResolveAntiArmourFireAtUnit, tanks, 200));
  // Only the side armour differs from the call before, so the refusal comes from it: 61 is more
  // than this gun pierces at 200.
  gGroundElements[ElementOf(kSideAxis, Arm::MediumTank)].sideArmor = 61;
  EXPECT_FALSE(Fires(guns, ResolveAntiArmourFireAtUnit, tanks, 200));
}

TEST_F(ElementFireTest, ASlotWipedOutSinceTheCountDoesNotFire) {
  const UnitId attacker = JoinTanks(kSideAxis);
  const UnitId defender = JoinInfantry(kSideSoviet);
  const int ammo = gUnits[defender].ammo;
  BuildBattleFireCounts(false);
  // The counts still claim these elements. The other slots keep their element with a num of 0,
  // while the rifle slot is cleared whole, its element id too; a pass must step over both kinds
  // without spending ammunition.
  for (elementSlot_s& slot : gUnits[defender].sqd) slot.num = 0;
  Slot(defender, Arm::RifleSquad) = {};
  ResolveAntiArmourFireAtUnit(attacker, 50);
  ResolveFireAtUnit(attacker, 50);
  EXPECT_EQ(gUnits[defender].ammo, ammo);
}

// Every enemy unit takes its turn with each weapon, and its nerve is tried at close range even when it does not carry
// that weapon, so its morale tells on the draws that follow.
TEST_F(ElementFireTest, AUnitWithoutTheWeaponIsStillTriedAtCloseRange) {
  const UnitId tanks = JoinTanks(kSideAxis);
  const UnitId armour = JoinTanks(kSideSoviet);
  const UnitId rear = JoinInfantry(kSideSoviet);
  KeepOnly(rear, Arm::SupportSquad);
  gUnits[armour].ammo = 0;  // so that nothing is fired, and each pass starts from the same state
  BuildBattleFireCounts(false);

  // Each run starts from the same seed, so the draw that follows a pass differs only when the pass
  // itself drew differently. Morale is the one input that changes: at 50 it tells, while at 51 no
  // nerve is tried and both runs end on the same draw.
  const auto nextDrawAfterPass = [&](int morale, int range) {
    gUnits[rear].morale = morale;
    SeedRandom(7);
    ResolveAntiArmourFireAtUnit(tanks, range);
    return RandomBelow(1 << 30);
  };
  EXPECT_NE(nextDrawAfterPass(0, 50), nextDrawAfterPass(100, 50));
  EXPECT_EQ(nextDrawAfterPass(0, 51), nextDrawAfterPass(100, 51));
  EXPECT_EQ(Slot(tanks, Arm::MediumTank).num, ToeOf(tanks).sqdNum[SlotIndex(tanks, Arm::MediumTank)]);
}

// A target with one tank among a whole division's has a share of 0, so the fire at it comes to nothing, and a crew
// that presses home has nothing to press home with: only its nerve is tried.
TEST_F(ElementFireTest, FireThatComesToNothingIsNotPressedHome) {
  const UnitId tank = JoinTanks(kSideAxis);
  const UnitId division = JoinTanks(kSideAxis);
  const UnitId guns = JoinInfantry(kSideSoviet);
  KeepOnly(tank, Arm::MediumTank);
  Slot(tank, Arm::MediumTank).num = 1;
  KeepOnly(guns, Arm::AntiTankGun);
  gUnits[guns].morale = 100;
  Slot(guns, Arm::AntiTankGun).exp = 100;
  EXPECT_FALSE(Fires(guns, ResolveAntiArmourFireAtUnit, tank, 50));
  EXPECT_TRUE(Fires(guns, ResolveAntiArmourFireAtUnit, division, 50));
}

TEST_F(ElementFireTest, ShotsFiredAndExperienceStopAt255) {
  const UnitId attacker = JoinInfantry(kSideAxis);
  elementSlot_s& riflemen = Slot(JoinInfantry(kSideSoviet), Arm::RifleSquad);
  riflemen.fired = riflemen.expAccum = 250;
  BuildBattleFireCounts(false);
  ResolveFireAtUnit(attacker, 50);
  EXPECT_EQ(riflemen.fired, 255);
  EXPECT_EQ(riflemen.expAccum, 255);
  EXPECT_EQ(Slot(attacker, Arm::SupportSquad).num, 470);
}

TEST_F(ElementFireTest, AFourthDivisionCrowdsTheFront) {
  for (int i = 0; i < 4; ++i) JoinInfantry(kSideAxis);
  Join(AddArtilleryRegiment(kSideAxis, gGame.battleAttackers.ids[0]));
  EXPECT_EQ(AttackFrontage(), 36);

  // Counts the passes in 1000 tries. A sure pass gives 1000; in the crowded case 1 - 37/72 x 3/4
  // is 0.615, hence about 615.
  const auto passed = [](Arm arm, int frontage) {
    const ElementId element = ElementOf(kSideAxis, arm);
    int count = 0;
    for (int shot = 0; shot < 1000; ++shot) count += PassesFrontageCheck(element, 1500, frontage);
    return count;
  };
  EXPECT_EQ(passed(Arm::MachineGun, 27), 1000);
  EXPECT_EQ(passed(Arm::Howitzer, 36), 1000);
  // Crowded 37 times in 72, and then blocked three times in four.
  EXPECT_NEAR(passed(Arm::MachineGun, 36), 615, 50);
}

TEST_F(ElementFireTest, LightArmourIsJudgedByTheYearHeldWithinTheWar) {
  const ElementId tank = ElementOf(kSideAxis, Arm::MediumTank);  // 50 mm
  for (auto [year, light] : {std::pair{1939, false}, {1942, false}, {1943, true}, {1950, true}}) {
    SetDate(year, 6, 1);
    EXPECT_EQ(IsLightlyArmoured(tank), light) << year;
  }
}

TEST_F(ElementFireTest, AxisTanksBreakDownInTheFirstWinter) {
  const UnitId division = JoinTanks(kSideAxis);
  elementSlot_s& tanks = Slot(division, Arm::MediumTank);
  ground_s& model = gGroundElements[tanks.u];
  model.relib = 2040;
  model.year = 1941;
  model.month = 7;
  gHexes[kBattleHex].weather = kWeatherBlizzard;
  SetDate(1941, 12, 1);
  EXPECT_EQ(ElementBreakdownValue(tanks.u), 20);

  const int index = SlotIndex(division, Arm::MediumTank);
  // The second draw falls below the first in about 200 of 5,000 cases, 200 being the middle of the
  // first, so 1000 rolls break down near 40 tanks. A broken tank moves from num to dam, which
  // keeps the sum at 110.
  for (int shot = 0; shot < 1000; ++shot) RollCombatBreakdown(division, tanks.u, index);
  EXPECT_NEAR(tanks.dam, 40, 18);  // a draw below 400 against one below 5,000
  EXPECT_EQ(tanks.num + tanks.dam, 110);
}

TEST_F(ElementFireTest, TargetsDrawFireByTheirKind) {
  const auto weight = [](Arm target, Arm firer, int range, Side side) {
    return TargetWeight(ElementOf(OtherSide(side), target), ElementOf(side, firer), WeaponOf(side, firer), range, side);
  };
  EXPECT_EQ(weight(Arm::Howitzer, Arm::MachineGun, 500, kSideSoviet), 0);
  EXPECT_EQ(weight(Arm::MediumTank, Arm::RifleSquad, 500, kSideSoviet), 1);
  EXPECT_EQ(weight(Arm::Howitzer, Arm::Howitzer, 3000, kSideAxis), 9 * 20 * 10);
  EXPECT_EQ(weight(Arm::RifleSquad, Arm::MachineGun, 500, kSideAxis), 4);
  EXPECT_EQ(weight(Arm::RifleSquad, Arm::MachineGun, 500, kSideSoviet), 2);
  EXPECT_EQ(weight(Arm::ArmoredCar, Arm::AntiTankGun, 500, kSideSoviet), 1);
  // The attack kind is read from gGame at each call, so the same armoured car rises from 1 to 100.
  gGame.attackKind = AttackKind::Hasty;
  EXPECT_EQ(weight(Arm::ArmoredCar, Arm::AntiTankGun, 500, kSideSoviet), 100);
}

}  // namespace
}  // namespace qv
