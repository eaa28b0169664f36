#pragma once

#include <string_view>

#include "art/paint/canvas.h"

namespace qv::art {

// What a figure's "ink" and "detail" stand for.
struct Inks {
  Colour ink;
  Colour detail;
};

// Paints a drawing of content/theme/*.figures, as large as fits into the box and centred in it.
void PaintFigure(Canvas& canvas, std::string_view name, Box box, Inks inks = {});

}  // namespace qv::art
