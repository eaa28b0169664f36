#pragma once

// The battle tables of the Commander's Report.

namespace qv {

// Leaves the report for the combat screen of the battle record, with the pointer on its hex.
void GoToBattle(int battle);

}  // namespace qv
