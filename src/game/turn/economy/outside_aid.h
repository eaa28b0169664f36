#pragma once

// Men and material that come from outside a side's own economy.

namespace qv {

// Adds the year's weekly ration to the Soviet pools.
void DeliverLendLease();
// Feeds the hiwi pool from occupied cities and prisoners, and swaps hiwis into German units.
void RecruitHiwis();

}  // namespace qv
