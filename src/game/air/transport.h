#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Whether a unit's type name marks it as able to drop from the air.
bool IsAirborneUnit(UnitId unit);
// Whether the map is in air transport planning and free for input.
bool InAirTransportMode();

// Fills the plan table, whose origin and destination are set, with the groups that can fly `cargo` (0: freight).
void SelectMissionAirGroups(UnitId cargo = 0);
// Flies or drops `cargo` (0: one of the selected stack) to a hex. Tells the player why when it cannot.
bool ExecuteAirTransport(Hex target, UnitId cargo = 0);
// Where a freight flight's load comes from: the depot at the plan's pick-up, or what was loaded before the call.
enum class AirFreight { AtPickup, Aboard };

// Flies freight to a hex with the plan table's marked groups; `repeat` goes on while they have ready aircraft and,
// loading at the pick-up, while its depot has freight to give.
bool ExecuteAirSupply(Hex target, bool repeat = false, AirFreight freight = AirFreight::AtPickup);
// Plans the transfer of the selected air groups to the selection's destination.
void TransferAirGroups();

}  // namespace qv
