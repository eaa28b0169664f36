#pragma once

// The steps that all ways of raising a unit have in common.

#include <cstdint>
#include <string>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

struct BuildQuota;
struct unit_s;

// Higher values of unit_s::inSupply mark a unit that is cut off from the network.
inline constexpr int kLongestSupplyLine = 100;

// The first slot from `first` on that is empty or may be taken over; 0 when there is none.
UnitId FindReusableUnitSlot(UnitId first);
// Wipes the slot and all that is remembered of its last holder, and starts a combat unit in it.
unit_s& StartUnitRecord(UnitId slot, Side side, NationId nation, ToeId toe);

// Draws the morale of fresh troops: the nation's, scaled by the side's morale level, from 20 to `highest`.
std::int16_t DrawRecruitMorale(NationId nation, Side side, int highest = 50);
// What a new ski unit adds to that; 0 for any other.
int SkiMoraleBonus(UnitId unit);

// Starts a unit on the hex, or in its side's reserve box for a column below 1, with recruits' morale and no elements.
unit_s& RaiseUnitAt(UnitId slot, Hex hex, Side side, NationId nation, ToeId toe);
// Gives the unit its template's slots, all empty but for one element in the first.
void AddFoundingCadre(unit_s& unit);

// The men in the nation's manpower pool.
std::int32_t& ManpowerPool(NationId nation);
// Takes the men from it, as far as it has them.
void DrawManpower(NationId nation, int men);

// "OKH" for the Axis, else "STAVKA"; 0 in a scenario without it.
UnitId FindHomeHq(Side side);

// What the player is asked before a fort is built.
std::u16string FortQuestion(Side side, const BuildQuota& quota);

}  // namespace qv
