/*
 * Compares a leader's rank with the one that an HQ's level needs and turns the gap into a cost, a
 * refusal or nothing.
 */
#include "game/data/leader.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/command/leader_selection.h"

namespace qv {
namespace {

constexpr int kCorpsRank = 1;
constexpr int kArmyRank = 2;
constexpr int kPenaltyPerRank = 10;

}  // namespace

int LeaderRankCommandPenalty(LeaderId leaderId, UnitId hq) {
  const leader_s& leader = gLeaders[leaderId];
  const int level = gUnits[hq].hq;
  if (!IsHqLevel(level)) return 0;
  if (level >= kHqArmy && leader.nat == kNationSovietUnion) return 0;

  const int needed = RankNeededAtLevel(level);
  const int rank = PlainRank(leader);
  const bool tooJunior = rank + 1 < needed;
  const bool tooSenior =
      rank > needed + 2 && (needed == kCorpsRank || (needed == kArmyRank && leader.maxCmd >= kMaxCommandArmyGroup));
  if (tooJunior || tooSenior) return kLeaderNotSelectable;
  // The shortfall here is exactly one rank, so the charge grows with the rank needed: rank 1 where
  // 2 is needed costs 20, rank 2 where 3 is needed costs 30.
  return rank < needed ? kPenaltyPerRank * needed : 0;
}

}  // namespace qv
