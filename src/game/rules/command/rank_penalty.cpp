#include "game/data/leader.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/command/leader_selection.h"

namespace qv {
namespace {

constexpr int kHighestRank = 5;
constexpr int kCorpsRank = 1;
constexpr int kArmyRank = 2;
constexpr int kPenaltyPerRank = 10;

// A rank above the highest is stored as a row of the table of titles.
int PlainRank(const leader_s& leader) {
  constexpr int kSovietTitleBase = 24;
  constexpr int kOtherTitleBase = 10;
  if (leader.rank <= kHighestRank) return leader.rank;
  return leader.rank - (leader.nat == kNationSovietUnion ? kSovietTitleBase : kOtherTitleBase);
}

}  // namespace

int LeaderRankCommandPenalty(LeaderId leaderId, UnitId hq) {
  const leader_s& leader = gLeaders[leaderId];
  const int level = gUnits[hq].hq;
  if (!IsHqLevel(level)) return 0;
  if (level >= kHqArmy && leader.nat == kNationSovietUnion) return 0;

  const int needed = kCorpsRank + kHqCorps - level;
  const int rank = PlainRank(leader);
  const bool tooJunior = rank + 1 < needed;
  const bool tooSenior =
      rank > needed + 2 && (needed == kCorpsRank || (needed == kArmyRank && leader.maxCmd >= kMaxCommandArmyGroup));
  if (tooJunior || tooSenior) return kLeaderNotSelectable;
  return rank < needed ? kPenaltyPerRank * needed : 0;
}

}  // namespace qv
