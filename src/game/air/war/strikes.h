// What a mission does when it reaches its target.
#pragma once

#include "game/air/war/sortie.h"
#include "game/data/hex_unit_list.h"

namespace qv {

// The bombers' load-outs fall on a unit of the target hex, or on the hex alone when none can be picked.
void StrikeGroundTarget(AirMission& mission, int strikeKind);
// The strike kinds of a ground attack: at the hex's units, its air base, or the city's port or rail yard.
inline constexpr int kStrikeAtUnits = 1;
inline constexpr int kStrikeAtAirfield = 2;
inline constexpr int kStrikeAtPort = 5;
inline constexpr int kStrikeAtRailYard = 6;
// What a ground attack over the mission's target goes for, by its directive's ground target priorities.
int ChooseGroundAttackKind(const AirMission& mission);
// The ground attack strikes what it chose.
void AttackGround(AirMission& mission);
// Bombs fall on an enemy air base: aircraft on the ground are destroyed or damaged.
void StrikeAirfield(AirMission& mission);
// The air groups of the enemy air base on the mission's target hex, whose aircraft a ground attack on that airfield can
// catch on the ground; empty for any other mission, or when the hex has no such base.
hexUnitList_s AirGroupsAtStruckBase(const AirMission& mission);
// Bombs fall on a city's factory: its damage rises and the city loses stores.
void StrikeCity(AirMission& mission);
// The enemy under the flights' path becomes better known.
void ReconTarget(AirMission& mission);
// Naval patrols find ships and make the waters dangerous to cross.
void PatrolWaters(AirMission& mission);
// A training flight: experience, and the wear of an ordinary flight.
void TrainGroups(AirMission& mission);

// The hits that the weapons of one plane's load-out score on a unit; `target` 0 hits the hex.
void DropLoadout(PlaneId plane, int flight, UnitId target);
// The enemy units in a hex that an air strike can pick; 0 when none.
UnitId PickStrikeTarget(Hex hex);

}  // namespace qv
