#pragma once

#include "game/data/ids.h"

// Each shows a record in the map window's detail area and redraws.

namespace qv {

// In place of any other display.
void ShowStackUnitDetail(UnitId unit);
// From another display, to which cancelling returns.
void ViewUnitDetail(UnitId unit);
void ShowCityDetail(CityId city);
void ShowAirGroupDetail(AirGroupId group);
void ShowGroundElementDetail(ElementId element);
// The unit's leader or, when it has none, the list to pick one from.
void ShowLeaderDetail(UnitId hq);
// `gSelectedUnit` beside its template.
void ShowUnitToe();
// The support units that `gSelectedUnit` can be given.
void OpenSupportUnitPicker();
// The air groups of the reserve that can be brought to the base; only those of one AOG unless that is 0.
void BringAirGroupsFromReserve(UnitId base, AirDivId div = 0);

// Selects the stack of the unit's hex with the unit marked, and brings it into view.
void SelectUnitFromList(UnitId unit);

// Steps `gSelectedUnit` back to the one before it among the east front forces.
void SelectPreviousScheduledUnit();

inline ElementId gSelectedGroundElement = 0;
inline ToeId gToeUpgradeView = 0;  // the later template shown beside the unit's; 0 shows the unit

}  // namespace qv
