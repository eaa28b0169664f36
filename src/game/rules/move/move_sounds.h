#pragma once

// The sounds of units on the move.

#include "game/data/ids.h"

namespace qv {

// The values are sound groups.
enum class MoveSound { Marching = 5, Tracks = 7, Trucks = 9, Ship = 15, Train = 17, Horses = 20, TowedGuns = 22 };

// How the unit sounds overland.
MoveSound GroundMoveSound(UnitId unit);

// Plays the sound, unless the move is a quiet one.
void PlayMoveSound(MoveSound sound);
// The same, but only for the first step since RearmMoveSound.
void PlayMoveSoundOnce(MoveSound sound);
void RearmMoveSound();

}  // namespace qv
