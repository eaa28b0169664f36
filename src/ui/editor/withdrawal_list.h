#pragma once

// The withdrawal list: a read-only overview of the units' arrivals, renames and withdrawals, opened from the units
// editor, which a unit's name leads back to.

namespace qv {

void RegisterWithdrawalListWindow();

}  // namespace qv
