#pragma once

#include "engine/gfx/geometry.h"

// A square of saturation and value, with a hue bar to its right.
namespace qv {

struct ColorPicker {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Color color = 0;
  bool shown = false;
};

inline ColorPicker gColorPicker;

// Components run from 0 to 1, the hue in degrees up to 360.
struct RgbColor {
  double red = 0;
  double green = 0;
  double blue = 0;
};
struct HsvColor {
  double hue = 0;
  double saturation = 0;
  double value = 0;
};

HsvColor RgbToHsv(const RgbColor& rgb);
RgbColor HsvToRgb(const HsvColor& hsv);

// The click callback of the panels that show the picker: the colour follows the pointer while the button is held.
int DragColorPicker(int window, int x, int y);

void SetColorPickerPosition(ColorPicker& picker, int x, int y);
// Draws the picker, with a swatch and the figures of its colour to the right.
void RunRgbColorPicker(const ColorPicker& picker);

}  // namespace qv
