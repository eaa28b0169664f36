#pragma once

#include "game/data/ids.h"
#include "game/data/table.h"

// The table of airframes, and what becomes of single planes.
namespace qv {

struct plane_s;

// The columns in which lost aircraft are booked.
enum class AircraftLossCause { Operational, AirCombat, Flak, OnGround };

// No plane in use lies at or beyond this id. Whoever fills gPlanes directly calls UpdatePlaneCount.
extern int gPlaneCount;
inline IdRange CountedPlaneIds() { return {1, gPlaneCount}; }

// Whether the record is an aircraft of some group.
bool IsPlaneInUse(const plane_s& plane);
// A free record made ready for a model, which becomes a plane once it is given a group and a state; -1 when none.
PlaneId FindPlaneSlot(AircraftId model);
// Takes a free record for a group and sets its model, state, fuel and damage; -1 when there is none. The group's
// counts are the caller's business.
PlaneId InitPlaneRecord(AircraftId model, int state, AirGroupId group);
// Gives a plane that goes into repair its damage: 1 up to half its model's durability.
void DrawPlaneDamage(plane_s& plane);
// Frees the record and grounds its pilot. The group's counts are the caller's business.
void FreePlaneRecord(PlaneId plane);
// Takes a plane out of its group's counts, unless its state is already free, and books it as lost to the cause.
void WriteOffPlane(PlaneId plane, AircraftLossCause cause = AircraftLossCause::Operational);

// Builds a group's plane and pilot records from its counts, keeping its average experience and its historical pilots.
// `inPlay` also calls back historical pilots who are without a group. A group that is in a theatre box, or three or
// more turns from arriving, is left with its counts alone.
void RebuildAirGroupPlanes(AirGroupId group, bool inPlay);
// Seats a group's pilots in its planes again and recounts both. Nothing for a group in a box or still to arrive.
void RecountAirGroupPlanes(AirGroupId group);
// RecountAirGroupPlanes for every group.
void RecountAllAirGroupPlanes();
// Frees a group's plane records and its pilots, of whom the historical ones stay on without a group. Its aircraft
// counts remain.
void ClearAirGroupPlanes(AirGroupId group);
// Takes all planes from a group: each returns to its nation's pool or, when badly damaged, is written off.
void ReturnAirGroupPlanes(AirGroupId group);
// Gives every air group fresh planes, pilots and its default mission.
void InitializeAllAirGroups();

// Sets the plane count to the highest used index + 1.
void UpdatePlaneCount();
// Drops invalid plane records, resets those of another model than their group's, and sets the plane count.
void RebuildPlaneTable();
// Closes the gaps of the plane table, renumbering every reference.
void CompactPlaneRecords();

// Wears a group's ready planes by a flight of so many hexes; some may be damaged or lost.
void ApplyPlaneFlightWear(AirGroupId group, int hexes);
// A model's reliability figure (higher is worse), raised for models that are new, superseded or out of production.
int AircraftAttritionFactor(AircraftId model);
// Counts one aircraft lost by a side in the loss tables and in the turn's statistics.
void CountAircraftLoss(AircraftId model, Side side, AircraftLossCause cause = AircraftLossCause::Operational);
// Counts one pilot of a side killed, for the turn and for the campaign.
void CountPilotKilled(Side side);

// The logistics step that moves a side's groups on to their models' successors, and logs it.
void UpgradeAirGroupPlanes(Side side);
// The logistics step that swaps scarce models for plentiful ones of the same role, and logs it.
void SwapAirGroupPlanes(Side side);

}  // namespace qv
