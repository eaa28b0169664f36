// The titles of leaders. Rows 0 to 5 are bare stars.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

struct leader_s;

inline constexpr int kHighestRank = 5;

// The rank that an HQ of the level calls for: 1 for a corps, up to 4 for a high command.
constexpr int RankNeededAtLevel(int level) { return kHighestRank - level; }
// The leader's rank, also where the record holds it as a row of an older table of titles.
int PlainRank(const leader_s& leader);
bool IsAirForceLeader(const leader_s& leader);

// The row of the leader's title: for his rank, or with 1 to 4 for that promotion when it is higher.
int LeaderRankNameIndex(LeaderId leader, int promotion = 0);
std::string_view RankTitle(int row);
std::string_view RankAbbreviation(int row);

}  // namespace qv
