#pragma once

#include <string>

#include "engine/hex.h"
#include "game/data/ids.h"

// What the air war shows in the map window. Build functions add to it; draw functions belong in its draw callback.

namespace qv {

// The detail display of the focused air operational group.
void ShowFocusedAirDivPanel();
// The side panel of the current one, and the draw of its list of bases and groups.
void ShowAirDivDetail();
void DrawAirDivDetail();

// The group that is being brought from the reserve; 0 for single air groups.
inline AirDivId gReserveTransferAog = 0;
void ShowReserveAirTransferPanel();
void DrawReserveAirTransferPanel();
// Forgets the list and leaves the panel.
void CloseReserveTransfer();

// Air transport planning: its side panel, its tints and lines on the map, and its clicks.
void StartAirTransportPlanning();
void DrawAirTransportPanel();
void DrawAirTransportTints();
void DrawAirTransportLines();
bool HandleAirTransportMapClick(bool left, bool right, Hex hex);
// "Freight" and so on.
std::u16string AirTransportModeName();

}  // namespace qv
