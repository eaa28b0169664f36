// The price of a step, in move points.
#pragma once

#include <optional>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

class EnemyZones;
class RememberedZones;
struct HexRecords;
struct hexUnitList_s;

// The cost of a step that may not be made.
inline constexpr int kImpassableCost = 999;

// The slots from here on are kept for the stand-in units of searches.
inline constexpr UnitId kFirstScratchUnit = 16'380;
// Never a real unit: the supply trace prices its steps as those of a motorized unit in this slot.
inline constexpr UnitId kSupplyPseudoUnit = 16'382;
// Nor is this: the freight trucks, by which long routes are priced too.
inline constexpr UnitId kTruckPseudoUnit = 16'381;

// Ordered: everything below Impassable can be crossed.
enum class RiverClass { None, Minor, Major, Impassable };

// kMoveClassMotorized or kMoveClassFoot.
int UnitMoveClass(UnitId unit);
// The table cost of a terrain with the hex's roads; mountain troops on foot pay less in mountains.
int TerrainMoveCostForUnit(int terrain, int moveClass, UnitId unit, Hex hex);
// The planners' cost of a hex: terrain and interdiction, fourfold along the front. A class below 1 counts as 1.
int TerrainMoveCost(Side side, int moveClass, Hex hex);
// What the ground condition adds.
int WeatherMoveCost(int moveClass, Hex hex);
// What the air interdiction of the side's enemy adds.
int InterdictionMoveCost(Hex hex, Side side, int moveClass);

// The river on the hexside that leads from `from` in `direction` to `to`; none where it is frozen.
RiverClass HexsideRiverClass(int direction, Hex from, Hex to);
// What crossing the river between two neighbours adds. Unit 0 is a motorized unit of the side to move.
int MoveCostBetweenHexes(UnitId unit, Hex from, Hex to);
// The same for a unit of that side and move class, with `sideToMove` to move.
int MoveCostBetweenHexes(Side side, int moveClass, Hex from, Hex to, Side sideToMove);
// What the river adds to the unit's attack on a neighbouring hex.
int HexsideMoveCost(UnitId unit, Hex target);
// What enemy territory or an enemy zone of control adds, by the unit's morale. The hexes matter on the opening turn.
int ZocMovePenalty(UnitId unit, Hex from = {}, Hex to = {});
// The same with `sideToMove` to move.
int ZocMovePenalty(UnitId unit, Side sideToMove, Hex from = {}, Hex to = {});
// True on the opening turn, with `sideToMove` to move, for a German unit with enough points left to ignore zones of
// control.
bool IsOpeningTurnFreeMover(UnitId unit, Side sideToMove);

// The whole cost of entering `to` from `from`, by default the unit's hex; kImpassableCost when it may not.
int UnitMoveCostFrom(UnitId unit, Hex to, bool adjacentOnly, std::optional<Hex> from = {});
int UnitMoveCostToHex(UnitId unit, Hex to, bool adjacentOnly);
// The same for a neighbour, with the zones of control of the unit's enemy that a run of its searches has learnt.
int UnitMoveCostFrom(UnitId unit, Hex to, Hex from, RememberedZones& zones);
// Whom a flood prices the supply pseudo-unit's steps for: the side that it traces, and the side to move as the flood
// sees it. They are given rather than read from the pseudo-unit and the game, so that a flood relies on neither.
struct SupplyFloodSides {
  Side side;
  Side sideToMove;
};
// The same for the supply pseudo-unit, in a flood that keeps the zones of that unit's enemy at hand.
int SupplyMoveCost(Hex from, Hex to, SupplyFloodSides sides, EnemyZones& zones);
int SupplyMoveCost(Hex from, Hex to, const HexRecords& source, const HexRecords& target, SupplyFloodSides sides,
                   EnemyZones& zones);
// The least that SupplyMoveCost can come to for a step into a hex from any of its neighbours, worked out from the
// records of that hex alone, so that a flood can leave out the steps that could not lower a trace even at that price.
// It reads the supply pseudo-unit once, as the flood has set it up.
class SupplyMoveCostFloor {
 public:
  explicit SupplyMoveCostFloor(Side side);

  // In move points. Only 1 while the hex's ground condition is not known: working it out caches it in the hex, and
  // that is left to the price itself.
  int Into(Hex hex, const HexRecords& records) const;

 private:
  Side side_;
  int moveClass_;
  bool isSkier_;
};
// A step's price in move points, as SupplyMoveCost gives it, and SupplyMoveCostFloor::Into for the hex entered where
// the price has worked out what that rests on; 0 where it has not.
struct SupplyStepPrice {
  int movePoints;
  int floorInto;
};
// SupplyMoveCost, step after step of one flood. What the price asks of the supply pseudo-unit is read once, as the
// flood has set it up, and the common step, onto the side's own land that is free of units, mountains and the enemy's
// zones of control, is priced without the terms that only other steps need; the floor of the hex entered comes with
// it. Every other step is priced by SupplyMoveCost.
class SupplyMovePricing {
 public:
  SupplyMovePricing(EnemyZones& zones, SupplyFloodSides sides);

  SupplyStepPrice Price(Hex from, Hex to, const HexRecords& source, const HexRecords& target) const;

 private:
  EnemyZones& zones_;
  SupplyFloodSides sides_;
  Side side_;
  Side enemy_;
  int moveClass_;
  int terrainMoveClass_;  // the class by which the terrain table prices the unit
  bool isSkier_;
  bool isHq_;
};
// The reverse step: entering `to`, by default the unit's hex, from `from`.
int UnitMoveCostInto(UnitId unit, Hex from, bool adjacentOnly, std::optional<Hex> to = {});
// The same, with the zones of control of the unit's enemy that a run of its searches has learnt.
int UnitMoveCostInto(UnitId unit, Hex from, Hex to, RememberedZones& zones);
// The highest such cost among the selected of a list's first three units.
int StackMoveCost(const hexUnitList_s& stack, Hex to, bool adjacentOnly, std::optional<Hex> from = {});
int StackMoveCostInto(const hexUnitList_s& stack, Hex from, bool adjacentOnly, std::optional<Hex> to = {});

// Adds traffic to the hex's rail, up to 65,000. A negative amount is ignored.
void AddRailUsage(Hex hex, int amount);

}  // namespace qv
