/*
 * Picks leaders for HQs and scores how well a given leader would suit one. Both ways first settle
 * the role the HQ calls for, then filter by availability, nation, eligibility and rating, and then
 * score. ChooseLeaderForHq looks only at leaders without a command, adds chance to the score and
 * may promote the winner. LeaderSuitabilityScore involves no chance, changes nothing and also
 * admits leaders who already command elsewhere. LeaderCommand is the common test of whether a
 * leader really holds a post.
 */
#include "game/rules/command/leader_selection.h"

#include <algorithm>

#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

constexpr int kMinGroundRatingToBeChosen = 4;
constexpr int kMinRoleRating = 2;
// Even a candidate scored 0 for his rank beats this, so he is taken when nobody better is found.
constexpr int kHopelessScore = -10;
constexpr int kMaxSuitability = 200;

// The units on the map under an HQ, by arm.
struct ForceMix {
  int air = 0;
  int armor = 0;
  int other = 0;

  void Add(const unit_s& unit) {
    // Units off the map and HQs are left out; air bases count although they carry an HQ level.
    if (unit.x <= 0 || unit.y < 0 || (unit.hq > kHqNone && unit.hq != kHqAirBase)) return;
    const int type = ToeOf(unit).type;
    if (type == kToeTypeAirBase) {
      ++air;
    } else if (type >= kToeTypeArmor && type <= kToeTypeMotorizedInfantry) {
      ++armor;
    } else {
      ++other;
    }
  }
};

ForceMix ForcesTwoLevelsDown(UnitId hq) {
  ForceMix mix;
  // Add drops the HQs among the children, but the units under them are still counted by the inner
  // loop.
  for (UnitId child : UnitsUnder(hq)) {
    if (child == hq) continue;
    mix.Add(gUnits[child]);
    for (UnitId grandchild : UnitsUnder(child)) mix.Add(gUnits[grandchild]);
  }
  return mix;
}

// Killed and executed leaders fail on both counts, having no credit and a delay set.
bool IsAvailable(const leader_s& leader) { return leader.pol >= 1 && leader.delay == 0; }

// SS formations have SS leaders, and nobody else does.
bool MatchesSsStatus(const leader_s& leader, const unit_s& hq) {
  return (leader.special == kServiceSs) == (hq.guards == kEliteSsElite || hq.guards == kEliteSs);
}

int RoleRating(const leader_s& leader, LeaderRole role) {
  // The General role falls back on the land rating.
  return role == LeaderRole::Air ? leader.air : role == LeaderRole::Armor ? leader.armor : leader.land;
}

bool IsCandidate(LeaderId id, UnitId hq, LeaderRole role) {
  const leader_s& leader = gLeaders[id];
  const int minimum = role == LeaderRole::Air ? kMinRoleRating : kMinGroundRatingToBeChosen;
  // The nation must match exactly here; the exceptions for foreign leaders apply only in
  // LeaderSuitabilityScore.
  return IsAvailable(leader) && leader.nat == gUnits[hq].nat && RoleRating(leader, role) >= minimum &&
         LeaderCommand(id) == 0 && LeaderEligibleForHq(id, hq);
}

int DrawCandidateScore(LeaderId id, LeaderRole role, int neededRank) {
  const leader_s& leader = gLeaders[id];
  const int skill = role == LeaderRole::General ? (leader.land + leader.armor) / 2 : RoleRating(leader, role);
  // Only the last digit of the political credit counts, so 12 adds 2.
  const int score = leader.admin + leader.pol % 10 + StreamRandom2(id, skill) + (role == LeaderRole::Infantry ? 1 : 0);

  const int rank = PlainRank(leader);
  const bool tooSeniorForCorps = rank > neededRank + 1 && neededRank == RankNeededAtLevel(kHqCorps);
  // For a needed rank of 3, rank 1 scores 0, while 2, 4 and 5 lose at least 4 points below. For a
  // corps, which needs 1, rank 3 and above score 0.
  if (rank + 1 < neededRank || tooSeniorForCorps) return 0;
  if (rank != neededRank) return score - 4 - StreamRandom2(id, 8);
  // Now and then a man of the right rank gets the post, or misses it, whatever his merits.
  return StreamRandom2(id, 100) < 5 ? StreamRandom2(id, 50) + 1 : score;
}

bool MayServeNation(const leader_s& leader, UnitId hq) {
  if (NationSide(leader.nat) != gUnits[hq].player) return false;
  // A leader whose nation is numbered below kNationUsa serves only HQs of his own nation.
  return leader.nat == gUnits[hq].nat || (leader.nat >= kNationUsa && HqMayHaveForeignLeader(hq));
}

// Nobody steps down to a lower HQ, or leaves one that is still to arrive.
bool IsTiedToPresentCommand(LeaderId leader, int neededRank) {
  const UnitId present = LeaderCommand(leader);
  return present > 0 && (RankNeededAtLevel(gUnits[present].hq) > neededRank || gUnits[present].delay > 0);
}

}  // namespace

UnitId LeaderCommand(LeaderId leader) {
  const UnitId unit = gLeaders.get(leader).unit;
  // Both records must agree, so a leader whose HQ has since passed to another counts as free.
  return UnitIds().contains(unit) && gUnits[unit].leader == leader ? unit : 0;
}

LeaderId ChooseLeaderForHq(UnitId hq) {
  if (!IsHqLevel(gUnits.get(hq).hq)) return 0;
  const int neededRank = RankNeededAtLevel(gUnits[hq].hq);
  const LeaderRole role = LeaderRoleForHq(hq, neededRank);

  LeaderId best = 0;
  int bestScore = kHopelessScore;
  for (LeaderId id : LeaderIds()) {
    if (!IsCandidate(id, hq, role)) continue;
    // On equal scores the leader met first stays ahead.
    if (const int score = DrawCandidateScore(id, role, neededRank); score > bestScore) {
      bestScore = score;
      best = id;
    }
  }
  if (best > 0 && PlainRank(gLeaders[best]) < neededRank) {
    // The choice itself raises his rank by one and may cost him ratings, before he is in post.
    // Call this only when the result will be used.
    ++gLeaders[best].rank;
    LeaderRatingReductions(best);
  }
  return best;
}

LeaderRole LeaderRoleForHq(UnitId hq, int neededRank) {
  if (UnitIsAirHq(hq)) return LeaderRole::Air;
  if (gUnits[hq].player == kSideSoviet && gUnits[hq].nat == kNationSovietUnion) --neededRank;
  if (neededRank < RankNeededAtLevel(kHqHighCommand)) return LeaderRole::General;

  const ForceMix mix = ForcesTwoLevelsDown(hq);
  if (mix.air > 0 && mix.armor + mix.other == 0) return LeaderRole::Air;
  // A tie goes to armor, also when no units were counted.
  return mix.armor >= mix.other ? LeaderRole::Armor : LeaderRole::Infantry;
}

bool LeaderEligibleForHq(LeaderId id, UnitId hqId) {
  const leader_s& leader = gLeaders[id];
  const unit_s& hq = gUnits[hqId];
  // Such a leader skips the tests below, including the one for the SS.
  if (leader.availYear == 0) return true;
  if (hq.hq == kHqHighCommand && leader.maxCmd < kMaxCommandHighCommand) return false;
  if (hq.hq == kHqArmyGroup && leader.maxCmd < kMaxCommandArmyGroup) return false;
  if (!MatchesSsStatus(leader, hq)) return false;
  // Leaders marked for both air and ground pass on either side.
  return UnitIsAirHq(hqId) ? IsAirForceLeader(leader) : leader.special != kServiceAir;
}

int LeaderSuitabilityScore(LeaderId id, UnitId hq) {
  const leader_s& leader = gLeaders[id];
  if (!IsHqLevel(gUnits.get(hq).hq) || !IsAvailable(leader) || !LeaderEligibleForHq(id, hq)) return 0;
  const int neededRank = RankNeededAtLevel(gUnits[hq].hq);
  // The SS test is repeated because LeaderEligibleForHq lets some leaders through without it.
  if (!MatchesSsStatus(leader, gUnits[hq]) || !MayServeNation(leader, hq)) return 0;
  if (IsTiedToPresentCommand(id, neededRank)) return 0;

  const LeaderRole role = LeaderRoleForHq(hq, neededRank);
  const bool specialist = role != LeaderRole::General;
  if (specialist && RoleRating(leader, role) < kMinRoleRating) return 0;

  const bool airHq = UnitIsAirHq(hq);
  // At an air HQ a leader counts as one rank higher.
  const int rank = leader.rank + (airHq ? 1 : 0);
  if (rank + 1 < neededRank || (specialist && !airHq && rank > neededRank + 2)) return 0;

  // A specialist with role rating 6, initiative 5, admin 5 and credit 10 scores 18 + 20 = 38, or
  // 43 if one rank short. In the General role being short costs 5 instead.
  int score = specialist ? 3 * RoleRating(leader, role) : leader.land + leader.armor;
  score += leader.initiative + leader.admin + leader.pol;
  if (rank < neededRank) score += specialist ? 5 : -5;
  return std::clamp(score, 0, kMaxSuitability);
}

bool HqMayHaveForeignLeader(UnitId id) {
  // Commands are shared between nations only in the Mediterranean theatre.
  constexpr int kFirstMediterraneanRow = 227;
  constexpr int kAfricanMapLimit = 350;

  const unit_s& hq = gUnits[id];
  const bool italian = hq.nat == kNationItaly;
  // This one army is settled before the limits of row and map are applied.
  if (italian && hq.player == kSideAxis && hq.hq == kHqArmy && IsHexSouthernLand(hq.hex()) &&
      UnitNameContains(id, "German-Italian Panzer Army")) {
    return true;
  }
  const int southLimit = gGame.mapLimits.south;
  // The Soviet side is held to the row but not to the size of the map.
  if (hq.y < kFirstMediterraneanRow || (hq.player != kSideSoviet && southLimit < kAfricanMapLimit)) return false;
  if (UnitIsAirHq(id) || hq.hq == kHqHighCommand || hq.hq == kHqArmyGroup) return true;
  return italian && hq.hq != kHqCorps && southLimit > kAfricanMapLimit;
}

}  // namespace qv
