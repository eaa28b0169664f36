#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Small questions about a unit's elements and place in the chain of command.

namespace qv {

struct ground_s;

// What FindToeLineForKind answers when no line fits.
inline constexpr int kNoToeLineForKind = 99;

// Whether the element is one of the heavy weapons whose Soviet ammunition is rationed.
bool IsListedWeaponKind(const ground_s& element);
// Whether the element stands for a commodity, a ship or a factory rather than for troops.
bool IsSpecialElementKind(ElementId element);
// The strength of the unit's engineers against forts.
int UnitEngineerValue(UnitId unit);
// Whether `hq` is within five links above the unit.
bool IsUnderHq(UnitId unit, UnitId hq);
// The line of the unit's TOE that best fits the element, trying `hint` first.
int FindToeLineForKind(UnitId unit, ElementId element, int hint);
// Whether the support unit may be sent to the hex.
bool CanPlaceSupportUnitAt(UnitId unit, Hex hex);
// Whether the side has combat units fit to fight in the hex, whichever side is to move.
bool HexHasFitCombatUnits(Hex hex, Side side);

}  // namespace qv
