#pragma once

#include "game/data/ids.h"

namespace qv {

// Where the men of an element lost in a box are counted.
enum class BoxLossKind { kLost, kCaptured, kDamaged };

enum class BoxForcesAction { kEvacuateUnits, kEvacuateAirGroups, kDestroyUnits, kDestroyAirGroups };

// A side's week in its boxes: attrition and its report, recovery, then the upkeep of the air groups.
void RunTheaterBoxTurn(Side side);
// Dissolves the plane and pilot records of air groups that have arrived in a box into plain counts.
void SettleTheaterBoxAirGroups();
// Appends this turn's record to each of a side's boxes that is or has been active.
void RecordTheaterBoxHistory(Side side);

// Counts an element lost in a box. Without `countMen` its men return to the manpower pool.
void CountBoxElementLoss(BoxId box, UnitId unit, ElementId element, BoxLossKind kind, bool countMen);
// Counts an aircraft lost by a group, if that is in an active box.
void CountBoxAircraftLoss(AirGroupId group, AircraftId model);
// Sends `percent` of a box's forces of one nation (0: all) to the reserve, or destroys them.
void EvacuateOrDestroyBoxForces(BoxId box, BoxForcesAction action, int percent, NationId nation);

}  // namespace qv
