// Voyages and their dangers.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

inline constexpr int kInterdictionPerLevel = 10;

// Makes the selected stack's way by sea the order's move path, and answers as the search does.
int PlanSeaPath(Hex from, Hex to, int budgetFactor);
// Puts the unit to sea towards the target, or carries on its voyage, and rolls its losses; true when it may go on.
bool EmbarkUnitBySea(UnitId unit, Hex target);
// Rates each step of the order's move path for DamageNavalTaskForce, and returns the overall danger, 0 to 180.
int SeaPathDanger();
// Divides the danger of each step of the voyage just rated.
void EaseVoyageDanger(int divisor);
// Rolls the voyage just rated for a task force, a unit aboard `ships` transports or, with unit 0, a convoy of cargo
// ships in the sea zone. Returns the ships hit.
int DamageNavalTaskForce(UnitId unit, int ships, int seaZone);
// A task force of the side at the hex sinks the enemy units at sea next to it.
void SinkEnemyShippingAround(Hex hex, Side side);
// Every unit at sea may be spotted and suffers the interdiction of its hex.
void ApplySeaInterdiction();
// The interdiction that the side's enemy has on the hex.
int EnemyInterdictionAt(Hex hex, Side side);
// True when the enemy's interdiction of the hex is two or more levels above the side's.
bool EnemyInterdictionDominates(Hex hex, Side side);

}  // namespace qv
