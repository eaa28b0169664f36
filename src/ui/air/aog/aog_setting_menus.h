#pragma once

#include <string_view>
#include <vector>

#include "engine/gui/drop_down.h"
#include "game/data/ids.h"

// The small menus of an AOG's settings: a button with the setting's name on it, which opens the choices. A choice
// applies to the AOG and all below it. Each adds to the list being built, in the current font, at (x, y).

namespace qv {

class airDiv_c;

std::u16string_view ReplacementModeName(int mode);
std::u16string_view StanceName(int stance);
std::u16string_view MissionName(int duty);
// The waters of a sea code, 1 to 4.

void AirDivReplacementMenu(const airDiv_c& div, Side side, int x, int y);
void AirDivAssetPriorityMenu(const airDiv_c& div, Side side, int x, int y);
void AirDivStanceMenu(const airDiv_c& div, Side side, int x, int y);
void AirDivSupplyPriorityMenu(const airDiv_c& div, Side side, int x, int y);
// Only for an AOG of which `transferring` groups have a transfer planned.
void AirDivTransferMenu(const airDiv_c& div, Side side, int x, int y, int transferring);
void AirDivMissionMenu(const airDiv_c& div, Side side, int x, int y);

// The five priority levels, each setting the AOG's asset priority.
std::vector<dropDownFuncItem> AirDivAssetPriorityItems(AirDivId div);
// The four stances, the current one first in its place.
std::vector<dropDownButtonItem> AirDivStanceItems(AirDivId div, int current);
// "Stop following HQ" while it follows one, then the HQs it may follow, nearest level first.
std::vector<dropDownFuncItem> AirDivFollowHqItems(AirDivId div, UnitId current);
// The ports it may work from, by sea.
std::vector<dropDownFuncItem> AirDivNavalPortItems(AirDivId div, CityId port);

// The supply priority of the unit that leads the AOG's supply, which is that of GetHq; nothing without one.
void SetAirDivSupplyPriority(AirDivId div, int priority);

}  // namespace qv
