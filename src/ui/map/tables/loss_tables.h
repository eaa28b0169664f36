#pragma once

#include "engine/gfx/geometry.h"
#include "engine/gui/element_list.h"
#include "game/data/stat_counters.h"

// The three tabs of the loss display. Each adds its rows to `list`, on the left, and its totals to the panel.

namespace qv {

inline constexpr int kLossListTop = 80;
inline constexpr int kLossListRight = 550;
inline constexpr int kLossTotalsX = 610;

// The phase to which the "Current Turn" figures are restricted: a slot of the turn's statistics.
inline int gLossesPhaseFilter = kAllStatSlots;

void ShowGroundLossesTable(EngGui& list, int lineHeight);
void ShowAirLossesTable(EngGui& list, int lineHeight);
void ShowDestroyedUnitsTable(EngGui& list, int lineHeight);

// A line across the list, in the colour of the side to move.
void AddLossListRule(int left, int y);

}  // namespace qv
