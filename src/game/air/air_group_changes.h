// Renaming, evacuating and writing off air groups.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// Names the group by the lowest free number and the designation, such as "5 GIAD".
void RenameAirGroup(AirGroupId group, std::string_view designation);
// Flies what can fly from a lost base to the nearest safe one; the other aircraft are lost.
void RelocateAirGroup(AirGroupId group);
// The group loses all its aircraft and some pilots, and returns empty in four turns.
void DestroyAirGroupPlanes(AirGroupId group);
// Deletes the air directives whose air HQ is gone or unfit.
void RemoveInvalidAirHqRecords();

}  // namespace qv
