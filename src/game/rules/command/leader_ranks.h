// The titles of leaders. Rows 0 to 5 are bare stars.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// The row of the leader's title: for his rank, or with 1 to 4 for that promotion when it is higher.
int LeaderRankNameIndex(LeaderId leader, int promotion = 0);
std::string_view RankTitle(int row);
std::string_view RankAbbreviation(int row);

}  // namespace qv
