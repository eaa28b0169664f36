#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

class ByteReader;
class ByteWriter;

struct adAssignmentItem_s {
  AirDivId aog = 0;
  std::int8_t pct = 0;  // its share in the directive; 0 automatic
};

// The AOGs that serve one air directive.
struct adAssignment_s {
  DirectiveId directive = 0;
  std::vector<adAssignmentItem_s> items;
  std::map<AirGroupId, int> mileage;  // what each group may still fly for it this turn
};

// At most one record for each directive, in the order they were made.
extern Vector<adAssignment_s> gAdAssignments;

struct AirDivShare {
  DirectiveId directive = 0;
  int effective = 0;  // percent
  int stated = 0;     // 0 automatic; -1 when the AOG does not serve the directive
};

// A directive's record, made when it has none. One that does not exist gets a blank whose changes are lost.
adAssignment_s& FindAdAssignment(DirectiveId directive);
// Adds an AOG and all below it to a directive.
void AssignAirDivToDirective(DirectiveId directive, AirDivId div);
// Takes an AOG and all below it from a directive.
void UnassignAirDivFromDirective(DirectiveId directive, AirDivId div);
// Takes every AOG from a directive.
void ClearDirectiveAogAssignments(DirectiveId directive);
// Whether the AOG serves the directive.
bool IsAirDivAssignedToDirective(AirDivId div, DirectiveId directive);
// A copy of the AOGs that serve a directive, with their shares.
std::vector<adAssignmentItem_s> DirectiveAogItems(DirectiveId directive);
// The directives that an AOG serves.
int CountAirDivAssignments(AirDivId div);
// An AOG's share in one directive.
AirDivShare AirDivParticipation(DirectiveId directive, AirDivId div);
// Its shares in all that it serves.
std::vector<AirDivShare> AirDivParticipationList(AirDivId div);
// States an AOG's share; shares elsewhere that no longer fit in 100 become automatic.
void SetAirDivParticipation(DirectiveId directive, AirDivId div, int percent);
// A group's effective share in a directive, in percent.
int AirGroupParticipation(DirectiveId directive, AirGroupId group);
// The air groups that a directive may draw on.
std::vector<AirGroupId> ListDirectiveAirGroups(DirectiveId directive);

// Takes one AOG from every directive, and refreshes those.
void RemoveAirDivAssignments(AirDivId div);
// Adds `step` to the AOG ids from `first` on, because a record was inserted or removed.
void RenumberAirDivAssignments(AirDivId first, int step);
// Drops the record of a directive being deleted and renumbers the later ones.
void RemoveDirectiveAssignments(DirectiveId directive);
// Drops items that name no AOG, one of the other side, or whose directive has slotted groups. Runs after a load.
void CleanAdAssignments();
// Reassigns the groups of every active directive of the side to move.
void RefreshSideDirectives();

// Adds to what a group may fly for a directive this turn.
void AddDirectiveMileage(AirGroupId group, DirectiveId directive, int amount);
// Spends a group's superiority mileage over a hex; false when it has none there.
bool UseSuperiorityMileage(AirGroupId group, Hex hex, int amount);
// Forgets the mileage of a group that moves base.
void RemoveGroupMileage(AirGroupId group);
// Limits every entry to what its group can fly.
void CapAllMileage();
// Forgets all mileage, once a turn.
void ClearAllMileage();

// The whole save block. Reading ends with CleanAdAssignments.
void WriteAdAssignments(ByteWriter& out);
void ReadAdAssignments(ByteReader& in);

}  // namespace qv
