#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What the computer does around its battles.
namespace qv {

// Puts about `percent` of the ready elements of each slot out of action for now (disrupted), more where the slot is
// green or the unit shaken; never more than three quarters of them, and never the last ready one.
void DisableShareOfElements(UnitId unit, int percent);
// Sends about `percent` of the ready elements of each slot to the workshops (damaged), more where the slot is green
// or the unit shaken.
void DamageShareOfElements(UnitId unit, int percent);
// Readies the side to move's combat units on the hex to attack: more preparation for the moves they have left, their
// morale raised, tasked, and put under the HQ of the hex's front point (or of the front record, 0 for none). Returns
// how many combat units stand on the hex.
int PrepareHexUnitsForAttack(Hex hex, int front);

}  // namespace qv
