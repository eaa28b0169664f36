#pragma once

#include "game/data/ids.h"

// The leaders editor: one leader record at a time, gEditLeader, with the list of all leader slots beside it; and the
// leader picker, through which the units editor gives its unit a leader.

namespace qv {

// Registers the leaders editor and the leader picker.
void RegisterLeadersEditorWindows();

// The leader-unit link as the picker makes it: the leader leaves the unit he commanded, the unit's old leader leaves
// it, and the two point at each other. `leader` 0 only takes the unit's leader away.
void GiveUnitLeader(UnitId unit, LeaderId leader);

// The rules of the leader fields that check what was typed. Each answers whether the answer was stored.
// A rank is stored as its low byte, then held to 1 to 5.
void SetLeaderRank(LeaderId leader, int typed);
// An availability date: both stored only for 1939 to 1945 and a month 1 to 12.
bool FitsAvailability(int year, int month);
// A promotion date: 1941 to 1945, a month 1 to 12 and a day of that month.
bool FitsPromotionMonth(int year, int month);
bool FitsPromotionDay(int year, int month, int day);

}  // namespace qv
