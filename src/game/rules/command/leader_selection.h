// Which leader suits which HQ.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The rating that matters most to an HQ.
enum class LeaderRole { Infantry, Armor, Air, General };

// The cost of a leader whose rank rules him out.
inline constexpr int kLeaderNotSelectable = 9999;

// The unit that the leader commands: the one that he names and that names him. 0 when he is free.
UnitId LeaderCommand(LeaderId leader);

// The best free leader for the HQ, promoted if he is a rank short, or 0. The caller links the two.
LeaderId ChooseLeaderForHq(UnitId hq);
LeaderRole LeaderRoleForHq(UnitId hq, int neededRank);
// True when the leader's service and highest command allow him the HQ.
bool LeaderEligibleForHq(LeaderId leader, UnitId hq);
// How well the leader fits the HQ, up to 200; 0 when he may not have it.
int LeaderSuitabilityScore(LeaderId leader, UnitId hq);
// The extra admin points for appointing a leader of too low a rank, or kLeaderNotSelectable.
int LeaderRankCommandPenalty(LeaderId leader, UnitId hq);
// True when the HQ may be led by a leader of another nation.
bool HqMayHaveForeignLeader(UnitId hq);

}  // namespace qv
