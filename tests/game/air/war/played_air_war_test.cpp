// The air war of a built scenario: directives set by hand, flown in the air phase and in a battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/missions.h"
#include "game/air/performance.h"
#include "game/air/planes.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/orders/stack_orders.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

bool IsBomberGroup(const airGroup_s& group) {
  const int role = gAircraft.get(group.airType).type;
  return role == kAircraftLevelBomber || role == kAircraftTacticalBomber;
}

class PlayedAirWar : public testing::Test {
 protected:
  // An Axis bomber group on the map, and the Soviet unit nearest to its base within its reach.
  struct Strike {
    AirGroupId group = 0;
    UnitId target = 0;
  };

  static Strike FindStrike() {
    Strike best;
    int nearest = 1 << 20;
    for (AirGroupId id : AirGroupIds()) {
      const airGroup_s& group = gAirGroups[id];
      if (group.player != kSideAxis || group.ready < 6 || group.delay > 0 || !IsUnitOnMap(group.base) ||
          !IsBomberGroup(group) || group.airHQ <= 0) {
        continue;
      }
      for (UnitId unit : CountedUnitIds()) {
        if (gUnits[unit].player != kSideSoviet || !IsUnitOnMap(unit) || gUnits[unit].hq != kHqNone) continue;
        const int distance = MapHexSteps(GetUnitHex(group.base), GetUnitHex(unit));
        if (distance <= AirGroupCombatRadius(id) && distance < nearest) {
          nearest = distance;
          best = {id, unit};
        }
      }
    }
    return best;
  }

  static DirectiveId AddDirectiveFor(AirGroupId group, AirDirectiveType type, Hex target) {
    const DirectiveId id = AddAirDirective();
    InitAirDirectiveForHq(id, gAirGroups[group].airHQ, type);
    airTask_s& directive = gAirTask[id];
    directive.target = directive.areaCentre = target;
    directive.stagingBase = gAirGroups[group].base;
    directive.stagingHex = GetUnitHex(gAirGroups[group].base);
    directive.schedule = 0;
    directive.night = 0;
    AssignGroupToAirDirective(id, group, /*refresh=*/false);
    return id;
  }

  const StartedScenario game{kSmolenskScenario};
};

TEST_F(PlayedAirWar, TheAirPhaseFliesAGroundAttackAndLogsIt) {
  const Strike strike = FindStrike();
  ASSERT_GT(strike.group, 0);
  const DirectiveId id = AddDirectiveFor(strike.group, kDirectiveGroundAttack, GetUnitHex(strike.target));
  ASSERT_TRUE(AirGroupPassesAdFilter(id, strike.group, DirectiveRole::Mission));
  gLog.clear();

  RunAirPhase();

  const airTask_s& directive = gAirTask[id];
  EXPECT_GT(std::accumulate(directive.sorties.begin(), directive.sorties.end(), 0), 0);
  EXPECT_TRUE(gGame.airPhaseDone);
  EXPECT_TRUE(std::ranges::any_of(gLog, [](const log_s& entry) {
    return entry.category == LogCategory::AirExecution && entry.text.find(u"GND ATTACK") != entry.text.npos;
  }));
}

TEST_F(PlayedAirWar, AGroundAttackOnAnAirfieldBooksTheAircraftItDestroysThereInItsBattles) {
  // An Axis bomber group and a Soviet air base with aircraft within its reach.
  for (AirGroupId bomber : AirGroupIds()) {
    const airGroup_s& air = gAirGroups[bomber];
    if (air.player != kSideAxis || air.ready < 6 || air.delay > 0 || !IsUnitOnMap(air.base) || !IsBomberGroup(air) ||
        air.airHQ <= 0) {
      continue;
    }
    for (AirGroupId parked : AirGroupIds()) {
      const airGroup_s& enemy = gAirGroups[parked];
      if (enemy.player != kSideSoviet || enemy.ready < 1 || !IsUnitOnMap(enemy.base)) continue;
      const Hex field = GetUnitHex(enemy.base);
      if (MapHexSteps(GetUnitHex(air.base), field) > AirGroupCombatRadius(bomber)) continue;
      const DirectiveId id = AddDirectiveFor(bomber, kDirectiveGroundAttack, field);
      // The airfield ranks above everything else that the hex offers.
      std::ranges::fill(gAirTask[id].groundTargetWeights, 0);
      gAirTask[id].groundTargetWeights[1] = 3;
      const int lostBefore = gGame.airCampaignLosses[kSideSoviet].onGround;

      RunAirPhase();

      const int destroyed = gGame.airCampaignLosses[kSideSoviet].onGround - lostBefore;
      ASSERT_GT(destroyed, 0) << "seven days of raids on the field destroyed nothing on the ground";
      // Both the detail's loss rows and the record's loss counters, whose totals the combat screen shows.
      int booked = 0;
      int counted = 0;
      for (std::size_t index = 0; index < gBattles.size() && index < gBattleStats.size(); ++index) {
        const battleRecord_s& record = gBattles[index];
        if (record.result != kBattleAirfieldBombed) continue;
        for (const battleAirLoss_s& loss : gBattleStats[index].airLosses[kSideSoviet]) {
          if (loss.aircraftId < 1) break;
          booked += loss.lossesOnGround;
        }
        for (const auto* lost : {&record.fightersLost, &record.bombersLost, &record.utilityLost}) {
          const BattleAircraftLosses& soviet = (*lost)[kSideSoviet];
          EXPECT_GE(soviet.total, soviet.byCause[static_cast<int>(AircraftLossCause::OnGround)]);
          counted += soviet.byCause[static_cast<int>(AircraftLossCause::OnGround)];
        }
      }
      EXPECT_EQ(booked, destroyed);
      EXPECT_EQ(counted, destroyed);
      return;
    }
  }
  GTEST_SKIP() << "no Soviet air base within reach of a bomber group";
}

// An Axis division beside a Soviet unit, and a bomber group that reaches the Soviet hex.
struct SupportedAttack {
  UnitId attacker = 0;
  Hex battle;
  AirGroupId group = 0;
};

SupportedAttack FindSupportedAttack() {
  for (UnitId attacker : CountedUnitIds()) {
    const unit_s& unit = gUnits[attacker];
    if (unit.player != kSideAxis || unit.hq != kHqNone || !IsUnitOnMap(attacker) || static_cast<int>(unit.hhq) <= 0 ||
        unit.hhq >= kCityLocationBase)
      continue;
    for (UnitId defender : CountedUnitIds()) {
      if (gUnits[defender].player != kSideSoviet || !IsUnitOnMap(defender) ||
          MapHexSteps(GetUnitHex(attacker), GetUnitHex(defender)) != 1) {
        continue;
      }
      const Hex battle = GetUnitHex(defender);
      for (AirGroupId group : AirGroupIds()) {
        const airGroup_s& air = gAirGroups[group];
        if (air.player == kSideAxis && air.ready >= 6 && IsUnitOnMap(air.base) && IsBomberGroup(air) && air.airHQ > 0 &&
            MapHexSteps(GetUnitHex(air.base), battle) <= AirGroupCombatRadius(group)) {
          return {attacker, battle, group};
        }
      }
    }
  }
  return {};
}

// The attack on it, with the ground support of the attacker's HQ; the index of the battle's record.
std::ptrdiff_t FightSupportedAttack(const SupportedAttack& attack, DirectiveId id) {
  gAirTask[id].targetId = static_cast<int>(gUnits[attack.attacker].hhq);
  EXPECT_EQ(FindSupportDirective(attack.attacker), id);
  gGame.selectedStack = {};
  ListUnitsInHex(GetUnitHex(attack.attacker), SideFilter::All, &gGame.selectedStack);
  for (int entry = 0; entry < gGame.selectedStack.Size(); ++entry) gGame.selectedStack.flags[entry] = 1;
  OrderAttack(attack.battle, AttackKind::Deliberate);
  const auto fought = std::ranges::find_if(gBattles, [&](const battleRecord_s& record) {
    return record.x == attack.battle.x && record.y == attack.battle.y && record.attackerSide == kSideAxis;
  });
  return fought == gBattles.end() ? -1 : fought - gBattles.begin();
}

TEST_F(PlayedAirWar, GroundSupportFliesIntoTheAttackOfTheSupportedHq) {
  ASSERT_EQ(gGame.side, kSideAxis);
  gGame.airPhaseDone = true;
  const SupportedAttack attack = FindSupportedAttack();
  if (attack.group == 0) GTEST_SKIP() << "no attack within reach of a bomber group";
  const DirectiveId id = AddDirectiveFor(attack.group, kDirectiveGroundSupport, attack.battle);
  // Its air HQ commits the group for certain.
  gLeaders[gUnits[gAirGroups[attack.group].airHQ].leader].initiative = 99;

  const std::ptrdiff_t index = FightSupportedAttack(attack, id);

  ASSERT_GE(index, 0);
  EXPECT_GT(gBattles[index].bombers[kSideAxis], 0);
  // The battle's lists are read up to their row count, and the losses up to the first free row.
  const battleStats_s& stats = gBattleStats[index];
  const auto& sorties = stats.airSorties[kSideAxis];
  ASSERT_LE(stats.airSortieCount, std::ssize(sorties));
  EXPECT_TRUE(std::any_of(sorties.begin(), sorties.begin() + stats.airSortieCount, [&](const battleAirSortie_s& row) {
    // The battle detail names the bombers' mission and shows their altitude.
    return row.airGroup == attack.group && row.mission == kSortieBomb && row.altitude == gAirTask[id].altitude;
  }));
  EXPECT_EQ(stats.airLosses[kSideAxis].front().aircraftId, gAirGroups[attack.group].airType);
}

// An air HQ whose leaders, up its chain, all fail the initiative check keeps its aircraft out of the battle.
TEST_F(PlayedAirWar, GroundSupportStaysAwayWhenTheAirHqDoesNotCommitIt) {
  gGame.airPhaseDone = true;
  const SupportedAttack attack = FindSupportedAttack();
  if (attack.group == 0) GTEST_SKIP() << "no attack within reach of a bomber group";
  const DirectiveId id = AddDirectiveFor(attack.group, kDirectiveGroundSupport, attack.battle);
  UnitId hq = gAirGroups[attack.group].airHQ;
  for (int level = 0; level < 8 && hq > 0 && hq < kCityLocationBase; ++level, hq = gUnits[hq].hhq) {
    if (gUnits[hq].leader > 0) gLeaders[gUnits[hq].leader].initiative = 0;
  }
  gGame.options[kSideAxis].moraleLevel = 100;  // no fallback on the side's morale

  const std::ptrdiff_t index = FightSupportedAttack(attack, id);

  ASSERT_GE(index, 0);
  EXPECT_EQ(gBattles[index].bombers[kSideAxis], 0);
}

}  // namespace
}  // namespace qv
