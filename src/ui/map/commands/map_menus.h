// The popups of the map. Each writes its rows from the game as it stands.
#pragma once

#include <string>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

class PopupMenu;

// What a right click on a hex offers.
void BuildMapContextMenu(PopupMenu& menu, Hex hex);
// Its parts: the location in the hex with its air base and depot, and the submenus of layers and of screens.
void BuildLocationMenuRows(PopupMenu& menu, CityId city);
void BuildMapInfoMenu(PopupMenu menu);
void BuildInfoScreensMenu(PopupMenu menu);

// A location's name with its population, flak and port.
std::u16string FormatLocationMenuLine(CityId city);

// For what stands in a theatre box, and for the box itself.
void BuildUnitTransferMenu(PopupMenu& menu, UnitId unit);
void BuildAirGroupTransferMenu(PopupMenu& menu, AirGroupId group);
void BuildTheaterBoxMenu(PopupMenu& menu, BoxId box);

}  // namespace qv
