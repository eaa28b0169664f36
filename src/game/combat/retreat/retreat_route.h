#pragma once

#include <optional>
#include <span>

#include "engine/hex.h"
#include "game/data/ids.h"

// Choosing the way back.

namespace qv {

struct Hexside;

// What the step into a neighbouring hex costs a retreating unit; kImpassableCost when it may not be made.
int RetreatMoveCost(UnitId unit, Hex to);
// How much the unit would like to retreat across the hexside, which may be less than nothing; none when it may not.
std::optional<int> RetreatHexScore(UnitId unit, const Hexside& step);
// The side's shore that a ferry hex leads to from `from`, a port for choice.
std::optional<Hex> FerryLandingHex(Side side, Hex from, Hex ferry);
// The best neighbour of the unit's hex that it has not passed through already.
std::optional<Hex> ChooseRetreatHex(UnitId unit, std::span<const Hex> visited);

}  // namespace qv
