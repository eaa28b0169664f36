#pragma once

#include "game/data/ids.h"

// What follows when a minor Axis nation wavers or changes sides.

namespace qv {

// Rumania changes sides: its army dissolves, and its equipment and empty land become Soviet.
void TransferNationFourToSoviets();
// Thaws the Italian and Hungarian units once the Soviets hold a linked Rumanian or Hungarian city.
void UnfreezeNation3And5Units();
// Replaces an automatic air base by one of its HQ's nation, which keeps its stocks.
void RebaseAirBaseToHqNation(UnitId base);

}  // namespace qv
