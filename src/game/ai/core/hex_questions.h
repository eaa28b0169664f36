#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Small questions about hexes that the computer's phases ask thousands of times a turn. "On the network" means a
// positive supply trace value.
namespace qv {

// Neighbours on the map, not water, held by the side.
int CountNeighboursControlledBy(Hex hex, Side side);
// Whether a land neighbour held by the side's enemy is on the network or has an enemy target city at or next to it.
bool HasEnemyNeighbourHex(Hex hex, Side side);
// Whether the hex lies in the Crimea by its region or, `withIsthmus`, in the box of the isthmus (226-240, 195-200).
bool IsCrimeaHex(Hex hex, bool withIsthmus = true);
// Whether the hex lies in a Caucasus region more than 6 steps from the mouth of the Manych.
bool IsCaucasusRegionHex(Hex hex);
bool IsEstoniaHex(Hex hex);
bool IsKurlandHex(Hex hex);
bool IsLatviaHex(Hex hex);
// Whether both sides hold Crimean land that is on the network or holds their combat units.
bool IsCrimeaContested();
// Whether any unit in the hex is a city fort.
bool HexHasUnitOfOBClass6(Hex hex);
// Whether a neighbour is off the map or unusable.
bool HexBordersUnusableHex(Hex hex);
// Whether a sand hex has only sand around it on the map.
bool IsInnerSandHex(Hex hex);
// Whether a neighbour is a ferry hex.
bool HexHasFerryNeighbour(Hex hex);
// Marks (kAIRouteMark in gAIMarkGrid) the neighbours of the hex on the map and the enemy-held land next to them.
void MarkAreaAroundHexForSide(Hex hex);

}  // namespace qv
