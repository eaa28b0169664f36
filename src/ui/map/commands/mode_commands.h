#pragma once

#include "game/air/directive.h"

// The modes in which the map gives orders. Nothing happens while the commands are blocked.

namespace qv {

// The map is busy, or a server game is in its air review.
bool MapCommandsBlocked();

void SetMoveMode();
void SetRailMode();
void SetNavalTransportMode();
void SetAmphibiousMode();
// Its key, pressed in that mode, changes between freight and units.
void SetAirTransportMode(bool fromKey);
// Shows the battle sites that `gBattleSiteFilterMode` lets through.
void SetAirUnitsMode();
void ToggleDayNightAirMission();

// Returns to air planning and edits directives of the type, or none.
void ChangeAirDirectiveType(AirDirectiveType type);
// Forgets what the directive's side panel had open or was picking.
void ResetAirDirectiveEditState();
// Nothing is selected or edited any more; the unconfirmed directives of the HQ (none for 0) go with the selection.
void EndAirDirectiveEditing(UnitId hq);
// Opens the list of HQs for the air operational group on show.
void PickHqFromAogPanel();

}  // namespace qv
