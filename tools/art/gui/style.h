#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "art/paint/canvas.h"

// What all pictures of the interface share: the sides' colours, button plates, pictograms and sheets of cells.
namespace qv::art {

enum class Skin { Axis, Soviet, Menu };
inline constexpr Skin kSides[] = {Skin::Axis, Skin::Soviet};

// A colour of theme/gui.palette, by its name after "gui.".
Colour Paint(std::string_view name, Skin skin = Skin::Menu);

// The name of a side's emblem, or of whatever else each side has one of.
inline std::string OfSide(Skin side, std::string_view axis, std::string_view soviet) {
  return std::string(side == Skin::Soviet ? soviet : axis);
}
inline std::string Emblem(Skin side) { return OfSide(side, ":axis-emblem", ":soviet-emblem"); }

struct Look {
  bool hovered = false;
  bool pressed = false;
  bool on = false;
  bool disabled = false;
};

// The game takes the four cells after a button's own as its looks: hovered, pressed, both, disabled.
inline constexpr int kButtonCells = 5;
constexpr Look ButtonLook(int cell) {
  return {.hovered = cell == 1 || cell == 3, .pressed = cell == 2 || cell == 3, .disabled = cell == 4};
}
// A switch that is on is the button that starts two cells further.
inline constexpr int kSwitchCells = 6;
constexpr Look SwitchLook(int cell) { return {.hovered = cell % 2 == 1, .pressed = cell >= 4, .on = cell >= 2}; }

// A button's face. Its rim is dark, which hides the hard edge that it gets in a file without transparency.
void PaintPlate(Canvas& canvas, Box box, Skin skin, Look look, double radius = 4);
void PaintPlate(Canvas& canvas, Box box, Colour face, Colour accent, Look look, double radius);
Colour InkOf(Look look);

// An icon of the font or, after a ':', a figure; a smaller one may be set into its lower right corner.
struct Pictogram {
  std::string_view main;
  std::string_view badge = {};
};
void PaintPictogram(Canvas& canvas, Pictogram pictogram, Box box, Colour ink);
inline Box Square(Point centre, double size) { return BoxAround(centre, size, size); }

// A plate with a pictogram that takes `share` of its height.
void PaintButton(Canvas& canvas, Box box, Pictogram pictogram, Skin skin, Look look, double share = 0.62);

// The game places a picture by its visible pixels. An all but invisible fill makes that the whole box.
void KeepMargins(Canvas& canvas, Box box);

// Equal cells of a sheet, row by row.
struct Cut {
  int count = 1;
  int width = 0;
  int height = 0;
  int gap = 0;
  int perRow = 0;  // 0 for all in one row
  Point origin = {};
};
// Draws the cell of that index into the box, which lies at the canvas's origin.
using CellPainter = std::function<void(Canvas& canvas, Box box, int index)>;
void PaintCells(Canvas& sheet, const Cut& cut, const CellPainter& paint);
// A sheet of just these cells.
Canvas Sheet(const Cut& cut, const CellPainter& paint);

// Writes the picture into the folder Gui.
void SaveGui(const Canvas& picture, const std::string& name);

}  // namespace qv::art
