// The units of a hex.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

struct hexUnitList_s;

// Each List function returns how many it found and, when `out` is given, fills it: every flag set, except by
// ListUnitsInHex. For a hex off the grid it returns 0 and leaves `out` alone.

// Relative to the side to move. Any but All rewrites the `player` of the units it tests from their nation, except
// in the two visibility lists.
enum class SideFilter { All, Current, Other };
enum class ScanFilter { All, Current, Other, Axis, Soviet };

// Every unit of the hex, with its flag clear.
int ListUnitsInHex(Hex hex, SideFilter filter = SideFilter::All, hexUnitList_s* out = nullptr);
// The units of one side.
int ListSideUnitsInHex(Hex hex, Side side, hexUnitList_s* out = nullptr);
// The combat units fit to fight: neither empty, routed nor spent.
int ListCombatUnitsInHex(Hex hex, SideFilter filter = SideFilter::All, hexUnitList_s* out = nullptr);
// The first of them, of whichever side; 0 when there is none.
UnitId FirstCombatUnitInHex(Hex hex);
// The side's combat units fit to fight and not at sea. City forts always count, other forts only when asked for.
int ListSideCombatUnitsInHex(Hex hex, Side side, hexUnitList_s* out = nullptr, bool includeForts = true);
// True when that list, forts included, is not empty.
bool HexHasSideCombatUnit(Hex hex, Side side);
// The combat units fit to fight that are in supply.
int ListInSupplyUnitsInHex(Hex hex, SideFilter filter, hexUnitList_s* out = nullptr);
// The units that the side to move can see: detected and not hidden.
int ListVisibleUnitsInHex(Hex hex, SideFilter filter, hexUnitList_s* out = nullptr);
// The units not hidden from the side to move, detected or not.
int ListUnhiddenUnitsInHex(Hex hex, SideFilter filter, hexUnitList_s* out = nullptr);
// The units whose own position is the hex, in id order, linked into its chain or not. Always rewrites `player`.
int ListUnitsAtHexByScan(Hex hex, ScanFilter filter, hexUnitList_s* out = nullptr);

// The air base unit of the hex's city, when the side holds that. Always writes `out`.
int ListAirBaseUnitInHex(Hex hex, Side side, hexUnitList_s* out = nullptr);
// That air base unit, or 0.
UnitId FriendlyAirBaseAt(Hex hex, Side side);
// The selected air groups when there are any, else those present at the side's air base on the hex.
int ListAirGroupsAtBaseInHex(Hex hex, Side side, hexUnitList_s* out = nullptr);
// The air groups present at the side's air base on the hex, if it is detected or the side is to move.
int ListAirGroupsAtHexBase(Hex hex, Side side, hexUnitList_s* out = nullptr);

// Adds the units that `destination` lacks, then flags those still able to attack deliberately. Returns its new count.
int MergeHexUnitLists(const hexUnitList_s& source, hexUnitList_s& destination);
// The side of the first listed unit.
Side StackSide(const hexUnitList_s& stack);
// Every listed unit stops being hidden and gains a detection level.
void RevealListedUnits(const hexUnitList_s& list);

// True when a fort or a city fort stands in the hex.
bool HexHasObType20OrClass6Unit(Hex hex);
bool HexHasNation5Unit(Hex hex);

}  // namespace qv
