#pragma once

// The load-out of `gSelectedAirGroup`.

namespace qv {

// 1 to 5; 0 lets the mission choose and -1 takes none.
void SelectLoadout(int loadout);

// Each asks, then gives the side's other groups of that model within the scope the same load-out.
void SetLoadoutForAirBase();
void SetLoadoutForDirective();
void SetLoadoutForHq();
void SetLoadoutForAirForce();

}  // namespace qv
