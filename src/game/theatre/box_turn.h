#pragma once

#include "game/data/ids.h"

namespace qv {

// Where the men of an element lost in a box are counted.
enum class BoxLossKind { Lost, Captured, Damaged };

enum class BoxForcesAction { EvacuateUnits, EvacuateAirGroups, DestroyUnits, DestroyAirGroups };

// A side's week in its boxes: attrition and its report, recovery, then the upkeep of the air groups.
void RunTheaterBoxTurn(Side side);
// Wears down the forces in a side's active boxes by their combat intensities, trains their pilots and logs the losses.
void RunTheaterBoxCombat(Side side);
// Restores morale, experience, fatigue and damaged equipment of a side's units in, or bound for, a box.
void RecoverTheaterBoxUnits(Side side);
// Upgrades, trains, repairs and refills the air groups in a side's boxes, the reserve last.
void RunTheaterBoxAirGroups(Side side);
// Dissolves the plane and pilot records of air groups that have arrived in a box into plain counts.
void SettleTheaterBoxAirGroups();
// Appends this turn's record to each of a side's boxes that is or has been active.
void RecordTheaterBoxHistory(Side side);

// Counts an element lost in a box. Without `countMen` its men return to the manpower pool.
void CountBoxElementLoss(BoxId box, ElementId element, BoxLossKind kind, bool countMen);
// The same, putting its men down as `kind` without a roll.
void BookBoxElementLoss(BoxId box, ElementId element, BoxLossKind kind);
// Counts an element damaged in a box.
void CountBoxElementDamage(BoxId box, ElementId element);
// Counts an aircraft lost by a group, if that is in an active box.
void CountBoxAircraftLoss(AirGroupId group, AircraftId model);
// Logs what each of a side's boxes has lost this turn and in all.
void ReportTheaterBoxLosses(Side side);
// Sends `percent` of a box's forces of one nation (0: all) to the reserve, or destroys them.
void EvacuateOrDestroyBoxForces(BoxId box, BoxForcesAction action, int percent, NationId nation);

}  // namespace qv
