// The computer's air missions for each of its air commands, and the aircraft of its fronts by class.
#pragma once

#include "game/ai/front/front_records.h"
#include "game/data/ids.h"

namespace qv {

// The ready aircraft of all front records together, by class 1 to 8, as last counted.
inline Array<std::int32_t, kAircraftClasses, 1> gFrontAirClassTotals{};

// Gives the side to move its air directives for the week, after removing its old ones: recon, night and
// long-range strikes, air superiority and ground support around the HQ that each of its AOGs follows.
void SetAIAirMissions();
// Recon directives over the enemy in front of the Axis armies under an army group (or the HQ itself).
void ReconSubordinateArmies(UnitId hq, UnitId airHq, AirDivId aog);
// The enemy combat unit, in supply and among others, nearest to the HQ give or take a random 12 hexes; for recon one
// not yet covered by a recon directive. 0 when none.
UnitId PickAirTargetNear(UnitId hq, bool forRecon);
// An enemy unit near the unit worth reconnoitring; 0 when none.
UnitId PickReconTargetUnitNear(UnitId unit);
// The opponents' units around the hex, by their size values.
int EnemyFrontStrengthAt(Hex hex, Side side);
// Recounts every front record's aircraft and the totals; `readyOnly` leaves out damaged and reserve aircraft.
void RefreshFrontAirClassCounts(Side side, bool readyOnly);
// Recounts a front record's aircraft by class.
void CountFrontAirClasses(int frontRecord, bool readyOnly);
// The class, 1 to 8, in which the computer counts a group's aircraft.
int AircraftClassOfGroup(AirGroupId group);

}  // namespace qv
