#pragma once

#include "game/data/ids.h"

namespace qv {

// A free plane record for a model; -1 when there is none.
PlaneId FindPlaneSlot(AircraftId model);
// Takes a free plane record for a group and sets its model, state, fuel and wear; -1 when there is none.
PlaneId InitPlaneRecord(AircraftId model, int state, AirGroupId group);
// Removes a plane from play.
void WriteOffPlane(PlaneId plane);

// Builds a group's plane and pilot records from its counts, keeping its average experience. `inPlay` is false while
// a scenario is set up or edited, and when a reinforcement arrives.
void RebuildAirGroupPlanes(AirGroupId group, bool inPlay);
// Links a group's pilots to its planes again and recounts ready, damaged and reserve from the plane records.
void RecountAirGroupPlanes(AirGroupId group);
// RecountAirGroupPlanes for every group.
void RecountAllAirGroupPlanes();
// Frees a group's plane records and the pilots linked only to it, and zeroes its pilot count.
void ClearAirGroupPlanes(AirGroupId group);
// Takes all planes from a group: each returns to its nation's pool or is written off, by its state.
void ReturnAirGroupPlanes(AirGroupId group);
// Gives every air group fresh planes, pilots and its default mission.
void InitializeAllAirGroups();

// Drops invalid plane records, resets those of another model than their group's, and sets the plane count.
void RebuildPlaneTable();
// Closes the gaps of the plane table, renumbering every reference.
void CompactPlaneRecords();

// Wears a group's planes by a flight of so many hexes; some may be damaged or lost.
void ApplyPlaneFlightWear(AirGroupId group, int hexes);
// A model's reliability figure plus random terms for models that are new, superseded or out of production.
int AircraftAttritionFactor(AircraftId model);
// Counts one aircraft lost by a side in the loss tables. `kind` is the cause; 0 operational.
void CountAircraftLoss(AircraftId model, Side side, int kind = 0);

// The logistics step that moves a side's groups on to their models' successors, and logs it.
void UpgradeAirGroupPlanes(Side side);
// The logistics step that swaps scarce models for plentiful ones of the same role, and logs it.
void SwapAirGroupPlanes(Side side);

}  // namespace qv
