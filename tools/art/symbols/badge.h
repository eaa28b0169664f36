// What the symbols on the map are made of.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "art/paint/canvas.h"

namespace qv::art {

enum SymbolSide { kAxis, kSoviet };

// An icon of the font, or, after a ':', a figure.
void PaintSign(Canvas& canvas, std::string_view sign, Point centre, double size, Colour ink, Colour ground);

void PaintDisc(Canvas& canvas, Point centre, double radius, Colour colour, Colour rim);
// The sides differ in shape as well as in colour: a rounded square for the Axis, a disc for the Soviets.
void PaintSideBadge(Canvas& canvas, int side, Point centre, double radius, std::string_view sign = {});

// One cell of a symbol sheet, which is one hex wide.
struct SymbolCell {
  Canvas& canvas;
  int column;
  int line;
  double size;

  Point At(double across, double down) const { return {size * across, size * down}; }
};

struct SymbolSet {
  std::string name;
  int columns = 1;
  int lines = 1;
  std::vector<int> sizes = {60, 50, 40, 20};  // of the files -z01, -z02 and so on
};

void SaveSymbolSet(const SymbolSet& set, const std::function<void(const SymbolCell&)>& paint);

}  // namespace qv::art
