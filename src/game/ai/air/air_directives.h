// The computer's air directives: the one routine that makes them, and the pickers of their targets.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Creates a directive of the type for the AOG (0: the one named like the air HQ) and the air HQ (0: the AOG's)
// against the hex, within `areaRadius`, and fills it with groups. `targetKind` picks the target and the preset sizes;
// a ground support directive takes the supported HQ as `target.y`. With `planIndex` -1 the strategic targets are
// picked here. Leaves the new directive in gSelectedAirDirective, or -1 when it got no groups.
void BuildAIAirDirective(UnitId airHq, int type, int areaRadius, Hex target, int wantBombers, int wantEscorts,
                         int targetKind, int groupFilter, int planIndex, AirDivId aog);

// The HQ of the AOG's chain, taken from the top down: its grandparent's, else its parent's, else its own.
UnitId AirDivCommandHq(AirDivId aog);
// Strategic targets of the air force that the HQ names; a city, or 0 when none scores.
CityId PickOilTarget(UnitId forceHq);
CityId PickVWeaponOrUBoatTarget(UnitId forceHq, int targetKind);
CityId PickRailYardTarget(UnitId forceHq);
CityId PickReconTarget(UnitId airHq);
// Factory slots of a city: the first manpower slot, the oil or fuel slot of most undamaged output, the largest rail
// yard (the last of equals); -1 when there is none.
int FirstManpowerSlot(CityId city);
int BestOilSlot(CityId city);
int BestRailYardSlot(CityId city);
// The air base nearest to the hex from which the HQ's strike sets out; it is put under the HQ. 0 when none.
UnitId PickStagingAirBase(Hex hex, UnitId airHq);
// Takes the settings that the owner's doctrine gives the directive's type.
void ApplyDoctrineToAirDirective(DirectiveId directive);
// Weights the three city-target categories of the highest strategic bombing priority 3, 2 and 1.
void SetTopCityTargetCategories(DirectiveId directive);
// Land of the box from (72, 189) to (81, 200).
bool IsLandHexInTargetBox(Hex hex);

}  // namespace qv
