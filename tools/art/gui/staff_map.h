#pragma once

#include "art/gui/style.h"

// An imaginary staff map, the motif of all backgrounds. Its parts are laid out for a menu's 1280 x 768 pixels.
namespace qv::art {

inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 768;

// Contours, rivers and a hex grid on the skin's ground. Each `sheet` is another country; `strength` 1 is the boldest.
Canvas StaffMap(Skin skin, int sheet, double strength);

// The front line, running down the middle.
void PaintFront(Canvas& canvas, double strength);
// A side's thrusts, with the counters that make them: the Axis ones from the left, the Soviet ones from the right.
void PaintOffensive(Canvas& canvas, Skin side, double strength);

// Darkens the rim of the picture.
void PaintVignette(Canvas& canvas);

}  // namespace qv::art
