// Which of the side's air groups fly an air directive that the computer has made.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Fills the directive with the free, ready groups of the AOG's command (aog 0: the AOG named like the air HQ) until
// `wantBombers` bombers and `wantEscorts` escorts are in, and logs the result. `groupFilter` below 0 keeps to escorts
// and fighter-bombers. Answers the ready aircraft assigned; with none the directive is deleted and 0 answered.
int AssignGroupsToAirDirective(UnitId airHq, DirectiveId directive, int wantBombers, int wantEscorts, int groupFilter,
                               AirDivId aog, int mode);
// Whether the group's aircraft, duty and naval role let it fly the directive.
bool GroupSuitsDirective(AirGroupId group, DirectiveId directive);
// Whether the fighter group flies as a fighter-bomber; a fighter trained for ground attack is made one, unless it
// belongs to the air defence (its name holds "PVO"), and any other group is marked trained as a fighter.
bool IsFighterBomberGroup(AircraftId aircraft, AirGroupId group);
// A group escorts when it flies fighters (and fighter-bombers not employed as bombers); otherwise it bombs.
bool IsEscortGroup(AirGroupId group);

}  // namespace qv
