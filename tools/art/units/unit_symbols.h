#pragma once

#include <array>
#include <span>
#include <string_view>

#include "art/paint/canvas.h"

namespace qv::art {

// What stands in the box of a counter. Paths lie in a field of 30 by 20.
struct UnitSymbol {
  std::array<std::string_view, 2> lines;
  std::string_view solid;
  std::string_view letters;
  std::string_view figure;  // for players who prefer pictures, and where there is no standard symbol
};

// The second line of a counter sheet, by template type.
std::span<const UnitSymbol> OrdinarySymbols();
// The third line from its tenth cell on: special formations, then the roles of aircraft.
std::span<const UnitSymbol> SpecialSymbols();

// Black on white, which the game tints with the colour of the unit's army. The box should lie on whole pixels.
void PaintUnitSymbol(Canvas& canvas, const UnitSymbol& symbol, Box box, bool pictorial);

}  // namespace qv::art
