// How the computer opponent recognises and finds its air commands (AOGs).
#pragma once

#include <string_view>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Designation rows: the unit abbreviations in an AOG's name, from Soviet fighter divisions (0) to German recon
// groups (13).
inline constexpr int kDesignationSovietFighter = 0;
inline constexpr int kDesignationSovietLongRangeDivision = 4;
inline constexpr int kDesignationSovietLongRangeCorps = 5;
inline constexpr int kDesignationBalticFleet = 6;
inline constexpr int kDesignationBlackSeaFleet = 7;
inline constexpr int kDesignationCount = 14;

// The designation row of an AOG by its name, 0 to 13; -1 when its name holds none, or for an id that is not valid.
int AirCommandDesignationKind(AirDivId aog);
// Whether the AOG's stance lets the computer move it or its groups now: "Flexible" before the air execution of the
// turn, "Retreat" and "Advance" after it, "Hold" never.
bool AirDivStanceAllowsAI(AirDivId aog);
// How well filled an AOG is for its priority; negative for a weak one.
int AirDivSizeScore(AirDivId aog);
// Whether one of the AOG's own groups is a staff flight ("Stab" in its name).
bool IsStabAirGroupOf(AirDivId aog);
// The usable AOGs of the side to move directly under `parent` of the command kind, at corps level for kind 0 and at
// a low level for any other; `sameFollowHq` keeps those that follow the parent's follow HQ.
int CountSubAirDivsOfKind(AirDivId parent, int kind, bool sameFollowHq = false);
// Whether the AOG, with those under it, has too few groups or aircraft for its level, priority and size.
bool AirDivNeedsMore(AirDivId aog);
// Whether the AOG may take another AOG directly under it.
bool AirDivMayTakeMore(AirDivId aog);
// The first AOG in the store, not locked, whose name contains the text or is contained in it; 0 when none.
AirDivId FindAirDivByNamePart(std::u16string_view name);
// The usable air fleet, air command or air army of the side (and nation; 0 takes Germany and the Soviet Union as
// well) that is least loaded for its priority; 0 when none.
AirDivId LeastLoadedTopAirCommand(Side side, NationId nation);
// The on-map "Air Army" or "Air Command" unit nearest to the hex; 0 when none.
UnitId NearestSovietAirHQ(Hex hex);
// The air HQ of the side to move nearest to the hex: for the Soviets as above, else a "Luftflotte"; 0 when none.
UnitId NearestAirHQOfSide(Hex hex);

}  // namespace qv
