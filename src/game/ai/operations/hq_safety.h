#pragma once

#include "game/data/ids.h"

// Keeping the computer's HQs and the sub-units of one group out of crowded and threatened hexes.
namespace qv {

// Clears move targets already reached and, from the third turn, takes every group head of the side to move that
// stands on its network to safety.
void SecureHQsOfSide();
// Moves the group head off a crowded or surrounded hex to the nearest free one, with the members of its group.
void MoveHQToSafety(UnitId unit);
// Joins the stacks of the side to move that hold three sub-units of one group under their common HQ.
void SelectCommonHQOfGroupStacks();

}  // namespace qv
