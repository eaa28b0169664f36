#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Orders for the selection and the side. Each asks its questions and redraws.

namespace qv {

void BuildUpBreakDownUnits();
void AutoAssignToNearestHq();
void UndoLastMoveCommand();
void RunDepotAssist();
void ActivateAirAssist();

// At a location or, for 0, on the selected hex as a new one.
void BuildOrExpandAirBase(CityId city);
void CreateDepotAtCity(CityId city);
void CreateDepotAtHex();
void AskEstablishDepot(Hex hex);
void AskCancelAirBaseBuild(CityId city);

// Lets the next click on the map choose where a task force lands.
void SetAmphibiousTarget(UnitId taskForce);

// Sends the units selected in the Commander's Report to a box, and returns to the report.
void TransferSelectedUnitsToBox(BoxId box);

}  // namespace qv
