#pragma once

#include <string>

#include "art/paint/canvas.h"

namespace qv::art {

// Among the ordinary symbols, the armoured and motorised ones come before it.
inline constexpr int kInfantrySymbol = 3;

// A whole counter of the largest size with its shadow, centred on the origin. `face` names a counter colour. The
// figures are written this large.
inline constexpr double kDivisionFiguresSize = 22;
void PaintDivision(Canvas& canvas, const std::string& face, int symbol, const std::string& figures, Colour ink);
// What PaintDivision covers, its shadow included.
Box DivisionBounds();

}  // namespace qv::art
