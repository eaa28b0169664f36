#pragma once

#include <span>

#include "game/data/ids.h"
#include "game/data/table.h"

// The table of pilots: who joins a group, who leaves it, and how they learn.
namespace qv {

struct pilot_s;

// airGroup_s::replaceMode for the length of an order that takes trained pilots only.
inline constexpr int kReplaceTrainedPilots = 3;

// No pilot on record lies at or beyond this id. Whoever fills gPilots directly calls UpdatePilotCount.
extern int gPilotCount;
inline IdRange CountedPilotIds() { return {1, gPilotCount}; }

// Whether the record holds a pilot, alive or not, or one who is still to come.
bool IsPilotOnRecord(const pilot_s& pilot);
// Gives a group its best fitting free pilot, else a new one from its nation's pool as its replacement mode allows.
// `free` (the editor) draws on no pool. Answers 0 for a group that is full or in a theatre box.
PilotId AddPilotToAirGroup(AirGroupId group, bool free = false);
// Gives a group `count` new pilots, from no pool, whose experience adds up to `totalExperience`. Answers their ids.
std::vector<PilotId> RaisePilots(AirGroupId group, int count, int totalExperience);
// The free pilots who fit a group, the most experienced first.
std::vector<PilotId> ListFreePilots(AirGroupId group);
// The group's pilots who are fit to fly, by rising id.
std::vector<PilotId> ReadyPilotsOf(AirGroupId group);
// The same for every group, from one pass over the table.
Vector<std::vector<PilotId>> ReadyPilotsByGroup();
// Puts a pilot on a group's roll.
void EnrolPilot(PilotId pilot, AirGroupId group);
// Takes a pilot out of his plane and his group. The group's pilot count is the caller's business.
void ReleasePilot(PilotId pilot);
// Whether a pilot has the group's nation and suits its aircraft.
bool PilotFitsAirGroup(PilotId pilot, AirGroupId group);
// Releases every pilot of the group.
void DetachPilotsFromGroup(AirGroupId group);
// Raises the experience of a group and its pilots by `step` tenths of a point and a random bonus of up to as much
// again, but not above what its nation reaches at this date.
void GainAirGroupExperience(AirGroupId group, int step);
// The same for a caller who has the group's ready pilots at hand.
void GainAirGroupExperience(AirGroupId group, int step, std::span<const PilotId> readyPilots);
// Sets the pilot count to the highest used index + 1.
void UpdatePilotCount();
// Closes the gaps of the pilot table, renumbering every reference.
void CompactPilotRecords();

}  // namespace qv
