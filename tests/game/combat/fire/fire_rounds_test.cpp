/*
 * Runs whole battles through RunFireRounds and checks how the range closes, when an attack is
 * halted, what a barrage may spend and whether the losses are booked. A battle takes its units,
 * terrain, attack kind and map mode from globals, so these are set before it runs. Smaller steps,
 * such as SpendBarrageAmmo, BombardUnit and RestoreBattleAmmo, are also called alone, where exact
 * figures can be worked out.
 */
#include "game/combat/fire/fire_rounds.h"

#include <gmock/gmock.h>

#include <map>

#include "game/combat/fire/barrage.h"
#include "game/combat/fire/fire_counts.h"
#include "support/fire_fixture.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Notes each range that the combat screen is told to show.
struct RangeWatcher : ScriptedFrontend {
  // The window's key is not looked at, so each refresh during a battle adds one range, taken from
  // the current battle record.
  void InvalidateWindow(WindowKey /*key*/, bool /*rebuild*/) override { ranges.push_back(CurrentBattle().fireRange); }
  std::vector<int> ranges;
};

class FireRoundsTest : public FireTest {
 protected:
  // The recorded opening turn never breaks an attack off.
  static void PressHome() {
    gGame.turn = 1;
    gGame.recordedScriptState = ScriptState::Loaded;
    gGame.options[kSideAxis].computerRun = 1;
  }

  static std::vector<int> RangesFought() {
    RangeWatcher watcher;
    RunFireRounds(kSideAxis, kSideSoviet);
    return watcher.ranges;
  }

  static int FireCount(Side side, Arm arm) {
    const auto& rows = gBattleFireCounts.RowsOf(side);
    return std::ranges::find(rows, ElementOf(side, arm), &FireCounts::Row::element)->total;
  }
};

TEST_F(FireRoundsTest, TheRangeClosesByTheKindOfAttack) {
  PressHome();
  for (int battle = 0; battle < 20; ++battle) {
    const std::vector<int> ranges = RangesFought();
    EXPECT_THAT(ranges.front(), AllOf(Ge(11'000), Le(25'000)));
    // A range of 201 to 299 goes on to at most 149, the half of 299, while one of 300 or more
    // stops at 200 first. Both ways end at 50.
    EXPECT_THAT(std::vector(ranges.end() - 3, ranges.end()),
                testing::AnyOf(ElementsAre(AllOf(Ge(201), Le(299)), Le(149), 50), ElementsAre(Ge(300), 200, 50)));
  }
  // 0 is left by a battle fought to its last range; a halted one leaves the range at which it
  // stopped.
  EXPECT_EQ(gBattleRange, 0);

  gGame.mapMode = MapMode::AirTransport;
  EXPECT_THAT(RangesFought(), ElementsAre(100, 50));

  gGame.mapMode = MapMode::Amphibious;
  const std::vector<int> landing = RangesFought();
  const auto ashore = std::ranges::find_if(landing, [](int range) { return range < 2000; });
  EXPECT_EQ(ashore[0] - ashore[1], 100);
}

TEST_F(FireRoundsTest, EveryElementLostOrDamagedIsInTheBooks) {
  PressHome();
  const UnitId units[] = {JoinInfantry(kSideAxis), JoinTanks(kSideAxis), JoinInfantry(kSideSoviet),
                          JoinTanks(kSideSoviet)};
  RunFireRounds(kSideAxis, kSideSoviet);

  std::map<std::pair<Side, ElementId>, std::pair<int, int>> lostAndDamaged;
  for (UnitId id : units) {
    for (int index : IdRange(0, kElementSlots)) {
      const elementSlot_s& slot = gUnits[id].sqd[index];
      EXPECT_GE(std::min(slot.num, slot.dam), 0);
      auto& [lost, damaged] = lostAndDamaged[{gUnits[id].player, slot.u}];
      // The units start at full establishment, so what is neither ready nor damaged is lost: 243
      // squads with 230 ready and 5 damaged have lost 8. The sums are kept by side and element,
      // because two units may field the same one.
      lost += ToeOf(id).sqdNum[index] - slot.num - slot.dam;
      damaged += slot.dam;
    }
  }
  for (const auto& [key, counts] : lostAndDamaged) {
    EXPECT_EQ(gGame.elementLosses.lastAction[key.first][key.second], counts.first);
    EXPECT_EQ(gGame.damagedElementLedger[key.first][key.second], counts.second);
  }
  // A few percent of some 20,000 to 30,000 men.
  for (Side side : kPlayingSides) EXPECT_THAT(gGame.menLosses[side].Total(), AllOf(Ge(100), Le(1200)));
}

TEST_F(FireRoundsTest, AHopelessAttackIsHaltedExceptInATown) {
  // PressHome is left out here, since it would prevent the halt.
  const UnitId attacker = JoinInfantry(kSideAxis);
  for (elementSlot_s& slot : gUnits[attacker].sqd) slot.num /= 10;
  JoinInfantry(kSideSoviet);
  gHexes[kBattleHex].terrain = kTerrainUrban;
  EXPECT_EQ(RangesFought().back(), 50);
  EXPECT_EQ(gBattleRange, 0);

  gHexes[kBattleHex].terrain = kTerrainClear;
  const int lastRange = RangesFought().back();
  EXPECT_GE(lastRange, 300);
  EXPECT_EQ(gBattleRange, lastRange);
  EXPECT_EQ(CurrentBattle().haltRange, lastRange);
}

TEST_F(FireRoundsTest, OnlyADeliberateAttackOverLandHasABarrage) {
  PressHome();
  // With no defender joined there is nothing to fire at in the rounds, so ammunition can only go
  // to a barrage.
  const UnitId attacker = JoinInfantry(kSideAxis);
  const int ammo = gUnits[attacker].ammo;
  gGame.attackKind = AttackKind::Hasty;
  RunFireRounds(kSideAxis, kSideSoviet);
  gGame.attackKind = AttackKind::Deliberate;
  gGame.mapMode = MapMode::Amphibious;
  RunFireRounds(kSideAxis, kSideSoviet);
  EXPECT_EQ(gUnits[attacker].ammo, ammo);

  gGame.mapMode = MapMode::Move;
  RunFireRounds(kSideAxis, kSideSoviet);
  EXPECT_LT(gUnits[attacker].ammo, ammo);
}

TEST_F(FireRoundsTest, TheBarrageIsCutToTheAmmunitionAllowed) {
  struct Case {
    Side side;
    int odds, ammo, need, spent, count;
  };
  // 50 howitzers count 100 and want 200 pounds for each count.
  const Case cases[] = {
      {kSideAxis, 1, 400'000, 400'000, 20'000, 100}, {kSideAxis, 1, 200'000, 400'000, 10'000, 50},
      {kSideAxis, 9, 40'000, 40'000, 10'000, 50},    {kSideAxis, 10, 40'000, 40'000, 5000, 25},
      {kSideSoviet, 0, 96'000, 48'000, 2000, 10},    {kSideSoviet, 1, 48'000, 48'000, 4000, 20},
      {kSideSoviet, 2, 48'000, 48'000, 8000, 40},
  };
  for (const Case& each : cases) {
    const UnitId id = AddInfantryDivision(each.side, kAttackHex);
    unit_s& unit = gUnits[id];
    const ElementId howitzer = ElementOf(each.side, Arm::Howitzer);
    gGroundElements[howitzer].supplyUse = 200;
    gBattleOpeningOdds = each.odds;
    unit.ammo = each.ammo;
    unit.aNeed = each.need;
    // Count and pounds must agree: 50 counts at 200 pounds are 10,000. On the same 40,000 pounds
    // the Axis spend half as much at odds of 10 as at 9, while on the same 48,000 the Soviets
    // spend twice as much at odds of 2 as at 1.
    EXPECT_EQ(SpendBarrageAmmo(id, howitzer, 100), each.count);
    EXPECT_EQ(each.ammo - unit.ammo, each.spent);
  }
}

TEST_F(FireRoundsTest, SovietAttackersGetThreeFifthsOfTheirShellsUntil1944) {
  gGame.side = kSideSoviet;
  const UnitId division = AddInfantryDivision(kSideSoviet, kBattleHex);
  EXPECT_EQ(SpendBarrageAmmo(division, ElementOf(kSideSoviet, Arm::Howitzer), 10), 6);
  SetDate(1944, 1, 1);
  gUnits[division].ammo = gUnits[division].aNeed;
  EXPECT_EQ(SpendBarrageAmmo(division, ElementOf(kSideSoviet, Arm::Howitzer), 10), 10);
}

TEST_F(FireRoundsTest, OnlyTheAttackersHeavyGunsReduceTheFort) {
  const UnitId defender = JoinInfantry(kSideSoviet);
  const ElementId gun = ElementOf(kSideAxis, Arm::Howitzer);
  // The target's own howitzers get the heavy figure first. It is the firing gun's supplyUse that
  // counts, so the fort stays at 40.
  gGroundElements[ElementOf(kSideSoviet, Arm::Howitzer)].supplyUse = 30'000;
  int& fort = gHexControl[kBattleHex].fortPoints = 40;
  ShowMessages(6);
  BombardUnit(defender, gun, WeaponOf(kSideAxis, Arm::Howitzer), 1000);
  EXPECT_EQ(fort, 40);

  gGroundElements[gun].supplyUse = 30'000;
  BombardUnit(defender, gun, WeaponOf(kSideAxis, Arm::Howitzer), 1000);
  // 40 - 16 = 24, and there are as many messages as points taken.
  EXPECT_EQ(fort, 24);
  EXPECT_EQ(CurrentBattle().artilleryFigure, 16);
  EXPECT_EQ(CountMessages(u"Fort was reduced by 105mm leFH 18"), 16);
}

TEST_F(FireRoundsTest, AnAttackerWhoStaysOutBringsNoFire) {
  JoinInfantry(kSideAxis);
  JoinInfantry(kSideAxis);
  // With a flag of 0 the first division stays out, so 324 squads count twice each; both divisions
  // would give 4 x 324.
  gGame.battleAttackers.flags[0] = 0;
  BuildBattleFireCounts(false);
  EXPECT_EQ(FireCount(kSideAxis, Arm::RifleSquad), 2 * 324);
}

TEST_F(FireRoundsTest, AFifthOfTheAmmunitionIsRestoredFromTheFullestDepot) {
  unit_s& first = gUnits[JoinInfantry(kSideAxis)];
  unit_s& second = gUnits[JoinInfantry(kSideAxis)];
  first.supplyDumpCity = AddDepot("Small", {6, 6}, kSideAxis);
  second.supplyDumpCity = AddDepot("Large", {7, 7}, kSideAxis);
  gCities[second.supplyDumpCity].freight = 20'000;
  first.ammo = second.ammo = 100'000;
  // This count notes the 100,000 pounds held at the start. The next one, made after the ammunition
  // has dropped, must not replace that figure, or a fifth of it would be 800 for the first unit
  // and not 20,000.
  BuildBattleFireCounts(false);
  first.ammo = 4000;
  second.ammo = 30'000;
  BuildBattleFireCounts(false);

  RestoreBattleAmmo();
  EXPECT_EQ(first.ammo, 20'000);
  EXPECT_EQ(second.ammo, 30'000);
  // The 16,000 pounds added are 8 tons of 2000. They come from the large depot, though the first
  // unit's own supplyDumpCity is the small one.
  EXPECT_EQ(gCities[second.supplyDumpCity].freight, 20'000 - 8);
}

}  // namespace
}  // namespace qv
