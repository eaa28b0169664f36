#pragma once

#include <span>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The turns that a move between two boxes takes; box 0 is the map.
int TheaterBoxTransferTurns(BoxId from, BoxId to);
// The same for a unit: at least 1.
int UnitBoxTransferTurns(BoxId from, BoxId to);
// The same for an air group: half, but at least 1.
int AirGroupBoxTransferTurns(BoxId from, BoxId to);
// Whether units from the reserve of the side in play arrive in this hex.
bool IsReserveArrivalHex(Hex hex);
// Whether a unit may leave the theatre box that it is in.
bool IsUnitFreeInTheaterBox(UnitId unit);

// Why the player may not send a unit or an air group out of its box.
enum class TransferBar { None, GameOptions, Locked, LowDefense, JustArrived };

struct TransferOptions {
  TransferBar bar = TransferBar::None;
  std::vector<int> lowDefenses;  // the kinds of defence that would fall short without it
  std::vector<BoxId> destinations;
};

// Where the player may send one that stands in a box.
TransferOptions UnitTransferOptions(UnitId unit);
TransferOptions AirGroupTransferOptions(AirGroupId group);

// Sends a unit to a box. `keepSchedule` keeps its withdrawals on any move to or from a reserve box.
void SetUnitTransfer(UnitId unit, BoxId to, bool keepSchedule, bool rebuildStacks);
// Sends those of the units that may go there, from the map or the reserve, and answers how many they were.
int TransferUnitsToBox(std::span<const UnitId> units, BoxId to);
// Sends an air group from its box to another.
void SetAirGroupTransfer(AirGroupId group, BoxId to);
// Asks the player, then sends an Axis unit to the West Front for admin points; false when it stays.
bool SendUnitToWestFront(UnitId unit);

// Makes a box stand for a map region, in place of any other; box 0 gives the region back to the map.
void AssignRegionToBox(RegionId region, BoxId to);

}  // namespace qv
