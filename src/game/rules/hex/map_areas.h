// The fixed countries and areas of the map that the rules and the computer opponent name.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// True when the hex belongs to the nation, whatever its terrain.
bool HexNationIs(NationId nation, Hex hex);
bool IsHexNation4(Hex hex);
bool IsHexNation5(Hex hex);
bool IsHexNation7(Hex hex);
bool IsHexNation18(Hex hex);
// True in nations 17, 18, 41, 45 and 50, where displaced units are not put.
bool IsHexOfRestrictedNation(Hex hex);

// The same for land hexes only.
bool IsLandHexOfNation1(Hex hex);
bool IsLandHexOfNation15(Hex hex);
// Land of nation 27 down to row 214.
bool IsHexNation27North(Hex hex);
// That, or any hex of nation 1, 9, 10, 32 or 44.
bool IsHexNation27NorthOrListed(Hex hex);
// Land of nation 27 south of row 214, but for the named box.
bool IsHexNation27Outside117to122x247to259(Hex hex);
// Land inside the named columns and rows, both ends included.
bool IsHexInBox117to122x247to259(Hex hex);
bool IsHexInBox115to123x261to279(Hex hex);
bool IsHexInBox137to155x284to296(Hex hex);
// Land of nation 3 down to row 286, but for the last two boxes.
bool IsHexNation3OutsideBoxes(Hex hex);

// Land in play on the southern shore of the map.
bool IsHexSouthernLand(Hex hex);
// Desert, or unfortified clear terrain in the far south: open country where enemy territory costs nothing extra.
bool IsSouthernClearOrDesertHex(Hex hex);
// True in the regions Lithuania, Latvia, Estonia and Kurland.
bool IsBalticRegionHex(Hex hex);

}  // namespace qv
