#pragma once

#include <string>
#include <vector>

#include "game/data/ids.h"

// The scenario's scheduled unit changes, unit by unit: arrivals, renames and withdrawals, turn by turn up to the
// scenario's last turn.

namespace qv {

struct ScheduleLine {
  UnitId unit = 0;       // the unit that the line is about
  bool heading = false;  // the unit's own line: `target` is its name, `what` where it starts, if in a box
  int turn = 0;          // shown when above 0
  std::u16string what;
  std::u16string target;
};

// The lines for the units of `side` (0 for both), by nation 1 to 39 and then by unit id.
std::vector<ScheduleLine> WithdrawalScheduleLines(int side);

// Sets every unit's pending withdrawal to none; the schedules themselves stay.
void ClearAllWithdrawals();

}  // namespace qv
