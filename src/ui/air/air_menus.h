#pragma once

#include <utility>
#include <vector>

#include "game/data/ids.h"

namespace qv {

class PopupMenu;

// Each adds its rows to the map's popup.
void AirDivCommandMenu(PopupMenu& menu, AirDivId div);
void AirBaseMenu(PopupMenu& menu, UnitId base);
void AirGroupBaseMenu(PopupMenu& menu, AirGroupId group);
// The last rows of the AOG's menu: the HQ it follows, and the port it flies naval operations from.
void FollowHqMenu(PopupMenu& menu, AirDivId div);
void NavalOpsPortMenu(PopupMenu& menu, AirDivId div);

// The cities from which an AOG may fly naval operations, by sea code 1 to 4 in the order first met.
std::vector<std::pair<int, std::vector<CityId>>> ListNavalPortCandidates(AirDivId div);

}  // namespace qv
