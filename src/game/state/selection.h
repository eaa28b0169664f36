#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What the player has picked, besides the stack in `gGame.selectedStack`. 0 means none. None of this is saved.

namespace qv {

inline Hex gSelectedHex;                 // also the hex that the map marks; none when x is 0
inline Hex gMapCentreHex{65, 80};        // the hex last centred on
inline bool gMultiHexSelection = false;  // units of a second hex were added to the stack

// The subjects of the detail displays, the pickers and the editor's screens.
inline UnitId gSelectedUnit = 0;  // above 16,384 it names a city
inline CityId gSelectedCity = 0;
inline AirGroupId gSelectedAirGroup = 0;
inline LeaderId gSelectedLeader = 0;
inline ToeId gToeDisplayOb = 0;

// Air directives.
inline int gSelectedAirDirective = 0;    // index into `gAirTask`; during the air phase, the one being flown
inline int gEditedAirDirectiveType = 0;  // of the directive being edited in the side panel
inline UnitId gEditedAirDirectiveHq = 0;
inline int gBattleSiteDirective = 0;  // the battle sites shown are those of this directive only

}  // namespace qv
