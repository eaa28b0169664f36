#pragma once

// The zones of the computer's front picture, for the map's area colours and the hex text.
namespace qv {

// Gives each stretch of the front-point list held by one front its own zone, numbered along the line, and records
// the front's top HQ as the zone's unit and that HQ's own higher HQ as the area's. Hexes off the line get none.
void MapFrontZones();

}  // namespace qv
