#pragma once

#include <vector>

#include "game/data/ids.h"

// The air groups editor's record rules: the slots, CUT/COPY/PASTE, the flags that cycle, and the group's pilots.
// A record is an empty slot, an air group, or a rename record (renameGroup above 0) of another group.

namespace qv {

// The marks of CUT and COPY; at most one is set, 0 is none.
struct AirGroupMarks {
  AirGroupId cut = 0;
  AirGroupId copy = 0;
};

// A slot that PASTE may fill: no size class and no name, or a single blank.
bool IsFreeAirGroupSlot(AirGroupId group);
// With a copy mark the marked record is copied over `target`; with a cut mark it moves there with its pilots and its
// old slot is zeroed. The mark used is cleared. Nothing for target 0. The slot the record was cut from when it moved,
// else 0.
AirGroupId PasteAirGroup(AirGroupId target, AirGroupMarks& marks);

// INSERT and DELETE move the later records and every reference to them; INSERT leaves a zeroed slot. False when they
// moved nothing.
bool InsertAirGroupSlot(AirGroupId group);
bool DeleteAirGroupSlot(AirGroupId group);
// Takes the group out of its AOG and frees its pilots, then zeroes the record.
void ClearAirGroupSlot(AirGroupId group);
// Off its base and out of its AOG, with an arrival that never comes.
void DisableAirGroup(AirGroupId group);

// Day & Night, Night Only, Day Only and round; recon and patrol models fly by day only.
void StepNightMissions(AirGroupId group);

// The first rename record of the group; 0 when it has none.
AirGroupId FirstRenameRecordOf(AirGroupId base);
// The model that a record shows: its own, else for a rename record without one the base group's.
AircraftId DisplayedAircraft(AirGroupId group);

// Pilots of the group who are ready, and its planes that are ready, in reserve or damaged.
int CountReadyPilots(AirGroupId group);
int CountGroupPlanes(AirGroupId group);
// The pilots that the editor's table lists: historical ones first, each part in id order; those who are on record
// (status not 0) or still to come (delay above 0).
std::vector<PilotId> ListedPilots(AirGroupId group);
// Pilots who count for the table's pages: on record, status above 0.
int CountActivePilots(AirGroupId group);
// Zeroes the pilot's record and the group loses one pilot.
void DeletePilot(PilotId pilot, AirGroupId group);
// A historical pilot's delay: 0 to 254; a pilot due now is ready, any other not yet.
void SetPilotDelay(PilotId pilot, int delay);
// Sets the experience of the ordinary ready pilots so that the group's average comes out at the group's experience:
// historical pilots who are present are fixed, and every k-th ordinary pilot, and the last, is adjusted (25 to 99).
void BalancePilotExperience(AirGroupId group);

}  // namespace qv
