#pragma once

#include "game/data/dates.h"
#include "game/data/ids.h"
#include "game/data/table.h"

// The factories and city owners of every scenario are those of the campaign's opening date, with dated schedules. A
// scenario that begins later replays the weeks between.

namespace qv {

inline constexpr Date kCampaignOpeningDate{1941, 6, 22};

// What the captures of the latest replay did to the population.
struct CatchUpTotals {
  Array<int, 40> manpowerLost{};  // by the nation of the city
  int populationEvacuated = 0;
};
extern CatchUpTotals gCatchUpTotals;

// Replays up to the game's date, then rewrites the cities' factory slots.
void CatchUpWithScenarioDate();
// Carries out the due changes of a side's factories, moves them on from products that have ended, and repairs them.
void AdvanceSideFactoriesOneWeek(Side side);
// Applies the changes of owner that are dated after `after` and have been reached.
void ApplyDueCityOwnerChanges(Date after);
// Wrecks or damages the factories of a city that changes hands; `captured` when it falls to its nation's enemy.
// Answers the slot of the last one, or -1.
int ApplyCityCaptureToFactories(CityId city, Side newOwner, bool captured);

}  // namespace qv
