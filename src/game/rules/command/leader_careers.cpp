// Promotions, and ratings gained and lost.
#include <string_view>

#include "engine/random.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/command/leader_selection.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

constexpr int kFirstCareerTurn = 2;

template <class T>
using ByHqLevel = Array<T, 4, kHqHighCommand>;
// Both tables run from high command down to corps: the higher the HQ, the harder it is to gain
// anything there.
constexpr ByHqLevel<int> kPromotionHurdle = {{3000, 650, 150, 110}};
constexpr ByHqLevel<int> kImprovementHurdle = {{10000, 2800, 900, 400}};

enum class LearntAt { AnyHq, GroundHq, AirHq };

// Ties a rating's field to the name shown in the log. The cap and the place of learning matter
// only for improvements; the table of reductions leaves them at their defaults.
struct Skill {
  std::string_view name;
  std::uint8_t leader_s::*rating;
  int cap = 0;
  LearntAt where = LearntAt::AnyHq;
};

constexpr Skill kImprovableSkills[] = {
    {"admin", &leader_s::admin, 6},
    {"initiative", &leader_s::initiative, 6},
    {"political", &leader_s::pol, 8},
    {"mech", &leader_s::armor, 6, LearntAt::GroundHq},
    {"infantry", &leader_s::land, 6, LearntAt::GroundHq},
    {"air", &leader_s::air, 6, LearntAt::AirHq},
    {"morale", &leader_s::morale, 8},
};

// The order counts: a loss early in the list makes the later ones less likely.
constexpr Skill kReducibleSkills[] = {
    {"admin", &leader_s::admin},   {"Political", &leader_s::pol}, {"initiative", &leader_s::initiative},
    {"mech", &leader_s::armor},    {"infantry", &leader_s::land}, {"air", &leader_s::air},
    {"morale", &leader_s::morale},
};

bool IsGermanOrItalian(const leader_s& leader) { return leader.nat == kNationGermany || leader.nat == kNationItaly; }

// The HQ of level 1 to 4 that the leader commands for the side, or 0.
UnitId HqCommandedFor(LeaderId id, Side side) {
  const UnitId hq = LeaderCommand(id);
  // A leader whose nation is on another side yields 0, so a check for one side passes over the
  // other's leaders.
  return IsHqLevel(gUnits[hq].hq) && NationSide(gLeaders[id].nat) == side ? hq : 0;
}

// With aWon at 3 and aLost at 1 this gives 6.
int BattleRecord(const leader_s& leader) { return 2 * leader.aWon - leader.aLost + 1; }

bool HasRoomToRise(const leader_s& leader, const unit_s& hq) {
  constexpr int kHighestCorpsCommanderRank = 3;
  if (hq.x < 1 || hq.frozen != 0 || leader.rank >= kHighestRank) return false;
  // Rank 3 is the ceiling while leading a corps, or a Soviet army; to rise further the leader
  // needs a higher HQ.
  const bool leadsLowestHq = hq.hq == kHqCorps || (hq.hq == kHqArmy && leader.nat == kNationSovietUnion);
  return leader.rank != kHighestCorpsCommanderRank || !leadsLowestHq;
}

bool EarnsPromotion(const leader_s& leader, const unit_s& hq) {
  // A pol of 7 and a battle record of 7 give a merit of 42; the standing is then 21 plus a roll on
  // 42.
  const int merit = 5 * (leader.pol % 10) + BattleRecord(leader);
  const int standing = RandomFromOne(merit) + merit / 2;
  // The roll above comes first, so even a leader without room to rise uses it up. Moving this test
  // would change the sequence of random numbers.
  if (!HasRoomToRise(leader, hq)) return false;

  const int hurdle = kPromotionHurdle[hq.hq];
  const int claim = standing + RandomFromOne(standing);
  return claim > hurdle + RandomFromOne(hurdle);
}

void Promote(LeaderId id, const unit_s& hq) {
  leader_s& leader = gLeaders[id];
  ++leader.rank;
  // With the record cleared, the leader needs at least two new wins before LeaderPromotionCheck
  // considers another promotion.
  leader.aWon = 0;
  leader.aLost = 0;
  AddGameEvent(LogCategory::Leader, u"%s %s commander ~ %s %s ~ is promoted to %s (from %s to %s)!!!", hq.name,
               ToeOf(hq).suffix, leader.fname, leader.name, RankTitle(LeaderRankNameIndex(id)),
               RankTitle(leader.rank - 1), RankTitle(leader.rank));
}

void ImproveRatings(LeaderId id, UnitId hq) {
  leader_s& leader = gLeaders[id];
  const int experience = RandomFromOne(BattleRecord(leader));
  const LearntAt outOfReach = UnitIsAirHq(hq) ? LearntAt::GroundHq : LearntAt::AirHq;
  for (const Skill& skill : kImprovableSkills) {
    std::uint8_t& rating = leader.*skill.rating;
    // A rating of 0 never improves. An air HQ teaches no ground skills, and a ground HQ no air
    // skill.
    if (rating == 0 || skill.where == outOfReach) continue;
    const int lesson = RandomFromOne(experience);
    // The hurdle grows with the rating: at a corps, the step from 5 to 6 is rolled on 5 * 400 =
    // 2000. The cap is tested after the rolls, so a rating at its cap still uses them.
    if (lesson <= RandomFromOne(rating * kImprovementHurdle[gUnits[hq].hq]) || rating >= skill.cap) continue;
    ++rating;
    AddGameEvent(LogCategory::Leader, u"%s %s %s %s rating improves to %d", RankAbbreviation(LeaderRankNameIndex(id)),
                 leader.fname, leader.name, skill.name, int{rating});
  }
}

}  // namespace

// Germans and Italians are passed over here, whatever their record.
void LeaderPromotionCheck(Side side) {
  if (gGame.turn < kFirstCareerTurn) return;
  for (LeaderId id : LeaderIds()) {
    const leader_s& leader = gLeaders[id];
    if (leader.aWon <= 1 || IsGermanOrItalian(leader)) continue;
    const UnitId hq = HqCommandedFor(id, side);
    if (hq > 0 && EarnsPromotion(leader, gUnits[hq])) Promote(id, gUnits[hq]);
  }
}

void LeaderRatingImprovements(Side side) {
  if (gGame.turn < kFirstCareerTurn) return;
  for (LeaderId id : LeaderIds()) {
    // The leaders of the Axis minors never improve.
    if (gLeaders[id].nat <= kNationBulgaria && !IsGermanOrItalian(gLeaders[id])) continue;
    if (const UnitId hq = HqCommandedFor(id, side); hq > 0) ImproveRatings(id, hq);
  }
}

void LeaderRatingReductions(LeaderId id) {
  constexpr int kLowestReducedRating = 2;
  // Each rating lost makes the next loss less likely.
  constexpr int kRangeGrowth = 5;

  leader_s& leader = gLeaders[id];
  int range = 30;
  for (const Skill& skill : kReducibleSkills) {
    std::uint8_t& rating = leader.*skill.rating;
    // A rating falls when the roll is below it, so a high one is more at risk than a low one. A
    // rating of 2 or less stays, though its roll is still drawn.
    if (StreamRandom2(id, range) >= rating || rating <= kLowestReducedRating) continue;
    --rating;
    range += kRangeGrowth;
    AddGameEvent(LogCategory::Leader, u"%s %s %s rating is reduced to %d", leader.fname, leader.name, skill.name,
                 int{rating});
  }
}

}  // namespace qv
