// The Soviet air commands that follow no front, and the moves of sub-commands between air commands.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Places the HQs of the Soviet long-range, fleet and air-defence commands and of the military districts' air
// commands, ties them to their front records and fills them. Nothing for the Axis side.
void SetupSovietSpecialAirCommands();
// Fills a special command with sub-commands of its kind and with the fitting groups, based near its HQ; `kind` is
// also the aircraft class of the one reserve group it may take.
void FillSovietSpecialCommand(AirDivId aog, UnitId hq, int kind);
// Bases each PVO fighter corps at the first of its cities that is safe and has a free air base.
void PlacePVOAirCorps();
// Lets each Soviet "Air Command" follow the front HQ it is named for.
void LinkSovietAirCommandsToArmies();
// Moves the smallest fitting low-level AOG under `parent` (a German designation by `type` 1 to 6, or command kind
// -type) under `aog` and bases its groups near it. The Soviet side to move uses MoveSovietSubCommandToAirDiv.
void MoveSubCommandToAirDiv(AirDivId parent, AirDivId aog, int type, bool heavy, bool night, int maxAircraft);
// The same by Soviet designations, choosing the one with the fewest groups.
void MoveSovietSubCommandToAirDiv(AirDivId parent, AirDivId aog, int type, bool heavy, bool night);

}  // namespace qv
