// Leaders who lose their command: dismissed, executed or killed.
#include <algorithm>

#include "engine/random.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/log/messages.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/command/leader_selection.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

// The disgrace that a leader survives, by the kind of his unit, from a formation to an air base.
constexpr Array<int, kHqAirBase + 1> kToleratedDisgrace = {{0, 999'999, 100, 40, 20, 10}};

// Per mille, when the HQ is overrun.
constexpr int kDeathChanceInSupply = 150;
constexpr int kDeathChanceIsolated = 500;

// A leader who has no political credit left is shot.
void Disgrace(leader_s& leader, const unit_s& hq) {
  // The credit is lowered before it is tested, so a leader with 1 left is shot now, while one with
  // 2 is dismissed and keeps 1.
  if (leader.pol > 0) --leader.pol;
  // With his record wiped, a dismissed leader is judged afresh in a later command.
  leader.aWon = 0;
  leader.aLost = 0;

  const auto& suffix = ToeOf(hq).suffix;
  if (leader.pol == 0) {
    // A delay other than 0, like a credit of 0, bars him from being chosen again.
    leader.delay = kLeaderExecuted;
    ShowTimedMessage(u"%s %s commander ~ %s %s ~ is arrested and EXECUTED !!!", hq.name, suffix, leader.fname,
                     leader.name);
    AddGameEvent(LogCategory::Leader, u"%s %s commander %s %s is arrested and EXECUTED", hq.name, suffix, leader.fname,
                 leader.name);
  } else {
    ShowTimedMessage(u"%s %s commander ~ %s %s ~ is dismissed !!!", hq.name, suffix, leader.fname, leader.name);
    AddGameEvent(LogCategory::Leader, u"%s %s commander %s %s is dismissed", hq.name, suffix, leader.fname,
                 leader.name);
  }
}

// False when nobody can take his place.
bool Purge(LeaderId id) {
  // Read first, because AppointSuccessor cuts the old leader's link to his HQ.
  const UnitId hqId = LeaderCommand(id);
  // The successor comes before the punishment: if there is none, the failing leader keeps both his
  // post and his record. He cannot succeed himself, as only leaders without a command are
  // candidates.
  const LeaderId successorId = AppointSuccessor(hqId);
  if (successorId < 1) return false;

  const unit_s& hq = gUnits[hqId];
  Disgrace(gLeaders[id], hq);
  const leader_s& successor = gLeaders[successorId];
  ShowTimedMessage(u"%s %s ~ takes command of ~ %s %s !!!", successor.fname, successor.name, hq.name, ToeOf(hq).suffix);
  AddGameEvent(LogCategory::Leader, u"%s %s takes command of %s %s", successor.fname, successor.name, hq.name,
               ToeOf(hq).suffix);
  return true;
}

bool IsExemptFromPurges(UnitId hq) { return UnitNameContains(hq, "RHG Command"); }

bool IsAnswerable(LeaderId id, Side side) {
  const leader_s& leader = gLeaders[id];
  const bool nationPurges =
      side == kSideAxis ? leader.nat == kNationGermany || leader.nat == kNationItaly : leader.nat == kNationSovietUnion;
  const UnitId hq = LeaderCommand(id);
  // The contains test also protects HasFailed, which uses the same level as an index without
  // checking it.
  return nationPurges && leader.aLost >= 1 && hq > 0 && gUnits[hq].player == side &&
         kToleratedDisgrace.contains(gUnits[hq].hq) && !IsExemptFromPurges(hq);
}

std::int64_t DrawDisgrace(const leader_s& leader) {
  const int blame = leader.aLost - leader.aWon - 1 - 5 * leader.pol;
  // Soviet, 20 lost, 4 won, credit 1: blame is 20 - 4 - 1 - 5 = 10 and the draw adds up to 9 more.
  // Before 1942 that becomes 120 to 228, afterwards 30 to 57; for another nation it is 7 to 14.
  const std::int64_t disgrace = std::int64_t{blame} + RandomBelow(blame);
  if (leader.nat != kNationSovietUnion) return disgrace * 3 / 4;
  return disgrace * (gGame.year < 1942 ? 12 : 3);
}

bool HasFailed(LeaderId id, Side side) {
  const leader_s& leader = gLeaders[id];
  if (DrawDisgrace(leader) > kToleratedDisgrace[gUnits[leader.unit].hq]) return true;
  // A second way to fail, for Soviet leaders with lopsided records: with 1 battle won it takes at
  // least 11 lost. Political credit then works against the draw.
  return side == kSideSoviet && leader.aLost > 5 * (std::int64_t{leader.aWon} + 1) &&
         StreamRandom2(id, 12) > leader.pol;
}

// The larger the scenario's share of the war, the likelier.
bool WantsScapegoat(Side side) {
  if (side == kSideAxis && DateIsBefore(1941, 12, 15)) return false;
  // A usage of 100 gives a chance of 25 in 100.
  return RandomBelow(100) < gGame.productionUsage[side] / 4 && !DateIsBefore(1941, 7, 1);
}

// The blame falls on the lower HQs first.
LeaderId FindScapegoat(Side side) {
  LeaderId scapegoat = 0;
  // Starts far below zero because credit can make the blame negative: 3 lost, 2 won and credit 5
  // give -4 before weighting, and such a leader can still be picked.
  std::int64_t mostBlame = -99'999;
  for (LeaderId id : LeaderIds()) {
    const leader_s& leader = gLeaders[id];
    const bool ofSide = side == kSideSoviet ? leader.nat == kNationSovietUnion : leader.nat <= kNationSlovakia;
    const UnitId hq = LeaderCommand(id);
    const int level = gUnits[hq].hq;
    if (!ofSide || !IsHqLevel(level) || leader.aLost <= leader.aWon || IsExemptFromPurges(hq)) continue;
    // The cube of the level weighs a corps 64, an army 27, an army group 8 and a high command 1. A
    // net blame of 2 at a corps (128) thus outweighs 4 at an army (108).
    const std::int64_t blame = (std::int64_t{leader.aLost} - leader.pol - leader.aWon) * level * level * level;
    if (blame > mostBlame) {
      mostBlame = blame;
      scapegoat = id;
    }
  }
  return scapegoat;
}

}  // namespace

LeaderId AppointSuccessor(UnitId hq) {
  const LeaderId successor = ChooseLeaderForHq(hq);
  if (successor < 1) return 0;
  // HQ and leader point at each other, and LeaderCommand accepts a command only if both agree, so
  // the old link is cut before the new one is set. The contains test covers an HQ that had no
  // leader.
  if (const LeaderId old = gUnits[hq].leader; LeaderIds().contains(old)) gLeaders[old].unit = 0;
  gUnits[hq].leader = static_cast<std::int16_t>(successor);
  gLeaders[successor].unit = static_cast<std::int16_t>(hq);
  return successor;
}

void AnnounceLeaderKilled(LeaderId id, UnitId hq) {
  const leader_s& fallen = gLeaders[id];
  ShowTimedMessage(u"%s %s %s has been KILLED !!! ", RankTitle(LeaderRankNameIndex(id)), fallen.fname, fallen.name);
  AddGameEvent(LogCategory::Leader, u"%s %s commander %s %s has been KILLED in action", gUnits[hq].name,
               ToeOf(hq).suffix, fallen.fname, fallen.name);
}

std::u16string TakesCommandText(LeaderId id, int titleRow, UnitId hq) {
  return Format(u"%s %s %s takes command of %s %s", RankTitle(titleRow), gLeaders[id].fname, gLeaders[id].name,
                gUnits[hq].name, ToeOf(hq).suffix);
}

void LeaderPurgeCheck(Side side) {
  bool anyReplaced = false;
  for (LeaderId id : LeaderIds()) {
    // Purge stands last because it acts: it must run only for a leader who has failed. A successor
    // with a later id comes up in this same loop, already in his new post.
    if (IsAnswerable(id, side) && HasFailed(id, side) && Purge(id)) anyReplaced = true;
  }
  if (anyReplaced || !WantsScapegoat(side)) return;
  // A scapegoat is sought only if the loop replaced nobody, and he too stays if no successor is
  // found.
  if (const LeaderId scapegoat = FindScapegoat(side); scapegoat > 0) Purge(scapegoat);
}

void LeaderKilledCheck(UnitId hqId) {
  const unit_s& hq = gUnits[hqId];
  if (!IsHqLevel(hq.hq)) return;
  if (StreamRandom1(hqId, 1000) >= (hq.inSupply != 0 ? kDeathChanceInSupply : kDeathChanceIsolated)) return;
  // Copied now, since AppointSuccessor overwrites hq.leader.
  const LeaderId fallenId = hq.leader;
  const LeaderId successorId = AppointSuccessor(hqId);
  // Without a successor the leader survives, whatever the roll said.
  if (successorId < 1) return;

  // Covers an HQ that had no leader, and one whose leader's own record did not point back to it,
  // so that he could be chosen as his own successor.
  if (LeaderIds().contains(fallenId) && fallenId != successorId) {
    leader_s& fallen = gLeaders[fallenId];
    fallen.delay = kLeaderKilled;
    fallen.pol = 0;
    AnnounceLeaderKilled(fallenId, hqId);
  }

  ShowTimedMessage(TakesCommandText(successorId, LeaderRankNameIndex(successorId), hqId));
  // The log gets the bare rank as its row, which shows stars, while the message above shows the
  // national title.
  AddGameEvent(LogCategory::Leader,
               TakesCommandText(successorId, std::min<int>(gLeaders[successorId].rank, kHighestRank), hqId));
}

}  // namespace qv
