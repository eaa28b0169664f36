#pragma once

#include "game/data/ids.h"

namespace qv {

class popupList_c;

// Each adds its rows to the map's popup and answers how many lines they take.
int AirDirectiveInfoRows(popupList_c& popup, DirectiveId directive);
int AirDivCommandMenu(popupList_c& popup, AirDivId div);
int AirBaseMenu(popupList_c& popup, UnitId base);
int AirGroupBaseMenu(popupList_c& popup, AirGroupId group);

}  // namespace qv
