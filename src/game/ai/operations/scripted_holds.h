#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The scripted holds of the computer's turn and its small services for the other phases.
namespace qv {

// Raises a Soviet rifle division for the fort to carry; 0 when none was raised.
UnitId CreateSovietRifleDivision(UnitId fort);

// The fixed hold of listed Axis units near the Sea of Azov, in two scenarios.
void HoldListedAxisUnits();
// The Romanian armies' sweep of their area.
void RunRomanianArmyOps();
// Hands the side to move's waiting anti-aircraft units to its cities.
void AssignAAUnitsToCities();
// Sends idle naval task forces of the side to move back to port.
void ReturnNavalTaskForcesToPort();
// A rear city of the side near the hex where a unit of the nation (0: any) can stage; 0 for none.
CityId FindStagingCityForUnit(Side side, Hex hex, NationId nation);
// True for a water hex with a water neighbour that the side to move controls.
bool IsWaterHexWithOwnWaterNeighbours(Hex hex);
// True when the hex lies near a Soviet-held port of the threatened list that the enemy is closing on.
bool IsHexNearThreatenedPort(Hex hex);
// Whether the command of the objective row fights where it must be used whatever its cities: the Transcaucasus
// Front while both sides hold Caucasian ground, and the fronts and armies of a contested Crimea in their years.
bool IsFrontCommandActive(int row);
// True when both hexes lie in the enemy's zone of control for the side.
bool BothHexesInEnemyZoc(Hex first, Hex second, Side side);
// Readies the side's transport air groups: no training, no rest, by day.
void ResetAirGroupsOfProfile8(Side side);

}  // namespace qv
