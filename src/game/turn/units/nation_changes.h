#pragma once

#include "game/data/ids.h"

// What follows when a minor Axis nation wavers or changes sides.

namespace qv {

// Rumania changes sides: its army dissolves, and its equipment and empty land become Soviet.
void TransferNationFourToSoviets();
// Thaws the Italian and Hungarian units once the Soviets hold a linked Rumanian or Hungarian city.
void UnfreezeNation3And5Units();
// Whether an automatic air base on a traced hex serves an air HQ of another nation, to which it may pass.
bool ServesAirHqOfOtherNation(UnitId base);
// Replaces such a base by one of its HQ's nation, in the same slot and with the same stocks; leaves any other be.
void RebaseAirBaseToHqNation(UnitId base);

}  // namespace qv
