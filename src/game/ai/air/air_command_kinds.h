// What kind of air command an AOG is, and which air groups suit it. The turn drivers own these tests.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Command kinds, from the words in an AOG's name.
enum AirCommandKind : int {
  kAirCommandHeadquarters,  // air armies, air corps HQs, air fleets; also no AOG
  kAirCommandFighter,
  kAirCommandMixed,
  kAirCommandGroundAttack,
  kAirCommandBomber,
  kAirCommandLongRange,
  kAirCommandNaval,
  kAirCommandAirDefence,
  kAirCommandRecon,
  kAirCommandNightFighter,
  kAirCommandHeavyFighter,
  kAirCommandNightBomber,
  kAirCommandTransport,
};

// The kind of an AOG; kAirCommandHeadquarters for an id that is not valid.
int ClassifyAirCommand(AirDivId aog);
// Whether the group suits the AOG's kind, by its aircraft role and name.
bool AirGroupFitsAirCommand(AirGroupId group, AirDivId aog);
// The number of AOGs of the kind directly under `parent`, of its side.
int CountAirCommandsOfKind(AirDivId parent, int kind);
// The first corps-level AOG of the side to move of the kind, with at most two AOGs under it, that is free or under
// `parent`; 0 when none.
AirDivId FindSmallSecondLevelCommandOfKind(AirDivId parent, int kind);
// Places a group of the AOG into the sub-command of the AOG that fits it.
void AssignGroupToSubCommand(AirGroupId group, AirDivId aog);

}  // namespace qv
