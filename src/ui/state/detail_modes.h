#pragma once

#include "game/data/ids.h"

// Which detail display the map panel shows. At most one is built, the first of this order that is set; with none set
// and a unit selected, it is that unit's.

namespace qv {

inline bool gPickLeaderMode = false;
inline bool gToeDisplayMode = false;  // of `gToeDisplayOb`
inline bool gPickSupportUnitMode = false;
inline bool gReserveAirTransferMode = false;
inline bool gPickHqMode = false;
inline bool gDetailFromUnit = false;  // cancelling the display returns to `gDetailReturnUnit`
inline bool gGroundElementDetailMode = false;
inline bool gLeaderDetailMode = false;
inline bool gUnitBuildMode = false;
inline bool gCityDetailMode = false;
inline bool gUnitToeDisplayMode = false;
inline bool gAirUnitDetailMode = false;
inline bool gMapPickMode = false;  // a hex is being picked for another screen

inline bool gPickAogMode = false;         // the HQ picker puts the selected air group into an operational group instead
inline bool gShowElementMapping = false;  // in the TOE display
inline UnitId gDetailReturnUnit = 0;

// The map itself is in view, so its hover text and hover list work.
inline bool gNoDetailShown = false;

}  // namespace qv
