#pragma once

#include <vector>

#include "game/data/ids.h"

// The orders of a unit's detail display. Those that answer a bool ask the player first, and are false when nothing
// changed.

namespace qv {

// Disbands the unit, which costs the Axis an admin point.
bool OrderDisband(UnitId unit);
// Moves an HQ to a safe city at the price of two retreats.
bool OrderRelocation(UnitId unit);

struct MotorizationCost {
  int trucks = 0;
  int adminPoints = 0;
};
MotorizationCost MotorizationCostOf(UnitId unit);
bool MotorizeUnit(UnitId unit);
// Has a unit that was to keep its trucks give them up in the next logistics phase.
void DemotorizeUnit(UnitId unit);
bool CanOfferMerge(UnitId unit);

// A multi-role unit serves either on the map or, like a support unit, with its HQ.
bool CanConvertToSupportRole(UnitId unit);
bool CanConvertToCombatRole(UnitId unit);
bool ConvertUnitToSupportRole(UnitId unit);
// Answers the unit that now stands on the map, which is the whole one for a part of a divided unit; else 0.
UnitId ConvertUnitToCombatRole(UnitId unit);

// Whether the HQ is of the level that its side may give assault status, and outside the theatre boxes.
bool IsEligibleForAssault(UnitId hq);
// Asks the player, then gives the HQ assault status for admin points or takes it away.
void ToggleAssaultHq(UnitId hq);

// Whether the display offers another HQ for the unit.
bool IsHqChangeOffered(UnitId unit);
// False, telling the player why, when the unit may not be reassigned now.
bool CheckHqChangeAllowed(UnitId unit);

// The boxes, the map among them, that the unit can be sent to.
std::vector<BoxId> TransferDestinations(UnitId unit);
// Whether the unit's schedule holds a transfer that the player may cancel.
bool HasClearableTransfers(UnitId unit);
// Cancels the scheduled transfers up to the first disbanding or removal.
bool ClearUnitTransfers(UnitId unit);

// Puts a unit of a city fort back on the map, in or beside the fort's hex; nothing when there is no room.
void DetachUnitFromFort(UnitId unit);

// Sets an HQ's supply priority and that of all below it.
void SetHqSupplyPriority(UnitId hq, int priority);

// Each asks for a number. A cancelled prompt or an answer out of range changes nothing.
void SetSupplyPriority(UnitId hq);
void SetAirSupplyRange(UnitId base);
// These three are the editor's.
void FreezeUnit(UnitId unit);
void FreezeFormation(UnitId hq);
void SetFormationRole(UnitId hq);

}  // namespace qv
