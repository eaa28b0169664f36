#pragma once

#include <span>

#include "game/data/ids.h"

// What the editor's functions panel does to the air groups that the Commander's Report has selected, besides the
// experience, fatigue and morale edits of game/air/air_group_edits.h, whose values and variation it shares.

namespace qv {

// The shares of its full size that a rebuilt group gets as ready, damaged and reserve planes, in percent.
inline int gAirSetReadyPct = 0;
inline int gAirSetDamagedPct = 0;
inline int gAirSetReservePct = 0;

// Whether a rebuild leaves the groups without planes, so that the editor should ask first.
bool AirGroupRebuildClearsPlanes();

// Gives each group its planes afresh, by the shares of its full size, then its morale, and its pilots' fatigue and
// experience, all varied by the editor's variation.
void RebuildAirGroups(std::span<const AirGroupId> groups);

}  // namespace qv
