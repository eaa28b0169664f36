// Careers of leaders. Every change is logged.
#pragma once

#include <string>

#include "game/data/ids.h"

namespace qv {

// Promotes the side's successful leaders.
void LeaderPromotionCheck(Side side);
// Raises ratings of the side's successful leaders.
void LeaderRatingImprovements(Side side);
// Dismisses or executes the side's failing leaders and appoints their successors.
void LeaderPurgeCheck(Side side);
// Puts the best free leader in charge and returns him; 0, with nothing changed, when there is none.
LeaderId AppointSuccessor(UnitId hq);
// Rolls whether the leader of an overrun HQ is killed, and replaces him.
void LeaderKilledCheck(UnitId hq);
// Rolls which ratings a leader loses on being appointed above his rank.
void LeaderRatingReductions(LeaderId leader);

// Tells the player and the log that the HQ's leader has fallen.
void AnnounceLeaderKilled(LeaderId leader, UnitId hq);
// The announcement of a new commander, under the title in that row.
std::u16string TakesCommandText(LeaderId leader, int titleRow, UnitId hq);

}  // namespace qv
