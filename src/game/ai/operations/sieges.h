#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The computer's sieges of the enemy strongpoints it has bypassed or surrounded, and its attacks around a city.
namespace qv {

// The Axis phase of sieges: the historical city sieges of named armies, then every enemy fort city off the Axis
// network and every enemy combat unit cut off from supply.
void RunAxisSiegeOps();
// Closes the free hexes around the enemy hex, attacks it when the odds allow and leaves a unit next to it; answers
// that unit, 0 when none.
UnitId AISiegeEnemyHex(Hex hex);
// Fills the side's empty hexes around the enemy city with units of the army, attacks from them, and attacks the
// city itself when the surrounding did not take its neighbours.
void AIAttackAroundCity(CityId city, UnitId army);
// Brings up to seven strong free units onto the staging hex and strikes the target and the staging hex's other
// enemy neighbours where the odds allow; false when the target is not the enemy's or nothing could be brought.
bool AIStageUnitsAndStrikeHex(Hex stage, Hex target, UnitId lead);

}  // namespace qv
