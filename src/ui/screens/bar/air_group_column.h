#pragma once

#include <string_view>

#include "game/data/ids.h"

// The column of an air operational group's list in which the player chooses what to see.

namespace qv {

enum class AirGroupColumn { Experience, Morale, Fatigue, ToeSize, Pilots, Kills, Travelled, Count };

inline AirGroupColumn gAirGroupColumnKind = AirGroupColumn::Experience;

std::u16string_view AirGroupColumnCaption();
int AirGroupColumnValue(AirGroupId group);
// Both wrap round, and rebuild the map.
void PreviousAirGroupColumn();
void NextAirGroupColumn();

}  // namespace qv
