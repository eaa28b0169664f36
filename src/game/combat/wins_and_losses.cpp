// What a victory or a defeat does to a unit's morale, and to the records of its HQs and their leaders.

#include <algorithm>
#include <bitset>

#include "engine/random.h"
#include "game/combat/battle_result.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_quality.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

constexpr int kMoraleFloor = 30;
constexpr int kHighestMorale = 99;
// A side with this morale level or more takes defeats lighter and victories better.
constexpr int kFavouredLevel = 110;
constexpr int kMostHqsCredited = 5;

// The percent chance that a battle counts in a leader's career. It is highest where the other result was expected.
struct Expectations {
  Date until;
  SidePair<int> defeatCounts;
  SidePair<int> victoryCounts;
};

// clang-format off
constexpr Expectations kExpectations[] = {
    //               Axis Soviet  Axis Soviet
    {{1941, 12, 1}, {{100, 10}}, {{ 10, 100}}},
    {{1942, 12, 1}, {{ 99, 15}}, {{ 20,  99}}},
    {{1943, 12, 1}, {{ 60, 40}}, {{ 40,  80}}},
    {{1944, 12, 1}, {{ 30, 60}}, {{ 70,  40}}},
    {{9999, 12, 1}, {{ 20, 80}}, {{100,  20}}},
};
// clang-format on

constinit std::bitset<kLeaderSlots> gCreditedLeaders;
constinit std::bitset<kUnitSlots> gCreditedHqs;

const Expectations& ExpectationsOfTheDay() {
  return *std::find_if(std::begin(kExpectations), std::end(kExpectations) - 1,
                       [](const Expectations& period) { return DateIsBefore(period.until); });
}

bool RollPercent(int chance) { return chance >= 100 || RandomBelow(100) < chance; }

void CreditLeaderDefeat(leader_s& leader, Side side) {
  ++leader.lost;
  if (RollPercent(ExpectationsOfTheDay().defeatCounts.get(side))) ++leader.aLost;
}

void CreditLeaderVictory(leader_s& leader, Side side) {
  ++leader.won;
  if (leader.aWon < leader.pol || RollPercent(ExpectationsOfTheDay().victoryCounts.get(side))) ++leader.aWon;
}

// The books in which a victory, or a defeat, is entered.
struct Tally {
  std::int32_t unit_s::*ofUnit;
  Array<std::int32_t, 3> unit_s::*ofDivisions;
  void (*creditLeader)(leader_s&, Side);
};
constexpr Tally kDefeats{&unit_s::lost, &unit_s::divLost, CreditLeaderDefeat};
constexpr Tally kVictories{&unit_s::won, &unit_s::divWon, CreditLeaderVictory};

void CreditLeaderOnce(LeaderId leader, Side side, const Tally& tally) {
  if (!LeaderIds().contains(leader) || gCreditedLeaders[leader]) return;
  gCreditedLeaders[leader] = true;
  tally.creditLeader(gLeaders[leader], side);
}

// 0 where the chain of command ends, or turns downwards.
UnitId SuperiorOf(UnitId id) {
  const UnitId hq = HigherHq(id);
  const int level = gUnits[hq].hq;
  return level > kHqNone && (gUnits[id].hq <= kHqNone || level <= gUnits[id].hq) ? hq : 0;
}

void Count(UnitId id, const Tally& tally) {
  unit_s& unit = gUnits[id];
  ++(unit.*tally.ofUnit);
  if (UnitNameContainsAny(id, {"Rifle Corps", "Cavalry Corps"})) {
    for (std::int32_t& count : unit.*tally.ofDivisions) ++count;
  }
  CreditLeaderOnce(unit.leader, unit.player, tally);

  UnitId hq = SuperiorOf(id);
  for (int step = 0; step < kMostHqsCredited && hq > 0; ++step, hq = SuperiorOf(hq)) {
    if (!gCreditedHqs[hq]) ++(gUnits[hq].*tally.ofUnit);
    gCreditedHqs[hq] = true;
    CreditLeaderOnce(gUnits[hq].leader, unit.player, tally);
  }
}

bool IsFavoured(const unit_s& unit) { return gGame.options.get(unit.player).moraleLevel >= kFavouredLevel; }

int RollMoraleLoss(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int national = UnitNationalMorale(unit.nat, id, /*randomize=*/false);
  if (unit.morale < national && RandomBelow(3 * unit.morale) < national) return 0;
  if (LeaderMoraleCheck(id) || RandomBelow(100) >= unit.morale) return 1;
  return IsFavoured(unit) ? 2 : 3;
}

// The further a unit stands above its nation's morale, the less a victory means to it.
int RollMoraleGain(UnitId id, int national) {
  const int morale = gUnits[id].morale;
  const auto isUnmoved = [=](int factor) { return StreamRandom1(id, factor * morale) > national; };
  if ((morale > 89 || morale > national + 10) && isUnmoved(10)) return 0;
  if ((morale > 79 || morale > national + 6) && isUnmoved(3)) return 0;
  if (morale > national && isUnmoved(2)) return 0;
  if (!LeaderMoraleCheck(id)) return 1;
  return StreamRandom1(id, 100) < morale ? 2 : 3;
}

}  // namespace

void ClearBattleCredits() {
  gCreditedLeaders.reset();
  gCreditedHqs.reset();
}

void ApplyDefeatMoraleLoss(UnitId id) {
  if (gGame.attackKind == AttackKind::CalledOff) return;
  unit_s& unit = gUnits[id];
  const int loss = RollMoraleLoss(id);
  const int floor = std::min<int>(unit.morale, kMoraleFloor - loss);
  unit.morale = std::max(floor, unit.morale - unit.routed - loss);
  Count(id, kDefeats);
}

void ApplyVictoryMoraleGain(UnitId id) {
  if (gGame.attackKind == AttackKind::CalledOff) return;
  unit_s& unit = gUnits[id];
  const int national = UnitNationalMorale(unit.nat, id, /*randomize=*/false);
  const int gain = RollMoraleGain(id, national) + (unit.morale < national + 10 && IsFavoured(unit) ? 1 : 0);
  unit.morale = std::min(kHighestMorale, unit.morale + gain);
  Count(id, kVictories);
}

}  // namespace qv
