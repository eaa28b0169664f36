#pragma once

#include <string>

#include "game/data/ids.h"

// The Leader tab of the Commander's Report: the side's leaders with their ratings, commands and fates.

namespace qv {

// The kind of HQ that a leader commands, for the "HQ Types" filter: 0 none, 1 an air HQ, 2 construction, 3 high
// command, 4 army group or front, 5 army, 6 corps, 7 anything else.
int LeaderHqType(UnitId unit);
std::u16string FormatLeaderHqType(int type);
// A click on a leader's name: leaves the report and shows his HQ on the map, or the side's highest HQ.
int ShowLeaderOnMap(int leader);

}  // namespace qv
