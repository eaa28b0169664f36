#pragma once

#include "game/data/ids.h"

namespace qv {

struct factory_s;

// The list of the side's factories, grouped by kind and product, down the right edge of the map.
void BuildFactoryPanel();
void DrawFactoryPanel();
// Whether the list's filters let the factory through; while the list is up, the map draws only those.
bool MatchesFactoryFilters(const factory_s& factory);
// Over the factories in the side's cities: for 0 to 2 the pending moves, type changes or size changes; for 3 the
// factories without any change plus the changes that are done.
int CountFactoryChanges(Side side, int index);
// Back to the groups and filters that a game starts with.
void ResetFactoryPanel();

}  // namespace qv
