// Assaults from the sea: preparing, ordering and landing them.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The preparation that a unit needs to take part.
inline constexpr int kMinAmphibiousPreparation = 30;
// The largest size value with which armoured and most motorized formations can land.
inline constexpr int kLargestHeavyLandingSize = 7;

// Set while a new landing hex is being chosen.
extern bool gAmphibiousPlanning;

// True for a formation light enough to land: at most a division, and no armoured division.
bool IsAmphibiousEligible(UnitId unit);
// Units waiting in port with a task force gain a week's preparation; the side's others lose theirs.
void UpdateAmphibiousPreparation(Side side);
// Sets the landing hex of the order record's stack or, once it is prepared, launches it. Says why when it cannot.
void ValidateAmphibiousOrders();
// Asks the player, then launches the task force with the prepared units of the selected stack.
void LaunchAmphibiousAssault(UnitId taskForce);
// The coastal defence of a hex and its enemy neighbours, against the numbered task force's landing or with 0 any.
int AmphibHexDefense(Hex hex, int taskForceNumber);

// Rolls what the run in to the beach costs a unit of the numbered assault, and the units attached to it.
void AmphibiousLandingLosses(UnitId unit, int taskForceNumber);
// Carries out the drops and landings that the side not to move has ordered, and tidies the temporary ports.
void ExecutePendingLandings();
// Lands the commandos attached to `base` on free coast next to the hex, under `newHq` unless that is 0.
void LandCommandoUnits(UnitId base, Hex hex, UnitId newHq);
// Moves the side's units out of the hex, to make room for a landing.
void EvacuateUnitsFromHex(Hex hex, Side side);

}  // namespace qv
