#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The assault that gathers strength from several hexes onto one enemy hex.
namespace qv {

// Runs the assault on the hex for the HQ (0 any); true when it was made.
bool AIConcentratedAssaultEntry(Hex hex, UnitId hq, int force);

}  // namespace qv
