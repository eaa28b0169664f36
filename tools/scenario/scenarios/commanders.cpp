/*
 * Ties an HQ and its leader together in both records, the HQ's leader and the leader's unit. A
 * leader whose unit is 0 is free, so every appointment shrinks the choice for the next HQ and the
 * order of the calls matters.
 */
#include "scenario/scenarios/commanders.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "game/data/dates.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"

namespace qv {
namespace {

int ServiceOf(const unit_s& hq) {
  if (hq.hq == kHqNavalTaskForce) return kServiceNavy;
  return hq.airHq ? kServiceAir : kServiceGround;
}

// Rank 1 suits a corps, and each level above it one more.
int RankFor(const unit_s& hq) { return std::max(1, kHqCorps + 1 - hq.hq); }

// HQ codes fall as the level rises. Above an army the leader needs a reach of as many levels as
// lie between, and nowhere less than kMaxCommandArmy.
bool CanCommand(const leader_s& leader, const unit_s& hq) {
  const int reach = std::max(kMaxCommandArmy, kHqArmy - hq.hq);
  return leader.unit == 0 && leader.nat == hq.nat && leader.special == ServiceOf(hq) && leader.maxCmd >= reach &&
         YearMonthReached(leader.availMonth, leader.availYear);
}

LeaderId FindOfficer(const Content& content, const Row& row, const unit_s& hq) {
  LeaderId best = 0;
  int closest = INT_MAX;
  // Starts at the invented leaders, so the ones before them get a command only when a row names
  // them.
  for (LeaderId id : IdRange(content.firstInventedLeader, kLeaderSlots)) {
    const int gap = std::abs(gLeaders[id].rank - RankFor(hq));
    // Only a smaller gap replaces the best so far, so the lowest id wins a tie. For rank 3,
    // officers of rank 1, 4 and 2 have gaps of 2, 1 and 1, and the second is chosen.
    if (gap >= closest || !CanCommand(gLeaders[id], hq)) continue;
    best = id;
    closest = gap;
  }
  if (best == 0) row.Fail("officers.txt has nobody left for this command");
  return best;
}

}  // namespace

void AppointCommander(const Content& content, const Row& row, UnitId id) {
  unit_s& hq = gUnits[id];
  if (!row.Has("leader") && hq.delay > 0) return;
  const LeaderId leader = row.Has("leader") ? row.Id("leader", content.leaders) : FindOfficer(content, row, hq);
  // These two checks matter for a leader named by the row; FindOfficer has already seen to both.
  if (gLeaders[leader].unit != 0) row.Fail("this leader has a command already");
  if (gLeaders[leader].nat != hq.nat) row.Fail("this leader is of another nation");
  hq.leader = leader;
  gLeaders[leader].unit = id;
}

}  // namespace qv
