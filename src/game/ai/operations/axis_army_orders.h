#pragma once

#include "game/data/ids.h"

// The late-war orders of the Axis computer: named armies that defend fixed cities from fixed dates, the line around
// city 1538 in the winter of 1943/44, and the defence around the supreme HQ.

namespace qv {

// Each garrisons its city once the enemy comes within 19 hexes (and makes the army the garrison's HQ, off the map),
// and releases it while the enemy is 20 or more away; nothing before its date.
void AxisHoldCity2With9thArmy();
void AxisHoldCity11With4thPanzerArmy();
void AxisHoldCity880With6thArmy();
void AxisHoldCity17With3rdPanzerArmy();
void AxisHoldCity1330With9thArmy();
void AxisHoldCity1326With9thArmy();
void AxisHoldCity1118With17thArmy();
void AxisHoldCity9With6thArmy();
// Garrisons the city's hex when the enemy is within 9 hexes.
void AxisGarrisonCityIfThreatened(CityId city);
// Holds the line around city 1538 from August 1943 to February 1944, while the cities behind it stand.
void AxisHoldCity1538Line();
// On the defensive: the network flooded from the supreme HQ's seat, the capital reinforced, the mobile divisions
// drawn back to it and the threatened towns of the network garrisoned, with the supreme HQ fixed in place.
void AxisOrganizeOKHDefence();

}  // namespace qv
