#pragma once

#include "game/data/ids.h"

namespace qv {

class PopupMenu;

// Each adds its rows to the map's popup.
void AirDirectiveInfoRows(PopupMenu& menu, DirectiveId directive);
void AirDivCommandMenu(PopupMenu& menu, AirDivId div);
void AirBaseMenu(PopupMenu& menu, UnitId base);
void AirGroupBaseMenu(PopupMenu& menu, AirGroupId group);

}  // namespace qv
